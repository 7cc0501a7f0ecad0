#pragma once
//------------------------------------------------------------------------------
//  nShaderParams
//
//  A set of shader parameter values keyed by shader state. A per-state
//  byte table points into the entries, which keep the order in which their
//  states were first set.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "gfx2/nshaderarg.h"
#include "gfx2/nshaderstate.h"
#include "util/array.h"

class nShaderParams
{
public:
    /// an empty set
    nShaderParams();

    /// set a state's value; a new state is appended, a known one keeps its position
    void SetArg(nShaderState::ParamId p, const nShaderArg& arg);
    /// true when the state has a value
    bool IsParameterValid(nShaderState::ParamId p) const;
    /// the state's value; a state without one is a fatal error
    const nShaderArg& GetArg(nShaderState::ParamId p) const;
    /// remove all values
    void Clear();

    /// the number of values
    int GetNumValidParams() const;
    /// the state of the entry at a position
    nShaderState::ParamId GetStateAt(int i) const;
    /// the value of the entry at a position
    const nShaderArg& GetArgAt(int i) const;

private:
    /// one value and its state
    struct ParamAndArg
    {
        nShaderState::ParamId state = nShaderState::NoParameter;
        nShaderArg arg;
    };

    /// the index byte of a state without a value
    static constexpr uchar NoEntry = 0xFF;

    uchar index[nShaderState::NumParameters];
    Util::Array<ParamAndArg> entries;
};

//------------------------------------------------------------------------------
inline bool
nShaderParams::IsParameterValid(nShaderState::ParamId p) const
{
    n_assert((p >= 0) && (p < nShaderState::NumParameters));
    return NoEntry != this->index[p];
}

inline int
nShaderParams::GetNumValidParams() const
{
    return this->entries.Size();
}

inline nShaderState::ParamId
nShaderParams::GetStateAt(int i) const
{
    return this->entries[i].state;
}

inline const nShaderArg&
nShaderParams::GetArgAt(int i) const
{
    return this->entries[i].arg;
}
