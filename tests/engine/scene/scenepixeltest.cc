//------------------------------------------------------------------------------
//  tests/engine/scene/scenepixeltest.cc
//
//  A first scene on the OpenGL device (EGL surfaceless, Mesa): a transform
//  with a shape node drawing the two-group fixture's first triangle in a flat
//  material colour through the test render path into its 4 × 4 target.
//------------------------------------------------------------------------------
#include "scenepixeltest.h"
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nshader2.h"
#include "renderpath/nrprendertarget.h"

void
ScenePixelTest::SetUp()
{
    this->deviceSystem = &this->glSystem;
    SceneRenderTest::SetUp();
}

std::vector<uint8_t>
ScenePixelTest::CoverAndReadBack(nShader2* shader, nTexture2* target, int size)
{
    this->gfx->SetShader(shader);
    shader->Begin(true);
    shader->BeginPass(0);
    this->gfx->DrawShapeNS(nGfxServer2::Box, matrix44());
    shader->EndPass();
    shader->End();
    this->gfx->SetRenderTarget(nullptr);
    this->gfx->EndScene();
    std::vector<uint8_t> pixels = this->Pixels(target, size, size);
    this->gfx->EndFrame();
    return pixels;
}

std::vector<uint8_t>
ScenePixelTest::Pixels(nTexture2* target, int width, int height)
{
    Gfx::Device* device = this->gfx->GetD3D9Device();
    Gfx::Surface* plain = nullptr;
    std::vector<uint8_t> pixels;
    EXPECT_EQ(device->CreateOffscreenPlainSurface((uint32_t)width, (uint32_t)height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    EXPECT_EQ(device->GetRenderTargetData(static_cast<nD3D9Texture*>(target)->GetRenderTargetSurface(), plain), Gfx::Ok);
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

nTexture2*
ScenePixelTest::SceneTarget()
{
    return this->sceneServer->GetRenderPath().GetRenderTarget(0).GetTexture();
}

TEST_F(ScenePixelTest, AShapeIsDrawnInItsMaterialColour)
{
    nShapeNode* shape = this->Shape("a", "shape", vector3(0.0f, 0.0f, 0.0f));
    shape->SetVector(nShaderState::MatDiffuse, vector4(0.0f, 1.0f, 0.0f, 1.0f));
    // identity view and projection: the triangle's corners are clip coordinates
    this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
    this->Frame({ this->Context(this->root) });

    std::vector<uint8_t> pixels = this->Pixels(this->SceneTarget());
    ASSERT_EQ(pixels.size(), 64u);
    // pixel centres at ±0.25 and ±0.75; the triangle (0,0) (1,0) (1,2) covers y <= 2x
    const struct
    {
        int column, row;
        bool lit;
    } cases[] = {
        { 3, 0, true }, { 2, 1, true }, { 3, 1, true }, { 0, 0, false }, { 1, 1, false },
        { 2, 2, false }, { 3, 3, false }, { 0, 3, false },
    };
    for (const auto& c : cases)
    {
        const uint8_t* p = &pixels[(size_t)(4 * (4 * c.row + c.column))];
        const uint8_t green = c.lit ? 255 : 0;
        EXPECT_EQ(p[0], 0) << c.column << "," << c.row;
        EXPECT_EQ(p[1], green) << c.column << "," << c.row;
        EXPECT_EQ(p[2], 0) << c.column << "," << c.row;
        EXPECT_EQ(p[3], 255) << c.column << "," << c.row;
    }
}

TEST_F(ScenePixelTest, ALargeGroupDrawnInChunksGivesThePictureOfTheWholeGroup)
{
    // the grid fixture covers the 4 × 4 target from y -2 to 2.5: the chunks below and above the view are left out
    nShapeNode* grid = this->Shape("grid", "shape", vector3(0.0f, -2.0f, 0.0f));
    grid->SetMesh(Nvx2Fixtures::Name("grid").c_str());
    grid->SetVector(nShaderState::MatDiffuse, vector4(0.0f, 1.0f, 0.0f, 1.0f));
    std::vector<uint8_t> pictures[2];
    for (bool culling : { false, true })
    {
        nShapeNode::SetChunkCulling(culling);
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
        this->Frame({ this->Context(this->root) });
        pictures[culling] = this->Pixels(this->SceneTarget());
    }
    nShapeNode::SetChunkCulling(true);
    ASSERT_EQ(pictures[1].size(), 64u);
    // no tolerance: the chunks left out lie wholly outside the view
    EXPECT_EQ(pictures[1], pictures[0]);
    for (size_t i = 0; i < pictures[1].size(); i += 4)
    {
        EXPECT_EQ(pictures[1][i + 1], 255) << "pixel " << i / 4;
    }
}
