//------------------------------------------------------------------------------
//  core/coreserver.cc
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "io/console.h"

namespace Core
{
// Ties the calling thread's console to an open or closed state: Open creates and opens it, Trigger
// updates it and Close drops this server's reference. Trigger needs a call to Open first, because
// an empty Ptr asserts on access.
CoreImplementClass(Core::CoreServer, 'CORS', Core::RefCounted);
ImplementThreadLocalSingleton(Core::CoreServer);

CoreServer::CoreServer() :
    companyName("Ostwen Labs GmbH"),
    appName("Halcyr3"),
    rootDirectory("home:"),
    isOpen(false)
{
    ConstructSingleton;
}

CoreServer::~CoreServer()
{
    if (this->IsOpen())
    {
        this->Close();
    }
    DestructSingleton;
    this->console = nullptr;
}

void
CoreServer::Open()
{
    n_assert(!this->IsOpen());
    // Set before the console is created, so IsOpen already answers true while the console opens.
    this->isOpen = true;
    this->console = IO::Console::Create();
    this->console->Open();
}

void
CoreServer::Close()
{
    n_assert(this->IsOpen());
    this->console = nullptr;
    this->isOpen = false;
}

void
CoreServer::Trigger()
{
    this->console->Update();
}

} // namespace Core
