//------------------------------------------------------------------------------
//  tests/platform/gfx/gltexturepixeltest.cc
//
//  Textures from DDS files made by a Python struct script, drawn into a
//  target of the same size with a point sampler through a quad shifted by
//  a quarter texel, read back texel for texel; and a render target saved
//  to a file through a plain surface.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "platform/gfx/imagefixture.h"
#include "gfx/image/textureloader.h"
#include "gfx/image/texturesaver.h"
#include "gfx/program.h"
#include "gfx/texture.h"
#include "gfx/vertexdeclaration.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <fstream>
#include <iterator>

namespace
{
using PixelTest = GLFixture;

// The locations must agree with where the device feeds the vertex declaration: the position at 0
// and the first texture coordinate at 2.
const char* const TextureVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
out vec2 texCoord;
void main()
{
    gl_Position = vec4(position, 1.0);
    texCoord = uv;
}
)";

const char* const TexturePixelShader = R"(#version 330 core
uniform sampler2D DiffMap;
in vec2 texCoord;
out vec4 fragColor;
void main()
{
    fragColor = texture(DiffMap, texCoord);
}
)";

/// the script's texels: 2 × 2 and 7 × 5 A8R8G8B8, 4 × 4 DXT1 with white and black endpoints
const char* const FixtureScript = R"(
folder = sys.argv[1]
argb = (0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000)
dds(folder + "/small.dds", 2, 2, 1, argb, 0, bytes([10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0, 1, 2, 3, 4]))
dds(folder + "/odd.dds", 7, 5, 1, argb, 0, bytes((x * 37 + y * 11 + c * 5) % 256 for y in range(5) for x in range(7) for c in range(4)))
indices = sum(((i % 4) << (2 * i)) for i in range(16)) ^ 0xF0F0
dds(folder + "/dxt1.dds", 4, 4, 1, (0x4, 0x31545844, 0, 0, 0, 0, 0), 0, struct.pack("<HHI", 0xFFFF, 0x0000, indices))
)";

/// the bytes of a file
std::vector<uint8_t>
ReadFile(const std::string& path)
{
    // A file that cannot be opened yields an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST_F(PixelTest, P5TexturesDrawTexelForTexel)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("texturepixeltest"));
    std::string script = folder.Path() / "fixtures.py";
    // The shared script goes first because the fixture part uses sys, struct and dds without
    // defining them. The temporary stream closes at the end of this statement, so the file is
    // complete before Python runs it.
    std::ofstream(script) << ImageFixture::DdsScript << FixtureScript;
    int status = 0;
    // Error output is merged into the text, so a failed script shows Python's own message in the
    // assertion below.
    std::string out = TestSupport::RunCommand(std::string(PIL_PYTHON) + " " + script + " " + folder.Path().string() + " 2>&1", &status);
    ASSERT_EQ(status, 0) << out;

    // Twelve bytes of position and then eight of texture coordinate make the 20-byte vertex of the
    // quad array further down.
    const Gfx::VertexElement elements[] = {{0, 0, Gfx::DeclFloat3, 0, Gfx::UsagePosition, 0}, {0, 12, Gfx::DeclFloat2, 0, Gfx::UsageTexCoord, 0}, Gfx::DeclEnd()};
    Gfx::VertexDeclaration* decl = nullptr;
    ASSERT_EQ(this->device->CreateVertexDeclaration(elements, &decl), Gfx::Ok);
    Gfx::Program* program = this->MakeProgram(TextureVertexShader, TexturePixelShader);
    ASSERT_NE(program, nullptr);
    const int32_t stage = 0;
    this->device->SetUniformInts(program->FindUniform("DiffMap"), &stage, 1);
    // Point filtering makes every pixel exactly one texel; any blending with neighbours would
    // break the byte comparison.
    this->device->SetSamplerState(0, Gfx::SampMinFilter, Gfx::FilterPoint);
    this->device->SetSamplerState(0, Gfx::SampMagFilter, Gfx::FilterPoint);
    this->device->SetSamplerState(0, Gfx::SampMipFilter, Gfx::FilterNone);

    // DXT1 with white over black: index 0 white, 1 black, 2 two thirds, 3 one third
    const uint8_t levels[4] = {255, 0, 170, 85};
    uint32_t indices = 0;
    for (uint32_t i = 0; i < 16; i++)
    {
        indices |= (i % 4) << (2 * i);
    }
    // Must stay the same formula as in the fixture script. Each row starts as 0xE4, indices 0, 1,
    // 2, 3, and the XOR turns the first two rows into 0x14, indices 0, 1, 1, 0. The top rows thus
    // read white, black, black, white and the bottom ones white, black, 170, 85, so a vertical
    // flip would show.
    indices ^= 0xF0F0;
    std::vector<uint8_t> dxt1;
    for (uint32_t i = 0; i < 16; i++)
    {
        uint8_t grey = levels[(indices >> (2 * i)) & 3];
        dxt1.insert(dxt1.end(), {grey, grey, grey, 255});
    }

    struct Case
    {
        const char* file;
        uint32_t width;
        uint32_t height;
        std::vector<uint8_t> expected;   // empty: the file's own texels
    };
    const Case cases[] = {{"small.dds", 2, 2, {}}, {"odd.dds", 7, 5, {}}, {"dxt1.dds", 4, 4, dxt1}};
    for (const Case& c : cases)
    {
        std::vector<uint8_t> file = ReadFile((folder.Path() / c.file).string());
        Gfx::Texture* texture = nullptr;
        ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::Ok) << c.file;
        Target target = this->MakeTarget(c.width, c.height, Gfx::FmtA8R8G8B8);
        // Any pixel the quad fails to cover keeps this green and breaks the comparison.
        this->device->Clear(Gfx::ClearTarget, 0xFF00FF00, 1.0f, 0);
        this->device->SetTexture(0, texture);
        this->device->SetVertexDeclaration(decl);
        // A pixel is 2 / width wide in clip space, so this is a quarter of one: for width 7,
        // 0.0714 of 0.2857.
        const float hx = (1.0f / c.width) * 0.5f;
        const float hy = (1.0f / c.height) * 0.5f;
        // The quad moves left and up, so the centre of pixel p samples at p + 0.75 texels, still
        // inside texel p. The right edge ends at width - 0.25, beyond the last centre at width -
        // 0.5, so the last column and, likewise, the last row are still drawn.
        const float quad[4][5] = {{-1 - hx, 1 + hy, 0, 0, 0}, {-1 - hx, -1 + hy, 0, 0, 1}, {1 - hx, 1 + hy, 0, 1, 0}, {1 - hx, -1 + hy, 0, 1, 1}};
        const uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
        ASSERT_EQ(this->device->DrawIndexedPrimitiveUP(Gfx::TriangleList, 0, 4, 2, triangles, Gfx::FmtIndex16, quad, sizeof(quad[0])), Gfx::Ok);
        // A DDS file has 4 bytes of magic and 124 of header before its texels. Uncompressed
        // A8R8G8B8 texels are already in the B, G, R, A order that the target reads back, while
        // the DXT1 block needs its decoded texels.
        std::vector<uint8_t> expected = c.expected.empty() ? std::vector<uint8_t>(file.begin() + 128, file.end()) : c.expected;
        EXPECT_EQ(this->Read(target, 4), expected) << c.file;
        this->device->SetTexture(0, nullptr);
        this->Release(target);
        texture->Release();
    }
    // Puts the fixture's own declaration back before this one is released, so the device is not
    // left drawing with it.
    this->device->SetVertexDeclaration(this->positions);
    decl->Release();
}

TEST_F(PixelTest, RenderTargetsSaveThroughAPlainSurface)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("targetsavetest"));
    Target target = this->MakeTarget(5, 3, Gfx::FmtX8R8G8B8);
    ASSERT_EQ(this->device->Clear(Gfx::ClearTarget, 0x00336699, 1.0f, 0), Gfx::Ok);
    std::string path = folder.Path() / "target.bmp";
    ASSERT_EQ(Gfx::TextureSaver::SaveTexture(this->device, target.texture, Gfx::ImageBmp, path), Gfx::Ok);
    std::string script = folder.Path() / "read.py";
    // The conversion to RGB drops any alpha and gives tightly packed pixels from the top row down,
    // whatever the row layout in the BMP file.
    std::ofstream(script) << "import sys\nfrom PIL import Image\nprint(Image.open(sys.argv[1]).convert(\"RGB\").tobytes().hex())\n";
    std::string hex = TestSupport::RunCommand(std::string(PIL_PYTHON) + " " + script + " " + path + " 2>&1");
    std::string expected;
    // Fifteen is 5 × 3 pixels, each the clear colour as R, G, B. The newline in the comparison is
    // the one Python's print adds.
    for (int i = 0; i < 15; i++)
    {
        expected += "336699";
    }
    EXPECT_EQ(hex, expected + "\n");
    this->Release(target);
}
