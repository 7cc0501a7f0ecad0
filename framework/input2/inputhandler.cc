//------------------------------------------------------------------------------
//  input2/inputhandler.cc
//------------------------------------------------------------------------------
#include "input2/inputhandler.h"
#include "input2/inputserver.h"

namespace Input2
{
// Tracks whether a handler is in the chain and whether it holds a capture, two flags that change
// only in the On callbacks, so an override has to call the base version to keep IsAttached and
// HasCapture right.
FrameworkImplementClass(Input2::InputHandler, Foundation::RefCounted);

InputHandler::InputHandler() :
    isAttached(false),
    hasCapture(false)
{
}

InputHandler::~InputHandler()
{
    n_assert(!this->IsAttached());
}

void
InputHandler::ObtainCapture()
{
}

void
InputHandler::ReleaseCapture()
{
}

void
InputHandler::OnAttach()
{
    n_assert(!this->IsAttached());
    this->isAttached = true;
}

void
InputHandler::OnRemove()
{
    n_assert(this->IsAttached());
    this->isAttached = false;
}

void
InputHandler::OnBeginFrame()
{
}

void
InputHandler::OnEndFrame()
{
}

void
InputHandler::OnObtainCapture()
{
    this->hasCapture = true;
}

void
InputHandler::OnReleaseCapture()
{
    this->hasCapture = false;
}

void
InputHandler::PutTypedEvent(int type)
{
    InputEvent event;
    event.SetType(InputEvent::Type(type));
    // PutEvent delivers the event before it returns, so a local object is enough.
    InputServer::Instance()->PutEvent(event);
}

bool
InputHandler::OnEvent(const InputEvent& /*event*/)
{
    return true;
}
} // namespace Input2
