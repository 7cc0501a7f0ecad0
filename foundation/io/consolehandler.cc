//------------------------------------------------------------------------------
//  io/consolehandler.cc
//------------------------------------------------------------------------------
#include "io/consolehandler.h"

namespace IO
{
// Keeps the open state and gives the other operations empty defaults, so a subclass overrides just
// what it supports. An override of Open or Close must call the base version, because the flag
// behind IsOpen is private.
CoreImplementClass(IO::ConsoleHandler, 'CONH', Core::RefCounted);

ConsoleHandler::ConsoleHandler() :
    isOpen(false)
{
}

ConsoleHandler::~ConsoleHandler()
{
    // The subclass part is already gone here, so its Close override does not run; it must release
    // its resources itself.
    if (this->IsOpen())
    {
        this->Close();
    }
}

void
ConsoleHandler::Open()
{
    n_assert(!this->IsOpen());
    this->isOpen = true;
}

void
ConsoleHandler::Close()
{
    n_assert(this->IsOpen());
    this->isOpen = false;
}

void
ConsoleHandler::Update()
{
    n_assert(this->IsOpen());
}

void
ConsoleHandler::Print(const Util::String&)
{
}

void
ConsoleHandler::Error(const Util::String&)
{
}

void
ConsoleHandler::Warning(const Util::String&)
{
}

void
ConsoleHandler::Confirm(const Util::String&)
{
}

void
ConsoleHandler::DebugOut(const Util::String&)
{
}

bool
ConsoleHandler::HasInput()
{
    return false;
}

Util::String
ConsoleHandler::GetInput()
{
    return Util::String();
}

} // namespace IO
