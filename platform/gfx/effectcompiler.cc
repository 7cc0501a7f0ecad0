//------------------------------------------------------------------------------
//  gfx/effectcompiler.cc
//------------------------------------------------------------------------------
#include "gfx/effectcompiler.h"

#include <cctype>

namespace Gfx
{
namespace
{
// Builds the two GLSL texts of a pass by joining strings: a prologue of uniforms and samplers, the
// common blocks, the stage's own block with its main renamed to fxMain, and last a new main that
// calls it. That order matters because GLSL wants names declared before use. Nothing is kept
// between calls; all input comes from the EffectDesc, whose shader indices must be valid. The
// epilogue here fills six clip distances from clip-space planes, and a plane of zeros gives
// distance 0, which clips nothing.
const char* const vertexEpilogue =
    "\nvoid main()\n"
    "{\n"
    "    fxMain();\n"
    "    for (int i = 0; i < 6; i++)\n"
    "    {\n"
    "        gl_ClipDistance[i] = dot(gl_Position, ClipPlanes[i]);\n"
    "    }\n"
    "}\n";

// Alpha is rounded to a whole 0 to 255 step first, so it compares exactly with the integer
// reference: 0.5 becomes floor(128.0) = 128, which passes case 7 against 128 but fails case 5. A
// function number outside 1 to 7 lets every pixel through.
const char* const pixelAlphaTest =
    "\nbool fxAlphaPasses(float alpha)\n"
    "{\n"
    "    float a = floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);\n"
    "    float ref = float(fxAlphaRef);\n"
    "    switch (fxAlphaFunc)\n"
    "    {\n"
    "    case 1: return false;\n"
    "    case 2: return a < ref;\n"
    "    case 3: return a == ref;\n"
    "    case 4: return a <= ref;\n"
    "    case 5: return a > ref;\n"
    "    case 6: return a != ref;\n"
    "    case 7: return a >= ref;\n"
    "    default: return true;\n"
    "    }\n"
    "}\n";

// The cast matters because isalnum is undefined for a negative char, which bytes above 127 can be.
bool IsWordChar(char c) { return std::isalnum((unsigned char)c) || ('_' == c); }
} // namespace

//------------------------------------------------------------------------------
bool
EffectCompiler::IsPacked(EffectType type)
{
    // Prologue and UniformName both decide by this test, so the declared uniform and the name
    // looked up for it stay in step.
    return (EffectType::Float == type) || (EffectType::Float2 == type) || (EffectType::Float3 == type);
}

//------------------------------------------------------------------------------
std::string
EffectCompiler::UniformName(const EffectParamDesc& param)
{
    // The prefix keeps the uniform apart from the macro that carries the parameter's declared
    // name.
    return IsPacked(param.type) ? "fx_" + param.name : param.name;
}

//------------------------------------------------------------------------------
void
EffectCompiler::Compile(const EffectDesc& desc, const EffectPassDesc& pass, std::string* vertex, std::string* pixel)
{
    // Both stages get the same prologue, so a parameter used in both links to one uniform.
    std::string prologue = Prologue(desc);
    *vertex = prologue;
    *vertex += "uniform vec4 ClipPlanes[6];\nout float gl_ClipDistance[6];\n";
    *vertex += Body(desc, desc.code[pass.vertexShader]);
    *vertex += vertexEpilogue;

    // The alpha test sits in the outer main, so an early return inside the block's own main still
    // reaches it.
    const EffectCodeDesc& ps = desc.code[pass.pixelShader];
    *pixel = prologue;
    *pixel += "uniform int fxAlphaFunc;\nuniform int fxAlphaRef;\n";
    *pixel += Body(desc, ps);
    *pixel += pixelAlphaTest;
    *pixel += "\nvoid main()\n{\n    fxMain();\n    if (!fxAlphaPasses(" + ps.colorOutput + ".a))\n    {\n        discard;\n    }\n}\n";
}

//------------------------------------------------------------------------------
std::string
EffectCompiler::Prologue(const EffectDesc& desc)
{
    // Both tables are indexed by the number of the EffectType, so a change to that enum must be
    // repeated here.
    static const char* const glslTypes[] = {"bool", "int", "float", "vec2", "vec3", "vec4", "mat4", ""};
    static const char* const swizzles[] = {"", "", ".x", ".xy", ".xyz"};
    std::string s = "#version 330 core\n";
    for (const EffectParamDesc& p : desc.params)
    {
        // A texture has no uniform of its own; the shader reaches it through a sampler, declared
        // below.
        if (EffectType::Texture == p.type)
        {
            continue;
        }
        if (IsPacked(p.type))
        {
            s += "uniform vec4 " + UniformName(p) + ";\n";
            // A float2 named Offset becomes "uniform vec4 fx_Offset;" and "#define Offset
            // (fx_Offset.xy)", so the blocks go on using the declared name.
            s += "#define " + p.name + " (" + UniformName(p) + swizzles[(int)p.type] + ")\n";
            continue;
        }
        // The block has no instance name, so shader code indexes the array by the parameter's
        // plain name. A single matrix, with count 0, falls through to a plain uniform.
        if ((EffectType::Float4x4 == p.type) && p.count)
        {
            // matrix arrays (joint palettes) outgrow the plain uniform space GLSL 3.30 guarantees
            s += "layout(std140, row_major) uniform " + std::string(BlockPrefix) + p.name + "\n{\n    mat4 " + p.name + "[" +
                 std::to_string(p.count) + "];\n};\n";
            continue;
        }
        s += std::string("uniform ") + glslTypes[(int)p.type] + " " + p.name;
        s += p.count ? "[" + std::to_string(p.count) + "];\n" : ";\n";
    }
    for (const EffectSamplerDesc& sampler : desc.samplers)
    {
        s += std::string("uniform ") + (sampler.cube ? "samplerCube " : "sampler2D ") + sampler.name + ";\n";
    }
    return s;
}

//------------------------------------------------------------------------------
std::string
EffectCompiler::Body(const EffectDesc& desc, const EffectCodeDesc& code)
{
    std::string s;
    // Every common block goes in, in file order, even one written after the stage's block in the
    // effect.
    for (const EffectCodeDesc& c : desc.code)
    {
        if (EffectCodeDesc::Common == c.stage)
        {
            // The line feed after the body keeps the next #line directive at the start of a line,
            // where GLSL requires it.
            s += "#line " + std::to_string(c.line) + "\n" + c.body + "\n";
        }
    }
    s += "#line " + std::to_string(code.line) + "\n" + RenameMain(code.body) + "\n";
    return s;
}

//------------------------------------------------------------------------------
std::string
EffectCompiler::RenameMain(const std::string& body)
{
    std::string s;
    s.reserve(body.size() + 8);
    // Works on whole words without parsing, so "domain" and "mainColor" stay as they are, while a
    // "main" in a comment is renamed too. No line feed is added or dropped, which keeps the #line
    // numbers right.
    for (size_t i = 0; i < body.size(); i++)
    {
        bool wordStart = (0 == i) || !IsWordChar(body[i - 1]);
        if (wordStart && (0 == body.compare(i, 4, "main")) && ((i + 4 >= body.size()) || !IsWordChar(body[i + 4])))
        {
            s += "fxMain";
            // Three here and one from the loop step past the four letters of "main".
            i += 3;
            continue;
        }
        s += body[i];
    }
    return s;
}
} // namespace Gfx
