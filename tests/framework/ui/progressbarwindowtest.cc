//------------------------------------------------------------------------------
//  tests/framework/ui/progressbarwindowtest.cc
//
//  The loading window on the recording device: what every open resets and
//  reads, the loading elements it shows and hides, the canvas time it
//  derives from the progress and the frames it renders by itself: whole at
//  first, then the GUI layers over the picture the first one kept.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "foundation/calllog.h"
#include "gfx/recording/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/entity.h"
#include "kernel/nfileserver2.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "ui/canvas.h"
#include "ui/progressbarwindow.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
class ProgressBarWindowTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        nFileServer2::Instance()->SetAssign("data", (this->folder.string() + "/").c_str());
    }

    void TearDown() override
    {
        if (this->loading.isvalid() && this->loading->IsOpen())
        {
            this->loading->Close();
        }
        this->loading = nullptr;
        WidgetTest::TearDown();
    }

    /// a loading window on a resource with the named elements given, not opened
    void CreateLoading(std::initializer_list<const char*> elements)
    {
        nTransformNode* root = this->NewUniqueResource("loading");
        for (const char* name : elements)
        {
            this->GuiNode(root->Find("canvas"), name, "Frame", vector2(0.0f, 0.0f), vector2(0.5f, 0.5f));
        }
        const std::string name = root->GetName();
        this->Save(root);
        this->loading = UI::ProgressBarWindow::Create();
        this->loading->SetResource(nString("gui/") + name.c_str());
    }

    void WriteMessage(const char* text)
    {
        std::ofstream(this->folder / "messageoftheday.txt", std::ios::binary) << text;
    }

    bool Visible(const char* name) const
    {
        UI::Element* element = this->loading->GetCanvas()->FindChildElement(name);
        EXPECT_NE(element, nullptr) << name;
        return element && element->IsVisible();
    }

    Ptr<UI::ProgressBarWindow> loading;
};
} // namespace

TEST_F(ProgressBarWindowTest, EveryOpenStartsAtZeroAndRereadsTheMessageOfTheDay)
{
    this->CreateLoading({});
    EXPECT_EQ(this->loading->GetGuiLayer(), "Front");
    EXPECT_TRUE(this->loading->IsModal());
    // a missing file leaves the message empty
    this->loading->Open();
    EXPECT_TRUE(this->loading->GetMessageOfTheDay().IsEmpty());
    EXPECT_EQ(this->ui->GetModalWindow(), this->loading.get());
    this->loading->SetMaxProgressValue(40);
    this->loading->AdvanceProgress(30);
    this->loading->SetProgressText("Loading trees...");
    this->loading->Close();

    this->WriteMessage("Aim high.\nSecond line\n");
    this->loading->Open();
    EXPECT_EQ(this->loading->GetProgress(), 0);
    EXPECT_EQ(this->loading->GetMaxProgressValue(), 100);
    EXPECT_TRUE(this->loading->GetProgressText().IsEmpty());
    EXPECT_EQ(this->loading->GetMessageOfTheDay(), "Aim high.");
    this->loading->Close();

    // a line longer than the buffer is cut to its 1023 first bytes
    this->WriteMessage(std::string(1500, 'x').c_str());
    this->loading->Open();
    EXPECT_EQ(this->loading->GetMessageOfTheDay().Length(), 1023);
}

TEST_F(ProgressBarWindowTest, OpenHidesTheOkButtonAndShowsTheLoadingElementsThatExist)
{
    this->CreateLoading({ "OkButton", "Loading", "ProgressBar", "ProgressBackground" });
    this->loading->Open();
    EXPECT_FALSE(this->Visible("OkButton"));
    EXPECT_TRUE(this->Visible("Loading"));
    EXPECT_TRUE(this->Visible("ProgressBar"));
    EXPECT_TRUE(this->Visible("ProgressBackground"));
    this->loading->Close();

    this->CreateLoading({ "Loading" });
    this->loading->Open();
    EXPECT_TRUE(this->loading->IsOpen());
    EXPECT_TRUE(this->Visible("Loading"));
}

TEST_F(ProgressBarWindowTest, TheCanvasTimeIsTheFractionOfLoadingDone)
{
    this->CreateLoading({});
    this->SetTime(7.0);
    this->loading->Open();
    Graphics::Entity* entity = this->loading->GetCanvas()->GetGraphicsEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetTimeSource(), nullptr);
    this->loading->SetMaxProgressValue(8);
    const struct
    {
        int advance;
        int progress;
        double time;
    } steps[] = { { 0, 0, 0.0 }, { 2, 2, 0.25 }, { 4, 6, 0.75 }, { 5, 8, 1.0 } };
    for (const auto& step : steps)
    {
        this->loading->AdvanceProgress(step.advance);
        this->loading->RenderFrame();
        EXPECT_EQ(this->loading->GetProgress(), step.progress);
        EXPECT_NEAR(entity->GetEntityTime(), step.time, 1e-9) << step.progress;
    }
}

TEST_F(ProgressBarWindowTest, RenderFrameRunsTheGuiFrameThenAWholeSceneFrame)
{
    this->CreateLoading({});
    this->loading->Open();
    this->loading->SetProgressText("Query Database...");
    Gfx::CallLog& device = this->engine->Recording().GetLog();
    device.Clear();
    Foundation::CallLog::SetEnabled(true);
    this->loading->RenderFrame();
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    ASSERT_GE(calls.Size(), 2);
    EXPECT_EQ(calls[0], "UI::ProgressBarWindow::RenderFrame Query Database...");
    EXPECT_EQ(calls[1], "UI::Server::OnFrame");
    Foundation::CallLog::SetEnabled(false);
    std::string why;
    EXPECT_TRUE(device.Matches({ "BeginScene()", "EndScene()", "Present(*" }, &why)) << why << "\n"
                                                                                     << device.ToString();
}

TEST_F(ProgressBarWindowTest, LaterFramesOfAnOpenLayTheGuiLayersOverThePictureOfTheFirst)
{
    // the test render path's last pass stands for a GUI layer's
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    nRpSection& section = renderPath.GetSection(renderPath.FindSectionIndex("default"));
    nRpPass& layerPass = section.GetPass(section.GetNumPasses() - 1);
    layerPass.SetOverlay(true);
    this->CreateLoading({});
    Gfx::CallLog& device = this->engine->Recording().GetLog();
    // the scene pass clears to opaque black; the back buffer is copied before the overlay pass and back after
    const char* const SceneClear = "Clear(*, 0xff000000, *";
    const char* const Kept = "StretchRect(backbuffer, *";
    const char* const Restored = "StretchRect(*, backbuffer)";
    struct Frame
    {
        int sceneClears;
        int kept;
        int restored;
    };
    auto frame = [&]() {
        device.Clear();
        this->loading->RenderFrame();
        EXPECT_EQ(device.Count("Present(*"), 1) << device.ToString();
        return Frame{ device.Count(SceneClear), device.Count(Kept), device.Count(Restored) };
    };
    for (int open = 0; open < 2; open++)
    {
        this->loading->Open();
        const Frame first = frame();
        EXPECT_EQ(first.sceneClears, 1) << "open " << open << ": the first frame draws the whole render path";
        EXPECT_EQ(first.kept, 1);
        EXPECT_EQ(first.restored, 0);
        for (int i = 0; i < 2; i++)
        {
            this->loading->AdvanceProgress(10);
            const Frame later = frame();
            EXPECT_EQ(later.sceneClears, 0) << device.ToString();
            EXPECT_EQ(later.restored, 1) << device.ToString();
        }
        // a camera set while loading: the next frame is whole again, and keeps the new picture; the frame
        // begins the scene with the view as its camera, so the cameras here are their own inverses
        matrix44 view;
        if (0 == open)
        {
            view.m[0][0] = -1.0f;
            view.m[2][2] = -1.0f;
        }
        nGfxServer2::Instance()->SetTransform(nGfxServer2::View, view);
        EXPECT_EQ(frame().sceneClears, 1);
        EXPECT_EQ(frame().sceneClears, 0);
        this->loading->Close();
        EXPECT_FALSE(nSceneServer::Instance()->HasKeptPicture()) << "closing drops the loading screen's picture";
    }

    // without a GUI layer pass at the end nothing is kept: every frame is whole
    layerPass.SetOverlay(false);
    this->loading->Open();
    frame();
    EXPECT_EQ(frame().sceneClears, 1);
    layerPass.SetOverlay(true);
}
