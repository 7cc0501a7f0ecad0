#pragma once
//------------------------------------------------------------------------------
//  nVariableContext
//
//  An unordered set of variables, at most one per handle, found by handle
//  with a linear search (contexts hold few variables).
//------------------------------------------------------------------------------
#include "util/array.h"
#include "variable/nvariable.h"

class nVariableContext
{
public:
    /// empty context with a grow of 4
    nVariableContext();
    /// empty context with an initial capacity and a grow
    nVariableContext(int initialCapacity, int grow);

    /// the variable with a handle, null when none
    nVariable* GetVariable(nVariable::Handle h) const;
    /// append a copy of a variable
    void AddVariable(const nVariable& var);
    /// replace the value of the variable with the same handle, or append a copy
    void SetVariable(const nVariable& var);
    /// number of variables
    int GetNumVariables() const;
    /// the variable at an index
    nVariable& GetVariableAt(int index) const;

private:
    Util::Array<nVariable> varArray;
};

inline int
nVariableContext::GetNumVariables() const
{
    return this->varArray.Size();
}

inline nVariable&
nVariableContext::GetVariableAt(int index) const
{
    return this->varArray[index];
}
