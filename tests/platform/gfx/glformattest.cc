//------------------------------------------------------------------------------
//  tests/platform/gfx/glformattest.cc
//
//  Every format a texture can be uploaded in, sampled with point filtering
//  into an A8R8G8B8 target, gives hand-worked B, G, R, A bytes.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/program.h"
#include "gfx/texture.h"

#include <cstring>

namespace
{
struct FormatCase
{
    const char* name;
    Gfx::Format format;
    /// one texel, or one 4 × 4 block for DXT formats
    std::vector<uint8_t> texel;
    std::vector<uint8_t> bgra;
};

// DXT colour block: endpoint 0 is pure red in 5:6:5 (0xF800), endpoint 1
// pure blue (0x001F); every index 0, so each texel is endpoint 0 exactly
#define DXT_RED_BLOCK 0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0

const FormatCase formatCases[] = {
    {"A8R8G8B8", Gfx::FmtA8R8G8B8, {0x10, 0x20, 0x30, 0x40}, {0x10, 0x20, 0x30, 0x40}},
    {"X8R8G8B8", Gfx::FmtX8R8G8B8, {0x10, 0x20, 0x30, 0x00}, {0x10, 0x20, 0x30, 0xFF}},
    // red in the high five bits: 0xF800
    {"R5G6B5", Gfx::FmtR5G6B5, {0x00, 0xF8}, {0, 0, 255, 255}},
    // alpha bit and blue: 0x801F
    {"A1R5G5B5", Gfx::FmtA1R5G5B5, {0x1F, 0x80}, {255, 0, 0, 255}},
    {"X1R5G5B5", Gfx::FmtX1R5G5B5, {0x1F, 0x00}, {255, 0, 0, 255}},
    // alpha 8 of 15, red 15: 0x8F00
    {"A4R4G4B4", Gfx::FmtA4R4G4B4, {0x00, 0x8F}, {0, 0, 255, 136}},
    {"A8", Gfx::FmtA8, {0x80}, {0, 0, 0, 0x80}},
    // palette entry 3 (set by the test) is 0x80102030
    {"P8", Gfx::FmtP8, {3}, {0x30, 0x20, 0x10, 0x80}},
    // red 0xFFFF then green 0; missing blue reads 1
    {"G16R16", Gfx::FmtG16R16, {0xFF, 0xFF, 0x00, 0x00}, {255, 0, 255, 255}},
    // half 0.25 (0x3400) gives 63.75, missing channels read 1
    {"R16F", Gfx::FmtR16F, {0x00, 0x34}, {255, 255, 64, 255}},
    {"G16R16F", Gfx::FmtG16R16F, {0x00, 0x00, 0x00, 0x3C}, {255, 255, 0, 255}},
    {"A16B16G16R16F", Gfx::FmtA16B16G16R16F, {0x00, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34}, {0, 0, 255, 64}},
    // float 0.75 (0x3F400000) gives 191.25
    {"R32F", Gfx::FmtR32F, {0x00, 0x00, 0x40, 0x3F}, {255, 255, 191, 255}},
    {"G32R32F", Gfx::FmtG32R32F, {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0}, {255, 0, 255, 255}},
    {"A32B32G32R32F", Gfx::FmtA32B32G32R32F, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F}, {255, 0, 0, 255}},
    {"DXT1", Gfx::FmtDXT1, {DXT_RED_BLOCK}, {0, 0, 255, 255}},
    // explicit alpha 8 of 15 for all sixteen texels
    {"DXT2", Gfx::FmtDXT2, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, DXT_RED_BLOCK}, {0, 0, 255, 136}},
    {"DXT3", Gfx::FmtDXT3, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, DXT_RED_BLOCK}, {0, 0, 255, 136}},
    // alpha endpoints 0x80 and 0, every index 0
    {"DXT4", Gfx::FmtDXT4, {0x80, 0x00, 0, 0, 0, 0, 0, 0, DXT_RED_BLOCK}, {0, 0, 255, 0x80}},
    {"DXT5", Gfx::FmtDXT5, {0x80, 0x00, 0, 0, 0, 0, 0, 0, DXT_RED_BLOCK}, {0, 0, 255, 0x80}},
};

const char* const SampleVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
void main()
{
    gl_Position = vec4(position, 1.0);
}
)";

const char* const SamplePixelShader = R"(#version 330 core
uniform sampler2D Tex;
out vec4 fragColor;
void main()
{
    fragColor = texture(Tex, vec2(0.1, 0.1));
}
)";

class GLFormatTest : public GLFixture, public testing::WithParamInterface<FormatCase> {};

TEST_P(GLFormatTest, SamplesAsHandWorkedBytes)
{
    const FormatCase& c = GetParam();
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(SampleVertexShader, SamplePixelShader);
    ASSERT_NE(program, nullptr);
    const int32_t stage = 0;
    this->device->SetUniformInts(program->FindUniform("Tex"), &stage, 1);

    uint32_t edge = Gfx::IsCompressed(c.format) ? 4 : 1;
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(edge, edge, 1, 0, c.format, Gfx::PoolManaged, &texture), Gfx::Ok) << c.name;
    if (Gfx::FmtP8 == c.format)
    {
        uint32_t palette[256] = {};
        palette[3] = 0x80102030;
        texture->SetPalette(palette);
    }
    Gfx::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, 0, &locked, 0), Gfx::Ok);
    ASSERT_EQ((size_t)locked.pitch, c.texel.size());
    std::memcpy(locked.bits, c.texel.data(), c.texel.size());
    ASSERT_EQ(texture->UnlockRect(0, 0), Gfx::Ok);

    this->device->SetTexture(0, texture);
    this->device->Clear(Gfx::ClearTarget, 0x00000000, 1.0f, 0);
    this->DrawTriangles({-1, -1, 0, 3, -1, 0, -1, 3, 0});
    std::vector<uint8_t> image = this->Read(target, 4);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 4), c.bgra) << c.name;
    this->device->SetTexture(0, nullptr);
    texture->Release();
    this->Release(target);
}

INSTANTIATE_TEST_SUITE_P(Formats, GLFormatTest, testing::ValuesIn(formatCases), [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });
} // namespace
