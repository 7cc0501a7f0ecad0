//------------------------------------------------------------------------------
//  tests/framework/ui/elementtest.cc
//------------------------------------------------------------------------------
#include "guifixture.h"
#include "scene/nshapenode.h"
#include "support/recordinggfx.h"
#include "ui/canvas.h"
#include "ui/frame.h"

namespace
{
/// the relative screen x of a view-space x
float
ScreenX(float viewX)
{
    // View x from -2 to 2 covers the screen from 0 to 1: -1 gives (-0.5 + 1) * 0.5 = 0.25.
    return (viewX * 0.5f + 1.0f) * 0.5f;
}

/// the relative screen y of a view-space y
float
ScreenY(float viewY)
{
    // The y axis is flipped, since view space grows upwards and screen space downwards: a view y
    // of 1 gives about 0.167, and 0.5 gives about 0.333.
    return 1.0f - (viewY * 0.6667f + 1.0f) * 0.5f;
}

/// a resource "gui/tree": canvas > frame "outer" > frame "inner", a visual part "quad" and a clipped frame "clipped"
class ElementTest : public GuiTest
{
protected:
    // The two vectors of each node are its centre and half its size, so outer spans view x -1.5 to
    // -0.5. inner is placed relative to outer, at -1 + 0.25 = -0.75, and ends on outer's right
    // edge.
    void SetUp() override
    {
        GuiTest::SetUp();
        nTransformNode* root = this->NewResource("tree");
        nRoot* canvas = root->Find("canvas");
        nTransformNode* outer = this->GuiNode(canvas, "outer", "Frame", vector2(-1.0f, 0.75f), vector2(0.5f, 0.375f));
        this->GuiNode(outer, "inner", "Frame", vector2(0.25f, 0.0f), vector2(0.25f, 0.25f));
        this->GuiNode(canvas, "quad", nullptr, vector2(1.0f, 0.0f), vector2(0.5f, 0.5f));
        nTransformNode* clipped = this->GuiNode(canvas, "clipped", "Frame", vector2(1.0f, -0.75f), vector2(0.5f, 0.5f));
        // New creates the node below the current directory, so clipped is pushed to make the shape
        // its child, then popped to restore the directory.
        this->kernel->PushCwd(clipped);
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
        this->kernel->PopCwd();
        shape->SetScissorRect(rectangle(vector2(0.1f, 0.2f), vector2(0.3f, 0.4f)));
        // The window is opened by resource name, so the tree has to be complete and saved before
        // that.
        this->Save(root);
        this->window = this->OpenWindow("tree");
        this->canvas = this->window->GetCanvas();
    }

    void TearDown() override
    {
        // The borrowed pointer is cleared first, then the window is closed and released, all
        // before the base fixture takes down what the window was built on.
        this->canvas = nullptr;
        this->window->Close();
        this->window = nullptr;
        GuiTest::TearDown();
    }

    Ptr<UI::Window> window;
    // A plain pointer into the window's tree, usable only while the window is open.
    UI::Canvas* canvas = nullptr;
};
} // namespace

TEST_F(ElementTest, BuildsTheElementTreeFromOlGuiNodes)
{
    ASSERT_NE(this->canvas, nullptr);
    EXPECT_EQ(std::string(this->canvas->GetName().Get()), "canvas");
    ASSERT_EQ(this->canvas->GetNumChildElements(), 2) << "the node without olGui is a visual part";
    UI::Element* outer = this->canvas->GetChildElementAt(0);
    EXPECT_TRUE(outer->IsA(UI::Frame::RTTI));
    EXPECT_EQ(std::string(outer->GetName().Get()), "outer");
    EXPECT_EQ(outer->GetParent(), this->canvas);
    EXPECT_EQ(outer->GetWindow(), this->window.get());
    UI::Element* inner = this->canvas->FindElement("outer/inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetWindow(), this->window.get());
    // From inner, the first step up reaches outer and the second the canvas, where clipped is
    // looked up.
    EXPECT_EQ(inner->FindElement("../../clipped"), this->canvas->FindChildElement("clipped"));
    EXPECT_EQ(this->canvas->FindChildElement("quad"), nullptr);
    // Both outer and clipped are frames; the search returns the first in child order.
    EXPECT_EQ(this->canvas->FindChildElementByClassName("UI::Frame"), outer);

    // the child's box lies in its parent's space
    const rectangle& r = inner->GetScreenRect();
    // inner spans view x -1 to -0.5 and y 0.5 to 1, so the expected box is about 0.25 to 0.375
    // across and 0.167 to 0.333 down. The top edge comes from the larger view y.
    EXPECT_NEAR(r.v0.x, ScreenX(-1.0f), 1e-5f);
    EXPECT_NEAR(r.v1.x, ScreenX(-0.5f), 1e-5f);
    EXPECT_NEAR(r.v0.y, ScreenY(1.0f), 1e-5f);
    EXPECT_NEAR(r.v1.y, ScreenY(0.5f), 1e-5f);
}

TEST_F(ElementTest, FirstShapeChildGivesTheClipRectangle)
{
    const rectangle& clip = this->canvas->FindChildElement("clipped")->GetClipRect();
    EXPECT_FLOAT_EQ(clip.v0.x, 0.1f);
    EXPECT_FLOAT_EQ(clip.v0.y, 0.2f);
    EXPECT_FLOAT_EQ(clip.v1.x, 0.3f);
    EXPECT_FLOAT_EQ(clip.v1.y, 0.4f);
    // outer has no shape child, so its clip rectangle is the whole screen.
    const rectangle& full = this->canvas->FindChildElement("outer")->GetClipRect();
    EXPECT_FLOAT_EQ(full.v0.x, 0.0f);
    EXPECT_FLOAT_EQ(full.v1.x, 1.0f);
    EXPECT_FLOAT_EQ(full.v1.y, 1.0f);
}

TEST_F(ElementTest, InsideHonoursBordersClipVisibilityAndClickThrough)
{
    UI::Element* inner = this->canvas->FindElement("outer/inner");
    // Taken as a copy, because the cases below are built from it while the loop changes the
    // element.
    const rectangle r = inner->GetScreenRect();
    struct Case
    {
        const char* name;
        vector2 pos;
        rectangle clip;
        bool visible;
        bool expected;
    };
    // The rectangle has a height but no width, which is enough to count as empty: it must not clip
    // anything away.
    const rectangle none(vector2(0.0f, 0.0f), vector2(0.0f, 1.0f));
    // inner reaches from x 0.25 to 0.375, so this clip ends at 0.3125 and its right corner falls
    // outside.
    const rectangle leftHalf(vector2(0.0f, 0.0f), vector2(r.Midpoint().x, 1.0f));
    const Case cases[] = {
        { "top left corner", r.v0, none, true, true },
        { "bottom right corner", r.v1, none, true, true },
        { "just right of the border", vector2(r.v1.x + 0.001f, r.v0.y), none, true, false },
        { "empty clip is ignored", r.Midpoint(), none, true, true },
        { "clip keeps the left half", vector2(r.v0.x, r.v0.y), leftHalf, true, true },
        { "clip cuts the right half", vector2(r.v1.x, r.v0.y), leftHalf, true, false },
        { "invisible", r.Midpoint(), none, false, false },
    };
    for (const Case& c : cases)
    {
        // Both settings are written for every case, so no case depends on the one before it.
        inner->SetClipRect(c.clip);
        inner->SetVisible(c.visible);
        EXPECT_EQ(inner->Inside(c.pos), c.expected) << c.name;
    }
}

TEST_F(ElementTest, FrameIsHitOnlyWhereAChildIs)
{
    UI::Element* outer = this->canvas->FindChildElement("outer");
    UI::Element* inner = outer->FindChildElement("inner");
    const rectangle o = outer->GetScreenRect();
    EXPECT_TRUE(outer->Inside(inner->GetScreenCenter()));
    // The point is about (0.135, 0.135): inside outer, but left of and above inner, which starts
    // at about (0.25, 0.167).
    EXPECT_FALSE(outer->Inside(vector2(o.v0.x + 0.01f, o.v0.y + 0.01f))) << "no child covers the corner";
    EXPECT_TRUE(inner->Inside(inner->GetScreenRect().v1)) << "a childless frame is hit on its border";
    EXPECT_FALSE(inner->Inside(vector2(o.v0.x + 0.01f, o.v0.y + 0.01f)));
}

TEST_F(ElementTest, ClickThroughElementIsNeverInside)
{
    // A plain element is used instead of a frame, because a frame has its own hit rule, as the
    // test above shows. It borrows inner's node and has no parent.
    Ptr<UI::Element> plain = UI::Element::Create();
    nTransformNode* node = this->canvas->FindElement("outer/inner")->GetGfxNode();
    // The attribute has to be on the node before OnCreate sets the element up from it.
    node->SetBoolAttr("olGuiClickThrough", true);
    plain->SetGfxNode(node);
    plain->OnCreate(nullptr);
    EXPECT_TRUE(plain->IsClickThrough());
    // The centre would be a sure hit otherwise, so only the click-through setting can make this
    // false.
    EXPECT_FALSE(plain->Inside(plain->GetScreenCenter()));
    plain->OnDestroy();
}

TEST_F(ElementTest, DisabledParentBlocksTheInputOfItsSubtree)
{
    UI::Element* outer = this->canvas->FindChildElement("outer");
    UI::Element* inner = outer->FindChildElement("inner");
    Input2::InputEvent move = Event(Input2::InputEvent::MouseMove, inner->GetScreenCenter());
    outer->SetEnabled(false);
    EXPECT_TRUE(inner->GetParent() == outer);
    // Only outer was disabled. inner reports the state of its parent as well, and is enabled again
    // as soon as outer is.
    EXPECT_FALSE(inner->IsEnabled());
    EXPECT_FALSE(inner->HandleInput(move));
    outer->SetEnabled(true);
    EXPECT_TRUE(inner->IsEnabled());
}

TEST_F(ElementTest, ScreenCenterAndTransformRoundTrip)
{
    for (bool ignoreParent : { false, true })
    {
        UI::Element* inner = this->canvas->FindElement("outer/inner");
        // With the parent ignored the node's own transform is used alone, yet setting and reading
        // a position must still agree in screen and in world terms.
        inner->GetGfxNode()->SetIgnoreParent(ignoreParent);
        inner->SetScreenCenter(vector2(0.6f, 0.3f));
        EXPECT_TRUE(inner->GetScreenCenter().IsEqual(vector2(0.6f, 0.3f), 1e-4f)) << ignoreParent;
        EXPECT_FALSE(inner->GetGfxNode()->GetNodeTransform().IsLocked()) << "SetScreenCenter unlocks";

        matrix44 w = inner->GetTransform();
        // 0.4 in view space is 0.4 * 0.25 = 0.1 on the screen, which moves the centre from 0.6 to
        // the 0.7 expected below.
        w.Translate(vector3(0.4f, 0.0f, 0.0f));
        inner->SetTransform(w);
        EXPECT_TRUE(inner->GetGfxNode()->GetNodeTransform().IsLocked());
        matrix44 back = inner->GetTransform();
        EXPECT_TRUE(back.GetPosition().IsEqual(w.GetPosition(), 1e-5f)) << ignoreParent;
        EXPECT_NEAR(inner->GetScreenCenter().x, 0.7f, 1e-4f) << ignoreParent;
        // SetTransform leaves the node locked; it is unlocked so that the next round starts like
        // the first.
        inner->GetGfxNode()->GetNodeTransform().SetLocked(false);
    }
}

TEST_F(ElementTest, ScreenCenterWithinToleranceLeavesTheNodeAlone)
{
    UI::Element* inner = this->canvas->FindElement("outer/inner");
    vector2 center = inner->GetScreenCenter();
    // The redraw flag is cleared first, so if it is still clear after the setter, the setter took
    // the early way out. 0.0009 on each axis counts as no move.
    this->window->SetRedraw(false);
    inner->SetScreenCenter(vector2(center.x + 0.0009f, center.y - 0.0009f));
    EXPECT_FALSE(this->window->NeedsRedraw());
    EXPECT_TRUE(inner->GetScreenCenter().IsEqual(center, 1e-6f));
}

TEST_F(ElementTest, GuidNamedCloneOwnsAndDeletesItsNode)
{
    UI::Element* outer = this->canvas->FindChildElement("outer");
    nRoot* canvasNode = this->canvas->GetGfxNode();
    // The canvas node's children are counted before and after, to show that the clone leaves no
    // node behind.
    int before = 0;
    for (nRoot* n = canvasNode->GetHead(); n; n = n->GetSucc())
    {
        before++;
    }
    Ptr<UI::Element> clone = outer->Clone("", nullptr);
    ASSERT_TRUE(clone.isvalid());
    EXPECT_TRUE(clone->IsA(UI::Frame::RTTI));
    EXPECT_EQ(clone->GetName().Length(), 36) << "a GUID text";
    // No parent was passed, so the clone becomes a sibling of outer, and its subtree with inner is
    // cloned too.
    EXPECT_EQ(clone->GetParent(), this->canvas);
    EXPECT_EQ(clone->GetNumChildElements(), 1);
    nString path = clone->GetName();
    EXPECT_NE(canvasNode->Find(path.Get()), nullptr);
    // Removal from the parent deletes the node, although the test still holds a reference to the
    // clone.
    this->canvas->RemoveChildElement(clone);
    EXPECT_EQ(canvasNode->Find(path.Get()), nullptr);
    int after = 0;
    for (nRoot* n = canvasNode->GetHead(); n; n = n->GetSucc())
    {
        after++;
    }
    EXPECT_EQ(after, before);
}

TEST_F(ElementTest, TextureTransformWithinToleranceChangesNothing)
{
    nTransformNode* outerNode = this->canvas->FindChildElement("outer")->GetGfxNode();
    // Builds part below outer and shader below part while the window is open. The two pops undo
    // the two pushes; without them later nodes would be created in the wrong place.
    this->kernel->PushCwd(outerNode);
    nTransformNode* part = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "part"));
    this->kernel->PushCwd(part);
    this->kernel->New("nshapenode", "shader");
    this->kernel->PopCwd();
    this->kernel->PopCwd();
    UI::Element* outer = this->canvas->FindChildElement("outer");
    EXPECT_TRUE(outer->GetTextureTransform(0) == matrix44::identity);

    matrix44 nearly;
    nearly.Translate(vector3(0.0004f, 0.0f, 0.0f));
    this->window->SetRedraw(false);
    // A shift of 0.0004 is within the tolerance: the old matrix stays and no redraw is asked for.
    outer->SetTextureTransform(nearly, 0);
    EXPECT_FALSE(this->window->NeedsRedraw());
    EXPECT_TRUE(outer->GetTextureTransform(0) == matrix44::identity);

    matrix44 moved;
    moved.Translate(vector3(0.5f, 0.0f, 0.0f));
    outer->SetTextureTransform(moved, 0);
    EXPECT_TRUE(this->window->NeedsRedraw());
    EXPECT_TRUE(outer->GetTextureTransform(0) == moved);

    // a crop to the right half keeps the image of (1, 1, 1) but moves the origin's
    matrix44 rightHalf;
    // Maps x to 0.5x + 0.5, so 1 stays 1 while 0 becomes 0.5. A comparison that tried only the
    // point (1, 1, 1) would take this for the identity and skip the change.
    rightHalf.Scale(vector3(0.5f, 1.0f, 1.0f));
    rightHalf.Translate(vector3(0.5f, 0.0f, 0.0f));
    // Starting from the identity makes the next call exactly that comparison.
    outer->SetTextureTransform(matrix44::identity, 0);
    outer->SetTextureTransform(rightHalf, 0);
    EXPECT_TRUE(outer->GetTextureTransform(0) == rightHalf);
}

using ElementDeathTest = GuiTest;

// Each case saves a resource with one bad node and opens it. EXPECT_DEATH runs the opening in a
// child process, so the loop goes on to the next case afterwards.
TEST_F(ElementDeathTest, BadResourcesEndTheProgram)
{
    struct Case
    {
        // Serves both as the resource name and as the label in a failure message, so it must
        // differ between cases.
        const char* name;
        const char* kind;
        bool withType;
        const char* message;
    };
    const Case cases[] = {
        { "notype", "Frame", false, "InvalidIndex != keyValuePairIndex" },
        { "lowercase", "label", true, "Invalid UI element type: 'label'!" },
    };
    for (const Case& c : cases)
    {
        nTransformNode* root = this->NewResource(c.name);
        nTransformNode* node = this->GuiNode(root->Find("canvas"), "child", c.kind, vector2(0, 0), vector2(1, 1));
        if (!c.withType)
        {
            // child remains a valid frame; the bad node is bare, which is marked as a GUI element
            // but has no type.
            node->SetStringAttr("olGuiType", "Frame");
            node = this->GuiNode(root->Find("canvas"), "bare", nullptr, vector2(0, 0), vector2(1, 1));
            node->SetBoolAttr("olGui", true);
        }
        this->Save(root);
        EXPECT_DEATH(this->OpenWindow(c.name), c.message) << c.name;
    }
}

TEST_F(ElementDeathTest, PathAboveTheCanvasEndsTheProgram)
{
    this->Save(this->NewResource("flat"));
    Ptr<UI::Window> window = this->OpenWindow("flat");
    // The canvas is the top of the path, so a single step up is already too far. The failing call
    // dies in the child process, which is why the window still has to be closed here.
    EXPECT_DEATH(window->GetCanvas()->FindElement(".."), "Path points above root!");
    window->Close();
}

TEST_F(ElementDeathTest, MissingResourceFileEndsTheProgram)
{
    Ptr<UI::Canvas> canvas = UI::Canvas::Create();
    canvas->SetResourceName("gui/missing");
    // The message is a regular expression, so the parentheses of the function name are escaped.
    EXPECT_DEATH(canvas->OnCreate(nullptr),
                 "UI::Canvas::OnCreate\\(\\): graphics resource doesn't exist 'gfxlib:gui/missing.hx2'!");
}

TEST_F(ElementTest, DebugBoxesOfVisibleElementsNeedTheGuiFlag)
{
    nD3D9Server* gfx = this->engine->Gfx();
    // Records one whole frame: the log is cleared first, so the result holds only the shapes that
    // RenderDebug drew in it.
    auto drawn = [&]() {
        this->engine->Recording().GetLog().Clear();
        EXPECT_TRUE(gfx->BeginFrame());
        EXPECT_TRUE(gfx->BeginScene());
        this->ui->RenderDebug();
        gfx->EndScene();
        gfx->EndFrame();
        return RecordedShapeDraws(gfx, this->engine->Recording().GetLog());
    };
    EXPECT_TRUE(drawn().empty());
    this->debugManager->SetDebugFlag(0x40, true);
    // Hiding clipped leaves outer and inner as the visible frames, which gives the two boxes
    // expected below.
    this->canvas->FindChildElement("clipped")->SetVisible(false);
    std::vector<std::string> boxes = drawn();
    ASSERT_EQ(boxes.size(), 2u) << "outer and inner; neither the canvas nor the hidden frame";
    for (const std::string& box : boxes)
    {
        EXPECT_NE(box.find(" 0 0 1 0.3"), std::string::npos) << box;
    }
}
