//------------------------------------------------------------------------------
//  tests/engine/scene/scenelightpixeltest.cc
//
//  Lit phases on the OpenGL device (EGL surfaceless, Mesa): the two-group
//  fixture's first triangle in the "lit" shader, which draws the current
//  light's diffuse colour. With identity view and projection its corners are
//  clip coordinates; in the 4 × 4 target it covers the pixels (3,0), (2,1)
//  and (3,1).
//------------------------------------------------------------------------------
#include "scenepixeltest.h"

namespace
{
class SceneLightPixelTest : public ScenePixelTest
{
protected:
    void SetUp() override
    {
        ScenePixelTest::SetUp();
        this->sceneServer->SetRenderPathSection("lights");
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
        this->Shape("triangle", "lit", vector3(0.0f, 0.0f, 0.0f));
    }

    /// the B, G, R bytes of a pixel of the scene target as R, G, B
    static vector3 Rgb(const std::vector<uint8_t>& pixels, int column, int row)
    {
        const uint8_t* p = &pixels[(size_t)(4 * (4 * row + column))];
        return vector3(p[2], p[1], p[0]);
    }
};

/// a colour of whole 8-bit steps
vector4
Bytes(int r, int g, int b)
{
    return vector4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}
} // namespace

TEST_F(SceneLightPixelTest, TheSecondLightOfAShapeAddsToTheFirst)
{
    this->Light("first", nLight::Point, vector3(0.0f, 0.0f, 0.0f), 100.0f, Bytes(64, 32, 16));
    this->Light("second", nLight::Point, vector3(0.0f, 0.0f, 0.0f), 100.0f, Bytes(96, 128, 32));
    nRenderContext* first = this->Context(static_cast<nSceneNode*>(this->kernel->Lookup("/first")));
    nRenderContext* second = this->Context(static_cast<nSceneNode*>(this->kernel->Lookup("/second")));
    this->Frame({ this->Context(this->root), first, second });

    std::vector<uint8_t> pixels = this->Pixels(this->SceneTarget());
    ASSERT_EQ(pixels.size(), 64u);
    for (auto [column, row] : { std::pair{ 3, 0 }, std::pair{ 2, 1 }, std::pair{ 3, 1 } })
    {
        EXPECT_TRUE(Rgb(pixels, column, row).IsEqual(vector3(160.0f, 160.0f, 48.0f), 1.0f)) << column << "," << row;
    }
    EXPECT_TRUE(Rgb(pixels, 0, 0).IsEqual(vector3(0.0f, 0.0f, 0.0f), 0.0f));
}

struct FencingCase
{
    bool fencing;
    /// the pixel (3, y) lies beyond the light box's face at x = 0.5
    bool beyondFaceLit;
};

class SceneLightFencingTest : public SceneLightPixelTest, public testing::WithParamInterface<FencingCase>
{
};

TEST_P(SceneLightFencingTest, TheLightBoxFaceCutsTheShape)
{
    const FencingCase& c = GetParam();
    this->sceneServer->SetClipPlaneFencing(c.fencing);
    nLightNode* light = this->Light("light", nLight::Point, vector3(0.0f, 0.0f, 0.0f), 100.0f, Bytes(255, 255, 255));
    // x from -2 to 0.5: its x extent of 1.25 keeps the scissor at the whole target
    light->SetLocalBox(bbox3(vector3(-0.75f, 0.0f, 0.0f), vector3(1.25f, 2.0f, 2.0f)));
    this->Frame({ this->Context(this->root), this->Context(light) });

    std::vector<uint8_t> pixels = this->Pixels(this->SceneTarget());
    ASSERT_EQ(pixels.size(), 64u);
    const vector3 white(255.0f, 255.0f, 255.0f);
    const vector3 black(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Rgb(pixels, 2, 1).IsEqual(white, 0.0f));
    EXPECT_TRUE(Rgb(pixels, 3, 0).IsEqual(c.beyondFaceLit ? white : black, 0.0f));
    EXPECT_TRUE(Rgb(pixels, 3, 1).IsEqual(c.beyondFaceLit ? white : black, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Fencing, SceneLightFencingTest, testing::Values(FencingCase{ true, false }, FencingCase{ false, true }));
