//------------------------------------------------------------------------------
//  tests/framework/ui/windowtest.cc
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/ngfxserver2.h"
#include "guifixture.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "ui/canvas.h"
#include "ui/guilayer.h"

namespace
{
/// a GUI test with the full-screen resources "gui/menu" and "gui/other"
class WindowTest : public GuiTest
{
protected:
    // The base class goes first, since it sets up what NewResource and Save work with.
    void SetUp() override
    {
        GuiTest::SetUp();
        this->Save(this->NewResource("menu"));
        this->Save(this->NewResource("other"));
    }

    /// a window with fading on, opened at the current GUI time
    Ptr<UI::Window> OpenFading()
    {
        Ptr<UI::Window> window = UI::Window::Create();
        window->SetResource("gui/menu");
        // Set before Open, because it is the opening that starts the fade. The tests below measure
        // a full fade of 0.33 from this moment.
        window->SetFadeEnabled(true);
        window->Open();
        return window;
    }

    /// set the GUI time and run a GUI frame
    void FrameAt(double t)
    {
        // The time is set first, so that the frame computes its fade factors for t and not for the
        // time of the frame before.
        this->SetTime(t);
        this->ui->OnFrame();
    }

    /// deactivate the canvas nodes of windows; a redraw activates them again
    static void ClearDrawn(std::initializer_list<UI::Window*> windows)
    {
        for (UI::Window* window : windows)
        {
            window->GetCanvas()->GetGfxNode()->SetActive(false);
        }
    }

    /// the names of the windows whose canvas nodes were drawn since ClearDrawn
    static std::vector<std::string> Drawn(std::initializer_list<UI::Window*> windows)
    {
        // The names follow the order of the argument list, not the order of drawing, so comparing
        // with a fixed list says nothing about which window was drawn first.
        std::vector<std::string> names;
        for (UI::Window* window : windows)
        {
            if (window->GetCanvas()->GetGfxNode()->IsActive())
            {
                names.push_back(window->GetResource().Get());
            }
        }
        return names;
    }
};
} // namespace

TEST_F(WindowTest, FadeInTakesNoInputUntilItEnds)
{
    Ptr<UI::Window> window = this->OpenFading();
    // Until the first frame has run, a fading window keeps its canvas invisible.
    EXPECT_FALSE(window->GetCanvas()->IsVisible());
    EXPECT_FLOAT_EQ(window->GetFadeFactor(), 0.0f);
    Input2::InputEvent move = Event(Input2::InputEvent::MouseMove, vector2(0.5f, 0.5f));

    // Half of the fade time: 0.165 / 0.33 = 0.5.
    this->FrameAt(0.165);
    EXPECT_TRUE(window->GetCanvas()->IsVisible());
    EXPECT_NEAR(window->GetFadeFactor(), 0.5f, 1e-5f);
    EXPECT_TRUE(window->IsFadingIn());
    // The pointer is at the screen centre, over a full-screen window, and still the event is
    // refused while the fade runs.
    EXPECT_FALSE(window->HandleInput(move));

    // Just past the end at 0.33; the factor stops at 1 instead of growing to 1.003.
    this->FrameAt(0.331);
    EXPECT_FLOAT_EQ(window->GetFadeFactor(), 1.0f);
    EXPECT_FALSE(window->IsFadingIn());
    window->Close();
}

TEST_F(WindowTest, FadeOutFromHalfwayCloses)
{
    Ptr<UI::Window> window = this->OpenFading();
    this->FrameAt(0.165);
    // With false the window closes when the fade ends; with true, as in the next test, it stays
    // open but hidden.
    window->StartFade(false);
    // A second frame at the same time shows that turning the fade round does not make the factor
    // jump.
    this->FrameAt(0.165);
    EXPECT_NEAR(window->GetFadeFactor(), 0.5f, 1e-5f);
    EXPECT_TRUE(window->IsFadingOut());
    // 0.0825 later, a quarter of the fade time, the factor has dropped by a quarter from 0.5 to
    // 0.25. It reaches zero at 0.33, so the frame at 0.34 closes the window.
    this->FrameAt(0.2475);
    EXPECT_NEAR(window->GetFadeFactor(), 0.25f, 1e-5f);
    this->FrameAt(0.34);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(this->ui->GetWindows().IsEmpty());
}

TEST_F(WindowTest, FadeOutToHideThenShowFadesInFromZero)
{
    Ptr<UI::Window> window = this->OpenFading();
    this->FrameAt(0.4);
    window->StartFade(true);
    // The fade-out began at 0.4 and ends at 0.73, so this frame is past its end.
    this->FrameAt(0.8);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->IsHidden());
    EXPECT_FALSE(window->GetCanvas()->IsVisible());

    this->SetTime(1.0);
    window->Show();
    // Show starts a fresh fade at 1.0: the factor is 0 in this frame and 0.0825 / 0.33 = 0.25 in
    // the one at 1.0825.
    this->FrameAt(1.0);
    EXPECT_FALSE(window->IsHidden());
    EXPECT_FLOAT_EQ(window->GetFadeFactor(), 0.0f);
    this->FrameAt(1.0825);
    EXPECT_NEAR(window->GetFadeFactor(), 0.25f, 1e-5f);
    window->Close();
}

// the fade-in continues from the factor the fade-out reached (a start time of now - (1 - f) * t would jump to 1 - f)
TEST_F(WindowTest, ShowDuringFadeOutTurnsRoundFromTheCurrentFactor)
{
    Ptr<UI::Window> window = this->OpenFading();
    this->FrameAt(0.4);
    window->StartFade(false);
    // A quarter of the fade-out has passed, which leaves 0.75.
    this->FrameAt(0.4825);
    EXPECT_NEAR(window->GetFadeFactor(), 0.75f, 1e-5f);
    window->Show();
    EXPECT_TRUE(window->IsFadingIn());
    EXPECT_FALSE(window->IsFadingOut());
    this->FrameAt(0.4825);
    EXPECT_NEAR(window->GetFadeFactor(), 0.75f, 1e-5f);
    // The missing quarter takes another 0.0825, so the fade-in is complete at 0.4825 + 0.0825 =
    // 0.565.
    this->FrameAt(0.565);
    EXPECT_NEAR(window->GetFadeFactor(), 1.0f, 1e-4f);
    window->Close();
}

TEST_F(WindowTest, HideAndShowReleaseAndRetakeTheModalWindow)
{
    Ptr<UI::Window> modal = UI::Window::Create();
    modal->SetResource("gui/menu");
    modal->SetModal(true);
    modal->Open();
    Ptr<UI::Window> other = this->OpenWindow("other");
    // Opening a second window that is not modal does not take the modal role away.
    EXPECT_EQ(this->ui->GetModalWindow(), modal.get());
    modal->Hide();
    EXPECT_EQ(this->ui->GetModalWindow(), nullptr);
    EXPECT_EQ(this->ui->GetWindows()[0], modal) << "hiding sends to the back";
    modal->Show();
    EXPECT_EQ(this->ui->GetModalWindow(), modal.get());
    EXPECT_EQ(this->ui->GetTopWindow(), modal.get());
    // Dropping the flag on a window that is open and on top releases the modal role at once,
    // without hiding or closing it.
    modal->SetModal(false);
    EXPECT_EQ(this->ui->GetModalWindow(), nullptr);
    modal->Close();
    other->Close();
}

TEST_F(WindowTest, SetGuiLayerMovesAnOpenWindow)
{
    Ptr<UI::Window> window = this->OpenWindow("menu");
    Ptr<UI::Window> other = this->OpenWindow("other");
    // OpenWindow chooses no layer, so both windows start in "Default".
    UI::GuiLayer* defaultLayer = this->ui->GetGuiLayer("Default");
    UI::GuiLayer* front = this->ui->GetGuiLayer("Front");
    EXPECT_EQ(defaultLayer->GetWindows().Size(), 2);
    window->SetGuiLayer("Front");
    EXPECT_EQ(defaultLayer->GetWindows().Size(), 1);
    ASSERT_EQ(front->GetWindows().Size(), 1);
    EXPECT_EQ(front->GetWindows()[0], window);
    // The other window was opened later, but a window in the front layer comes before it.
    EXPECT_EQ(this->ui->GetTopWindow(), window.get());
    window->Close();
    other->Close();
    EXPECT_TRUE(front->GetWindows().IsEmpty());
}

TEST_F(WindowTest, StaticFrameRedrawsOnlyTheBackLayer)
{
    this->Save(this->NewResource("back"));
    this->Save(this->NewResource("front"));
    Ptr<UI::Window> back = UI::Window::Create();
    back->SetResource("gui/back");
    // The layer is chosen before Open here; the test above covers moving a window that is already
    // open.
    back->SetGuiLayer("Back");
    back->Open();
    Ptr<UI::Window> menu = this->OpenWindow("menu");
    Ptr<UI::Window> front = UI::Window::Create();
    front->SetResource("gui/front");
    front->SetGuiLayer("Front");
    front->Open();
    ClearDrawn({ back, menu, front });
    // Newly opened windows have not been drawn yet, so the first frame draws all three layers.
    this->FrameAt(0.0);
    EXPECT_EQ(Drawn({ back, menu, front }), (std::vector<std::string>{ "gui/back", "gui/menu", "gui/front" }));
    EXPECT_FALSE(menu->NeedsRedraw()) << "drawing clears the window's flag";

    ClearDrawn({ back, menu, front });
    // Nothing has changed since, and still the back layer is drawn: it does so in each frame, the
    // other two when something in them is dirty.
    this->FrameAt(0.1);
    EXPECT_EQ(Drawn({ back, menu, front }), (std::vector<std::string>{ "gui/back" }));

    // Marking one canvas redraws its own layer, while the front layer above it keeps its picture.
    menu->GetCanvas()->MarkDirty();
    ClearDrawn({ back, menu, front });
    this->FrameAt(0.2);
    EXPECT_EQ(Drawn({ back, menu, front }), (std::vector<std::string>{ "gui/back", "gui/menu" }));

    // a device reset leaves the layer targets empty: every layer redraws once
    Gfx::RecordingDevice* device = static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device());
    // DeviceNotReset is Direct3D 9's answer for a lost device that can be reset now, which lets
    // TestResetDevice go through with the reset.
    device->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    ASSERT_TRUE(this->engine->Gfx()->TestResetDevice());
    ClearDrawn({ back, menu, front });
    this->FrameAt(0.3);
    EXPECT_EQ(Drawn({ back, menu, front }), (std::vector<std::string>{ "gui/back", "gui/menu", "gui/front" }));
    ClearDrawn({ back, menu, front });
    this->FrameAt(0.4);
    EXPECT_EQ(Drawn({ back, menu, front }), (std::vector<std::string>{ "gui/back" }));
    back->Close();
    menu->Close();
    front->Close();
}

TEST_F(WindowTest, AnEmptiedLayerIsClearedOnceAndThenLeftAlone)
{
    this->Save(this->NewResource("back"));
    Ptr<UI::Window> back = UI::Window::Create();
    back->SetResource("gui/back");
    back->SetGuiLayer("Back");
    back->Open();
    Ptr<UI::Window> menu = this->OpenWindow("menu");
    // The log belongs to the recording device and keeps growing, so it is cleared before each
    // frame that is counted.
    Gfx::CallLog& log = static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device())->GetLog();
    // Gets the first drawing of both layers out of the way; after it the default layer is static
    // and adds no clears to the counts.
    this->FrameAt(0.0);
    log.Clear();
    this->FrameAt(0.1);
    EXPECT_EQ(log.Count("Clear(*"), 1) << "the back layer redraws every frame while it holds a window";
    back->Close();
    log.Clear();
    // Without this last clear the layer's target would go on showing the closed window.
    this->FrameAt(0.2);
    EXPECT_EQ(log.Count("Clear(*"), 1) << "the emptied back layer is cleared once";
    for (double t : { 0.3, 0.4 })
    {
        log.Clear();
        this->FrameAt(t);
        EXPECT_EQ(log.Count("Clear(*"), 0) << "nothing clears or draws an empty layer, t " << t;
        // The menu is still open, so the count of zero also shows that its unchanged layer is not
        // drawn again.
        EXPECT_EQ(log.Count("Draw*"), 0) << "t " << t;
    }
    menu->Close();
}

TEST_F(WindowTest, ALayerSwitchesThePassNamedAfterItsTargetOnWhileItHoldsWindows)
{
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    nRpSection& section = renderPath.GetSection(renderPath.FindSectionIndex("default"));
    for (const char* name : { "GuiLayer2", "GuiLayer3" })
    {
        nRpPass pass;
        pass.SetName(name);
        // The passes start switched off, so finding one enabled later must be the work of a layer.
        pass.SetEnabled(false);
        section.AddPass(pass);
    }
    // Looked up by name after both passes were added: the checks need the section's own passes,
    // not the local one, which is gone by now.
    nRpPass& defaultPass = section.GetPass(section.FindPassIndex("GuiLayer2"));
    nRpPass& frontPass = section.GetPass(section.FindPassIndex("GuiLayer3"));
    Ptr<UI::Window> menu = this->OpenWindow("menu");
    EXPECT_TRUE(defaultPass.GetEnabled());
    Ptr<UI::Window> other = this->OpenWindow("other");
    menu->Close();
    EXPECT_TRUE(defaultPass.GetEnabled()) << "one window left";
    // Moving the last window has to update both layers, switching the pass of the one it leaves
    // off and that of the one it enters on.
    other->SetGuiLayer("Front");
    EXPECT_FALSE(defaultPass.GetEnabled()) << "the layer holds nothing";
    EXPECT_TRUE(frontPass.GetEnabled());
    other->Close();
    EXPECT_FALSE(frontPass.GetEnabled());
}

TEST_F(WindowTest, ALayerLimitsItsPassToTheAreaItsVisibleElementsCover)
{
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    nRpSection& section = renderPath.GetSection(renderPath.FindSectionIndex("default"));
    nRpPass layerPass;
    layerPass.SetName("GuiLayer2");
    section.AddPass(layerPass);
    nRpPass& pass = section.GetPass(section.FindPassIndex("GuiLayer2"));
    // the canvas spans the view (-2, -1.5) to (2, 1.5): x maps to (x + 2) / 4, y to 1 - (y + 1.5) / 3
    nTransformNode* root = this->NewResource("two");
    nTransformNode* canvas = static_cast<nTransformNode*>(root->Find("canvas"));
    // Spans x from -1.5 to -0.5 and y from 0.5 to 1, which maps to 0.125 to 0.375 across and 1/6
    // to 1/3 down the screen. The right frame maps to 0.625 to 0.875 and 2/3 to 5/6.
    this->GuiNode(canvas, "left", "Frame", vector2(-1.0f, 0.75f), vector2(0.5f, 0.25f));
    this->GuiNode(canvas, "right", "Frame", vector2(1.0f, -0.75f), vector2(0.5f, 0.25f));
    this->Save(root);
    root = this->NewResource("painted");
    // Without a widget kind this node is no element but a part the canvas draws itself. Its box
    // would cover just x from 0.375 to 0.625, so the full-screen result comes from the canvas rule
    // and not from the box.
    this->GuiNode(root->Find("canvas"), "backdrop", nullptr, vector2(0.0f, 0.0f), vector2(0.5f, 0.5f));
    this->Save(root);
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    // Two pixels as a fraction of the screen size, the unit of the scissor rectangle.
    const float mx = 2.0f / (float)mode.GetWidth();
    const float my = 2.0f / (float)mode.GetHeight();
    const struct
    {
        const char* resource;
        const char* hidden;
        rectangle expected;
    } cases[] = {
        // the bare canvas counts for nothing, its elements for their boxes, with a margin of two pixels
        { "two", nullptr, rectangle(vector2(0.125f - mx, 1.0f / 6.0f - my), vector2(0.875f + mx, 5.0f / 6.0f + my)) },
        { "two", "right", rectangle(vector2(0.125f - mx, 1.0f / 6.0f - my), vector2(0.375f + mx, 1.0f / 3.0f + my)) },
        // a canvas that draws a part of its own covers the whole screen
        { "painted", nullptr, rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)) },
        { "menu", nullptr, rectangle(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f)) },
    };
    for (const auto& c : cases)
    {
        Ptr<UI::Window> window = this->OpenWindow(c.resource);
        if (c.hidden)
        {
            // Hidden before the frame runs, because it is the frame that works out the area.
            window->GetCanvas()->FindElement(c.hidden)->SetVisible(false);
        }
        this->ui->OnFrame();
        const rectangle& r = pass.GetQuadScissorRect();
        const std::string where = std::string(c.resource) + (c.hidden ? " without " : "") + (c.hidden ? c.hidden : "");
        EXPECT_NEAR(r.v0.x, c.expected.v0.x, 1e-4f) << where;
        EXPECT_NEAR(r.v0.y, c.expected.v0.y, 1e-4f) << where;
        EXPECT_NEAR(r.v1.x, c.expected.v1.x, 1e-4f) << where;
        EXPECT_NEAR(r.v1.y, c.expected.v1.y, 1e-4f) << where;
        // Each case must have the layer to itself, or the next window's area would be joined with
        // this one's.
        window->Close();
    }
}

TEST_F(WindowTest, WindowClosingDuringUpdateLetsTheNextOneUpdate)
{
    // Opened first, so it comes before the staying window in the server's list, and its closing
    // shifts that list during the update.
    Ptr<UI::Window> closing = this->OpenFading();
    Ptr<UI::Window> staying = this->OpenFading();
    this->FrameAt(0.1);
    closing->RequestClose();
    ClearDrawn({ staying });
    this->FrameAt(0.2);
    EXPECT_FALSE(closing->IsOpen());
    // 0.2 / 0.33 is about 0.606. Had the staying window been skipped, its factor would still be
    // that of the frame at 0.1, about 0.303.
    EXPECT_NEAR(staying->GetFadeFactor(), 0.2f / 0.33f, 1e-5f) << "the second window was updated in the same frame";
    EXPECT_EQ(Drawn({ staying }), (std::vector<std::string>{ "gui/menu" }));
    EXPECT_EQ(this->ui->GetWindows().Size(), 1);
    staying->Close();
}

namespace
{
// One display size and box position with the scale and the fixed edge they should give. The box
// centre is in view units from the screen centre, and the two alignment numbers go to SetAlignment
// unchanged.
struct AspectCase
{
    const char* name;
    int width;
    int height;
    float boxCenterX;
    float boxCenterY;
    int horizontal;
    int vertical;
    vector3 scale;
    // Selects the check at the end of the test: "left", "right", "top" or "origin"; another word,
    // such as "centre", compares the midpoints.
    const char* kept;
};

/// a canvas whose origin is the screen centre and whose box lies elsewhere
class AspectFitTest : public GuiTest, public testing::WithParamInterface<AspectCase>
{
};
} // namespace

// Opens the same canvas twice, first under the fixture's display mode for a reference rectangle,
// then under the mode of the case, and compares the edge that should have stayed in place.
TEST_P(AspectFitTest, SqueezesAndKeepsTheNearerEdge)
{
    const AspectCase& c = GetParam();
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/saved/fit"));
    nTransformNode* canvasNode = this->GuiNode(root, "canvas", "Canvas", vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
    // Replaces the empty box GuiNode was given. With extents of 0.4 around -1.4 it spans x from
    // -1.8 to -1, or 0.05 to 0.25 of the screen.
    canvasNode->SetLocalBox(bbox3(vector3(c.boxCenterX, c.boxCenterY, 0.0f), vector3(0.4f, 0.4f, 0.0f)));
    this->Save(root);

    // the rectangle at scale 1
    Ptr<UI::Window> reference = this->OpenWindow("fit");
    // Held by value, since the canvas it comes from goes with the window closed next.
    const rectangle r0 = reference->GetCanvas()->GetScreenRect();
    reference->Close();

    nDisplayMode2 mode;
    mode.SetWidth((ushort)c.width);
    mode.SetHeight((ushort)c.height);
    // The mode and the alignment must both be set before Open, because the canvas is checked right
    // after it with no frame in between.
    nGfxServer2::Instance()->SetDisplayMode(mode);
    Ptr<UI::Window> window = UI::Window::Create();
    window->SetResource("gui/fit");
    window->SetAlignment(c.horizontal, c.vertical);
    window->Open();
    UI::Canvas* canvas = window->GetCanvas();
    EXPECT_TRUE(canvas->GetScale().IsEqual(c.scale, 1e-6f)) << c.name;
    const rectangle r = canvas->GetScreenRect();
    // A std::string, so that the comparisons below look at the characters and not at the pointers.
    std::string kept = c.kept;
    if (kept == "left")
    {
        // For the box from 0.05 to 0.25, squeezing about the screen centre alone would put the
        // left edge at 0.5 - 0.45 * 0.75 = 0.1625. The canvas has to move to bring it back to
        // 0.05.
        EXPECT_NEAR(r.v0.x, r0.v0.x, 1e-5f) << c.name;
    }
    else if (kept == "right")
    {
        EXPECT_NEAR(r.v1.x, r0.v1.x, 1e-5f) << c.name;
    }
    else if (kept == "top")
    {
        EXPECT_NEAR(r.v0.y, r0.v0.y, 1e-5f) << c.name;
    }
    else if (kept == "origin")
    {
        // Here the canvas is squeezed but not moved, so the box does draw nearer to the screen
        // centre.
        EXPECT_TRUE(canvas->GetGfxNode()->GetTransform().GetPosition().IsEqual(vector3(0, 0, 0), 1e-6f)) << c.name;
    }
    else
    {
        EXPECT_TRUE(r.Midpoint().IsEqual(r0.Midpoint(), 1e-5f)) << c.name;
    }
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Cases, AspectFitTest, testing::Values(
    AspectCase{ "wide, left quarter", 1280, 720, -1.4f, 0.0f, 0, 0, vector3(0.75f, 1.0f, 1.0f), "left" },
    AspectCase{ "wide, right quarter", 1280, 720, 1.4f, 0.0f, 0, 0, vector3(0.75f, 1.0f, 1.0f), "right" },
    AspectCase{ "wide, left quarter wins over centred alignment", 1280, 720, -1.4f, 0.0f, 2, 0,
                vector3(0.75f, 1.0f, 1.0f), "left" },
    AspectCase{ "wide, left margin smaller by more than 0.03", 1280, 720, -0.6f, 0.0f, 0, 0,
                vector3(0.75f, 1.0f, 1.0f), "left" },
    AspectCase{ "wide, equal margins", 1280, 720, 0.0f, 0.0f, 0, 0, vector3(0.75f, 1.0f, 1.0f), "centre" },
    AspectCase{ "wide, right alignment", 1280, 720, 0.0f, 0.0f, 3, 0, vector3(0.75f, 1.0f, 1.0f), "right" },
    AspectCase{ "4:3", 1024, 768, -1.4f, 0.0f, 0, 0, vector3(1.0f, 1.0f, 1.0f), "centre" },
    AspectCase{ "4:3 larger", 1280, 960, -1.4f, 0.0f, 0, 0, vector3(1.0f, 1.0f, 1.0f), "centre" },
    AspectCase{ "tall, top area, centred alignment stops the move", 1280, 1024, 0.0f, 1.0f, 0, 2,
                vector3(1.0f, 0.9375f, 1.0f), "origin" },
    AspectCase{ "tall, top area", 1280, 1024, 0.0f, 1.0f, 0, 0, vector3(1.0f, 0.9375f, 1.0f), "top" }));

TEST_F(WindowTest, CanvasResourceTestGivesTheResourceBack)
{
    // Built by hand, because a root from NewResource already has a canvas node.
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/saved/plain"));
    this->GuiNode(root, "frame", "Frame", vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    this->Save(root);
    EXPECT_TRUE(UI::Canvas::IsCanvasResource("gui/menu"));
    EXPECT_FALSE(UI::Canvas::IsCanvasResource("gui/plain")) << "no node of kind Canvas";
    EXPECT_FALSE(UI::Canvas::IsCanvasResource(""));
    // Looked up after one test that found a canvas and one that did not, so both outcomes are
    // shown to release the resource.
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/gui/plain"), nullptr) << "unmanaged: released when given back";
    EXPECT_EQ(this->kernel->Lookup("/res/gfx/gui/menu"), nullptr);
}
