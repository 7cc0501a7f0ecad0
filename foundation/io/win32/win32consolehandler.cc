//------------------------------------------------------------------------------
//  io/win32/win32consolehandler.cc
//------------------------------------------------------------------------------
#include "io/win32/win32consolehandler.h"
#include "core/coreserver.h"
#include "core/sysfunc.h"
#include "threading/win360/win360thread.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace Win32
{
// Routes console text to the three standard descriptors and hands debug text, errors and
// confirmations on to Core::SysFunc. Terminal output passes through one of two static writers:
// WriteFile writes to whatever the descriptor is, while WriteConsole first asks isatty and
// otherwise drops the text. Input is taken only from a terminal too, so a caller can poll HasInput
// and then call GetInput without waiting on a pipe or file.
CoreImplementClass(Win32::Win32ConsoleHandler, 'W32C', IO::ConsoleHandler);

namespace
{
const int InvalidHandleValue = -1;
const int InputBufferSize = 4096;
} // namespace

Win32ConsoleHandler::Win32ConsoleHandler() :
    stdoutHandle(STDOUT_FILENO),
    stdinHandle(STDIN_FILENO),
    stderrHandle(STDERR_FILENO)
{
    n_assert_text(InvalidHandleValue != this->stdoutHandle, "INVALID_HANDLE_VALUE != this->stdoutHandle");
    n_assert_text(InvalidHandleValue != this->stdinHandle, "INVALID_HANDLE_VALUE != this->stdinHandle");
    n_assert_text(InvalidHandleValue != this->stderrHandle, "INVALID_HANDLE_VALUE != this->stderrHandle");
}

void
Win32ConsoleHandler::Print(const Util::String& s)
{
    WriteFile(this->stdoutHandle, s);
}

void
Win32ConsoleHandler::Error(const Util::String& s)
{
    const char* threadName = Win360::Win360Thread::GetMyThreadName();
    if (nullptr == threadName)
    {
        threadName = "Main";
    }
    // The server may not exist or may have no valid name, and then the message keeps this
    // placeholder.
    const char* appName = "???";
    if (Core::CoreServer::HasInstance() && Core::CoreServer::Instance()->GetAppName().IsValid())
    {
        appName = Core::CoreServer::Instance()->GetAppName().Value();
    }
    Util::String str;
    str.Format("*** ERROR ***\nApplication: %s\nThread: %s\nError: %s", appName, threadName, s.AsCharPtr());
    WriteConsole(this->stderrHandle, str);
    Core::SysFunc::Error(str.AsCharPtr());
}

void
Win32ConsoleHandler::Warning(const Util::String& s)
{
    WriteFile(this->stderrHandle, s);
}

void
Win32ConsoleHandler::Confirm(const Util::String& s)
{
    WriteConsole(this->stderrHandle, s);
    Core::SysFunc::MessageBox(s.AsCharPtr());
}

void
Win32ConsoleHandler::DebugOut(const Util::String& s)
{
    Core::SysFunc::DebugOut(s.AsCharPtr());
}

bool
Win32ConsoleHandler::HasInput()
{
    if (!isatty(this->stdinHandle))
    {
        return false;
    }
    // A timeout of 0 makes poll return at once. A positive result can also mean a hang-up or an
    // error, hence the separate test for POLLIN.
    pollfd input = { this->stdinHandle, POLLIN, 0 };
    return (poll(&input, 1, 0) > 0) && (0 != (input.revents & POLLIN));
}

Util::String
Win32ConsoleHandler::GetInput()
{
    Util::String result;
    if (isatty(this->stdinHandle))
    {
        char buf[InputBufferSize];
        // Blocks until input arrives. The bytes carry no terminating zero, so their count goes to
        // Set; end of input or a read error leaves the result empty.
        ssize_t numRead = read(this->stdinHandle, buf, sizeof(buf));
        if (numRead > 0)
        {
            result.Set(buf, (SizeT)numRead);
            result.TrimRight("\n\r");
        }
    }
    return result;
}

void
Win32ConsoleHandler::WriteConsole(int handle, const Util::String& s)
{
    if (isatty(handle))
    {
        WriteFile(handle, s);
    }
}

void
Win32ConsoleHandler::WriteFile(int handle, const Util::String& s)
{
    const char* ptr = s.AsCharPtr();
    size_t left = (size_t)s.Length();
    // One write may take only part of the text: when 4 of 10 bytes are accepted, ptr moves on by 4
    // and left drops to 6. Failures other than an interruption drop the rest without a report.
    while (left > 0)
    {
        ssize_t written = write(handle, ptr, left);
        if ((written < 0) && (EINTR == errno))
        {
            continue;
        }
        if (written <= 0)
        {
            return;
        }
        ptr += written;
        left -= (size_t)written;
    }
}

} // namespace Win32
