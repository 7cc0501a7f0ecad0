#pragma once
//------------------------------------------------------------------------------
//  n_dxtrace
//
//  Reports a failed device call the program survives: the message with the
//  result's name on the console. Successful results print nothing.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "gfx/types.h"

inline void
n_dxtrace(Gfx::Result hr, const char* msg)
{
    if (!Gfx::Succeeded(hr))
    {
        n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
    }
}
