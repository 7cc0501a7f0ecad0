//------------------------------------------------------------------------------
//  window/backend.cc
//------------------------------------------------------------------------------
#include "window/backend.h"

namespace Window
{
namespace
{
/// true for the keyboard and mouse messages
bool
IsInputMessage(uint32_t message)
{
    // The key range takes in WmChar (0x0102), so typed characters count as input too, while
    // WmSysCommand (0x0112) lies beyond it.
    return (WmInput == message) || ((message >= WmKeyDown) && (message <= WmSysKeyUp)) ||
           ((message >= WmMouseMove) && (message <= WmMouseWheel));
}
} // namespace

Backend::Backend() :
    inputHook(nullptr),
    inputHookUser(nullptr)
{
}

Backend::~Backend()
{
}

bool
Backend::PeekMessage(Message* msg)
{
    if (!this->TakeMessage(msg))
    {
        return false;
    }
    // The hook runs before the caller gets the message and sees it as const, so it can watch input
    // but neither change nor withhold it.
    if (this->inputHook && IsInputMessage(msg->message))
    {
        this->inputHook(*msg, this->inputHookUser);
    }
    return true;
}

void
Backend::SetInputHook(InputHook hook, void* user)
{
    this->inputHook = hook;
    this->inputHookUser = user;
}
} // namespace Window
