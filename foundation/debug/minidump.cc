//------------------------------------------------------------------------------
//  debug/minidump.cc
//------------------------------------------------------------------------------
#include "debug/minidump.h"
#include "core/sysfunc.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Debug
{

namespace
{
// Writes at most one crash report per process, from an error text or a fatal signal. Setup
// installs OnFatalSignal and saves the actions it replaces; WriteMiniDump and OnFatalSignal then
// meet in WriteMiniDumpInternal, where an atomic flag lets the first caller through. After a
// signal's report the saved action is put back and the signal raised again, so the process still
// ends the way it would have.
const int FatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
const int NumFatalSignals = sizeof(FatalSignals) / sizeof(FatalSignals[0]);
// Entry i belongs to FatalSignals[i]. Setup must run once: a second run would save OnFatalSignal
// itself as the previous action.
struct sigaction PreviousActions[NumFatalSignals];
std::atomic<bool> Enabled{ true };
std::atomic<bool> ReportWritten{ false };
const size_t AltStackSize = 64 * 1024;
// Lets the handler run after a stack overflow, when the normal stack has no room left.
// sigaltstack() applies to the calling thread alone.
char AltStack[AltStackSize];

void
WriteText(int fd, const char* text)
{
    size_t len = strlen(text);
    while (len > 0)
    {
        // write() may take part of the text: 4 of 10 bytes advance text by 4 and leave 6 for the
        // next round.
        ssize_t written = write(fd, text, len);
        if (written <= 0)
        {
            return;
        }
        text += written;
        len -= (size_t)written;
    }
}
} // namespace

void
MiniDump::Setup()
{
    stack_t ss;
    memset(&ss, 0, sizeof(ss));
    ss.ss_sp = AltStack;
    ss.ss_size = AltStackSize;
    sigaltstack(&ss, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = &MiniDump::OnFatalSignal;
    // Without SA_ONSTACK the handler would run on the interrupted stack despite sigaltstack().
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < NumFatalSignals; i++)
    {
        sigaction(FatalSignals[i], &action, &PreviousActions[i]);
    }
}

bool
MiniDump::WriteMiniDump(const char* errorText)
{
    return WriteMiniDumpInternal(errorText, 0);
}

void
MiniDump::BuildMiniDumpFilename(char* buf, int bufSize)
{
    buf[0] = 0;
    const char* path = Core::SysFunc::GetProgramPath();
    if (path[0] == 0)
    {
        return;
    }
    const char* lastSlash = strrchr(path, '/');
    const char* backSlash = strrchr(path, '\\');
    if (backSlash != nullptr && (lastSlash == nullptr || backSlash > lastSlash))
    {
        lastSlash = backSlash;
    }
    const char* fileName = lastSlash ? lastSlash + 1 : path;
    int dirLen = (int)(fileName - path);
    // The dot is searched in the file name, so dots in directories do not count.
    // "/opt/game/viewer.x86" gives dirLen 10 and nameLen 6, hence "/opt/game/viewer_<time>.dmp".
    const char* dot = strrchr(fileName, '.');
    int nameLen = dot ? (int)(dot - fileName) : (int)strlen(fileName);

    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    char timeStr[64];
    snprintf(timeStr, sizeof(timeStr), "%04d-%02d-%02d_%02d-%02d-%02d",
             local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    snprintf(buf, (size_t)bufSize, "%.*s%.*s_%s.dmp", dirLen, path, nameLen, fileName, timeStr);
}

void
MiniDump::SetEnabled(bool enabled)
{
    Enabled = enabled;
}

bool
MiniDump::WriteMiniDumpInternal(const char* errorText, int signalNumber)
{
    // Testing Enabled first keeps a disabled call from using up the one report. The exchange lets
    // a single thread pass when several fail together.
    if (!Enabled || ReportWritten.exchange(true))
    {
        return false;
    }
    // A path of at most 4095 characters, 24 for the time and extension, and the terminator need
    // 4120 bytes.
    char fileName[4096 + 64];
    BuildMiniDumpFilename(fileName, sizeof(fileName));
    if (fileName[0] == 0)
    {
        return false;
    }
    int fd = open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        return false;
    }
    if (errorText != nullptr)
    {
        WriteText(fd, "Error: ");
        WriteText(fd, errorText);
        WriteText(fd, "\n");
    }
    if (signalNumber != 0)
    {
        char line[64];
        snprintf(line, sizeof(line), "Signal: %d (%s)\n", signalNumber, strsignal(signalNumber));
        WriteText(fd, line);
    }
    WriteText(fd, "Backtrace:\n");
    void* frames[64];
    int numFrames = backtrace(frames, 64);
    // Writes straight to the file without calling malloc(), whose heap may be damaged by now.
    backtrace_symbols_fd(frames, numFrames, fd);
    close(fd);
    return true;
}

void
MiniDump::OnFatalSignal(int signalNumber)
{
    WriteMiniDumpInternal(nullptr, signalNumber);
    for (int i = 0; i < NumFatalSignals; i++)
    {
        if (FatalSignals[i] == signalNumber)
        {
            sigaction(signalNumber, &PreviousActions[i], nullptr);
        }
    }
    // The signal is blocked while its handler runs, so this one is delivered on return, to the
    // restored action.
    raise(signalNumber);
}

} // namespace Debug
