//------------------------------------------------------------------------------
//  nvariableserver.cc
//------------------------------------------------------------------------------
#include "variable/nvariableserver.h"
#include "kernel/nclassmodule.h"

#include <cstring>

// Turns variable names and four-character codes into integer handles and keeps global values under
// those handles. A handle is the index of an entry in registry, which only AddDeclaration extends,
// so handles stay valid as long as the server lives. The Find methods just search, the Get methods
// by name or code add a missing entry, and DeclareVariable ties a name to a code. Values live
// apart in globalVariableContext: a declared handle has no global value until one is set.
nImplementEngineClass(nVariableServer, "nroot");

nVariableServer* nVariableServer::Singleton = nullptr;

nVariableServer::nVariableServer() :
    globalVariableContext(4, 4),
    registry(64, 64)
{
    // Only one server may exist at a time; the destructor clears the pointer so another can
    // follow.
    n_assert(0 == Singleton);
    Singleton = this;
}

nVariableServer::~nVariableServer()
{
    n_assert(Singleton);
    Singleton = nullptr;
}

nVariable::Handle
nVariableServer::DeclareVariable(const char* varName, uint varFourCC)
{
    n_assert(varName);
    n_assert(0 != varFourCC);
    nVariable::Handle byName = this->FindVariableHandleByName(varName);
    nVariable::Handle byFourCC = this->FindVariableHandleByFourCC(varFourCC);
    // Both unknown means a new declaration, and both at the same index a harmless repeat. With the
    // name at 3 and the code unknown, 3 differs from -1 and the call ends in the error below.
    if ((nVariable::InvalidHandle == byName) && (nVariable::InvalidHandle == byFourCC))
    {
        return this->AddDeclaration(varName, varFourCC);
    }
    if (byName != byFourCC)
    {
        char buf[5];
        n_error("Inconsistent variable declaration: '%s'/'%s'!\nEither the name or the fourcc code is already used",
                varName, FourCCToString(varFourCC, buf, sizeof(buf)));
    }
    return byName;
}

nVariable::Handle
nVariableServer::FindVariableHandleByName(const char* varName) const
{
    n_assert(varName);
    for (int i = 0; i < this->registry.Size(); i++)
    {
        if (0 == strcmp(this->registry[i].name.Get(), varName))
        {
            return i;
        }
    }
    return nVariable::InvalidHandle;
}

nVariable::Handle
nVariableServer::FindVariableHandleByFourCC(uint varFourCC) const
{
    // Zero marks an entry declared by name alone, so a search for it would match an unrelated
    // variable.
    n_assert(0 != varFourCC);
    for (int i = 0; i < this->registry.Size(); i++)
    {
        if (this->registry[i].fourcc == varFourCC)
        {
            return i;
        }
    }
    return nVariable::InvalidHandle;
}

nVariable::Handle
nVariableServer::GetVariableHandleByName(const char* varName)
{
    n_assert(varName);
    nVariable::Handle h = this->FindVariableHandleByName(varName);
    // The new entry has no code. A later DeclareVariable with this name and a code would find only
    // the name and fail, so full declarations have to come first.
    return (nVariable::InvalidHandle != h) ? h : this->AddDeclaration(varName, 0);
}

nVariable::Handle
nVariableServer::GetVariableHandleByFourCC(uint fourcc)
{
    n_assert(0 != fourcc);
    nVariable::Handle h = this->FindVariableHandleByFourCC(fourcc);
    // This entry has a code but no name, so GetVariableName returns null for it.
    return (nVariable::InvalidHandle != h) ? h : this->AddDeclaration("", fourcc);
}

const char*
nVariableServer::GetVariableName(nVariable::Handle h) const
{
    n_assert(nVariable::InvalidHandle != h);
    const nString& name = this->registry[h].name;
    return name.IsEmpty() ? nullptr : name.Get();
}

uint
nVariableServer::GetVariableFourCC(nVariable::Handle h) const
{
    n_assert(nVariable::InvalidHandle != h);
    return this->registry[h].fourcc;
}

void
nVariableServer::GetVariableDeclaration(int index, const char*& varName, uint& varFourCC) const
{
    varName = this->GetVariableName(index);
    varFourCC = this->GetVariableFourCC(index);
}

void
nVariableServer::SetIntVariable(nVariable::Handle h, int val)
{
    nVariable* var = this->globalVariableContext.GetVariable(h);
    if (var)
    {
        // The first set fixes the type: SetInt asserts that the existing variable is an Int. The
        // other setters work the same way.
        var->SetInt(val);
    }
    else
    {
        this->globalVariableContext.AddVariable(nVariable(h, val));
    }
}

void
nVariableServer::SetFloatVariable(nVariable::Handle h, float val)
{
    nVariable* var = this->globalVariableContext.GetVariable(h);
    if (var)
    {
        var->SetFloat(val);
    }
    else
    {
        this->globalVariableContext.AddVariable(nVariable(h, val));
    }
}

void
nVariableServer::SetVectorVariable(nVariable::Handle h, const vector4& val)
{
    nVariable* var = this->globalVariableContext.GetVariable(h);
    if (var)
    {
        var->SetVector4(val);
    }
    else
    {
        this->globalVariableContext.AddVariable(nVariable(h, val));
    }
}

void
nVariableServer::SetStringVariable(nVariable::Handle h, const char* val)
{
    nVariable* var = this->globalVariableContext.GetVariable(h);
    if (var)
    {
        // SetString duplicates the text, so the caller keeps ownership of val.
        var->SetString(val);
    }
    else
    {
        this->globalVariableContext.AddVariable(nVariable(h, val));
    }
}

int
nVariableServer::GetIntVariable(nVariable::Handle h) const
{
    // The variable must have been set before, and as an Int, since GetInt asserts the type.
    return this->GetGlobalVariable(h, "Variable '%s' does not exist in global variable context!")->GetInt();
}

float
nVariableServer::GetFloatVariable(nVariable::Handle h) const
{
    return this->GetGlobalVariable(h, "Variable  %s does not exist in global variable context!")->GetFloat();
}

vector4
nVariableServer::GetVectorVariable(nVariable::Handle h) const
{
    return this->GetGlobalVariable(h, "Variable '%s' does not exist in global variable context!")->GetVector4();
}

const char*
nVariableServer::GetStringVariable(nVariable::Handle h) const
{
    return this->GetGlobalVariable(h, "Variable '%s' does not exist in global variable context!")->GetString();
}

char*
nVariableServer::FourCCToString(uint fourcc, char* buf, int bufSize)
{
    // Four characters and the terminator need five bytes.
    n_assert(bufSize >= 5);
    // Shifting makes the result independent of the machine's byte order: 0x44434241 gives "ABCD".
    buf[0] = (char)(fourcc & 0xff);
    buf[1] = (char)((fourcc >> 8) & 0xff);
    buf[2] = (char)((fourcc >> 16) & 0xff);
    buf[3] = (char)((fourcc >> 24) & 0xff);
    buf[4] = 0;
    return buf;
}

nVariable::Handle
nVariableServer::AddDeclaration(const char* varName, uint varFourCC)
{
    VariableDeclaration decl;
    decl.name = varName;
    decl.fourcc = varFourCC;
    this->registry.Append(decl);
    // The index of the entry just appended: 0 for the first, 1 for the next.
    return this->registry.Size() - 1;
}

nVariable*
nVariableServer::GetGlobalVariable(nVariable::Handle h, const char* errorFormat) const
{
    nVariable* var = this->globalVariableContext.GetVariable(h);
    if (!var)
    {
        const char* name = this->GetVariableName(h);
        char buf[5];
        // An entry without a name is reported by its code, written into the local buffer. The
        // format must hold exactly one %s.
        n_error(errorFormat, name ? name : FourCCToString(this->GetVariableFourCC(h), buf, sizeof(buf)));
    }
    return var;
}
