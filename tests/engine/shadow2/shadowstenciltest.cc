//------------------------------------------------------------------------------
//  tests/engine/shadow2/shadowstenciltest.cc
//
//  Stencil shadow volumes on the OpenGL device (EGL surfaceless, Mesa): a
//  floor across the view, then a test caster's box volume through the shadow
//  server, then a mask that paints every pixel whose stencil is not 0 white.
//  Exactly the floor pixels inside the volume must come out white.
//------------------------------------------------------------------------------
#include "engine/scene/scenepixeltest.h"
#include "gfx2/ncamera2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "shadow2/nshadowserver2.h"
#include "testshadowcaster.h"

#include <cstring>

namespace
{
struct StencilPixelCase
{
    const char* name;
    bool useZFail;
    const char* technique;
    /// the volume box
    vector3 center;
    vector3 size;
};

class ShadowStencilTest : public ScenePixelTest, public testing::WithParamInterface<StencilPixelCase>
{
};

/// the matrix that places the unit box as a box of a centre and size
matrix44
BoxMatrix(const vector3& center, const vector3& size)
{
    matrix44 m;
    m.Scale(size);
    m.Translate(center);
    return m;
}
} // namespace

TEST_P(ShadowStencilTest, TheStencilMarksExactlyTheFloorInsideTheVolume)
{
    const StencilPixelCase& c = GetParam();
    const int size = 16;
    RegisterShadowTestClasses();
    nTestShadowCaster* caster = this->New<nTestShadowCaster>("ntestshadowcaster", "/caster");
    nTexture2* target = this->gfx->NewRenderTarget("stencilTarget", size, size, nTexture2::A8R8G8B8, nTexture2::RenderTargetColor, false);
    nShader2* mask = this->gfx->NewShader("shaders:stencilmask.fx");
    mask->SetFilename("shaders:stencilmask.fx");
    ASSERT_TRUE(mask->Load());
    nShader2* shadowShader = this->gfx->NewShader("shaders:shadow.fx");
    shadowShader->SetTechnique(c.technique);
    shadowShader->Release();
    // the eye at the origin looking down -z, 90 degrees: the floor at z = -10 spans x and y in -10..10
    nCamera2 camera(90.0f, 1.0f, 0.1f, 100.0f);
    this->gfx->SetCamera(camera);
    this->gfx->SetTransform(nGfxServer2::View, matrix44());
    nShadowServer2* shadow = nShadowServer2::Instance();
    shadow->SetUseZFail(c.useZFail);

    ASSERT_TRUE(this->gfx->BeginFrame());
    this->gfx->BeginScene();
    this->gfx->SetRenderTarget(target);
    this->gfx->Clear(nGfxServer2::AllBuffers, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
    this->gfx->BeginShapes();
    this->gfx->DrawShape(nGfxServer2::Box, BoxMatrix(vector3(0.0f, 0.0f, -10.0f), vector3(40.0f, 40.0f, 0.01f)), vector4(0.0f, 1.0f, 0.0f, 1.0f));
    this->gfx->EndShapes();
    ASSERT_TRUE(shadow->BeginScene());
    nLight light;
    shadow->BeginLight(light);
    shadow->RenderShadowCaster(caster, BoxMatrix(c.center, c.size));
    shadow->EndLight();
    shadow->EndScene();
    std::vector<uint8_t> pixels = this->CoverAndReadBack(mask, target, size);

    ASSERT_EQ(pixels.size(), (size_t)(4 * size * size));
    // the volume cuts the floor at x and y in -4..4, the centres of columns and rows 5 to 10
    std::string expected, actual;
    for (int row = 0; row < size; row++)
    {
        for (int column = 0; column < size; column++)
        {
            const bool inside = (column >= 5) && (column <= 10) && (row >= 5) && (row <= 10);
            const uint8_t* p = &pixels[(size_t)(4 * (size * row + column))];
            expected += inside ? 'S' : 'f';
            actual += ((p[0] == 255) && (p[1] == 255) && (p[2] == 255)) ? 'S' : ((p[0] == 0) && (p[1] == 255) && (p[2] == 0)) ? 'f' : '?';
        }
        expected += '\n';
        actual += '\n';
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(caster->log, (0 == strcmp(c.technique, "tTwoPass")) ? "prepare draw draw " : "prepare draw ");
    this->gfx->SetShader(nullptr);
    mask->Release();
    target->Release();
    caster->Release();
}

INSTANTIATE_TEST_SUITE_P(Methods, ShadowStencilTest, testing::Values(
    StencilPixelCase{ "zFailEyeOutside", true, "tTwoSided", vector3(0.0f, 0.0f, -10.0f), vector3(8.0f, 8.0f, 8.0f) },
    StencilPixelCase{ "zFailEyeInside", true, "tTwoSided", vector3(0.0f, 0.0f, -4.5f), vector3(8.0f, 8.0f, 13.0f) },
    StencilPixelCase{ "zPassEyeOutside", false, "tTwoSided", vector3(0.0f, 0.0f, -10.0f), vector3(8.0f, 8.0f, 8.0f) },
    StencilPixelCase{ "zFailEyeInsideTwoPasses", true, "tTwoPass", vector3(0.0f, 0.0f, -4.5f), vector3(8.0f, 8.0f, 13.0f) }),
    [](const testing::TestParamInfo<StencilPixelCase>& info) { return std::string(info.param.name); });
