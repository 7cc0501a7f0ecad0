//------------------------------------------------------------------------------
//  core/sysfunc.cc
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "core/debug.h"
#include "core/exithandler.h"
#include "core/factory.h"
#include "debug/minidump.h"
#include "memory/memory.h"
#include "net/win360/win360socket.h"
#include "system/systeminfo.h"
#include "threading/win360/win360thread.h"
#include "util/blob.h"
#include "util/globalstringatomtable.h"
#include "util/localstringatomtable.h"

#include "sys/messagebox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace Core
{
// Brackets the life of the process. Setup runs its steps once, behind a flag, and registers
// ShutdownAtExit; Exit deletes the two string atom tables, walks the exit handler list and calls
// exit(), which runs ShutdownAtExit. Error skips that path and ends in abort(). The program path
// buffer is shared by GetProgramPath and SetProgramPath, and nothing here locks it or the handler
// list.
bool SysFunc::SetupCalled = false;
const ExitHandler* SysFunc::ExitHandlers = nullptr;

namespace
{
const int MaxProgramPath = 4096;
char ProgramPath[MaxProgramPath] = { 0 };
bool ProgramPathOverridden = false;

/// the last steps of every process exit, after the static destructors
void
ShutdownAtExit()
{
    Util::Blob::ShutdownHeap();
    Core::Factory::Destroy();
}

} // namespace

void
SysFunc::Setup()
{
    if (SetupCalled)
    {
        return;
    }
    SetupCalled = true;
    Win360::Win360Thread::SetMyThreadName("MainThread");
    Memory::SetupHeaps();
    Util::Blob::SetupHeap();
    // atexit() runs in reverse order, so static objects constructed after this call are destroyed
    // before the blob heap and the factory go.
    atexit(&ShutdownAtExit);
    Win360::Win360Socket::InitNetwork();
    Debug::MiniDump::Setup();
    // The pointers are not kept here; Exit gets the tables back through Instance().
    new Util::GlobalStringAtomTable();
    new Util::LocalStringAtomTable();
    __builtin_cpu_init();
    if (!(__builtin_cpu_supports("sse") && __builtin_cpu_supports("sse2")))
    {
        Core::Error("no SSE/SSE2 support on this CPU. XNA-Math was compiled with SSE/SSE2 support\n");
    }
}

void
SysFunc::Exit(int exitCode)
{
    delete Util::GlobalStringAtomTable::Instance();
    delete Util::LocalStringAtomTable::Instance();
    // The atom tables are already deleted, so OnExit() must not rely on them.
    for (const ExitHandler* handler = ExitHandlers; handler != nullptr; handler = handler->Next())
    {
        handler->OnExit();
    }
    exit(exitCode);
}

void
SysFunc::Error(const char* error)
{
    Sys::MessageBox::Show("HALCYR3 SYSTEM ERROR", error, Sys::MessageBox::Error);
    // This marks the report as written, so the SIGABRT from abort() adds no second one.
    Debug::MiniDump::WriteMiniDump(error);
    abort();
}

void
SysFunc::MessageBox(const char* msg)
{
    Sys::MessageBox::Show("HALCYR3 MESSAGE", msg, Sys::MessageBox::Information);
}

void
SysFunc::DebugOut(const char* msg)
{
    fputs(msg, stderr);
}

void
SysFunc::Sleep(double seconds)
{
    // 2.5 gives 2500 ms, split into 2 s and 500000000 ns; 0.0009 gives 0 and returns at once.
    long long ms = (long long)(seconds * 1000.0);
    if (ms <= 0)
    {
        return;
    }
    timespec ts;
    ts.tv_sec = (time_t)(ms / 1000);
    ts.tv_nsec = (long)((ms % 1000) * 1000000);
    // An interrupted nanosleep() stores the remaining time in ts, so the next round sleeps just
    // the rest.
    while (nanosleep(&ts, &ts) != 0)
    {
    }
}

const System::SystemInfo*
SysFunc::GetSystemInfo()
{
    static const System::SystemInfo systemInfo;
    return &systemInfo;
}

const ExitHandler*
SysFunc::RegisterExitHandler(const ExitHandler* exitHandler)
{
    // Exit follows Next(), so older handlers are reached only if the new handler's Next() leads to
    // this previous head.
    const ExitHandler* previous = ExitHandlers;
    ExitHandlers = exitHandler;
    return previous;
}

const char*
SysFunc::GetProgramPath()
{
    if (!ProgramPathOverridden)
    {
        ssize_t len = readlink("/proc/self/exe", ProgramPath, MaxProgramPath - 1);
        // readlink() adds no terminator and returns -1 on failure, which becomes an empty path.
        ProgramPath[len > 0 ? len : 0] = 0;
    }
    return ProgramPath;
}

void
SysFunc::SetProgramPath(const char* path)
{
    ProgramPathOverridden = (path != nullptr);
    if (path != nullptr)
    {
        strncpy(ProgramPath, path, MaxProgramPath - 1);
        ProgramPath[MaxProgramPath - 1] = 0;
    }
}

} // namespace Core
