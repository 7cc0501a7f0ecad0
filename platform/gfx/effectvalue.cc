//------------------------------------------------------------------------------
//  gfx/effectvalue.cc
//------------------------------------------------------------------------------
#include "gfx/effectvalue.h"
#include "gfx/effectcompiler.h"
#include "gfx/texture.h"

#include <algorithm>

namespace Gfx
{
//------------------------------------------------------------------------------
EffectValue::EffectValue(const EffectParamDesc& desc) :
    type(desc.type),
    count(desc.count ? desc.count : 1),
    texture(nullptr),
    version(0)
{
    // Bool and int elements share the ints list, one entry per element.
    if ((EffectType::Bool == desc.type) || (EffectType::Int == desc.type))
    {
        this->ints.assign(this->count, 0);
        // Initial values fill the front and the rest stay 0: a count of 4 with initial values 5
        // and 6 holds 5, 6, 0, 0.
        std::copy(desc.ints.begin(), desc.ints.end(), this->ints.begin());
    }
    else if (EffectCompiler::IsPacked(desc.type))
    {
        // A packed type gets four floats whatever its count.
        this->floats.assign(4, 0.0f);
        std::copy(desc.floats.begin(), desc.floats.end(), this->floats.begin());
    }
    else if (EffectType::Texture != desc.type)
    {
        // Three elements of a type of size 16 take 48 floats; a texture allocates neither list.
        this->floats.assign((size_t)this->count * EffectTypeSize(desc.type), 0.0f);
        std::copy(desc.floats.begin(), desc.floats.end(), this->floats.begin());
    }
}

//------------------------------------------------------------------------------
EffectValue::~EffectValue()
{
    // Passing null only releases the held reference, if there is one.
    this->SetTexture(nullptr);
}

//------------------------------------------------------------------------------
bool
EffectValue::Matches(const EffectParamDesc& desc) const
{
    // A declared count of 0 is read as 1, as in the constructor.
    return (desc.type == this->type) && ((desc.count ? desc.count : 1) == this->count);
}

//------------------------------------------------------------------------------
void
EffectValue::SetTexture(Texture* t)
{
    // The new reference is taken before the old one goes, so setting the texture already held
    // cannot destroy it in between.
    if (t)
    {
        t->AddRef();
    }
    if (this->texture)
    {
        this->texture->Release();
    }
    this->texture = t;
}
} // namespace Gfx
