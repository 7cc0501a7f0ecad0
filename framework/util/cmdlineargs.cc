//------------------------------------------------------------------------------
//  util/cmdlineargs.cc
//------------------------------------------------------------------------------
#include "util/cmdlineargs.h"
#include "core/debug.h"
#include "util/stringtools.h"

#include <cstdarg>

// Parses the line once, in the constructor, into two parallel arrays of names and value texts; the
// getters convert a text each time they are asked. A typed getter by name finds the index with
// FindArg and hands it to the overload taking an index. Faults go through Report, where the error
// mode decides between a fatal error and a printed line with a flag.
CmdLineArgs::CmdLineArgs(const nString& line, ErrorMode mode) :
    cmdLine(line),
    errorMode(mode),
    isValid(false),
    hasErrors(false)
{
    this->Parse();
}

void
CmdLineArgs::Parse()
{
    Util::Array<nString> tokens = this->cmdLine.TokenizeFenced(" \t\n=", '"');
    // A command name plus pairs makes an odd count: "move x=1" gives 3 tokens and passes, "move x"
    // gives 2 and fails. An empty token list is even too, so tokens[0] below exists.
    if (0 == (tokens.Size() & 1))
    {
        this->Report("CmdLineArgs::Parse(): invalid command line %s\n(must be command name, followed by name/value pairs!",
            this->cmdLine.Get());
        // The name and the pairs stay empty, so later lookups by name report a missing argument.
        return;
    }
    this->cmdName = tokens[0];
    for (IndexT i = 1; i < tokens.Size(); i += 2)
    {
        // Name and value are appended together, so one index serves both arrays.
        this->argNames.Append(tokens[i]);
        this->argValues.Append(tokens[i + 1]);
    }
    this->isValid = true;
}

void
CmdLineArgs::Report(const char* fmt, ...) const
{
    va_list args;
    va_start(args, fmt);
    nString text;
    text.FormatArgList(fmt, args);
    va_end(args);
    if (FatalErrors == this->errorMode)
    {
        // The finished text is passed as an argument, not as the format, so a percent sign from
        // the command line is not interpreted again.
        n_error("%s", text.Get());
    }
    else
    {
        n_printf("%s\n", text.Get());
        // The flag is mutable because the const getters report too; no method here clears it.
        this->hasErrors = true;
    }
}

bool
CmdLineArgs::HasArg(const nString& name) const
{
    return this->argNames.FindIndex(name) != InvalidIndex;
}

int
CmdLineArgs::FindArg(const nString& name) const
{
    n_assert(name.IsValid());
    IndexT index = this->argNames.FindIndex(name);
    if (InvalidIndex == index)
    {
        this->Report("CmdLine: arg '%s' not found in line '%s'!", name.Get(), this->cmdLine.Get());
    }
    return index;
}

const nString&
CmdLineArgs::GetStringArg(const nString& name) const
{
    // Static, because the getter returns a reference that must outlive the call.
    static const nString NoValue;
    int index = this->FindArg(name);
    return (InvalidIndex == index) ? NoValue : this->argValues[index];
}

const nString&
CmdLineArgs::GetStringArg(int index) const
{
    // The index is not checked here; it has to lie between 0 and GetNumArgs() - 1.
    return this->argValues[index];
}

int
CmdLineArgs::GetIntArg(const nString& name) const
{
    // The parameter type of ByName picks the overload taking an int; 0 is the answer for a missing
    // name.
    return this->ByName(name, &CmdLineArgs::GetIntArg, 0);
}

int
CmdLineArgs::GetIntArg(int index) const
{
    return this->argValues[index].AsInt();
}

float
CmdLineArgs::GetFloatArg(const nString& name) const
{
    return this->ByName(name, &CmdLineArgs::GetFloatArg, 0.0f);
}

float
CmdLineArgs::GetFloatArg(int index) const
{
    return this->argValues[index].AsFloat();
}

bool
CmdLineArgs::GetBoolArg(const nString& name) const
{
    return this->ByName(name, &CmdLineArgs::GetBoolArg, false);
}

bool
CmdLineArgs::GetBoolArg(int index) const
{
    const nString& value = this->argValues[index];
    // The text is checked first in PrintErrors mode only; FatalErrors goes straight to the
    // conversion.
    if ((PrintErrors == this->errorMode) && !value.IsValidBool())
    {
        this->Report("Invalid string value for bool! (arg '%s' in line '%s')", this->argNames[index].Get(),
            this->cmdLine.Get());
        return false;
    }
    return value.AsBool();
}

// The values array must have room for count floats. A false result means its contents must not be
// used.
bool
CmdLineArgs::ReadFloats(int index, float* values, int count, const char* countText) const
{
    const nString& value = this->argValues[index];
    int numTokens = Util::StringTools::ParseFloats(value.Get(), value.Length(), values, count);
    if (numTokens == count)
    {
        return true;
    }
    // our own data asserts the count; a line from outside is reported
    n_assert_text(PrintErrors == this->errorMode, countText);
    this->Report("CmdLine: arg '%s' in line '%s' is not %d numbers!", this->argNames[index].Get(),
        this->cmdLine.Get(), count);
    return false;
}

vector3
CmdLineArgs::GetVector3Arg(const nString& name) const
{
    return this->ByName(name, &CmdLineArgs::GetVector3Arg, vector3());
}

vector3
CmdLineArgs::GetVector3Arg(int index) const
{
    float v[3];
    // The array is read only after a successful parse, so its uninitialised elements never reach
    // the vector.
    return this->ReadFloats(index, v, 3, "tokens.Size() == 3") ? vector3(v[0], v[1], v[2]) : vector3();
}

vector4
CmdLineArgs::GetVector4Arg(const nString& name) const
{
    return this->ByName(name, &CmdLineArgs::GetVector4Arg, vector4());
}

vector4
CmdLineArgs::GetVector4Arg(int index) const
{
    float v[4];
    return this->ReadFloats(index, v, 4, "tokens.Size() == 4") ? vector4(v[0], v[1], v[2], v[3]) : vector4();
}

matrix44
CmdLineArgs::GetMatrix44Arg(const nString& name) const
{
    return this->ByName(name, &CmdLineArgs::GetMatrix44Arg, matrix44());
}

matrix44
CmdLineArgs::GetMatrix44Arg(int index) const
{
    float v[16];
    if (!this->ReadFloats(index, v, 16, "tokens.Size() == 16"))
    {
        return matrix44();
    }
    return matrix44(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
        v[15]);
}
