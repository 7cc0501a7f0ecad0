//------------------------------------------------------------------------------
//  tests/framework/ui/icontest.cc
//
//  The icon driven by mouse events through the GUI server: the drag
//  threshold, what a drag changes and gives back, cancelling by the right
//  button or by destruction, the drag axes and the drag area.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "guifixture.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/icon.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Events = std::vector<std::string>;

// Sends mouse events into the GUI server and checks the state of an icon and the names of the
// events its window raises. SetUp saves a resource, opens it and attaches the log, so a test
// starts with the icon centred at (0.5, 0.5). PressAndMove begins a gesture, and later Move and
// Input calls continue from the state the earlier ones left. The raw icon pointer comes from the
// open window, so it must not be used once that window is closed.
class IconTest : public GuiTest
{
protected:
    /// a window holding an icon at the screen's centre, a quarter of the screen wide and a third high
    void SetUp() override
    {
        GuiTest::SetUp();
        // The counter gives each test in the process its own resource name, because resources stay
        // cached by name and a repeated one could bring back an earlier test's nodes.
        static int run = 0;
        run++;
        const std::string resource = "icons" + std::to_string(run);
        nTransformNode* root = this->NewResource(resource.c_str());
        // The size is given as half extents in a view 4 units wide and 3 high, so 0.5 by 0.5
        // covers x 0.375 to 0.625 and y 0.333 to 0.667 of the screen.
        nTransformNode* node =
            this->GuiNode(root->Find("canvas"), "icon", "Icon", vector2(0.0f, 0.0f), vector2(0.5f, 0.5f));
        // New creates a node under the kernel's current one, so the pushes nest quad in visual in
        // icon, the path QuadPriority follows. The two pops below must balance them.
        this->kernel->PushCwd(node);
        this->kernel->PushCwd(this->kernel->New("ntransformnode", "visual"));
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        this->kernel->PopCwd();
        this->kernel->PopCwd();
        quad->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        // A priority other than the 100 expected during a drag lets the tests see both the change
        // and its return.
        quad->SetRenderPri(7);
        this->Save(root);
        this->window = this->OpenWindow(resource.c_str());
        this->log = EventLog::Create();
        // Attached after opening, so events raised while the window opens stay out of the exact
        // lists the tests compare.
        this->window->SetEventHandler(this->log);
        this->icon = static_cast<UI::Icon*>(this->window->GetCanvas()->FindChildElement("icon"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // icon without checking it again.
        ASSERT_NE(this->icon, nullptr);
        ASSERT_TRUE(this->icon->IsA(UI::Icon::RTTI));
    }

    void TearDown() override
    {
        // The window is already null when a test closed it itself, as
        // DestroyingMidDragEndsThenCancels does.
        if (this->window.isvalid())
        {
            this->window->Close();
            this->window = nullptr;
        }
        this->log = nullptr;
        GuiTest::TearDown();
    }

    void Input(Input2::InputEvent::Type type, const vector2& pos,
               Input2::MouseButton::Code button = Input2::MouseButton::LeftButton)
    {
        this->ui->HandleInput(Event(type, pos, button));
    }

    void Move(const vector2& pos)
    {
        this->Input(Input2::InputEvent::MouseMove, pos);
    }

    /// move to the centre, press there and move by a number of pixels to the right
    void PressAndMove(float pixels)
    {
        this->Move(this->center);
        this->Input(Input2::InputEvent::ButtonDown, this->center);
        // Dividing by 64 turns pixels into relative units for a screen 64 pixels wide: 3 pixels
        // are 0.046875, so the mouse lands at x 0.546875.
        this->Move(vector2(this->center.x + pixels / 64.0f, this->center.y));
    }

    int QuadPriority() const
    {
        return static_cast<nShapeNode*>(this->icon->GetGfxNode()->Find("visual")->Find("quad"))->GetRenderPri();
    }

    static void ExpectNear(const vector2& a, const vector2& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
    }

    const vector2 center{ 0.5f, 0.5f };
    Ptr<UI::Window> window;
    Ptr<EventLog> log;
    UI::Icon* icon = nullptr;
};
} // namespace

TEST_F(IconTest, ADragNeedsMoreThanThreePixels)
{
    this->PressAndMove(3.0f);
    EXPECT_FALSE(this->icon->IsDragging());
    // This step is only 0.01 pixel beyond the last position, yet it starts the drag: the distance
    // counts from the press, not from the previous move.
    this->Move(vector2(this->center.x + 3.01f / 64.0f, this->center.y));
    ASSERT_TRUE(this->icon->IsDragging());
    EXPECT_EQ(this->log->names, (Events{ "UI_LBUTTONDOWN", "UI_DragBegin" }));
    EXPECT_EQ(this->QuadPriority(), 100);
    EXPECT_FALSE(this->ui->GetTooltipsEnabled());
    EXPECT_TRUE(this->icon->HasFocus());
    // the grab offset keeps the icon where the mouse holds it
    this->Move(vector2(0.6f, 0.4f));
    // The offset is fixed where the drag began, 3.01 / 64 = 0.047 right of the centre, so a mouse
    // at x 0.6 leaves the centre at about 0.553.
    ExpectNear(this->icon->GetScreenCenter(), vector2(0.6f - 3.01f / 64.0f, 0.4f));
    this->Input(Input2::InputEvent::ButtonUp, vector2(0.6f, 0.4f));
    EXPECT_FALSE(this->icon->IsDragging());
    EXPECT_EQ(this->log->names.back(), "UI_DragEnd");
    EXPECT_EQ(this->QuadPriority(), 7);
    EXPECT_TRUE(this->ui->GetTooltipsEnabled());
    EXPECT_FALSE(this->icon->HasFocus());
}

TEST_F(IconTest, AClickWithoutMovementNeverDrags)
{
    this->PressAndMove(0.0f);
    this->Input(Input2::InputEvent::ButtonUp, this->center);
    EXPECT_EQ(this->log->names, (Events{ "UI_LBUTTONDOWN", "UI_LBUTTONUP" }));
    // a release outside without a drag raises nothing
    this->icon->SetDraggable(false);
    this->Input(Input2::InputEvent::ButtonDown, this->center);
    // The point lies outside the icon, so the release below adds no UI_LBUTTONUP to the log.
    this->Move(vector2(0.05f, 0.05f));
    this->Input(Input2::InputEvent::ButtonUp, vector2(0.05f, 0.05f));
    EXPECT_FALSE(this->icon->IsDragging());
    EXPECT_EQ(this->log->names, (Events{ "UI_LBUTTONDOWN", "UI_LBUTTONUP", "UI_LBUTTONDOWN" }));
}

TEST_F(IconTest, ARightClickPutsTheIconBack)
{
    this->PressAndMove(10.0f);
    this->Move(vector2(0.7f, 0.3f));
    this->Input(Input2::InputEvent::ButtonDown, vector2(0.7f, 0.3f), Input2::MouseButton::RightButton);
    EXPECT_FALSE(this->icon->IsDragging());
    // The icon returns to where it stood before the drag, although the mouse is still at (0.7,
    // 0.3).
    ExpectNear(this->icon->GetScreenCenter(), this->center);
    EXPECT_EQ(this->log->names, (Events{ "UI_LBUTTONDOWN", "UI_DragBegin", "UI_DragCancel" }));
    EXPECT_EQ(this->QuadPriority(), 7);
    EXPECT_TRUE(this->ui->GetTooltipsEnabled());
}

TEST_F(IconTest, DestroyingMidDragEndsThenCancels)
{
    this->PressAndMove(10.0f);
    ASSERT_TRUE(this->icon->IsDragging());
    this->window->Close();
    this->window = nullptr;
    // The log outlives the window because the fixture holds its own reference, so events raised
    // during destruction can still be read. Unlike the right click, destruction raises UI_DragEnd
    // before UI_DragCancel.
    EXPECT_EQ(this->log->names, (Events{ "UI_LBUTTONDOWN", "UI_DragBegin", "UI_DragEnd", "UI_DragCancel" }));
    EXPECT_TRUE(this->ui->GetTooltipsEnabled());
}

TEST_F(IconTest, AxesAndTheDragAreaBoundTheMove)
{
    this->icon->SetDragDirection(UI::Icon::Horizontal);
    this->PressAndMove(10.0f);
    this->Move(vector2(0.6f, 0.9f));
    EXPECT_NEAR(this->icon->GetScreenCenter().y, 0.5f, 1e-4);
    // the default area is the screen: the icon stops at its right edge
    this->icon->SetRestrictToDragArea(true);
    // Less the grab offset of 10 / 64, the centre would go to x 1.344. The area holds the whole
    // rectangle, not just the centre, so the centre stops at 0.875.
    this->Move(vector2(1.5f, 0.5f));
    const rectangle& r = this->icon->GetScreenRect();
    EXPECT_NEAR(r.v1.x, 1.0f, 1e-4);
    this->icon->SetDragDirection(UI::Icon::Vertical);
    this->icon->SetDragArea(rectangle(vector2(0.0f, 0.4f), vector2(1.0f, 0.9f)));
    // Both new settings act on the drag in progress. The top edge stops at 0.4, and x goes back
    // from 0.875 to the 0.5 it had when the drag began, so the locked axis keeps the starting
    // position.
    this->Move(vector2(0.2f, 0.0f));
    EXPECT_NEAR(this->icon->GetScreenRect().v0.y, 0.4f, 1e-4);
    EXPECT_NEAR(this->icon->GetScreenCenter().x, 0.5f, 1e-4);
}
