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

TEST_F(SceneLightPixelTest, AShapeLeftOutForALightWhosePlanesItLiesBehindGetsThePixelsOfItsDraw)
{
    // the first light's box lies at x 5..7, wholly right of the triangle; the second one's holds it
    nLightNode* far = this->Light("far", nLight::Point, vector3(0.0f, 0.0f, 0.0f), 100.0f, Bytes(64, 32, 16));
    far->SetLocalBox(bbox3(vector3(6.0f, 0.0f, 0.0f), vector3(1.0f, 2.0f, 2.0f)));
    nLightNode* near = this->Light("near", nLight::Point, vector3(0.0f, 0.0f, 0.0f), 100.0f, Bytes(96, 128, 32));
    nRenderContext* shape = this->Context(this->root);
    nRenderContext* farContext = this->Context(far);
    nRenderContext* nearContext = this->Context(near);
    std::vector<uint8_t> pictures[2];
    // first drawn for both lights in a box too large to leave out, then left out for the far light in its own box
    for (int tight : { 0, 1 })
    {
        shape->SetGlobalBox(tight ? bbox3(vector3(0.5f, 1.0f, 0.0f), vector3(0.5f, 1.0f, 0.5f))
                                  : bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1000.0f, 1000.0f, 1000.0f)));
        this->Frame({ shape, farContext, nearContext });
        pictures[tight] = this->Pixels(this->SceneTarget());
    }
    ASSERT_EQ(pictures[1].size(), 64u);
    EXPECT_EQ(pictures[1], pictures[0]);
    for (auto [column, row] : { std::pair{ 3, 0 }, std::pair{ 2, 1 }, std::pair{ 3, 1 } })
    {
        EXPECT_TRUE(Rgb(pictures[1], column, row).IsEqual(vector3(96.0f, 128.0f, 32.0f), 1.0f)) << column << "," << row;
    }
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
