#pragma once
//------------------------------------------------------------------------------
//  nWindowEventHandler
//
//  Base of every receiver of window events. Receivers are reference counted
//  and must be removed from the window handler before they die.
//------------------------------------------------------------------------------
#include "gfx2/nwindowevent.h"
#include "kernel/nrefcounted.h"

class nWindowEventHandler : public nRefCounted
{
public:
    nWindowEventHandler();
    /// asserts that the handler was removed
    virtual ~nWindowEventHandler();
    /// called when the window handler registers this receiver
    virtual void OnRegister();
    /// called when the window handler removes this receiver
    virtual void OnUnregister();
    /// receive one event; the base does nothing
    virtual void OnEvent(const nWindowEvent& event);
    /// true while registered
    bool IsRegistered() const;

private:
    bool isRegistered;
};

//------------------------------------------------------------------------------
inline bool
nWindowEventHandler::IsRegistered() const
{
    return this->isRegistered;
}
