//------------------------------------------------------------------------------
//  physics/server.cc
//------------------------------------------------------------------------------
#include "physics/server.h"
#include "foundation/calllog.h"

namespace Physics
{
FrameworkImplementClass(Physics::Server, Foundation::RefCounted);
ImplementSingleton(Physics::Server);

Server::Server() :
    isOpen(false),
    time(0.0)
{
    ConstructSingleton;
}

Server::~Server()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Open");
    this->isOpen = true;
    return true;
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Close");
    this->isOpen = false;
}

bool
Server::IsOpen() const
{
    return this->isOpen;
}

void
Server::Trigger()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Trigger");
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Physics::Server::RenderDebug");
}

void
Server::SetTime(double t)
{
    this->time = t;
}

double
Server::GetTime() const
{
    return this->time;
}
} // namespace Physics
