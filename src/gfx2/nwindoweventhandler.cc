//------------------------------------------------------------------------------
//  gfx2/nwindoweventhandler.cc
//------------------------------------------------------------------------------
#include "gfx2/nwindoweventhandler.h"
#include "core/debug.h"

// Tracks whether a receiver is registered, starting unregistered. OnRegister and OnUnregister must
// alternate, and destruction is accepted only while unregistered.
nWindowEventHandler::nWindowEventHandler() :
    isRegistered(false)
{
}

nWindowEventHandler::~nWindowEventHandler()
{
    n_assert(!this->isRegistered);
}

void
nWindowEventHandler::OnRegister()
{
    // An override has to call this version, or the flag stays false and OnUnregister asserts.
    n_assert(!this->isRegistered);
    this->isRegistered = true;
}

void
nWindowEventHandler::OnUnregister()
{
    n_assert(this->isRegistered);
    this->isRegistered = false;
}

void
nWindowEventHandler::OnEvent(const nWindowEvent& /*event*/)
{
}
