#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectCompiler
//
//  Turns a pass of an effect into GLSL 3.30 sources. Each stage gets the
//  version line, the effect's parameters as uniforms (float, float2 and
//  float3 live in a vec4 uniform named by PackedName, with a macro giving
//  the declared name), its samplers, then the common blocks and its own
//  block behind #line directives, so compiler messages name effect lines.
//  The block's main() is wrapped: the vertex stage then writes
//  gl_ClipDistance from "ClipPlanes", the pixel stage discards what fails
//  the alpha test set through "fxAlphaFunc" and "fxAlphaRef".
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"

namespace Gfx
{
class EffectCompiler
{
public:
    /// the uniform block of a matrix array is named by this prefix and the parameter's name
    static constexpr const char* BlockPrefix = "fxBlock_";

    /// the vertex and pixel sources of a pass
    static void Compile(const EffectDesc& desc, const EffectPassDesc& pass, std::string* vertex, std::string* pixel);
    /// the uniform name of a parameter: PackedName for float, float2 and float3, else its own name
    static std::string UniformName(const EffectParamDesc& param);
    /// true when a parameter lives in a vec4 uniform
    static bool IsPacked(EffectType type);

private:
    /// the version line, uniforms and samplers
    static std::string Prologue(const EffectDesc& desc);
    /// the common blocks and a stage's block with main() renamed
    static std::string Body(const EffectDesc& desc, const EffectCodeDesc& code);
    /// a block's text with the word main renamed
    static std::string RenameMain(const std::string& body);
};
} // namespace Gfx
