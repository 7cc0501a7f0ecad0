//------------------------------------------------------------------------------
//  gfx/effectdesc.cc
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"

namespace Gfx
{
//------------------------------------------------------------------------------
int
EffectDesc::FindParam(const std::string& name) const
{
    // Names match exactly, case included. The result indexes params, and samplers and states store
    // it, so the order of params must not change once they refer to it.
    for (size_t i = 0; i < this->params.size(); i++)
    {
        if (this->params[i].name == name)
        {
            return (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
int
EffectDesc::FindCode(const std::string& name) const
{
    // Searches the blocks of all stages together; a caller that needs a certain stage must check
    // it on the result.
    for (size_t i = 0; i < this->code.size(); i++)
    {
        if (this->code[i].name == name)
        {
            return (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
const char*
EffectTypeName(EffectType type)
{
    // Indexed by the enum's number, so the order must follow EffectType.
    static const char* const names[] = {"bool", "int", "float", "float2", "float3", "float4", "float4x4", "texture"};
    return names[(int)type];
}

//------------------------------------------------------------------------------
uint32_t
EffectTypeSize(EffectType type)
{
    // One element only: an array needs this times its count. A texture holds no numbers, hence 0.
    static const uint32_t sizes[] = {1, 1, 1, 2, 3, 4, 16, 0};
    return sizes[(int)type];
}
} // namespace Gfx
