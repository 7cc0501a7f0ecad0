// Minimal: open, close and the journaled per-frame steps and reset; no devices, events or handlers yet.
#pragma once
//------------------------------------------------------------------------------
//  Input2::InputServer
//
//  The framework's input layer: turns the engine's input into events for
//  its handlers, frame by frame.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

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

protected:
    /// destructor
    virtual ~InputServer();

private:
    bool isOpen;
};
} // namespace Input2
