//------------------------------------------------------------------------------
//  tests/framework/forest2/treepixeltest.cc
//
//  A tree level on the OpenGL device (EGL surfaceless, Mesa): a near tree
//  draws its mesh level through the "shape" effect (white), a far one its
//  billboard through a test "treebillboard" effect (green) that places the
//  vertices at the instance's world position from the billboard words.
//------------------------------------------------------------------------------
#include "forestfixture.h"
#include "graphics/cameraentity.h"
#include "support/enginegfxservers.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"

#include <cmath>
#include <fstream>

namespace
{
const int Size = 16;

class TreePixelTest : public ForestTest
{
protected:
    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        this->displayWidth = Size;
        this->displayHeight = Size;
        ASSERT_TRUE(this->pathFolder.Enter("treepath"));
        const std::string file = (this->pathFolder.Path() / "treerenderpath.xml").string();
        std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="treetest" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="treebillboard" file="shaders:treebillboard.fx"/>
    </Shaders>
    <Section name="default">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
                <Sequence shader="treebillboard"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";
        this->renderPath = "file:///" + file;
        ForestTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
    }

    void TearDown() override
    {
        ForestTest::TearDown();
        this->pathFolder.Leave();
    }

    /// the pixel (column, row) onto which the camera projects a world point
    std::pair<int, int> Projected(const vector3& p)
    {
        Graphics::CameraEntity* camera = this->level->GetCamera();
        vector4 clip = camera->GetCamera().GetProjection().TransformVector4(vector4(camera->GetView().TransformPoint(p), 1.0f));
        const float x = clip.x / clip.w;
        const float y = clip.y / clip.w;
        return { (int)std::floor((x + 1.0f) * 0.5f * Size), (int)std::floor((1.0f - y) * 0.5f * Size) };
    }

    /// the B, G, R, A bytes of the back buffer at a pixel
    std::vector<uint8_t> Pixel(const std::vector<uint8_t>& pixels, std::pair<int, int> at)
    {
        const size_t i = (size_t)(at.second * Size + at.first) * 4;
        return std::vector<uint8_t>(pixels.begin() + i, pixels.begin() + i + 4);
    }

    TempFolder pathFolder;
    HeadlessGLSystem glSystem;
};

TEST_F(TreePixelTest, ANearTreeShowsItsMeshAndAFarOneItsBillboardWhereItStands)
{
    // level 0 up to 20, then the billboard; both draw a quad of half size 1 facing the camera
    TreeFixtures::BuildTree("trees/quad", { 20.0f },
                            { this->trees->WriteQuad("near", 1.0f), this->trees->WriteQuad("far", 1.0f) },
                            Box(vector3(-1.0f, -1.0f, -0.1f), vector3(1.0f, 1.0f, 0.1f)));
    this->OpenLevel(Box(vector3(-500.0f, -500.0f, -500.0f), vector3(500.0f, 500.0f, 500.0f)));
    const vector3 nearPos(-2.0f, 0.0f, -8.0f);
    const vector3 farPos(6.0f, 0.0f, -40.0f);
    this->treeServer->CreateTreeInstance("trees/quad", "near", Placed(nearPos), "");
    this->treeServer->CreateTreeInstance("trees/quad", "far", Placed(farPos, 4.0f), "");

    ASSERT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ(Forest2::TreeBillboardRenderer::Instance()->GetNumDrawn(), 1);
    const std::vector<uint8_t> pixels = ReadBackBuffer(this->engine->Gfx());
    ASSERT_EQ(pixels.size(), (size_t)(Size * Size * 4));

    const std::pair<int, int> nearPixel = this->Projected(nearPos);
    const std::pair<int, int> farPixel = this->Projected(farPos);
    EXPECT_EQ(this->Pixel(pixels, nearPixel), (std::vector<uint8_t>{ 255, 255, 255, 255 }));
    EXPECT_EQ(this->Pixel(pixels, farPixel), (std::vector<uint8_t>{ 0, 255, 0, 255 }));
    // between and around them the clear colour
    EXPECT_EQ(this->Pixel(pixels, { (nearPixel.first + farPixel.first) / 2, 1 }), (std::vector<uint8_t>{ 0, 0, 0, 255 }));
    EXPECT_EQ(this->Pixel(pixels, { farPixel.first, farPixel.second + 4 }), (std::vector<uint8_t>{ 0, 0, 0, 255 }));
}
} // namespace
