#pragma once
//------------------------------------------------------------------------------
//  nVariableServer
//
//  Gives variable names and four-character codes their handles, once for
//  the whole program (handles are never reused), and keeps the global
//  variable context.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "util/array.h"
#include "util/nstring.h"
#include "variable/nvariablecontext.h"

class nVariableServer : public nRoot
{
public:
    /// become the singleton
    nVariableServer();
    /// clears the singleton
    virtual ~nVariableServer();
    /// the singleton
    static nVariableServer* Instance();

    /// declare a name with a code; fatal when only one of them is known or they differ
    nVariable::Handle DeclareVariable(const char* varName, uint varFourCC);
    /// the handle of a name, InvalidHandle when none
    nVariable::Handle FindVariableHandleByName(const char* varName) const;
    /// the handle of a code, InvalidHandle when none
    nVariable::Handle FindVariableHandleByFourCC(uint varFourCC) const;
    /// the handle of a name, declared when new
    nVariable::Handle GetVariableHandleByName(const char* varName);
    /// the handle of a code, declared when new
    nVariable::Handle GetVariableHandleByFourCC(uint fourcc);
    /// the name of a handle, null when it has none
    const char* GetVariableName(nVariable::Handle h) const;
    /// the code of a handle, 0 when it has none
    uint GetVariableFourCC(nVariable::Handle h) const;
    /// number of declarations
    int GetNumVariables() const;
    /// the name (null when none) and code of a declaration
    void GetVariableDeclaration(int index, const char*& varName, uint& varFourCC) const;

    /// the global variable context
    nVariableContext& GetGlobalVariableContext();
    /// set a global integer variable, adding it when new
    void SetIntVariable(nVariable::Handle h, int val);
    /// set a global float variable, adding it when new
    void SetFloatVariable(nVariable::Handle h, float val);
    /// set a global vector variable, adding it when new
    void SetVectorVariable(nVariable::Handle h, const vector4& val);
    /// set a global string variable, adding it when new
    void SetStringVariable(nVariable::Handle h, const char* val);
    /// a global integer variable, which must exist
    int GetIntVariable(nVariable::Handle h) const;
    /// a global float variable, which must exist
    float GetFloatVariable(nVariable::Handle h) const;
    /// a global vector variable, which must exist
    vector4 GetVectorVariable(nVariable::Handle h) const;
    /// a global string variable, which must exist
    const char* GetStringVariable(nVariable::Handle h) const;

    /// the four bytes of a code, lowest first, and a terminator; returns buf
    static char* FourCCToString(uint fourcc, char* buf, int bufSize);

private:
    /// a registry entry; the handle is its index
    struct VariableDeclaration
    {
        nString name;
        uint fourcc = 0;
    };

    /// append a declaration, returns its handle
    nVariable::Handle AddDeclaration(const char* varName, uint varFourCC);
    /// the global variable of a handle; fatal with a message when there is none
    nVariable* GetGlobalVariable(nVariable::Handle h, const char* errorFormat) const;

    static nVariableServer* Singleton;

    nVariableContext globalVariableContext;
    Util::Array<VariableDeclaration> registry;
};

inline nVariableServer*
nVariableServer::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline int
nVariableServer::GetNumVariables() const
{
    return this->registry.Size();
}

inline nVariableContext&
nVariableServer::GetGlobalVariableContext()
{
    return this->globalVariableContext;
}
