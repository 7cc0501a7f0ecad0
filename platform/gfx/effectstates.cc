//------------------------------------------------------------------------------
//  gfx/effectstates.cc
//------------------------------------------------------------------------------
#include "gfx/effectstates.h"

#include <strings.h>

#include <cstring>

namespace Gfx
{
namespace
{
// Each row ties the spelling used in effect text to the state id and to the kind that selects its
// rows in valueNames. States of kind Int or Float, such as StencilRef or DepthBias, have no rows
// there, so no value name can match for them. The CCW_ names carry an underscore that their Rs ids
// lack, and the lookup needs it.
const EffectStateInfo renderStates[] = {
    {"ZEnable", RsZEnable, EffectValueKind::Bool},
    {"FillMode", RsFillMode, EffectValueKind::Fill},
    {"ZWriteEnable", RsZWriteEnable, EffectValueKind::Bool},
    {"AlphaTestEnable", RsAlphaTestEnable, EffectValueKind::Bool},
    {"SrcBlend", RsSrcBlend, EffectValueKind::Blend},
    {"DestBlend", RsDestBlend, EffectValueKind::Blend},
    {"CullMode", RsCullMode, EffectValueKind::Cull},
    {"ZFunc", RsZFunc, EffectValueKind::Compare},
    {"AlphaRef", RsAlphaRef, EffectValueKind::Int},
    {"AlphaFunc", RsAlphaFunc, EffectValueKind::Compare},
    {"AlphaBlendEnable", RsAlphaBlendEnable, EffectValueKind::Bool},
    {"StencilEnable", RsStencilEnable, EffectValueKind::Bool},
    {"StencilFail", RsStencilFail, EffectValueKind::StencilOp},
    {"StencilZFail", RsStencilZFail, EffectValueKind::StencilOp},
    {"StencilPass", RsStencilPass, EffectValueKind::StencilOp},
    {"StencilFunc", RsStencilFunc, EffectValueKind::Compare},
    {"StencilRef", RsStencilRef, EffectValueKind::Int},
    {"StencilMask", RsStencilMask, EffectValueKind::Int},
    {"StencilWriteMask", RsStencilWriteMask, EffectValueKind::Int},
    {"ColorWriteEnable", RsColorWriteEnable, EffectValueKind::Int},
    {"BlendOp", RsBlendOp, EffectValueKind::BlendOp},
    {"ScissorTestEnable", RsScissorTestEnable, EffectValueKind::Bool},
    {"SlopeScaleDepthBias", RsSlopeScaleDepthBias, EffectValueKind::Float},
    {"TwoSidedStencilMode", RsTwoSidedStencilMode, EffectValueKind::Bool},
    {"CCW_StencilFail", RsCcwStencilFail, EffectValueKind::StencilOp},
    {"CCW_StencilZFail", RsCcwStencilZFail, EffectValueKind::StencilOp},
    {"CCW_StencilPass", RsCcwStencilPass, EffectValueKind::StencilOp},
    {"CCW_StencilFunc", RsCcwStencilFunc, EffectValueKind::Compare},
    {"DepthBias", RsDepthBias, EffectValueKind::Float},
};

// Kept apart from renderStates so that a pass can't name a sampler state or the other way round:
// AddressU is found here and is null in the render state lookup. The three filter states share one
// kind and therefore accept the same names, as do the three address states.
const EffectStateInfo samplerStates[] = {
    {"AddressU", SampAddressU, EffectValueKind::Address},
    {"AddressV", SampAddressV, EffectValueKind::Address},
    {"AddressW", SampAddressW, EffectValueKind::Address},
    {"BorderColor", SampBorderColor, EffectValueKind::Int},
    {"MagFilter", SampMagFilter, EffectValueKind::Filter},
    {"MinFilter", SampMinFilter, EffectValueKind::Filter},
    {"MipFilter", SampMipFilter, EffectValueKind::Filter},
    {"MipMapLodBias", SampMipMapLodBias, EffectValueKind::Float},
    {"MaxMipLevel", SampMaxMipLevel, EffectValueKind::Int},
    {"MaxAnisotropy", SampMaxAnisotropy, EffectValueKind::Int},
};

// One accepted spelling of a value, valid only within its kind.
struct ValueName
{
    // Part of the key, because names repeat between kinds: Zero is both a blend factor and a
    // stencil operation, None both a cull mode and a filter, and Point both a fill mode and a
    // filter.
    EffectValueKind kind;
    const char* name;
    uint32_t value;
};

// Rows of all kinds share this one list, and their order matters only if a kind held the same name
// twice, since the first match wins. A new enumerated kind needs rows here before any of its names
// can be found.
const ValueName valueNames[] = {
    {EffectValueKind::Bool, "False", 0},
    {EffectValueKind::Bool, "True", 1},
    {EffectValueKind::Cull, "None", CullNone},
    {EffectValueKind::Cull, "CW", CullCW},
    {EffectValueKind::Cull, "CCW", CullCCW},
    {EffectValueKind::Compare, "Never", CmpNever},
    {EffectValueKind::Compare, "Less", CmpLess},
    {EffectValueKind::Compare, "Equal", CmpEqual},
    {EffectValueKind::Compare, "LessEqual", CmpLessEqual},
    {EffectValueKind::Compare, "Greater", CmpGreater},
    {EffectValueKind::Compare, "NotEqual", CmpNotEqual},
    {EffectValueKind::Compare, "GreaterEqual", CmpGreaterEqual},
    {EffectValueKind::Compare, "Always", CmpAlways},
    {EffectValueKind::Blend, "Zero", BlendZero},
    {EffectValueKind::Blend, "One", BlendOne},
    {EffectValueKind::Blend, "SrcColor", BlendSrcColor},
    {EffectValueKind::Blend, "InvSrcColor", BlendInvSrcColor},
    {EffectValueKind::Blend, "SrcAlpha", BlendSrcAlpha},
    {EffectValueKind::Blend, "InvSrcAlpha", BlendInvSrcAlpha},
    {EffectValueKind::Blend, "DestAlpha", BlendDestAlpha},
    {EffectValueKind::Blend, "InvDestAlpha", BlendInvDestAlpha},
    {EffectValueKind::Blend, "DestColor", BlendDestColor},
    {EffectValueKind::Blend, "InvDestColor", BlendInvDestColor},
    {EffectValueKind::BlendOp, "Add", BlendOpAdd},
    {EffectValueKind::BlendOp, "Subtract", BlendOpSubtract},
    {EffectValueKind::BlendOp, "RevSubtract", BlendOpRevSubtract},
    {EffectValueKind::BlendOp, "Min", BlendOpMin},
    {EffectValueKind::BlendOp, "Max", BlendOpMax},
    {EffectValueKind::StencilOp, "Keep", StencilOpKeep},
    {EffectValueKind::StencilOp, "Zero", StencilOpZero},
    {EffectValueKind::StencilOp, "Replace", StencilOpReplace},
    {EffectValueKind::StencilOp, "IncrSat", StencilOpIncrSat},
    {EffectValueKind::StencilOp, "DecrSat", StencilOpDecrSat},
    {EffectValueKind::StencilOp, "Invert", StencilOpInvert},
    {EffectValueKind::StencilOp, "Incr", StencilOpIncr},
    {EffectValueKind::StencilOp, "Decr", StencilOpDecr},
    {EffectValueKind::Fill, "Point", FillPoint},
    {EffectValueKind::Fill, "Wireframe", FillWireframe},
    {EffectValueKind::Fill, "Solid", FillSolid},
    {EffectValueKind::Filter, "None", FilterNone},
    {EffectValueKind::Filter, "Point", FilterPoint},
    {EffectValueKind::Filter, "Linear", FilterLinear},
    {EffectValueKind::Filter, "Anisotropic", FilterAnisotropic},
    {EffectValueKind::Address, "Wrap", AddressWrap},
    {EffectValueKind::Address, "Mirror", AddressMirror},
    {EffectValueKind::Address, "Clamp", AddressClamp},
    {EffectValueKind::Address, "Border", AddressBorder},
};

//------------------------------------------------------------------------------
template<size_t N>
const EffectStateInfo*
FindState(const EffectStateInfo (&table)[N], const std::string& name)
{
    // The array comes in by reference so that N is deduced and the loop knows its bounds; a plain
    // pointer parameter would lose the length. One template thus serves both state tables despite
    // their different sizes.
    for (const EffectStateInfo& info : table)
    {
        // This compares the characters exactly, so state names are case-sensitive, unlike value
        // names: "CullMode" is found, "cullmode" is not.
        if (name == info.name)
        {
            // The address points into a constant table of static lifetime, so callers may keep it
            // and must not free it.
            return &info;
        }
    }
    return nullptr;
}
} // namespace

//------------------------------------------------------------------------------
const EffectStateInfo*
FindEffectRenderState(const std::string& name)
{
    return FindState(renderStates, name);
}

//------------------------------------------------------------------------------
const EffectStateInfo*
FindEffectSamplerState(const std::string& name)
{
    return FindState(samplerStates, name);
}

//------------------------------------------------------------------------------
bool
FindEffectValueName(EffectValueKind kind, const std::string& name, uint32_t* value)
{
    for (const ValueName& v : valueNames)
    {
        // The kind is tested first, which both skips the string compare for unrelated rows and
        // keeps equal names apart. For kind StencilOp and "zero", the Blend row Zero is passed
        // over and StencilOpZero is returned; for kind Cull and "ccw", the result is CullCCW.
        if ((v.kind == kind) && (0 == strcasecmp(v.name, name.c_str())))
        {
            *value = v.value;
            return true;
        }
    }
    // Nothing was written to value on this path, so the caller's variable keeps what it held.
    return false;
}

//------------------------------------------------------------------------------
uint32_t
EffectFloatBits(float f)
{
    // State values travel as uint32_t, so a float state needs its bit pattern rather than a
    // numeric conversion, which would turn 0.5 into 0. With IEEE floats, 0.5f gives 0x3F000000 and
    // 1.0f gives 0x3F800000.
    uint32_t bits;
    // Copying the bytes is the well-defined way to reinterpret them; reading the float through a
    // uint32_t pointer would break the aliasing rules.
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}
} // namespace Gfx
