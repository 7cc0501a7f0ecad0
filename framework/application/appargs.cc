//------------------------------------------------------------------------------
//  application/appargs.cc
//------------------------------------------------------------------------------
#include "application/appargs.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Application
{
// Looks options up by a linear scan over borrowed C strings, and the typed getters all rest on
// that one scan. FindArg yields an index, FindValue turns it into the entry that follows, and the
// string, integer and float getters convert that entry or fall back to the caller's default. Index
// 0 doubles as "not found". Only the pointer is kept, so the strings must outlive the list and its
// copies.
AppArgs::AppArgs() :
    argc(0),
    argv(nullptr)
{
}

AppArgs::AppArgs(int argc, const char* const* argv) :
    argc(argc),
    argv(argv)
{
    n_assert((argc >= 0) && ((0 == argc) || (nullptr != argv)));
}

int
AppArgs::GetNumArgs() const
{
    return this->argc;
}

int
AppArgs::FindArg(const nString& name) const
{
    for (int i = 0; i < this->argc; i++)
    {
        // Null entries are skipped, since strcmp must not be given a null pointer.
        if (this->argv[i] && (0 == strcmp(this->argv[i], name.Get())))
        {
            return i;
        }
    }
    return 0;
}

bool
AppArgs::HasArg(const nString& name) const
{
    return 0 != this->FindArg(name);
}

bool
AppArgs::GetBoolArg(const nString& name) const
{
    return this->FindArg(name) > 0;
}

const char*
AppArgs::FindValue(const nString& name) const
{
    int index = this->FindArg(name);
    // With { "app", "-w", "800" }, "-w" is found at 1 and entry 2 is returned; were "-w" the last
    // entry, the bounds test would fail and the result be null. A leading dash is not tested for,
    // so negative numbers pass as values.
    if ((index > 0) && ((index + 1) < this->argc) && this->argv[index + 1])
    {
        return this->argv[index + 1];
    }
    return nullptr;
}

nString
AppArgs::GetStringArg(const nString& name, const nString& defaultValue) const
{
    const char* value = this->FindValue(name);
    return value ? nString(value) : defaultValue;
}

int
AppArgs::GetIntArg(const nString& name, int defaultValue) const
{
    const char* value = this->FindValue(name);
    if (!value)
    {
        return defaultValue;
    }
    // Parsing stops at the first character that does not fit: "12ab" gives 12, and text without a
    // number gives 0, not the default.
    long l = strtol(value, nullptr, 10);
    // Where long is wider than int, 3000000000 is clamped to INT_MAX here instead of being mangled
    // by the cast.
    if (l > INT_MAX)
    {
        return INT_MAX;
    }
    if (l < INT_MIN)
    {
        return INT_MIN;
    }
    return (int)l;
}

float
AppArgs::GetFloatArg(const nString& name, float defaultValue) const
{
    const char* value = this->FindValue(name);
    return value ? strtof(value, nullptr) : defaultValue;
}
} // namespace Application
