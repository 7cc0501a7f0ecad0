//------------------------------------------------------------------------------
//  gfx2/nshaderparams.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderparams.h"

#include <cstring>

// Stores parameter values in a compact list and finds them through a byte table indexed by state.
// SetArg fills both together and Clear resets both, so a table byte is either NoEntry or the
// position of that state's entry.
static_assert(nShaderState::NumParameters < 0xFF, "every state needs a position below the none marker");

nShaderParams::nShaderParams() :
    entries(0, 8)
{
    memset(this->index, NoEntry, sizeof(this->index));
}

void
nShaderParams::SetArg(nShaderState::ParamId p, const nShaderArg& arg)
{
    n_assert((p >= 0) && (p < nShaderState::NumParameters));
    const uchar pos = this->index[p];
    if (NoEntry == pos)
    {
        // The first state set gets position 0 and the next gets 1; setting the first again
        // overwrites entry 0 below and leaves the table alone.
        ParamAndArg entry;
        entry.state = p;
        entry.arg = arg;
        this->entries.Append(entry);
        this->index[p] = static_cast<uchar>(this->entries.Size() - 1);
    }
    else
    {
        ParamAndArg& entry = this->entries[pos];
        entry.state = p;
        entry.arg = arg;
    }
}

const nShaderArg&
nShaderParams::GetArg(nShaderState::ParamId p) const
{
    n_assert((p >= 0) && (p < nShaderState::NumParameters));
    const uchar pos = this->index[p];
    if (NoEntry == pos)
    {
        n_error("nShaderParams::GetArg(%s) failed (wrong shader assigned?)!\n", nShaderState::ParamToString(p));
    }
    return this->entries[pos].arg;
}

void
nShaderParams::Clear()
{
    // memset fills byte by byte, which fits because the table's elements are single bytes.
    memset(this->index, NoEntry, sizeof(this->index));
    this->entries.Clear();
}
