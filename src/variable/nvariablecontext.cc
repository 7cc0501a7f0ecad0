//------------------------------------------------------------------------------
//  nvariablecontext.cc
//------------------------------------------------------------------------------
#include "variable/nvariablecontext.h"

// Stores variables in an array and finds them by comparing handles from the front, so that
// SetVariable can overwrite a match or append.
nVariableContext::nVariableContext() :
    varArray(0, 4)
{
}

nVariableContext::nVariableContext(int initialCapacity, int grow) :
    varArray(initialCapacity, grow)
{
}

nVariable*
nVariableContext::GetVariable(nVariable::Handle h) const
{
    for (nVariable& var : this->varArray)
    {
        if (var.GetHandle() == h)
        {
            return &var;
        }
    }
    return nullptr;
}

void
nVariableContext::AddVariable(const nVariable& var)
{
    // Does not search first: a second variable with the same handle would stay hidden behind the
    // earlier one.
    this->varArray.Append(var);
}

void
nVariableContext::SetVariable(const nVariable& var)
{
    nVariable* existing = this->GetVariable(var.GetHandle());
    if (existing)
    {
        *existing = var;
    }
    else
    {
        this->varArray.Append(var);
    }
}
