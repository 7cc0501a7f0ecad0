//------------------------------------------------------------------------------
//  util/matchpattern.cc
//
//  Walks text and pattern once, returning to the most recent "*" on a
//  mismatch. Only the last star needs to be retried: whatever an earlier star
//  could take, the later one can take as well. A malformed element (an open
//  set, a trailing backslash) can never match, so it ends the walk at once.
//------------------------------------------------------------------------------
#include "util/matchpattern.h"
#include "core/debug.h"

namespace Util
{
namespace
{
enum StepResult
{
    Matched,
    Mismatched,
    Malformed,
};

/// match one character against the set starting behind "[", sets the pattern behind "]"
StepResult
MatchSet(signed char c, const char*& pat)
{
    const char* p = pat;
    for (;;)
    {
        if (*p == 0)
        {
            return Malformed;
        }
        if (*p == ']')
        {
            return Mismatched;
        }
        if (*p == c)
        {
            p++;
            break;
        }
        if (p[1] == '-')
        {
            if (p[2] == 0)
            {
                return Malformed;
            }
            signed char lo = (signed char)p[0];
            signed char hi = (signed char)p[2];
            p += 3;
            if (((lo <= c) && (c <= hi)) || ((hi <= c) && (c <= lo)))
            {
                break;
            }
        }
        else
        {
            p++;
        }
    }
    while (*p != ']')
    {
        if (*p == 0)
        {
            return Malformed;
        }
        p++;
    }
    pat = p + 1;
    return Matched;
}

/// match one text character against the pattern element at pat, advancing pat past it
StepResult
MatchOne(char c, const char*& pat)
{
    switch (*pat)
    {
        case '?':
            pat++;
            return Matched;
        case '[':
            pat++;
            return MatchSet((signed char)c, pat);
        case '\\':
            if (pat[1] == 0)
            {
                return Malformed;
            }
            pat++;
            break;
        case 0:
            return Mismatched;
        default:
            break;
    }
    return (*pat++ == c) ? Matched : Mismatched;
}
} // namespace

bool
MatchPattern(const char* str, const char* pattern)
{
    n_assert((0 != str) && (0 != pattern));
    const char* s = str;
    const char* p = pattern;
    const char* starPattern = 0;
    const char* starText = 0;
    while (*s != 0)
    {
        if (*p == '*')
        {
            while (*p == '*')
            {
                p++;
            }
            if (*p == 0)
            {
                return true;
            }
            starPattern = p;
            starText = s;
            continue;
        }
        StepResult result = MatchOne(*s, p);
        if (result == Matched)
        {
            s++;
        }
        else if ((result == Mismatched) && (0 != starPattern))
        {
            p = starPattern;
            s = ++starText;
        }
        else
        {
            return false;
        }
    }
    while (*p == '*')
    {
        p++;
    }
    return *p == 0;
}

} // namespace Util
