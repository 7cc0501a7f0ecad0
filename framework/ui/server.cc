//------------------------------------------------------------------------------
//  ui/server.cc
//------------------------------------------------------------------------------
#include "ui/server.h"
#include "foundation/calllog.h"

namespace UI
{
FrameworkImplementClass(UI::Server, Foundation::RefCounted);
ImplementSingleton(UI::Server);

Server::Server() :
    isOpen(false),
    inputHandlingEnabled(true),
    mouseOverGui(false),
    time(0.0),
    frameTime(0.0)
{
    ConstructSingleton;
}

Server::~Server()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

void
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("UI::Server::Open");
    this->isOpen = true;
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("UI::Server::Close");
    this->isOpen = false;
}

bool
Server::IsOpen() const
{
    return this->isOpen;
}

void
Server::OnFrame()
{
    Foundation::CallLog::Record("UI::Server::OnFrame");
}

void
Server::UpdateCanvas()
{
    Foundation::CallLog::Record("UI::Server::UpdateCanvas");
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("UI::Server::RenderDebug");
}

bool
Server::IsMouseOverGui() const
{
    return this->mouseOverGui;
}

void
Server::SetMouseOverGui(bool b)
{
    this->mouseOverGui = b;
}

void
Server::SetInputHandlingEnabled(bool b)
{
    this->inputHandlingEnabled = b;
}

bool
Server::IsInputHandlingEnabled() const
{
    return this->inputHandlingEnabled;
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

void
Server::SetFrameTime(double t)
{
    this->frameTime = t;
}

double
Server::GetFrameTime() const
{
    return this->frameTime;
}
} // namespace UI
