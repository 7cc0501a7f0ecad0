//------------------------------------------------------------------------------
//  tests/engine/shadow2/shadowcasterpixeltest.cc
//
//  A static caster's volume on the OpenGL device (EGL surfaceless, Mesa): a
//  floor across the view, the cube caster in front of it under a slanted
//  directional light, extruded by the test shadow shader, then a mask that
//  paints every pixel whose stencil is not 0 white. Exactly the floor
//  pixels in the cube's shadow must come out white.
//------------------------------------------------------------------------------
#include "engine/scene/scenepixeltest.h"
#include "gfx2/ncamera2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "shadowcastertest.h"

#include <cmath>

namespace
{
class ShadowCasterPixelTest : public ShadowCasterTestOf<ScenePixelTest>, public testing::WithParamInterface<bool>
{
};
} // namespace

TEST_P(ShadowCasterPixelTest, TheCubeDarkensExactlyItsShadowOnTheFloor)
{
    const int size = 16;
    this->shadow->SetUseZFail(GetParam());
    nTexture2* target = this->gfx->NewRenderTarget("casterTarget", size, size, nTexture2::A8R8G8B8, nTexture2::RenderTargetColor, false);
    nShader2* mask = this->gfx->NewShader("shaders:stencilmask.fx");
    mask->SetFilename("shaders:stencilmask.fx");
    ASSERT_TRUE(mask->Load());
    nShader2* shadowShader = this->gfx->NewShader("shaders:shadow.fx");
    shadowShader->SetTechnique("tExtrude");
    shadowShader->Release();
    nShadowCaster2* caster = this->Caster(0, "cube");
    // the eye at the origin looking down -z, 90 degrees: the floor at z = -10 spans x and y in -10..10
    nCamera2 camera(90.0f, 1.0f, 0.1f, 100.0f);
    this->gfx->SetCamera(camera);
    this->gfx->SetTransform(nGfxServer2::View, matrix44());
    matrix44 floor;
    floor.Scale(vector3(40.0f, 40.0f, 0.01f));
    floor.Translate(vector3(0.0f, 0.0f, -10.0f));
    // the cube -14..-10 in x, -2..2 in y, -7..-3 in z: left of the view, so that no view ray
    // passes through it (z-pass volumes have no caps)
    matrix44 model;
    model.Scale(vector3(2.0f, 2.0f, 2.0f));
    model.Translate(vector3(-12.0f, 0.0f, -5.0f));
    // light travelling along (1, 0, -1): the shadow on the floor spans x in -11..-3 and y in -2..2
    const float s = std::sqrt(0.5f);
    nLight light = Light(nLight::Directional, vector3(s, 0.0f, -s), vector3());

    ASSERT_TRUE(this->gfx->BeginFrame());
    this->gfx->BeginScene();
    this->gfx->SetRenderTarget(target);
    this->gfx->Clear(nGfxServer2::AllBuffers, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
    this->gfx->BeginShapes();
    this->gfx->DrawShape(nGfxServer2::Box, floor, vector4(0.0f, 1.0f, 0.0f, 1.0f));
    this->gfx->EndShapes();
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(light);
    this->shadow->RenderShadowCaster(caster, model);
    this->shadow->EndLight();
    this->shadow->EndScene();
    std::vector<uint8_t> pixels = this->CoverAndReadBack(mask, target, size);

    ASSERT_EQ(pixels.size(), (size_t)(4 * size * size));
    // pixel centres at x = -10 + 1.25 (column + 0.5): columns 0 to 5 lie in -11..-3, rows 6 to 9 in -2..2
    std::string expected, actual;
    for (int row = 0; row < size; row++)
    {
        for (int column = 0; column < size; column++)
        {
            const bool inside = (column <= 5) && (row >= 6) && (row <= 9);
            const uint8_t* p = &pixels[(size_t)(4 * (size * row + column))];
            expected += inside ? 'S' : 'f';
            actual += ((p[0] == 255) && (p[1] == 255) && (p[2] == 255)) ? 'S' : ((p[0] == 0) && (p[1] == 255) && (p[2] == 0)) ? 'f' : '?';
        }
        expected += '\n';
        actual += '\n';
    }
    EXPECT_EQ(actual, expected);
    this->gfx->SetShader(nullptr);
    mask->Release();
    target->Release();
}

INSTANTIATE_TEST_SUITE_P(Methods, ShadowCasterPixelTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "zFail" : "zPass"); });
