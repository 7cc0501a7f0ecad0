//------------------------------------------------------------------------------
//  tests/engine/renderpath/renderpathpixeltest.cc
//
//  A render path pass on the OpenGL device (EGL surfaceless, Mesa): its
//  full-screen quad with a point-sampling copy shader copies the texture the
//  file names into the file's render target, texel for texel, and only
//  within the pass's quad scissor rectangle when the shader scissors.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9texture.h"
#include "renderpathfixture.h"
#include "support/headlessglsystem.h"

namespace
{
class RenderPathPixelTest : public RenderPathFixture
{
protected:
    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        RenderPathFixture::SetUp();
        this->mode.SetWidth(16);
        this->mode.SetHeight(16);
    }

    /// a render target's pixels as B, G, R, A bytes, top row first
    std::vector<uint8_t> ReadTarget(nTexture2* target)
    {
        Gfx::Device* device = this->gfx->GetD3D9Device();
        Gfx::Surface* surface = static_cast<nD3D9Texture*>(target)->GetRenderTargetSurface();
        const int width = target->GetWidth();
        const int height = target->GetHeight();
        Gfx::Surface* plain = nullptr;
        std::vector<uint8_t> pixels;
        EXPECT_EQ(device->CreateOffscreenPlainSurface(width, height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
        EXPECT_EQ(device->GetRenderTargetData(surface, plain), Gfx::Ok);
        Gfx::LockedRect locked;
        if (Gfx::Succeeded(plain->LockRect(&locked, Gfx::LockReadOnly)))
        {
            for (int row = 0; row < height; row++)
            {
                const uint8_t* line = (const uint8_t*)locked.bits + row * locked.pitch;
                pixels.insert(pixels.end(), line, line + 4 * width);
            }
            plain->UnlockRect();
        }
        plain->Release();
        return pixels;
    }

    /// run the copy pass of quad.xml once and read its target
    std::vector<uint8_t> RunCopyPass(nRenderPath2& rp)
    {
        nRpSection& section = rp.GetSection(0);
        EXPECT_TRUE(this->gfx->BeginFrame());
        EXPECT_TRUE(this->gfx->BeginScene());
        EXPECT_EQ(section.Begin(), 1);
        nRpPass& pass = section.GetPass(0);
        EXPECT_EQ(pass.Begin(), 0);
        pass.End();
        section.End();
        this->gfx->EndScene();
        this->gfx->EndFrame();
        return this->ReadTarget(rp.GetRenderTarget(0).GetTexture());
    }

    HeadlessGLSystem glSystem;
};
} // namespace

TEST_F(RenderPathPixelTest, QuadPassCopiesTheSourceTexelForTexel)
{
    this->WriteCopySource();
    nRenderPath2& rp = this->Open("quad.xml");
    std::vector<uint8_t> expected = CopySourcePixels();
    std::vector<uint8_t> pixels = this->RunCopyPass(rp);
    ASSERT_EQ(pixels.size(), expected.size());
    for (size_t i = 0; i < pixels.size(); i++)
    {
        const int texel = (int)(i / 4);
        EXPECT_EQ(pixels[i], expected[i]) << "x " << texel % CopyWidth << " y " << texel / CopyWidth << " byte " << i % 4;
    }
}

TEST_F(RenderPathPixelTest, ScissoringShaderCopiesOnlyTheQuadScissorRect)
{
    this->WriteCopySource();
    nRenderPath2& rp = this->Open("quad.xml");
    nRpPass& pass = rp.GetSection(0).GetPass(0);
    pass.SetTechnique("tScissoredCopy");
    // columns 2 to 4 and rows 1 to 3 of the 7 x 5 target; a quarter texel in, since the edges truncate
    pass.SetQuadScissorRect(rectangle(vector2(2.25f / 7.0f, 1.25f / 5.0f), vector2(5.25f / 7.0f, 4.25f / 5.0f)));
    std::vector<uint8_t> source = CopySourcePixels();
    std::vector<uint8_t> pixels = this->RunCopyPass(rp);
    ASSERT_EQ(pixels.size(), source.size());
    for (size_t i = 0; i < pixels.size(); i++)
    {
        const int x = (int)(i / 4) % CopyWidth;
        const int y = (int)(i / 4) / CopyWidth;
        const bool inside = (x >= 2) && (x < 5) && (y >= 1) && (y < 4);
        EXPECT_EQ(pixels[i], inside ? source[i] : 0) << "x " << x << " y " << y << " byte " << i % 4;
    }
}
