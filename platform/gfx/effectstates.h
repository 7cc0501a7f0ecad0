#pragma once
//------------------------------------------------------------------------------
//  Gfx effect state tables
//
//  The render and sampler states an effect pass or sampler may set, with
//  the kind of value each takes, and the Direct3D value names of each kind.
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"

namespace Gfx
{
/// a state an effect may set
struct EffectStateInfo
{
    const char* name;
    uint32_t state;
    EffectValueKind kind;
};

/// a pass's render state of a name, null for none
const EffectStateInfo* FindEffectRenderState(const std::string& name);
/// a sampler's state of a name, null for none
const EffectStateInfo* FindEffectSamplerState(const std::string& name);
/// the value of a name of a value kind (case-insensitive); false for none
bool FindEffectValueName(EffectValueKind kind, const std::string& name, uint32_t* value);
/// the bits of a float state value
uint32_t EffectFloatBits(float f);
} // namespace Gfx
