#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectPool
//
//  The store of effect parameters that all effects created in it share.
//  It starts empty; the effect runtime adds the shared parameters.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class EffectPool : public Resource
{
public:
    /// a new empty pool with one reference
    static EffectPool* Create();

private:
    EffectPool();
};
} // namespace Gfx
