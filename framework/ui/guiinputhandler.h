// Minimal: a capture flag of its own; not yet an input handler of the framework input server.
#pragma once
//------------------------------------------------------------------------------
//  UI::GuiInputHandler
//
//  Connects the GUI to the framework input layer: hands every input event
//  to the GUI server and takes and gives back the mouse capture for the GUI.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Input2
{
class InputEvent;
}

namespace UI
{
class GuiInputHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(GuiInputHandler);

public:
    /// constructor, no capture
    GuiInputHandler();

    /// take the mouse capture for the GUI
    virtual void ObtainCapture();
    /// give the mouse capture back
    virtual void ReleaseCapture();
    /// true while the GUI holds the mouse capture
    bool HasCapture() const;
    /// hand an event to the GUI server; true when it travels on
    virtual bool OnEvent(const Input2::InputEvent& event);

protected:
    /// destructor
    virtual ~GuiInputHandler();

private:
    bool capture;
};

//------------------------------------------------------------------------------
inline bool
GuiInputHandler::HasCapture() const
{
    return this->capture;
}
} // namespace UI
