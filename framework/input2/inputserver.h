// Minimal: open, close, the journaled per-frame steps and reset, a scripted mouse position, and the default mouse and keyboard whose states are set by calls; no devices, events or handler list yet.
#pragma once
//------------------------------------------------------------------------------
//  Input2::InputServer
//
//  The framework's input layer: turns the engine's input into events for
//  its handlers, frame by frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "mathlib/vector2.h"

namespace Input2
{
class InputServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(InputServer);
    DeclareSingleton(InputServer);

public:
    /// constructor
    InputServer();

    /// open the server and create the default keyboard and mouse
    virtual void Open();
    /// close the server and drop the default keyboard and mouse
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// begin of the input frame, before the window events: the default handlers clear the last frame's states
    virtual void BeginFrame();
    /// the input frame, after the window events
    virtual void OnFrame();
    /// end of the input frame
    virtual void EndFrame();
    /// the number of input frames begun
    int GetFrameId() const;
    /// reset the default handlers, release the captures
    virtual void Reset();
    /// the default mouse's position in screen coordinates (0..1 on both axes)
    const vector2& GetMousePosition() const;
    /// script the default mouse's position (headless runs)
    void SetMousePosition(const vector2& pos);

    /// the default mouse, created when the server opens
    Mouse* GetDefaultMouse() const;
    /// the default keyboard, created when the server opens
    Keyboard* GetDefaultKeyboard() const;
    /// give the mouse to one handler
    void ObtainMouseCapture(Mouse* handler);
    /// take the mouse back from the handler that holds it
    void ReleaseMouseCapture(Mouse* handler);
    /// the handler that holds the mouse, or null
    Mouse* GetMouseCaptureHandler() const;

protected:
    /// destructor
    virtual ~InputServer();

private:
    bool isOpen;
    int frameId;
    vector2 mousePosition;
    Ptr<Mouse> defaultMouse;
    Ptr<Keyboard> defaultKeyboard;
    Ptr<Mouse> mouseCaptureHandler;
};

//------------------------------------------------------------------------------
inline const vector2&
InputServer::GetMousePosition() const
{
    return this->mousePosition;
}

inline void
InputServer::SetMousePosition(const vector2& pos)
{
    this->mousePosition = pos;
}
} // namespace Input2
