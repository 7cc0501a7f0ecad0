//------------------------------------------------------------------------------
//  tests/towergame/demooverlaypixeltest.cc
//
//  A frame that draws only the GUI layers over the kept picture of the last
//  drawn scene, on the OpenGL device through the demo's render path: under
//  a changed layer it shows what a full frame drawn at that scene's time
//  shows, although the camera moved since. The layer passes are marked and
//  switched on as the GUI layers do it; the first layer holds a
//  premultiplied half-transparent colour. The kept picture read back counts
//  as unchanged exactly while the scene beneath the layers draws the same.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "gfx2/ntexture2.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "support/glgfx.h"

namespace
{
class DemoOverlayPixelTest : public DemoScenePixelTest
{
protected:
    void SetUp() override
    {
        DemoScenePixelTest::SetUp();
        nRpSection& section = this->Section();
        for (const char* layer : { "GuiLayer1", "GuiLayer2", "GuiLayer3" })
        {
            const int index = section.FindPassIndex(layer);
            ASSERT_NE(index, -1) << layer;
            section.GetPass(index).SetOverlay(true);
        }
        section.GetPass(section.FindPassIndex("GuiLayer1")).SetEnabled(true);
    }

    nRpSection& Section()
    {
        nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
        return renderPath.GetSection(renderPath.FindSectionIndex("default"));
    }

    /// a tower on the day level's ground in its light, seen from above and aside
    void PlaceTowerOnTheDayGround()
    {
        this->Light("level01");
        this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
        this->Place("towers/tower_01", this->tower);
        this->Look(this->eye, this->tower);
    }

    /// fill the first layer's target with a premultiplied colour
    void FillLayer(const vector4& colour)
    {
        nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
        nTexture2* target = renderPath.GetRenderTarget(renderPath.FindRenderTargetIndex("GuiLayer1")).GetTexture();
        nD3D9Server* gfx = this->engine->Gfx();
        ASSERT_TRUE(gfx->BeginFrame());
        ASSERT_TRUE(gfx->BeginScene());
        gfx->SetRenderTarget(target);
        gfx->Clear(nGfxServer2::ColorBuffer, colour.x, colour.y, colour.z, colour.w, 1.0f, 0);
        gfx->SetRenderTarget(nullptr);
        gfx->EndScene();
        gfx->EndFrame();
    }

    /// a frame at a time that draws only the layers over the kept scene, read back
    std::vector<uint8_t> OverlayFrame(double t)
    {
        this->server->SetTime(t);
        EXPECT_TRUE(this->server->CanRenderOverlays());
        EXPECT_TRUE(this->server->BeginRender(true));
        this->server->RenderOverlays();
        this->server->EndRender();
        return ReadBackBuffer(this->engine->Gfx());
    }

    const vector3 tower{ 10.0f, 0.0f, 5.0f };
    const vector3 eye = tower + vector3(6.0f, 8.0f, 6.0f);
};
} // namespace

TEST_F(DemoOverlayPixelTest, AFrameOfOnlyTheLayersShowsTheKeptSceneUnderThemAsAFullFrameOfItsTime)
{
    this->PlaceTowerOnTheDayGround();
    this->server->SetScenePictureKept(true);
    EXPECT_FALSE(this->server->CanRenderOverlays()) << "no scene drawn yet";

    const vector4 blue(0.0f, 0.0f, 0.5f, 0.5f);
    const vector4 red(0.5f, 0.0f, 0.0f, 0.5f);
    this->FillLayer(blue);
    const std::vector<uint8_t> underBlue = this->Frame(1.0);
    // the camera turns away and the layer changes; the next frame draws only the layers
    this->Look(this->eye, this->tower + vector3(-20.0f, 0.0f, 0.0f));
    this->FillLayer(red);
    const std::vector<uint8_t> reused = this->OverlayFrame(2.0);
    const std::vector<uint8_t> turned = this->Frame(2.0);
    // the full frame of the first scene's time under the red layer
    this->Look(this->eye, this->tower);
    const std::vector<uint8_t> full = this->Frame(1.0);

    // tolerance: one step of a byte, for the rounding of the layer's blend
    EXPECT_LE(LargestDifference(reused, full), 1) << "the reused frame differs from the full frame of its scene";
    EXPECT_GT(LargestDifference(reused, underBlue), 40) << "the layer was not drawn again";
    EXPECT_GT(LargestDifference(turned, full), 40) << "the turned camera sees the same picture: the test shows nothing";

    // no longer kept, no frame of only the layers
    this->server->SetScenePictureKept(false);
    EXPECT_FALSE(this->server->CanRenderOverlays());
}

TEST_F(DemoOverlayPixelTest, TheKeptSceneCountsAsUnchangedExactlyWhileThePictureBeneathTheLayersStandsStill)
{
    this->PlaceTowerOnTheDayGround();
    this->server->SetScenePictureKept(true);
    this->server->SetScenePictureCompared(true);
    this->FillLayer(vector4(0.0f, 0.0f, 0.5f, 0.5f));

    this->Frame(1.0);
    EXPECT_FALSE(this->server->IsScenePictureUnchanged()) << "the first kept picture has none to equal";
    this->Frame(1.0);
    EXPECT_TRUE(this->server->IsScenePictureUnchanged()) << "the same scene drawn again differs";
    // a changed layer is drawn over the kept picture, not into it
    this->FillLayer(vector4(0.5f, 0.0f, 0.0f, 0.5f));
    this->Frame(1.0);
    EXPECT_TRUE(this->server->IsScenePictureUnchanged());
    // a camera turned by a fraction of a degree
    this->Look(this->eye, this->tower + vector3(0.05f, 0.0f, 0.0f));
    this->Frame(1.0);
    EXPECT_FALSE(this->server->IsScenePictureUnchanged()) << "the turned camera's picture counts as unchanged";
    this->Frame(1.0);
    EXPECT_TRUE(this->server->IsScenePictureUnchanged());

    // a frame that does not keep the picture, or does not compare it, does not count as unchanged, and leaves
    // the next frame nothing to compare with
    struct Case
    {
        bool kept;
        bool compared;
    };
    for (const Case c : { Case{ false, true }, Case{ true, false } })
    {
        this->server->SetScenePictureKept(c.kept);
        this->server->SetScenePictureCompared(c.compared);
        this->Frame(1.0);
        EXPECT_FALSE(this->server->IsScenePictureUnchanged()) << "kept " << c.kept << ", compared " << c.compared;
        this->server->SetScenePictureKept(true);
        this->server->SetScenePictureCompared(true);
        this->Frame(1.0);
        EXPECT_FALSE(this->server->IsScenePictureUnchanged()) << "kept " << c.kept << ", compared " << c.compared;
        this->Frame(1.0);
        EXPECT_TRUE(this->server->IsScenePictureUnchanged());
    }
    this->server->SetScenePictureCompared(false);
}
