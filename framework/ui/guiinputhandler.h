#pragma once
//------------------------------------------------------------------------------
//  UI::GuiInputHandler
//
//  Connects the GUI to the framework input layer: hands every input event
//  to the GUI server and takes and gives back the mouse capture for the GUI.
//  The GUI server attaches it at priority 0, ahead of the default handlers.
//------------------------------------------------------------------------------
#include "input2/inputhandler.h"

namespace UI
{
class GuiInputHandler : public Input2::InputHandler
{
    FrameworkDeclareClass(GuiInputHandler);

public:
    /// constructor, no capture
    GuiInputHandler();

    /// take the mouse capture for the GUI
    void ObtainCapture() override;
    /// give the mouse capture back
    void ReleaseCapture() override;
    /// take the capture, then announce it
    void OnObtainCapture() override;
    /// announce the loss of the capture, then drop it
    void OnReleaseCapture() override;
    /// hand an event to the GUI server; true when it travels on
    bool OnEvent(const Input2::InputEvent& event) override;

protected:
    /// destructor, asserts that the handler is no longer attached
    virtual ~GuiInputHandler();
};
} // namespace UI
