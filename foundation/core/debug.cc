//------------------------------------------------------------------------------
//  core/debug.cc
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/sysfunc.h"

#include <cstdio>

namespace Core
{

namespace
{
/// bounded formatting of a message text
void
FormatText(char* buf, int bufSize, const char* fmt, va_list args)
{
    vsnprintf(buf, (size_t)bufSize, fmt, args);
}

/// true when the console exists to take the output
bool
HasConsole()
{
    return false;
}

[[noreturn]] void
NoConsole()
{
    AssertFailed("0 != Singleton", __FILE__, __LINE__);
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
    SysFunc::Error(fmt);
}

void
Warning(const char* fmt, ...)
{
    char buf[4096];
    va_list args;
    va_start(args, fmt);
    FormatText(buf, sizeof(buf), fmt, args);
    va_end(args);
    SysFunc::MessageBox(buf);
}

void
Confirm(const char* fmt, ...)
{
    char buf[4096];
    va_list args;
    va_start(args, fmt);
    FormatText(buf, sizeof(buf), fmt, args);
    va_end(args);
    SysFunc::MessageBox(buf);
}

void
Print(const char*, ...)
{
    NoConsole();
}

void
DebugOut(const char*, ...)
{
    NoConsole();
}

void
Sleep(double seconds)
{
    SysFunc::Sleep(seconds);
}

} // namespace Core
