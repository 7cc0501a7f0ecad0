#pragma once
//------------------------------------------------------------------------------
//  CmdLineArgs
//
//  One command line: a command name followed by name/value pairs, split at
//  blanks, tabs, line feeds and "="; a value holding those is enclosed in
//  double quotes. Names may repeat; a lookup by name takes the first pair.
//
//  By default a malformed line or a missing argument is a fatal error (the
//  lines of our own data). A line from outside is parsed with PrintErrors:
//  the same texts are printed, IsValid tells whether the line parsed, and a
//  getter whose argument is missing or unreadable answers an empty value
//  and HasErrors turns true.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/nstring.h"

class CmdLineArgs
{
public:
    /// how malformed lines and missing or unreadable arguments are reported
    enum ErrorMode
    {
        FatalErrors,
        PrintErrors,
    };

    /// copy and parse a line
    explicit CmdLineArgs(const nString& line, ErrorMode mode = FatalErrors);

    /// true when the line is a command name followed by name/value pairs
    bool IsValid() const;
    /// true once a getter reported a missing or unreadable argument (PrintErrors)
    bool HasErrors() const;
    /// the whole line
    const nString& GetCmdLine() const;
    /// the command name
    const nString& GetCmdName() const;
    /// true when a pair of the name exists
    bool HasArg(const nString& name) const;
    /// number of pairs
    int GetNumArgs() const;
    /// the name of a pair
    const nString& GetArgName(int index) const;
    /// index of the first pair of the name; a missing name is reported (InvalidIndex with PrintErrors)
    int FindArg(const nString& name) const;

    /// the value text
    const nString& GetStringArg(const nString& name) const;
    const nString& GetStringArg(int index) const;
    /// the value as a decimal integer, 0 without leading digits
    int GetIntArg(const nString& name) const;
    int GetIntArg(int index) const;
    /// the value as a floating-point number
    float GetFloatArg(const nString& name) const;
    float GetFloatArg(int index) const;
    /// the value as one of no, yes, off, on, false, true in any case
    bool GetBoolArg(const nString& name) const;
    bool GetBoolArg(int index) const;
    /// the value as three numbers separated by commas, blanks or tabs
    vector3 GetVector3Arg(const nString& name) const;
    vector3 GetVector3Arg(int index) const;
    /// the value as four numbers
    vector4 GetVector4Arg(const nString& name) const;
    vector4 GetVector4Arg(int index) const;
    /// the value as sixteen numbers, row by row
    matrix44 GetMatrix44Arg(const nString& name) const;
    matrix44 GetMatrix44Arg(int index) const;

private:
    /// split the line into the command name and the pairs
    void Parse();
    /// report a fault of the line or of an argument by the error mode
    void Report(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    /// the value of the named pair read by an index getter, or none when the pair is missing (reported)
    template<class TYPE> TYPE ByName(const nString& name, TYPE (CmdLineArgs::*get)(int) const, TYPE none) const;
    /// read count numbers of a value into values; false (reported) when it holds another count
    bool ReadFloats(int index, float* values, int count, const char* countText) const;

    nString cmdLine;
    nString cmdName;
    Util::Array<nString> argNames;
    Util::Array<nString> argValues;
    ErrorMode errorMode;
    bool isValid;
    mutable bool hasErrors;
};

//------------------------------------------------------------------------------
inline bool
CmdLineArgs::IsValid() const
{
    return this->isValid;
}

inline bool
CmdLineArgs::HasErrors() const
{
    return this->hasErrors;
}

inline const nString&
CmdLineArgs::GetCmdLine() const
{
    return this->cmdLine;
}

inline const nString&
CmdLineArgs::GetCmdName() const
{
    return this->cmdName;
}

inline int
CmdLineArgs::GetNumArgs() const
{
    return this->argNames.Size();
}

inline const nString&
CmdLineArgs::GetArgName(int index) const
{
    return this->argNames[index];
}

template<class TYPE>
TYPE
CmdLineArgs::ByName(const nString& name, TYPE (CmdLineArgs::*get)(int) const, TYPE none) const
{
    int index = this->FindArg(name);
    return (InvalidIndex == index) ? none : (this->*get)(index);
}
