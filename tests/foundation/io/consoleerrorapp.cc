//------------------------------------------------------------------------------
//  tests/foundation/io/consoleerrorapp.cc
//
//  Opens the foundation like a program and then reports an error, so a test
//  can look at what the process writes before it ends. The argument picks
//  where the error comes from: "main", "thread", "unnamed" or "warning" (a
//  warning and a printed line, then a normal end).
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/debug.h"
#include "core/ptr.h"
#include "debug/minidump.h"
#include "threading/thread.h"
#include "util/localstringatomtable.h"

#include <cstring>
#include <thread>

namespace
{
/// a thread that reports an error as soon as it runs
class FailingThread : public Threading::Thread
{
    CoreDeclareClass(FailingThread);

protected:
    void ThreadMain() override
    {
        n_error("FailingThread::ThreadMain(): gave up after %d tries", 3);
    }
};
CoreImplementClass(FailingThread, 'TFTH', Threading::Thread);
} // namespace

int
main(int argc, char** argv)
{
    Debug::MiniDump::SetEnabled(false);
    const char* mode = (argc > 1) ? argv[1] : "main";
    Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
    coreServer->Open();
    if (0 == strcmp(mode, "thread"))
    {
        Ptr<FailingThread> thread = FailingThread::Create();
        thread->SetName("FailingWorkerThread");
        thread->Start();
        thread->Stop();
    }
    else if (0 == strcmp(mode, "unnamed"))
    {
        std::thread other([] { n_error("worker: lost %s", "connection"); });
        other.join();
    }
    else if (0 == strcmp(mode, "warning"))
    {
        n_printf("printed line\n");
        n_warning("careful: %d left", 2);
        coreServer->Close();
        return 0;
    }
    n_error("Game::Run(): no level '%s'", "harbour");
}
