//------------------------------------------------------------------------------
//  tests/framework/leveleditor/transformfeaturepixeltest.cc
//
//  The translate handles on the OpenGL device (EGL surfaceless, Mesa): seen
//  from the front, the red X arrow points right of the centre, the green Y
//  arrow up, and the X arrow turns yellow under the mouse.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "graphics/cameraentity.h"
#include "input2/inputserver.h"
#include "leveleditor/placement/translatefeature.h"
#include "placementfixture.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"

#include <gtest/gtest.h>

namespace
{
const int Size = 128;

class TransformFeaturePixelTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        this->displayWidth = Size;
        this->displayHeight = Size;
        GraphicsTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
        this->input = Input2::InputServer::Create();
        this->input->Open();
        this->NewLevel(1, Box(vector3(-100, -100, -100), vector3(100, 100, 100)));
        this->camera = Graphics::CameraEntity::Create();
        this->level->SetCamera(this->camera);
        matrix44 eye = At(vector3(0, 0, 10));
        this->camera->SetTransform(eye);
        eye.InvertSimple();
        nGfxServer2* gfx = this->engine->Gfx();
        gfx->SetTransform(nGfxServer2::View, eye);
        gfx->SetCamera(gfx->GetCamera());
    }
    void TearDown() override
    {
        this->level->SetCamera(nullptr);
        this->camera = nullptr;
        this->input->Close();
        this->input = nullptr;
        GraphicsTest::TearDown();
    }

    /// the handles drawn over black with the mouse at a screen position; B, G, R, A, top row first
    std::vector<uint8_t> Draw(const vector2& mouse)
    {
        Input2::InputEvent move;
        move.SetType(Input2::InputEvent::MouseMove);
        move.SetRelMousePos(mouse);
        this->input->BeginFrame();
        this->input->PutEvent(move);
        nGfxServer2* gfx = this->engine->Gfx();
        EXPECT_TRUE(gfx->BeginFrame());
        EXPECT_TRUE(gfx->BeginScene());
        gfx->Clear(nGfxServer2::AllBuffers, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
        gfx->BeginShapes();
        this->feature->Render();
        gfx->EndShapes();
        gfx->EndScene();
        std::vector<uint8_t> pixels = ReadBackBuffer(this->engine->Gfx());
        gfx->EndFrame();
        this->input->EndFrame();
        return pixels;
    }

    /// true when a pixel within one of a column and row has the R, G, B bytes
    static bool Near(const std::vector<uint8_t>& pixels, int column, int row, uint8_t r, uint8_t g, uint8_t b)
    {
        for (int y = row - 1; y <= row + 1; y++)
        {
            for (int x = column - 1; x <= column + 1; x++)
            {
                const size_t at = (size_t)(y * Size + x) * 4;
                if (pixels[at + 2] == r && pixels[at + 1] == g && pixels[at] == b)
                {
                    return true;
                }
            }
        }
        return false;
    }

    HeadlessGLSystem glSystem;
    Ptr<Input2::InputServer> input;
    Ptr<Graphics::CameraEntity> camera;
    Ptr<LevelEditor::TranslateFeature> feature = LevelEditor::TranslateFeature::Create();
};
} // namespace

TEST_F(TransformFeaturePixelTest, ArrowsPointAlongTheAxesAndTheHoveredOneIsYellow)
{
    // handleScale 0.3 at the camera distance 10: the axis lines reach 1.5, the arrowheads 1.8
    const vector2 centre = LevelEditorTest::ScreenPositionOf(vector3(0, 0, 0));
    const vector2 onX = LevelEditorTest::ScreenPositionOf(vector3(1.0f, 0, 0));
    const vector2 onY = LevelEditorTest::ScreenPositionOf(vector3(0, 1.0f, 0));
    const int cx = (int)(centre.x * Size), cy = (int)(centre.y * Size);
    const int xColumn = (int)(onX.x * Size), yRow = (int)(onY.y * Size);
    ASSERT_GT(xColumn, cx + 4);
    ASSERT_LT(yRow, cy - 4);

    std::vector<uint8_t> pixels = this->Draw(vector2(0.05f, 0.05f));
    EXPECT_TRUE(Near(pixels, xColumn, cy, 255, 0, 0));
    EXPECT_TRUE(Near(pixels, cx, yRow, 0, 255, 0));
    EXPECT_FALSE(Near(pixels, cx - (xColumn - cx), cy, 255, 0, 0)) << "nothing points left";
    EXPECT_FALSE(Near(pixels, cx, cy + (cy - yRow), 0, 255, 0)) << "nothing points down";

    pixels = this->Draw(LevelEditorTest::ScreenPositionOf(vector3(1.65f, 0, 0)));
    EXPECT_TRUE(Near(pixels, xColumn, cy, 255, 255, 0));
    EXPECT_FALSE(Near(pixels, xColumn, cy, 255, 0, 0));
    EXPECT_TRUE(Near(pixels, cx, yRow, 0, 255, 0));
}
