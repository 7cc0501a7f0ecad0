//------------------------------------------------------------------------------
//  net/netprint.cc
//------------------------------------------------------------------------------
#include "net/netprint.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
// Atomic because the printing threads read it while another may switch it. Relaxed order is
// enough, as no other data is handed over through the flag; a line already past the test is still
// printed after a switch-off.
std::atomic<bool> Enabled{true};
} // namespace

namespace NetPrint
{
//------------------------------------------------------------------------------
void
Printf(const char* fmt, ...)
{
    if (!Enabled.load(std::memory_order_relaxed))
    {
        return;
    }
    // Reached only when printing is on, but the caller has evaluated its arguments either way.
    va_list argList;
    va_start(argList, fmt);
    std::vfprintf(stdout, fmt, argList);
    va_end(argList);
}

//------------------------------------------------------------------------------
void
SetEnabled(bool enabled)
{
    Enabled.store(enabled, std::memory_order_relaxed);
}

//------------------------------------------------------------------------------
bool
IsEnabled()
{
    return Enabled.load(std::memory_order_relaxed);
}
} // namespace NetPrint
