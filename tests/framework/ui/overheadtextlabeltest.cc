//------------------------------------------------------------------------------
//  tests/framework/ui/overheadtextlabeltest.cc
//
//  Overhead text labels over a game entity seen by a camera at the origin
//  looking down -z: placement over the projected point, parking below the
//  screen, rising and fading, the display window and render priorities.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/overheadtextlabel.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"

#include <gtest/gtest.h>

namespace
{
// Puts the entity 10 units in front of the camera and binds the label to it, but does not show the
// label: each test sets duration, delay or velocity first and then calls Show where it needs to.
class OverHeadTextLabelTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        this->NewLevel(1, Box(vector3(-200.0f, -200.0f, -200.0f), vector3(200.0f, 200.0f, 200.0f)));
        this->camera = Graphics::CameraEntity::Create();
        this->level->SetCamera(this->camera);
        this->AdvanceGameTime(1.0);

        nTransformNode* root = this->NewUniqueResource("overhead");
        nTransformNode* node = this->GuiNode(root->Find("canvas"), "overhead", "OverHeadTextLabel",
                                             vector2(0.0f, 0.0f), vector2(0.4f, 0.1f));
        this->TextLabelNode(node, "text", vector2(0.0f, 0.0f), vector2(0.4f, 0.1f), 1.0f);
        this->TiledLabelNode(node, "background", vector2(0.0f, 0.0f));
        this->OpenSaved(root);
        this->label = static_cast<UI::OverHeadTextLabel*>(this->Child("overhead", UI::OverHeadTextLabel::RTTI));

        this->entity = Game::Entity::Create();
        this->entity->SetCategory("Test");
        this->entity->OnActivate();
        this->MoveEntity(vector3(0.0f, 0.0f, -10.0f));
        this->label->SetEntity(this->entity);
    }

    void TearDown() override
    {
        // The fixture's references go before the base class tears down its side, and the entity is
        // deactivated while its pointer is still held.
        this->label = nullptr;
        this->entity->OnDeactivate();
        this->entity = nullptr;
        this->camera = nullptr;
        WidgetTest::TearDown();
    }

    void MoveEntity(const vector3& p)
    {
        this->entity->SetTransform(At(p), false);
    }

    /// where the label's centre belongs for a world point: its lower edge on the projected point
    vector2 Expected(const vector3& point)
    {
        // The projected point runs from -1 to 1 with y up, the screen from 0 to 1 with y down,
        // hence the halving and the flipped sign. Half the label's height is then taken off y: for
        // a point at screen centre and a label 0.1 high the centre belongs at y 0.45.
        const vector3 p = this->camera->GetViewProjection().TransformCoord(point);
        const rectangle r = this->label->GetLabelRect();
        return vector2(p.x * 0.5f + 0.5f, -p.y * 0.5f + 0.5f - (r.v1.y - r.v0.y) * 0.5f);
    }

    void ExpectAt(const vector2& expected)
    {
        const vector2 center = this->label->GetScreenCenter();
        EXPECT_NEAR(center.x, expected.x, 1e-3f);
        EXPECT_NEAR(center.y, expected.y, 1e-3f);
    }

    /// one GUI frame of the label after some game time
    void Frame(double seconds)
    {
        // Time moves first, so that both label calls work with the new time.
        this->AdvanceGameTime(seconds);
        this->label->OnFrame();
        this->label->OnRender();
    }

    float TextAlpha() const
    {
        // If the first child is no text label the result is -1, which matches no expected alpha,
        // so the check fails instead of reading through a wrong cast.
        return this->label->GetChildElementAt(0)->IsA(UI::TextLabel::RTTI)
                   ? static_cast<UI::TextLabel*>(this->label->GetChildElementAt(0))->GetTextRenderer().GetColor().w
                   : -1.0f;
    }

    Ptr<Graphics::CameraEntity> camera;
    Ptr<Game::Entity> entity;
    Ptr<UI::OverHeadTextLabel> label;
};
} // namespace

TEST_F(OverHeadTextLabelTest, SitsOnThePointOrParksBelowTheScreen)
{
    this->label->SetDuration(5.0);
    this->label->Show(true);
    EXPECT_TRUE(this->label->IsActive());
    EXPECT_TRUE(this->label->IsVisible());
    // Show has already placed the label; no frame has run yet.
    this->ExpectAt(this->Expected(vector3(0.0f, 0.0f, -10.0f)));
    EXPECT_NEAR(this->label->GetDistance(), 10.0f, 1e-4f);
    // The label does not count as hit even at its own centre.
    EXPECT_FALSE(this->label->Inside(this->label->GetScreenCenter()));

    struct Case
    {
        const char* what;
        vector3 position;
    };
    const Case parked[] = { { "behind the camera", vector3(0.0f, 0.0f, 10.0f) },
                            { "beyond 100", vector3(0.0f, 0.0f, -150.0f) } };
    for (const Case& c : parked)
    {
        this->MoveEntity(c.position);
        this->Frame(0.1);
        // The bottom of the screen is y 1, so a centre at y 2 is out of sight. A distance of -1
        // goes with this parked state.
        this->ExpectAt(vector2(0.0f, 2.0f));
        EXPECT_EQ(this->label->GetDistance(), -1.0f) << c.what;
    }
}

// The label starts a quarter unit below the entity and climbs one unit a second: -0.25, 0.75,
// 1.75. The text stays opaque for the first half of the two seconds, then loses 0.25 every half
// second, down to 0.5 at the end.
TEST_F(OverHeadTextLabelTest, AMovingLabelRisesFadesAndGoes)
{
    this->label->SetVelocity(vector3(0.0f, 1.0f, 0.0f));
    this->label->SetDuration(2.0);
    this->label->Show(true);
    this->ExpectAt(this->Expected(vector3(0.0f, -0.25f, -10.0f)));
    this->Frame(1.0);
    this->ExpectAt(this->Expected(vector3(0.0f, 0.75f, -10.0f)));
    EXPECT_NEAR(this->TextAlpha(), 1.0f, 1e-5f);
    this->Frame(0.5);
    EXPECT_NEAR(this->TextAlpha(), 0.75f, 1e-5f);
    this->Frame(0.5);
    this->ExpectAt(this->Expected(vector3(0.0f, 1.75f, -10.0f)));
    EXPECT_NEAR(this->TextAlpha(), 0.5f, 1e-5f);
    // Exactly at the duration the label is still shown; it goes only once the time is beyond it,
    // here at 2.1.
    EXPECT_TRUE(this->label->IsVisible());
    this->Frame(0.1);
    EXPECT_FALSE(this->label->IsVisible());
    EXPECT_FALSE(this->label->IsActive());
}

TEST_F(OverHeadTextLabelTest, ScreenOffsetLastsOnePlacementAndFrozenPositionsStay)
{
    this->label->SetDuration(5.0);
    this->label->SetFreezePosition(true);
    this->label->Show(true);
    const vector2 home = this->Expected(vector3(0.0f, 0.0f, -10.0f));
    this->label->SetScreenOffset(vector2(0.1f, 0.0f));
    this->Frame(0.1);
    this->ExpectAt(vector2(home.x + 0.1f, home.y));
    // The entity moves 3 units aside, yet the label returns to its first place. That shows both
    // rules in one frame: the offset is used up, and the frozen label ignores the entity's move.
    this->MoveEntity(vector3(3.0f, 0.0f, -10.0f));
    this->Frame(0.1);
    this->ExpectAt(home);
}

TEST_F(OverHeadTextLabelTest, ASecondDelayedShowAppearsAgain)
{
    // With a delay of 0.5 and a duration of 1.0 the label is up from 0.5 to 1.5 after Show. The
    // frames look at 0.6 and 1.6, and the second round proves that Show starts the delay anew
    // after the label has run out.
    this->label->SetDelay(0.5);
    this->label->SetDuration(1.0);
    for (int round = 0; round < 2; round++)
    {
        this->label->Show(true);
        this->Frame(0.6);
        EXPECT_TRUE(this->label->IsVisible()) << round;
        this->Frame(1.0);
        EXPECT_FALSE(this->label->IsVisible()) << round;
    }
}

TEST_F(OverHeadTextLabelTest, RenderPrioritiesDrawTheTextOverItsBackground)
{
    this->label->SetRenderPriority(-100);
    UI::Element* text = this->label->FindChildElement("text");
    auto* background = static_cast<UI::TiledLabel*>(this->label->FindChildElement("background"));
    // The given priority goes to the text, one less to the edge tile and two less to the corner
    // tile, so the background is drawn before the text.
    EXPECT_EQ(static_cast<nSceneNode*>(text->GetGfxNode()->Find("quad"))->GetRenderPri(), -100);
    EXPECT_EQ(Shape(background->GetEdgeTile(4))->GetRenderPri(), -101);
    EXPECT_EQ(Shape(background->GetCornerTile(0))->GetRenderPri(), -102);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both ends of the range are allowed; -99 and -126 are the first values outside it.
    EXPECT_DEATH(this->label->SetRenderPriority(-99), "prio <= -100 && prio >= -125");
    EXPECT_DEATH(this->label->SetRenderPriority(-126), "prio <= -100 && prio >= -125");
}
