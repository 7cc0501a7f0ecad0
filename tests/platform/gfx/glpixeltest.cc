//------------------------------------------------------------------------------
//  tests/platform/gfx/glpixeltest.cc
//
//  The conventions of the GL backend on 8 × 8 targets: clear colours, image
//  rows, row-vector matrices and depth, winding, scissors and clip planes.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/program.h"

#include <cmath>
#include <cstring>

namespace
{
/// the two triangles of an axis-aligned quad at depth z
std::vector<float>
Quad(float x0, float y0, float x1, float y1, float z)
{
    // The triangles share the diagonal from (x1, y0) to (x0, y1) and both wind counter-clockwise
    // with y up when x0 < x1 and y0 < y1, so culling treats the two halves alike.
    return {x0, y0, z, x1, y0, z, x0, y1, z, x1, y0, z, x1, y1, z, x0, y1, z};
}

/// bytes of pixel (x, y) of an 8 × 8 BGRA image
const uint8_t*
Pixel(const std::vector<uint8_t>& image, int x, int y)
{
    // Rows are tightly packed, so pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76. Index 0 of the
    // result is blue and index 2 is red. The pointer goes into the vector's own storage and is
    // valid only as long as that vector lives.
    return &image[(y * 8 + x) * 4];
}

/// true where pixels (x, y) of an 8 × 8 BGRA image have red 255
std::vector<std::string>
RedMask(const std::vector<uint8_t>& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < 8; y++)
    {
        std::string row;
        for (int x = 0; x < 8; x++)
        {
            // Only an exact 255 counts, so a pixel with any weaker red shows as a dot. Strings
            // come in memory order, the first row of the image first.
            row += (Pixel(image, x, y)[2] == 255) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

using PixelTest = GLFixture;

TEST_F(PixelTest, P1ClearQuantisesPackedBytesAndX8ReadsOpaque)
{
    Target argb = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    ASSERT_EQ(this->device->Clear(Gfx::ClearTarget, 0xFFFF7F00, 1.0f, 0), Gfx::Ok);
    std::vector<uint8_t> image = this->Read(argb, 4);
    // The packed colour is alpha FF, red FF, green 7F, blue 00 from the high byte down, which
    // reads back as B, G, R, A = 0, 127, 255, 255. Checking the first and the last pixel shows
    // that the clear reached both ends of the image.
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 4), (std::vector<uint8_t>{0, 127, 255, 255}));
    EXPECT_EQ(std::vector<uint8_t>(image.end() - 4, image.end()), (std::vector<uint8_t>{0, 127, 255, 255}));
    this->Release(argb);

    Target xrgb = this->MakeTarget(8, 8, Gfx::FmtX8R8G8B8);
    // The clear colour has alpha 0, yet the fourth byte must read 255, because an X8 format has no
    // alpha to store.
    ASSERT_EQ(this->device->Clear(Gfx::ClearTarget, 0x00336699, 1.0f, 0), Gfx::Ok);
    image = this->Read(xrgb, 4);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 4), (std::vector<uint8_t>{0x99, 0x66, 0x33, 255}));
    this->Release(xrgb);
}

TEST_F(PixelTest, P2UpperHalfOfClipSpaceFillsTheFirstMemoryRows)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    // One oversized triangle covers the whole upper half: its slanted edge is x + y = 3, and the
    // far corner (1, 1) only reaches 2. Its lower edge at y = 0 falls between rows 3 and 4, so no
    // pixel centre lies on it.
    this->DrawTriangles({-1, 0, 0, 3, 0, 0, -1, 4, 0});
    std::vector<std::string> expected(4, "########");
    expected.resize(8, "........");
    EXPECT_EQ(RedMask(this->Read(target, 4)), expected);
    this->Release(target);
}

TEST_F(PixelTest, P3RowVectorMatricesAndTheDefaultCameraDepth)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    std::vector<float> move = Translation(0.5f, 0, 0);
    this->device->SetUniformMatrices(program->FindUniform("ModelViewProjection"), move.data(), 1);
    // The quad spans x from -0.5 to 0 and the matrix moves it to 0 to 0.5. A pixel is 0.25 wide in
    // clip space, so that is columns 4 and 5.
    this->DrawTriangles(Quad(-0.5f, -1, 0, 1, 0));
    EXPECT_EQ(RedMask(this->Read(target, 4)), std::vector<std::string>(8, "....##.."));

    // the default camera: 60 degrees vertical, aspect 4:3, near 0.1, far 5000, right-handed
    const float nearPlane = 0.1f, farPlane = 5000.0f;
    const float ys = 1.0f / std::tan(1.0471976f / 2.0f), xs = ys / 1.3333334f;
    // Four rows of four, multiplied by a row vector from the left: clip z = (z * far + near * far)
    // / (near - far) and w = -z. At z = -0.1 the depth is 0 and at z = -5000 it is 1, a range of 0
    // to 1 rather than GL's usual -1 to 1.
    const std::vector<float> projection = {xs, 0, 0, 0, 0, ys, 0, 0, 0, 0, farPlane / (nearPlane - farPlane), -1, 0, 0, nearPlane * farPlane / (nearPlane - farPlane), 0};
    this->device->SetUniformMatrices(program->FindUniform("ModelViewProjection"), projection.data(), 1);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    // Here w = -z = -1 for every corner, so the whole quad is clipped away and the black clear
    // stays. The next draw therefore needs no clear of its own.
    this->DrawTriangles(Quad(-10, -10, 10, 10, 1.0f));
    EXPECT_EQ(RedMask(this->Read(target, 4)), std::vector<std::string>(8, "........")) << "z = +1 lies behind the camera";
    this->DrawTriangles(Quad(-10, -10, 10, 10, -1.0f));
    EXPECT_EQ(RedMask(this->Read(target, 4)), std::vector<std::string>(8, "########")) << "z = -1 lies in front";
    this->Release(target);

    Target depth = this->MakeTarget(8, 8, Gfx::FmtR32F);
    // This program writes the window depth itself into the float target, so the test reads what
    // the projection and the backend's depth mapping give together.
    Gfx::Program* depthProgram = this->MakeProgram(ColorVertexShader, "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(gl_FragCoord.z); }\n");
    this->device->SetUniformMatrices(depthProgram->FindUniform("ModelViewProjection"), projection.data(), 1);
    // Just past the near plane the depth is already about 0.0001 / 0.1001 = 0.001, which the
    // tolerance of 0.002 has to admit.
    struct { float z; float depth; } cases[] = {{-0.1001f, 0.0f}, {-4999.0f, 1.0f}};
    for (const auto& c : cases)
    {
        // The quad must be this large to cover the target at z = -4999: its edge lands at clip x
        // of about 1.299 * 10000 = 12990, well beyond w = 4999. Full coverage also means that no
        // clear is needed between the cases.
        this->DrawTriangles(Quad(-10000, -10000, 10000, 10000, c.z));
        std::vector<uint8_t> bytes = this->Read(depth, 4);
        float d;
        std::memcpy(&d, bytes.data(), sizeof(d));
        EXPECT_NEAR(d, c.depth, 0.002f) << "z " << c.z;
    }
    this->Release(depth);
}

TEST_F(PixelTest, P4CullModesFollowTheWindingOnTheImage)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    // top left, top right, bottom left: clockwise with the image's rows going down
    const std::vector<float> clockwise = {-1, 1, 0, 1, 1, 0, -1, -1, 0};
    // The same three corners with the last two swapped: the covered area is identical and only the
    // winding differs, so a different result can come only from culling.
    const std::vector<float> mirror = {-1, 1, 0, -1, -1, 0, 1, 1, 0};
    struct { const char* name; const std::vector<float>* triangle; uint32_t cull; bool drawn; } cases[] = {
        {"clockwise, cull none", &clockwise, Gfx::CullNone, true},
        {"clockwise, cull CW", &clockwise, Gfx::CullCW, false},
        {"clockwise, cull CCW", &clockwise, Gfx::CullCCW, true},
        {"mirror, cull CCW", &mirror, Gfx::CullCCW, false},
        {"mirror, cull CW", &mirror, Gfx::CullCW, true},
    };
    for (const auto& c : cases)
    {
        // Each case starts from black, otherwise red left by an earlier case would pass for a
        // drawn triangle.
        this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
        this->device->SetRenderState(Gfx::RsCullMode, c.cull);
        this->DrawTriangles(*c.triangle);
        // Pixel (0, 0) lies inside both triangles, at their shared top left corner. The image is a
        // temporary that lives to the end of this expression, long enough for the byte to be read.
        EXPECT_EQ(Pixel(this->Read(target, 4), 0, 0)[2], c.drawn ? 255 : 0) << c.name;
    }
    this->Release(target);
}

TEST_F(PixelTest, P6ScissorsClampAndClipPlanesCut)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    std::vector<std::string> topLeft(4, "####....");
    topLeft.resize(8, "........");
    this->device->SetRenderState(Gfx::RsScissorTestEnable, 1);
    // The second rectangle starts four rows above the target and ends at row 4, so it must give
    // the same square as the first. Moving its top to 0 but keeping its height of 8 would fill all
    // eight rows.
    for (Gfx::Rect rect : {Gfx::Rect{0, 0, 4, 4}, Gfx::Rect{0, -4, 4, 4}})
    {
        this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
        this->device->SetScissorRect(rect);
        this->SetColor(program, 1, 0, 0, 1);
        this->DrawTriangles(Quad(-1, -1, 1, 1, 0));
        EXPECT_EQ(RedMask(this->Read(target, 4)), topLeft) << "scissor top " << rect.top;
    }
    // an inverted rectangle draws nothing instead of keeping the last one
    this->device->SetScissorRect(Gfx::Rect{0, 6, 8, 2});
    // Nothing clears the red square left by the loop, so blue drawn over any part of it would
    // change both the red mask and the blue byte checked below.
    this->SetColor(program, 0, 0, 1, 1);
    this->DrawTriangles(Quad(-1, -1, 1, 1, 0));
    std::vector<uint8_t> image = this->Read(target, 4);
    EXPECT_EQ(RedMask(image), topLeft);
    EXPECT_EQ(Pixel(image, 0, 0)[0], 0) << "blue must not reach the old scissor rectangle";

    this->device->SetRenderState(Gfx::RsScissorTestEnable, 0);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    // The plane keeps points whose x is at least 0. The centres of columns 3 and 4 lie at x =
    // -0.125 and 0.125, so the cut falls cleanly between them.
    const float keepRight[4] = {1, 0, 0, 0};
    this->device->SetClipPlane(0, keepRight);
    this->device->SetRenderState(Gfx::RsClipPlaneEnable, 1);
    this->SetColor(program, 1, 0, 0, 1);
    this->DrawTriangles(Quad(-1, -1, 1, 1, 0));
    EXPECT_EQ(RedMask(this->Read(target, 4)), std::vector<std::string>(8, "....####"));
    // a plane switched off cuts nothing, though the program still computes its distance
    const float keepNothing[4] = {0, 0, 0, -1};
    // This plane's distance is -1 at every point, so if it still had any effect the quad would
    // vanish completely instead of filling the target.
    this->device->SetClipPlane(0, keepNothing);
    this->device->SetRenderState(Gfx::RsClipPlaneEnable, 0);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    this->DrawTriangles(Quad(-1, -1, 1, 1, 0));
    EXPECT_EQ(RedMask(this->Read(target, 4)), std::vector<std::string>(8, "########"));
    this->Release(target);
}
} // namespace
