//------------------------------------------------------------------------------
//  input/ninputserver.cc
//------------------------------------------------------------------------------
#include "input/ninputserver.h"
#include "core/debug.h"
#include "kernel/nclassmodule.h"

#include <new>

nImplementEngineClass(nInputServer, "nroot");

nInputServer::~nInputServer()
{
    this->FlushEvents();
}

nInputEvent*
nInputServer::NewEvent()
{
    return new (std::nothrow) nInputEvent;
}

void
nInputServer::LinkEvent(nInputEvent* e)
{
    n_assert(e);
    n_assert(!e->IsLinked());
    this->events.AddTail(e);
}

void
nInputServer::FlushEvents()
{
    while (nNode* n = this->events.RemHead())
    {
        delete static_cast<nInputEvent*>(n);
    }
}

nInputEvent*
nInputServer::FirstEvent() const
{
    return static_cast<nInputEvent*>(this->events.GetHead());
}

nInputEvent*
nInputServer::NextEvent(const nInputEvent* e) const
{
    n_assert(e);
    return (e == this->events.GetTail()) ? nullptr : static_cast<nInputEvent*>(e->GetSucc());
}

void
nInputServer::PostFocusEvent(nInputEvent::Type type)
{
    if (nInputEvent* e = this->NewEvent())
    {
        e->type = type;
        this->LinkEvent(e);
    }
}

void
nInputServer::ObtainFocus()
{
    this->PostFocusEvent(nInputEvent::ObtainFocus);
}

void
nInputServer::LoseFocus()
{
    this->PostFocusEvent(nInputEvent::LoseFocus);
}
