#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectValue
//
//  The value of an effect parameter: floats (four per float to float4
//  element, sixteen per matrix), ints for bool and int, or a texture with
//  a reference. Every change takes a new version from the effect pool, so
//  a program uploads only what changed since it last looked.
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"

namespace Gfx
{
class Texture;

class EffectValue
{
public:
    /// a value of a declaration's type and count with its initial value
    explicit EffectValue(const EffectParamDesc& desc);
    /// gives up the texture reference
    ~EffectValue();
    EffectValue(const EffectValue&) = delete;
    EffectValue& operator=(const EffectValue&) = delete;

    /// true when a declaration has this value's type and count
    bool Matches(const EffectParamDesc& desc) const;
    /// hold a texture (with a reference), none for null
    void SetTexture(Texture* texture);

    EffectType type;
    /// elements, 1 for a single value
    uint32_t count;
    std::vector<float> floats;
    std::vector<int32_t> ints;
    Texture* texture;
    uint64_t version;
};
} // namespace Gfx
