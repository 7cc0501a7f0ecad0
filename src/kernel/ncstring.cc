//------------------------------------------------------------------------------
//  kernel/ncstring.cc
//------------------------------------------------------------------------------
#include "kernel/ncstring.h"
#include "core/debug.h"
#include "memory/memory.h"
#include "util/matchpattern.h"

#include <cstring>

// Offers small C string helpers: duplication and matching are forwarded, while copying and
// appending work in the caller's buffer and return it.
char*
n_strdup(const char* from)
{
    return Memory::DuplicateCString(from);
}

char*
n_strncpy2(char* dest, const char* src, size_t len)
{
    // a zero length leaves no room for the terminator: write nothing
    if (len > 0)
    {
        strncpy(dest, src, len);
        // strncpy adds no terminator when the source fills the length: "abcdef" with length 4 ends
        // up as "abc".
        dest[len - 1] = 0;
    }
    return dest;
}

char*
n_strcat(char* dest, const char* src, size_t dest_size)
{
    // The sum includes the terminator and must stay below dest_size: "ab" plus "cd" gives 5 and
    // needs a size of at least 6.
    size_t l = strlen(dest) + strlen(src) + 1;
    n_assert(l < dest_size);
    return strcat(dest, src);
}

bool
n_strmatch(const char* str, const char* pat)
{
    return Util::MatchPattern(str, pat);
}
