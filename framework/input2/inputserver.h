// Minimal: open, close, the journaled per-frame steps and reset, and a scripted mouse position; no devices, events or handlers yet.
#pragma once
//------------------------------------------------------------------------------
//  Input2::InputServer
//
//  The framework's input layer: turns the engine's input into events for
//  its handlers, frame by frame.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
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

    /// open the server
    virtual void Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// begin of the input frame, before the window events
    virtual void BeginFrame();
    /// the input frame, after the window events
    virtual void OnFrame();
    /// end of the input frame
    virtual void EndFrame();
    /// reset the handlers, flush the input, release the captures
    virtual void Reset();
    /// the default mouse's position in screen coordinates (0..1 on both axes)
    const vector2& GetMousePosition() const;
    /// script the default mouse's position (headless runs)
    void SetMousePosition(const vector2& pos);

protected:
    /// destructor
    virtual ~InputServer();

private:
    bool isOpen;
    vector2 mousePosition;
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
