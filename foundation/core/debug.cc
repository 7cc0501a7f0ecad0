//------------------------------------------------------------------------------
//  core/debug.cc
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/sysfunc.h"
#include "io/console.h"
#include "util/string.h"

namespace Core
{

namespace
{
/// set while the calling thread reports an error through the console
thread_local bool InConsoleError = false;

/// true when the console exists to take the output; a failure inside the
/// console's own error path goes straight to the fatal error box
bool
HasConsole()
{
    return IO::Console::HasInstance() && !InConsoleError;
}
} // namespace

void
AssertFailed(const char* exp, const char* file, int line)
{
    if (HasConsole())
    {
        Error("*** HALCYR ASSERTION ***\nexpression: %s\nfile: %s\nline: %d\n", exp, file, line);
    }
    SysFunc::Error(exp);
}

void
AssertFailedWithMessage(const char* exp, const char* msg, const char* file, int line)
{
    if (HasConsole())
    {
        Error("*** HALCYR ASSERTION ***\nprogrammer says: %s\nexpression: %s\nfile: %s\nline: %d\n", msg, exp, file, line);
    }
    SysFunc::Error(exp);
}

void
Error(const char* fmt, ...)
{
    if (!HasConsole())
    {
        SysFunc::Error(fmt);
    }
    InConsoleError = true;
    va_list argList;
    va_start(argList, fmt);
    va_list textArgs;
    va_copy(textArgs, argList);
    IO::Console::Instance()->Error(fmt, argList);
    va_end(argList);
    // the console returns only when no handler ended the program
    Util::String text;
    text.FormatArgList(fmt, textArgs);
    va_end(textArgs);
    SysFunc::Error(text.AsCharPtr());
}

namespace
{
/// pass a message to a console operation, or show it in a message box without a console
void
ConsoleOrMessageBox(void (IO::Console::*consoleOp)(const char*, va_list), const char* fmt, va_list argList)
{
    if (HasConsole())
    {
        (IO::Console::Instance()->*consoleOp)(fmt, argList);
    }
    else
    {
        Util::String text;
        text.FormatArgList(fmt, argList);
        SysFunc::MessageBox(text.AsCharPtr());
    }
}
} // namespace

void
Warning(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    ConsoleOrMessageBox(&IO::Console::Warning, fmt, argList);
    va_end(argList);
}

void
Confirm(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    ConsoleOrMessageBox(&IO::Console::Confirm, fmt, argList);
    va_end(argList);
}

void
Print(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    IO::Console::Instance()->Print(fmt, argList);
    va_end(argList);
}

void
DebugOut(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    IO::Console::Instance()->DebugOut(fmt, argList);
    va_end(argList);
}

void
Sleep(double seconds)
{
    SysFunc::Sleep(seconds);
}

} // namespace Core
