//------------------------------------------------------------------------------
//  fuzzservers.cc
//------------------------------------------------------------------------------
#include "fuzzservers.h"
#include "core/coreserver.h"
#include "debug/minidump.h"
#include "io/ioserver.h"

void
FuzzServers::OpenCore()
{
    if (!Core::CoreServer::HasInstance())
    {
        Debug::MiniDump::SetEnabled(false);
        Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
        coreServer->Open();
        // This reference is never released, so the server outlives the local Ptr and later calls
        // find it through HasInstance().
        coreServer->AddRef();
    }
}

void
FuzzServers::OpenIo()
{
    // The core server comes first, so OpenIo() alone is enough for a harness that needs both.
    OpenCore();
    if (!IO::IoServer::HasInstance())
    {
        Ptr<IO::IoServer> ioServer = IO::IoServer::Create();
        ioServer->AddRef();
    }
}
