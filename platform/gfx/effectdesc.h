#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectDesc
//
//  What an effect file declares, as the parser reads it: parameters,
//  samplers, GLSL blocks and techniques with their passes. The format is
//  described in gfx/effectformat.md.
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <string>
#include <vector>

namespace Gfx
{
/// parameter types
enum class EffectType : uint8_t
{
    Bool,
    Int,
    Float,
    Float2,
    Float3,
    Float4,
    Float4x4,
    Texture,
};

/// how a render or sampler state value is written
enum class EffectValueKind : uint8_t
{
    Bool,
    Int,
    Float,
    Cull,
    Compare,
    Blend,
    BlendOp,
    StencilOp,
    Fill,
    Filter,
    Address,
};

/// one parameter; count 0 for a single value, the element count of an array
struct EffectParamDesc
{
    std::string name;
    EffectType type = EffectType::Float;
    uint32_t count = 0;
    bool shared = false;
    /// initial value: floats for float types, ints for bool and int
    std::vector<float> floats;
    std::vector<int32_t> ints;
    int line = 0;
};

/// a state set to a value or to a parameter
struct EffectStateDesc
{
    uint32_t state = 0;
    EffectValueKind kind = EffectValueKind::Int;
    uint32_t value = 0;
    /// the parameter that gives the value, -1 for a literal
    int param = -1;
};

/// a sampler: its texture parameter and sampler states
struct EffectSamplerDesc
{
    std::string name;
    bool cube = false;
    int texture = -1;
    std::vector<EffectStateDesc> states;
};

/// a GLSL block; vertex inputs already carry their attribute locations
struct EffectCodeDesc
{
    enum Stage : uint8_t
    {
        Common,
        Vertex,
        Pixel,
    };
    std::string name;
    Stage stage = Common;
    std::string body;
    /// effect line of the body's first line
    int line = 0;
    /// name of a pixel block's colour output
    std::string colorOutput;
};

/// a pass: its two GLSL blocks and its render states
struct EffectPassDesc
{
    std::string name;
    int vertexShader = -1;
    int pixelShader = -1;
    std::vector<EffectStateDesc> states;
};

/// a technique and its passes
struct EffectTechniqueDesc
{
    std::string name;
    std::vector<EffectPassDesc> passes;
};

/// a whole effect
struct EffectDesc
{
    std::vector<EffectParamDesc> params;
    std::vector<EffectSamplerDesc> samplers;
    std::vector<EffectCodeDesc> code;
    std::vector<EffectTechniqueDesc> techniques;

    /// index of a parameter, -1 when none has the name
    int FindParam(const std::string& name) const;
    /// index of a GLSL block, -1 when none has the name
    int FindCode(const std::string& name) const;
};

/// the name of a parameter type as the format writes it
const char* EffectTypeName(EffectType type);
/// floats (or ints) one element of a type holds
uint32_t EffectTypeSize(EffectType type);
} // namespace Gfx
