#pragma once
//------------------------------------------------------------------------------
//  Application::AppArgs
//
//  The application's argument list: a count and an array of C strings that
//  the list does not own. Entry 0 is a placeholder and never an option.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/nstring.h"

namespace Application
{
class AppArgs
{
public:
    /// an empty list
    AppArgs();
    /// a list over argc strings; neither the array nor the strings are copied
    AppArgs(int argc, const char* const* argv);

    /// number of entries, the placeholder included
    int GetNumArgs() const;
    /// index of the first entry equal to the name (case-sensitive), 0 when there is none
    int FindArg(const nString& name) const;
    /// true when the option is given
    bool HasArg(const nString& name) const;
    /// true when the option is given
    bool GetBoolArg(const nString& name) const;
    /// the entry after the option, or the default when the option or its argument is missing
    nString GetStringArg(const nString& name, const nString& defaultValue) const;
    /// the entry after the option as a decimal integer, or the default
    int GetIntArg(const nString& name, int defaultValue) const;
    /// the entry after the option as a floating-point number, or the default
    float GetFloatArg(const nString& name, float defaultValue) const;

private:
    /// the entry after the option, null when the option or its argument is missing
    const char* FindValue(const nString& name) const;

    int32_t argc;
    const char* const* argv;
};
} // namespace Application
