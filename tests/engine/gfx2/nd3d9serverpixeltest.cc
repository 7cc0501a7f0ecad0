//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9serverpixeltest.cc
//
//  Text, lines, debug shapes and occlusion queries of the server on small
//  GL targets: where the ink lands for rectangles and points relative to
//  the display or the target, which pixels a shape covers, and a box that
//  is hidden behind a wall.
//------------------------------------------------------------------------------
#include "gfx/texture.h"
#include "gfx2/nd3d9occlusionquery.h"
#include "gfx2/nd3d9texture.h"
#include "support/glgfx.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Draws on a small GL display and judges the pixels that come back. Open starts a scene on a
// cleared display, the test draws through gfx, and Red, or a direct Read after EndScene, brings
// the frame back to main memory. Ink then reduces the red bytes to one bounding box. A test that
// draws a second frame must begin and clear it itself, since Red has ended the first.
class D3D9ServerPixelTest : public testing::Test
{
protected:
    /// open a display of a size and start a black frame
    void Open(int width, int height)
    {
        ASSERT_TRUE(this->gl.Open(width, height)) << "no GL device: " << this->gl.LastError();
        this->gfx = this->gl.Get();
        this->width = width;
        this->height = height;
        ASSERT_EQ(this->gl.Device()->BeginScene(), Gfx::Ok);
        // Opaque black makes the red byte of an untouched pixel 0, so whatever is brighter was
        // drawn by the test. The scene stays open for the drawing.
        ASSERT_EQ(this->gl.Device()->Clear(Gfx::ClearTarget | Gfx::ClearZBuffer, 0xFF000000, 1.0f, 0), Gfx::Ok);
        // world coordinates are clip coordinates
        this->gfx->SetTransform(nGfxServer2::View, matrix44());
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
    }

    /// a model matrix: scaled, then moved
    static matrix44 Placed(const vector3& scale, const vector3& pos)
    {
        // Scaling comes first so that the move isn't scaled with it: a unit box with z scale 0.1
        // and z position 0.5 spans 0.45 to 0.55.
        matrix44 m;
        m.Scale(scale);
        m.Translate(pos);
        return m;
    }

    /// the red byte of each pixel, top row first
    std::vector<uint8_t> Red()
    {
        this->gl.Device()->EndScene();
        std::vector<uint8_t> pixels = this->gl.Read();
        std::vector<uint8_t> red;
        // Four bytes per pixel in the order blue, green, red, alpha, so red starts at offset 2 and
        // the result has one entry per pixel.
        for (size_t i = 2; i < pixels.size(); i += 4)
        {
            red.push_back(pixels[i]);
        }
        return red;
    }

    /// the box around the pixels brighter than a threshold: left, top, right, bottom (exclusive); empty when none
    Gfx::Rect Ink(const std::vector<uint8_t>& red) const
    {
        // Starts inside out, so the first bright pixel sets all four sides: one at (16, 12) gives
        // 16, 12, 17, 13. Without ink, left stays beyond right.
        Gfx::Rect box{ this->width, this->height, 0, 0 };
        for (int y = 0; y < this->height; y++)
        {
            for (int x = 0; x < this->width; x++)
            {
                if (red[y * this->width + x] > 64)
                {
                    box = Gfx::Rect{ std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1) };
                }
            }
        }
        return box;
    }

    // Declared before gl, which takes its address: members are constructed in this order and
    // destroyed in reverse.
    nKernelServer kernel;
    GLGfx gl{ &this->kernel };
    nD3D9Server* gfx = nullptr;
    int width = 0;
    int height = 0;
};
} // namespace

TEST_F(D3D9ServerPixelTest, LinesPassThroughTheirPointsScaledToTheBackBuffer)
{
    this->Open(32, 24);
    const vector2 across[2] = { vector2(0.0f, 0.5f), vector2(1.0f, 0.5f) };
    const vector2 down[2] = { vector2(0.5f, 0.0f), vector2(0.5f, 1.0f) };
    this->gfx->BeginLines();
    this->gfx->DrawLines(across, 2, vector4(1, 0, 0, 1));
    this->gfx->DrawLines(down, 2, vector4(1, 0, 0, 1));
    this->gfx->EndLines();
    std::vector<uint8_t> red = this->Red();
    ASSERT_EQ(red.size(), 32u * 24u);
    // Every pixel is compared, so a line that is two pixels thick or stops short of an edge fails
    // as well.
    for (int y = 0; y < 24; y++)
    {
        for (int x = 0; x < 32; x++)
        {
            // (0.5, 0.5) is pixel (16, 12)
            EXPECT_EQ(red[y * 32 + x], ((16 == x) || (12 == y)) ? 255 : 0) << x << ", " << y;
        }
    }
}

TEST_F(D3D9ServerPixelTest, TextInkStaysInItsRectangleRelativeToTheDisplayUnlessNoClip)
{
    this->Open(64, 48);
    // pixels (16, 12) to (40, 24): narrower than the text
    const rectangle rect(vector2(0.25f, 0.25f), vector2(0.625f, 0.5f));
    // The last argument true puts the text into the frame at once; the second half passes false
    // and needs DrawTextBuffer to bring it out.
    this->gfx->DrawText("WWWWWW", vector4(1, 0, 0, 1), rect, 0, true);
    Gfx::Rect ink = this->Ink(this->Red());
    EXPECT_GE(ink.left, 16);
    EXPECT_GE(ink.top, 12);
    // Equality, where the other sides allow a margin: ink up to the last column before 0.625 * 64
    // = 40 shows that the text was cut there and not merely short.
    EXPECT_EQ(ink.right, 40) << "clipped at the right edge";
    EXPECT_LE(ink.bottom, 24);

    ASSERT_EQ(this->gl.Device()->BeginScene(), Gfx::Ok);
    ASSERT_EQ(this->gl.Device()->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0), Gfx::Ok);
    this->gfx->DrawText("WWWWWW", vector4(1, 0, 0, 1), rect, nFont2::NoClip, false);
    this->gfx->DrawTextBuffer();
    ink = this->Ink(this->Red());
    EXPECT_GE(ink.left, 16);
    EXPECT_GT(ink.right, 44) << "NoClip lets the text run on";
}

TEST_F(D3D9ServerPixelTest, CenteredTextSitsInTheMiddleOfItsRectangle)
{
    this->Open(64, 48);
    const rectangle rect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    this->gfx->DrawText("Hm", vector4(1, 0, 0, 1), rect, nFont2::Center | nFont2::VCenter, true);
    const vector2 extent = this->gfx->GetTextExtent("Hm");
    Gfx::Rect ink = this->Ink(this->Red());
    // An empty box of 64, 48, 0, 0 would pass all the checks below, even the one for the middle,
    // as (64 + 0) / 2 is 32.
    ASSERT_LT(ink.left, ink.right);
    // the layout box (extent) is centred; the ink lies inside it
    const float boxLeft = (64.0f - extent.x * 64.0f) / 2.0f, boxTop = (48.0f - extent.y * 48.0f) / 2.0f;
    EXPECT_GE(ink.left, (int)boxLeft - 1);
    EXPECT_LE(ink.right, (int)(boxLeft + extent.x * 64.0f) + 1);
    EXPECT_GE(ink.top, (int)boxTop - 1);
    EXPECT_LE(ink.bottom, (int)(boxTop + extent.y * 48.0f) + 1);
    EXPECT_NEAR((ink.left + ink.right) / 2.0f, 32.0f, 2.0f);
}

TEST_F(D3D9ServerPixelTest, LinesInARenderTargetPassThroughPointsScaledToTheTarget)
{
    this->Open(32, 24);
    // Differs from the 32 x 24 display in both directions, so points scaled by the wrong size land
    // on other pixels.
    nTexture2* target = this->gfx->NewRenderTarget("lines", 16, 16, nTexture2::A8R8G8B8, nTexture2::RenderTargetColor, false);
    ASSERT_NE(target, nullptr);
    this->gfx->SetRenderTarget(target);
    ASSERT_EQ(this->gl.Device()->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0), Gfx::Ok);
    const vector2 across[2] = { vector2(0.0f, 0.5f), vector2(1.0f, 0.5f) };
    this->gfx->BeginLines();
    this->gfx->DrawLines(across, 2, vector4(1, 0, 0, 1));
    this->gfx->EndLines();
    this->gfx->SetRenderTarget(nullptr);

    Gfx::Surface* level = nullptr;
    Gfx::Surface* plain = nullptr;
    Gfx::LockedRect locked;
    ASSERT_EQ(static_cast<nD3D9Texture*>(target)->GetTexture2D()->GetSurfaceLevel(0, 0, &level), Gfx::Ok);
    // A render target texture can't be locked, so its level is copied into a system memory
    // surface, which must have the same size and format.
    ASSERT_EQ(this->gl.Device()->CreateOffscreenPlainSurface(16, 16, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    ASSERT_EQ(this->gl.Device()->GetRenderTargetData(level, plain), Gfx::Ok);
    ASSERT_EQ(plain->LockRect(&locked, 0), Gfx::Ok);
    for (int y = 0; y < 16; y++)
    {
        const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + y * locked.pitch;
        for (int x = 0; x < 16; x++)
        {
            // y = 0.5 of the target is row 8, not the display's row 12
            EXPECT_EQ(row[x * 4 + 2], (8 == y) ? 255 : 0) << x << ", " << y;
        }
    }
    plain->UnlockRect();
    plain->Release();
    level->Release();
    target->Release();
}

TEST_F(D3D9ServerPixelTest, ABoxCoversItsProjectedSquareInItsColour)
{
    this->Open(16, 16);
    // x and y from -0.5 to 0.5 are pixels 4 to 11; z from 0.1 to 1.1, the near face inside the depth range
    this->gfx->BeginShapes();
    this->gfx->DrawShape(nGfxServer2::Box, Placed(vector3(1, 1, 1), vector3(0, 0, 0.6f)), vector4(0, 1, 0, 1));
    this->gfx->EndShapes();
    this->gl.Device()->EndScene();
    std::vector<uint8_t> pixels = this->gl.Read();
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    for (int y = 0; y < 16; y++)
    {
        for (int x = 0; x < 16; x++)
        {
            // (-0.5 + 1) / 2 * 16 = 4 and (0.5 + 1) / 2 * 16 = 12, with the right and bottom edges
            // exclusive.
            const bool inside = (x >= 4) && (x < 12) && (y >= 4) && (y < 12);
            EXPECT_EQ(pixels[(y * 16 + x) * 4 + 1], inside ? 255 : 0) << x << ", " << y;
            EXPECT_EQ(pixels[(y * 16 + x) * 4 + 2], 0) << x << ", " << y;
        }
    }
}

TEST_F(D3D9ServerPixelTest, ABoxBehindAWallReadsOccludedOnceItsResultIsReady)
{
    this->Open(16, 16);
    this->gfx->BeginShapes();
    // The wall spans -2 to 2 across and 0.45 to 0.55 in depth, so it covers the whole target. The
    // first query box lies at 0.75 to 0.85 behind it, the second at 0.15 to 0.25 before it.
    this->gfx->DrawShape(nGfxServer2::Box, Placed(vector3(4, 4, 0.1f), vector3(0, 0, 0.5f)), vector4(1, 1, 1, 1));
    this->gfx->EndShapes();
    std::unique_ptr<nOcclusionQuery> query(this->gfx->NewOcclusionQuery());
    int behind = 0, before = 0;
    query->Begin();
    query->AddShapeQuery(nGfxServer2::Box, Placed(vector3(0.5f, 0.5f, 0.1f), vector3(0, 0, 0.8f)), &behind);
    query->AddShapeQuery(nGfxServer2::Box, Placed(vector3(0.5f, 0.5f, 0.1f), vector3(0, 0, 0.2f)), &before);
    query->End();
    this->gl.Device()->EndScene();
    ASSERT_EQ(query->GetNumQueries(), 2);
    // reading the pixels back waits for the drawing, and with it for the queries
    ASSERT_FALSE(this->gl.Read().empty());
    bool occluded = false;
    // The result may lag behind the drawing; the bound of 1000 polls turns a query that stays
    // unanswered into a failure instead of an endless loop.
    for (int poll = 0; (poll < 1000) && !occluded; poll++)
    {
        occluded = query->GetOcclusionStatus(0);
    }
    EXPECT_TRUE(occluded);
    EXPECT_EQ(query->GetUserData(0), &behind);
    EXPECT_FALSE(query->GetOcclusionStatus(1)) << "the box before the wall shows";
    query->Clear();
    this->gfx->SetShader(nullptr);
}
