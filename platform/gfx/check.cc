//------------------------------------------------------------------------------
//  gfx/check.cc
//------------------------------------------------------------------------------
#include "gfx/check.h"

#include <cstdio>
#include <cstdlib>

namespace Gfx
{
//------------------------------------------------------------------------------
void
AssertFailed(const char* expr, const char* file, int line)
{
    std::fprintf(stderr, "*** GFX ASSERTION ***\nexpression: %s\nfile: %s\nline: %d\n", expr, file, line);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    // Ends the process without running destructors, and never returns, as [[noreturn]] promises
    // the callers.
    std::abort();
}
} // namespace Gfx
