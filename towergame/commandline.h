#pragma once
//------------------------------------------------------------------------------
//  CommandLine
//
//  Splits a command-line text into at most 64 arguments. Argument 0 is the
//  text "invalid"; the others point into a private copy of the text whose
//  separators are overwritten with zeros, so they live as long as the object.
//------------------------------------------------------------------------------
#include "util/nstring.h"

class CommandLine
{
public:
    /// split a command-line text
    explicit CommandLine(const nString& text);

    /// the number of arguments including argument 0
    int GetArgCount() const;
    /// the argument array
    const char* const* GetArgs() const;

    /// the argument slots, argument 0 included
    static constexpr int MaxArgs = 64;

private:
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// store an argument in the next slot
    void AddArg(const char* arg);

    int argc;
    const char** argv;
    nString copy;
    int count;
    const char* slots[MaxArgs];
};

//------------------------------------------------------------------------------
inline int
CommandLine::GetArgCount() const
{
    return this->argc;
}

//------------------------------------------------------------------------------
inline const char* const*
CommandLine::GetArgs() const
{
    return this->argv;
}
