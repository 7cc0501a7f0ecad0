//------------------------------------------------------------------------------
//  tests/platform/gfx/effectparsertest.cc
//
//  The effect text format: what a valid effect parses into, the GLSL a
//  pass compiles to, and the line:column message of malformed effects.
//------------------------------------------------------------------------------
#include "gfx/effectcompiler.h"
#include "gfx/effectparser.h"
#include "gfx/effectstates.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const char* const validEffect = R"(shared float4x4 ModelViewProjection;
float Time = 0.5;
int CullMode = 3;
int Weights[2] = {1, 2};
texture DiffMap0;
sampler DiffSampler { Texture = <DiffMap0>; AddressU = Clamp; BorderColor = 0xff00ff00; };
vertexshader vs
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD1;
    out vec2 uv;
    void main() { gl_Position = position * ModelViewProjection; uv = uv0; }
}
pixelshader ps
{
    in vec2 uv;
    out vec4 result;
    void main() { result = texture(DiffSampler, uv) * Time; }
}
technique t { pass p { VertexShader = vs; PixelShader = ps; CullMode = <CullMode>; DepthBias = -0.5; SrcBlend = srcalpha; } }
)";

/// parse text; the error message, empty on success
std::string
Parse(const std::string& text, Gfx::EffectDesc* desc)
{
    std::string error;
    Gfx::EffectParser::Parse(text.data(), text.size(), desc, &error);
    return error;
}

// One row of the malformed table: a text and the complete message it must give, so a reworded
// message or a shifted column fails the row.
struct MalformedCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and hold
    // nothing but letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* text;
    const char* error;
};

class EffectParserMalformedTest : public testing::TestWithParam<MalformedCase> {};
} // namespace

TEST(EffectParserTest, ReadsParametersSamplersBlocksAndStates)
{
    Gfx::EffectDesc desc;
    // A fatal check, since the indexing below would run past empty vectors if the parse had
    // stopped early.
    ASSERT_EQ(Parse(validEffect, &desc), "");
    ASSERT_EQ(desc.params.size(), 5u);
    EXPECT_TRUE(desc.params[0].shared);
    EXPECT_EQ(desc.params[1].floats, std::vector<float>{0.5f});
    EXPECT_EQ(desc.params[3].count, 2u);
    EXPECT_EQ(desc.params[3].ints, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(desc.samplers.size(), 1u);
    EXPECT_EQ(desc.samplers[0].texture, 4);
    // The Texture entry is kept apart as the sampler's texture index, so states[0] is AddressU and
    // states[1] is BorderColor.
    EXPECT_EQ(desc.samplers[0].states[1].value, 0xff00ff00u);
    const Gfx::EffectPassDesc& pass = desc.techniques[0].passes[0];
    // The pass has five assignments, but VertexShader and PixelShader pick code blocks and are not
    // states, which leaves CullMode, DepthBias and SrcBlend in text order.
    ASSERT_EQ(pass.states.size(), 3u);
    EXPECT_EQ(pass.states[0].state, (uint32_t)Gfx::RsCullMode);
    // <CullMode> refers to the parameter, index 2 after ModelViewProjection and Time, although the
    // state has the same name.
    EXPECT_EQ(pass.states[0].param, 2);
    // A state value is a 32-bit word, so a float state carries its bit pattern: -0.5 is stored as
    // 0xBF000000.
    EXPECT_EQ(pass.states[1].value, Gfx::EffectFloatBits(-0.5f));
    // The text says srcalpha in lower case, so value names match without regard to case.
    EXPECT_EQ(pass.states[2].value, (uint32_t)Gfx::BlendSrcAlpha);
    // code holds the blocks in text order, the pixel shader second. The name of its output is
    // free, and the compiler needs it to write the alpha test on result.a.
    EXPECT_EQ(desc.code[1].colorOutput, "result");
}

TEST(EffectParserTest, CompilesInputsUniformsClipDistancesAndAlphaTest)
{
    Gfx::EffectDesc desc;
    ASSERT_EQ(Parse(validEffect, &desc), "");
    std::string vertex, pixel;
    Gfx::EffectCompiler::Compile(desc, desc.techniques[0].passes[0], &vertex, &pixel);
    // rfind with start position 0 can match at the front alone, so this checks that #version comes
    // first, as GLSL requires.
    EXPECT_EQ(vertex.rfind("#version 330 core\n", 0), 0u);
    EXPECT_NE(vertex.find("layout(location = 0) in vec4 position"), std::string::npos);
    // The location comes from the semantic and not from the order of declaration: uv0 is the
    // second input, yet it gets 3.
    EXPECT_NE(vertex.find("layout(location = 3) in vec2 uv0"), std::string::npos) << "TEXCOORD1 is location 3";
    EXPECT_EQ(vertex.find("POSITION"), std::string::npos);
    EXPECT_NE(vertex.find("uniform mat4 ModelViewProjection;"), std::string::npos);
    // A float travels as a vec4 uniform, and the macro lets the shader body go on using the name
    // Time for its x component.
    EXPECT_NE(vertex.find("uniform vec4 fx_Time;\n#define Time (fx_Time.x)"), std::string::npos);
    EXPECT_NE(vertex.find("uniform int Weights[2];"), std::string::npos);
    // The #line directive makes GLSL errors count in lines of the effect text and not of the
    // generated source.
    EXPECT_NE(vertex.find("#line 8\n"), std::string::npos) << "the vertex block opens on line 8";
    EXPECT_NE(vertex.find("gl_ClipDistance[i] = dot(gl_Position, ClipPlanes[i])"), std::string::npos);
    EXPECT_NE(pixel.find("uniform sampler2D DiffSampler;"), std::string::npos);
    EXPECT_NE(pixel.find("if (!fxAlphaPasses(result.a))"), std::string::npos);
    EXPECT_NE(pixel.find("void fxMain()"), std::string::npos);
}

TEST(EffectParserTest, MatrixArraysLiveInUniformBlocks)
{
    const char* const text = "float4x4 JointPalette[72];\nfloat4x4 Model;\n"
                             "vertexshader v { in vec4 p : POSITION; void main() { gl_Position = p * JointPalette[1] * Model; } }\n"
                             "pixelshader q { out vec4 c; void main() { c = vec4(1.0); } }\n"
                             "technique t { pass p { VertexShader = v; PixelShader = q; } }\n";
    Gfx::EffectDesc desc;
    ASSERT_EQ(Parse(text, &desc), "");
    std::string vertex, pixel;
    Gfx::EffectCompiler::Compile(desc, desc.techniques[0].passes[0], &vertex, &pixel);
    // In std140 a mat4 takes 64 bytes, so the block is 72 × 64 = 4608 bytes, within the 16384 that
    // GL 3.3 guarantees for a uniform block. The lone matrix Model stays a plain uniform.
    EXPECT_NE(vertex.find("layout(std140, row_major) uniform fxBlock_JointPalette\n{\n    mat4 JointPalette[72];\n};\n"),
              std::string::npos) << vertex;
    EXPECT_NE(vertex.find("uniform mat4 Model;"), std::string::npos) << vertex;
}

TEST_P(EffectParserMalformedTest, StopsWithLineAndColumn)
{
    const MalformedCase& c = GetParam();
    Gfx::EffectDesc desc;
    EXPECT_EQ(Parse(c.text, &desc), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectParserMalformedTest, testing::Values(
    MalformedCase{"NoTechnique", "float x;\n", "2:1: the effect has no technique"},
    MalformedCase{"UnknownType", "float5 x;", "1:1: unknown type 'float5'"},
    MalformedCase{"MissingSemicolon", "float x\nfloat y;", "2:1: expected ';', found 'float'"},
    MalformedCase{"Duplicate", "float x;\n  int x;", "2:7: 'x' is declared twice"},
    MalformedCase{"InitCount", "float4 x = {1, 2};", "1:10: 'x' takes 4 values, not 2"},
    MalformedCase{"TextureInit", "texture t = 1;", "1:11: a texture has no initial value"},
    MalformedCase{"ZeroArray", "float4 a[0];", "1:10: an array has 1 to 1024 elements"},
    MalformedCase{"FloatArray", "float a[4];", "1:9: arrays of float are not supported"},
    MalformedCase{"BadNumber", "float x = 1.2.3;", "1:11: bad number '1.2.3'"},
    MalformedCase{"OpenComment", "float x; /* never closed", "1:9: unterminated comment"},
    MalformedCase{"StrayCharacter", "float x; @", "1:10: expected a declaration, found '@'"},
    MalformedCase{"SamplerNotTexture", "float x;\nsampler s { Texture = <x>; };", "2:24: 'x' is no texture parameter"},
    MalformedCase{"SamplerState", "texture t;\nsampler s { Texture = <t>; Wrapping = 1; };", "2:28: unknown sampler state 'Wrapping'"},
    MalformedCase{"SamplerNoTexture", "sampler s { MinFilter = Point; };", "1:1: sampler 's' names no texture"},
    MalformedCase{"OpenBlock", "vertexshader v { void main() {", "1:16: the block is not closed"},
    MalformedCase{"NoSemantic", "vertexshader v\n{\n  in vec4 p;\n}", "3:3: a vertex input needs a semantic"},
    MalformedCase{"BadSemantic", "vertexshader v {\n  in vec4 p : TEXCOORD9; }", "2:15: unknown vertex input semantic 'TEXCOORD9'"},
    MalformedCase{"NoColorOutput", "pixelshader p { void main() {} }", "1:15: pixel shader 'p' has no 'out vec4' colour output"},
    MalformedCase{"UnknownState", "vertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                  "technique t { pass p { VertexShader = v; PixelShader = p; Culling = CW; } }", "3:59: unknown render state 'Culling'"},
    MalformedCase{"BadValueName", "vertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                  "technique t { pass p { VertexShader = v; PixelShader = p; CullMode = Sideways; } }", "3:70: 'Sideways' is no value of CullMode"},
    MalformedCase{"UnknownParam", "vertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                  "technique t { pass p { VertexShader = v; PixelShader = p; ZEnable = <Z>; } }", "3:70: unknown parameter 'Z'"},
    MalformedCase{"MatrixParam", "float4x4 M;\nvertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                 "technique t { pass p { VertexShader = v; PixelShader = p; ZEnable = <M>; } }", "4:70: 'M' cannot give the value of ZEnable"},
    MalformedCase{"FractionalInt", "vertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                   "technique t { pass p { VertexShader = v; PixelShader = p; StencilRef = 1.5; } }", "3:72: StencilRef takes a whole number"},
    MalformedCase{"WrongStage", "vertexshader v { in vec4 x : POSITION; void main() {} }\npixelshader p { out vec4 c; void main() {} }\n"
                                "technique t { pass p { VertexShader = p; PixelShader = p; } }", "3:39: 'p' is no vertexshader block"},
    MalformedCase{"NoPixelShader", "vertexshader v { in vec4 x : POSITION; void main() {} }\n"
                                   "technique t { pass q { VertexShader = v; } }", "2:20: pass 'q' needs a VertexShader and a PixelShader"},
    MalformedCase{"EmptyTechnique", "technique t { }", "1:11: technique 't' has no pass"},
    MalformedCase{"TruncatedPass", "technique t { pass p { VertexShader", "1:36: expected '=', found the end"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });
