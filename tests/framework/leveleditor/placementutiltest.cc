//------------------------------------------------------------------------------
//  tests/framework/leveleditor/placementutiltest.cc
//------------------------------------------------------------------------------
#include "placementfixture.h"
#include "gfx2/ngfxserver2.h"
#include "leveleditor/placement/placementutil.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "physics/sphereshape.h"

#include <gtest/gtest.h>

using namespace LevelEditor;
using Input2::InputEvent;
using Input2::Key;
using Input2::MouseButton;

namespace LevelEditorTest
{
// Drives a PlacementUtil through whole input frames and checks its mode, its drag event and the
// transforms it holds. Step feeds the events and calls HandleInput once inside the frame; PressKey
// and DragButton are built on it and spread press and release over separate frames. The changed
// flag and the drag event describe the latest frame, so a test that needs the press frame calls
// Step itself and checks before the next one. A selection has to be set before a mode key has an
// effect.
class PlacementUtilTest : public PlacementFixture
{
protected:
    void SetUp() override
    {
        PlacementFixture::SetUp();
        this->tool = PlacementUtil::Create();
        this->tool->SetKeyboard(this->inputServer->GetDefaultKeyboard());
        this->tool->SetMouse(this->inputServer->GetDefaultMouse());
    }
    void TearDown() override
    {
        // The tool goes before the base fixture is torn down, as it was given that fixture's
        // keyboard and mouse.
        this->tool = nullptr;
        PlacementFixture::TearDown();
    }
    /// one frame of the tool on some events
    void Step(std::initializer_list<InputEvent> events)
    {
        this->InputFrame(events, [this] { this->tool->HandleInput(); });
    }
    void PressKey(Key::Code key)
    {
        // Two frames, so the next PressKey of the same key is a new press. Afterwards the tool's
        // per-frame state is that of the release frame.
        this->Step({ Event(InputEvent::KeyDown, key) });
        this->Step({ Event(InputEvent::KeyUp, key) });
    }
    /// a drag of a button from one world point to another, released there
    void DragButton(MouseButton::Code button, const vector3& from, const vector3& to)
    {
        // The move has a frame of its own, so the drag reaches the target before the button goes
        // up.
        this->Step({ Button(InputEvent::ButtonDown, button, this->ScreenOf(from)) });
        this->Step({ MoveTo(this->ScreenOf(to)) });
        this->Step({ Button(InputEvent::ButtonUp, button, this->ScreenOf(to)) });
    }
    void Select(std::initializer_list<vector3> positions)
    {
        Util::Array<matrix44> t;
        for (const vector3& p : positions)
        {
            t.Append(Translation(p));
        }
        // Replaces the whole selection; GetTransforms later returns the objects in the same order.
        this->tool->SetTransforms(t);
    }

    Ptr<PlacementUtil> tool;
};

TEST_F(PlacementUtilTest, ModeKeysToggleTheirFeatureOnlyWithASelection)
{
    // With nothing selected the key is ignored and the mode stays None.
    this->PressKey(Key::W_Key);
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::None);

    this->Select({ vector3(0, 0, 0) });
    // Press and release are stepped apart here because changed is true only in the frame that
    // switches the mode; after PressKey it would already be false.
    this->Step({ Event(InputEvent::KeyDown, Key::W_Key) });
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::Translate);
    EXPECT_TRUE(this->tool->changed);
    this->Step({ Event(InputEvent::KeyUp, Key::W_Key) });
    EXPECT_FALSE(this->tool->changed);
    // The key of the active mode switches it off again.
    this->PressKey(Key::W_Key);
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::None);
    this->PressKey(Key::R_Key);
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::Scale);

    // several mode keys in one frame: the first in the order translate, rotation, scale wins
    this->Step({ Event(InputEvent::KeyDown, Key::R_Key), Event(InputEvent::KeyDown, Key::E_Key),
                 Event(InputEvent::KeyDown, Key::W_Key) });
    // The events were queued as R, E, W while Scale was active, so neither arrival order nor the
    // previous mode decides.
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::Translate);
}

TEST_F(PlacementUtilTest, AHandleDragMovesTheSelectionAndNoModeSwitchesDuringIt)
{
    this->Select({ vector3(0, 0, 0), vector3(3, 1, -2) });
    this->PressKey(Key::W_Key);
    // With the camera 10 away the handle scale is 0.3, so 5.5 * 0.3 = 1.65 lies on the X
    // arrowhead, between the end of the line at 1.5 and the tip at 1.8.
    const vector3 arrow(5.5f * 0.3f, 0, 0);
    this->Step({ Button(InputEvent::ButtonDown, MouseButton::LeftButton, this->ScreenOf(arrow)) });
    // The press alone already counts as a drag and a change, before the mouse has moved.
    EXPECT_TRUE(this->tool->changed);
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::Dragged);
    // The mode key comes in the same frame as a move: the move is applied and the key is ignored.
    this->Step({ MoveTo(this->ScreenOf(arrow + vector3(1, 0, 0))), Event(InputEvent::KeyDown, Key::E_Key) });
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::Dragged);
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::Translate);
    EXPECT_TRUE(this->tool->GetTransforms()[0].GetPosition().IsEqual(vector3(1, 0, 0), 1e-3f));
    // Every object gets the same offset: (3, 1, -2) + (1, 0, 0) = (4, 1, -2).
    EXPECT_TRUE(this->tool->GetTransforms()[1].GetPosition().IsEqual(vector3(4, 1, -2), 1e-3f));
    this->Step({ Button(InputEvent::ButtonUp, MouseButton::LeftButton, this->ScreenOf(arrow)),
                 Event(InputEvent::KeyUp, Key::E_Key) });
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::DragEnded);
    // E was released together with the button, so this is a fresh press, and with the drag over it
    // switches straight from Translate to Rotation.
    this->PressKey(Key::E_Key);
    EXPECT_EQ(this->tool->GetTransformMode(), PlacementUtil::Rotation);
}

TEST_F(PlacementUtilTest, ADragOnNoHandleChangesNothingButItsReleaseIsReported)
{
    this->Select({ vector3(0, 0, 0) });
    this->PressKey(Key::W_Key);
    // (1, 1, 0) is away from the axes and the centre, so the press grabs no handle.
    this->Step({ Button(InputEvent::ButtonDown, MouseButton::LeftButton, this->ScreenOf(vector3(1, 1, 0))) });
    EXPECT_FALSE(this->tool->changed);
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::NoDrag);
    this->Step({ MoveTo(this->ScreenOf(vector3(2, 1, 0))) });
    EXPECT_FALSE(this->tool->changed);
    this->Step({ Button(InputEvent::ButtonUp, MouseButton::LeftButton, this->ScreenOf(vector3(2, 1, 0))) });
    // The release is reported even though no drag began, so DragEnded alone does not mean that the
    // transforms changed.
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::DragEnded);
    EXPECT_TRUE(this->tool->GetTransforms()[0].GetPosition().IsEqual(vector3(0, 0, 0), 0.0f));
}

TEST_F(PlacementUtilTest, ControlAtTheDragStartMovesInThePlaneAcrossTheAxis)
{
    this->Select({ vector3(0, 0, 0) });
    this->PressKey(Key::W_Key);
    const vector3 arrow(5.5f * 0.3f, 0, 0);
    // Control is down in the same frame as the button, which is enough to choose the plane mode
    // for this drag.
    this->Step({ Event(InputEvent::KeyDown, Key::Control),
                 Button(InputEvent::ButtonDown, MouseButton::LeftButton, this->ScreenOf(arrow)) });
    this->Step({ MoveTo(this->ScreenOf(arrow + vector3(0, 0.5f, 0))) });
    // The X arrow was grabbed, so the object moves in the plane across X: the pointer's 0.5 in y
    // is followed.
    EXPECT_TRUE(this->tool->GetTransforms()[0].GetPosition().IsEqual(vector3(0, 0.5f, 0), 1e-3f));
    this->Step({ Button(InputEvent::ButtonUp, MouseButton::LeftButton), Event(InputEvent::KeyUp, Key::Control) });

    // Control pressed only during the drag: the drag stays on the axis
    this->Select({ vector3(0, 0, 0) });
    // Control was released above and the selection put back at the origin, so this drag starts in
    // axis mode.
    this->Step({ Button(InputEvent::ButtonDown, MouseButton::LeftButton, this->ScreenOf(arrow)) });
    this->Step({ Event(InputEvent::KeyDown, Key::Control), MoveTo(this->ScreenOf(arrow + vector3(1, 0.5f, 0))) });
    EXPECT_NEAR(this->tool->GetTransforms()[0].GetPosition().y, 0.0f, 1e-5f);
    // The pointer also leaves the axis by 0.5, so x is only bounded from below instead of being
    // compared with 1.
    EXPECT_GT(this->tool->GetTransforms()[0].GetPosition().x, 0.5f);
}

TEST_F(PlacementUtilTest, TheMiddleButtonDragsAlongTheGroundOnlyWithShift)
{
    // a piece of environment, a ball of radius 1, on the mouse ray through (2, 3, 0), behind it
    const vector3 ball(3.0f, 4.5f, -5.0f);
    Ptr<Physics::Shape> sphere(Physics::Server::Instance()->CreateSphereShape(
        Translation(ball), Physics::MaterialTable::StringToMaterialType("Wood"), 1.0f, 0));
    // The category marks the ball as environment, which the ground drag is meant to land on.
    sphere->SetCategoryBits(Physics::Environment);
    sphere->Attach();
    this->level->AttachShape(sphere);
    this->statics.Append(sphere);
    this->Select({ vector3(1, 1, 0) });
    this->PressKey(Key::W_Key);
    // Without Shift the middle button neither moves the object nor registers the query filter
    // checked below.
    this->DragButton(MouseButton::MiddleButton, vector3(3, 3, 0), vector3(2, 3, 0));
    EXPECT_TRUE(this->tool->GetTransforms()[0].GetPosition().IsEqual(vector3(1, 1, 0), 0.0f));
    EXPECT_FALSE(this->envQuery->HasFilter(0x10000));

    this->Step({ Event(InputEvent::KeyDown, Key::Shift),
                 Button(InputEvent::ButtonDown, MouseButton::MiddleButton, this->ScreenOf(vector3(3, 3, 0))) });
    // the drag starts and moves in the same frame
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::Dragged);
    EXPECT_TRUE(this->tool->changed);
    EXPECT_TRUE(this->envQuery->HasFilter(0x10000));
    // The ray now runs from (0, 0, 10) along (2, 3, -10); after 1.5 of that it is at (3, 4.5, -5),
    // the ball's centre.
    this->Step({ MoveTo(this->ScreenOf(vector3(2, 3, 0))) });
    EXPECT_EQ(this->tool->GetDragEvent(), PlacementUtil::Dragged);
    vector3 towards(2.0f, 3.0f, -10.0f);
    towards.Normalize();
    const vector3 moved = this->tool->GetTransforms()[0].GetPosition();
    // The ray meets the ball one radius before its centre, at about (2.81, 4.22, -4.06). The
    // object is put on that point itself; its old offset from the pointer is not kept.
    const vector3 hit = ball - towards;
    EXPECT_NEAR(moved.x, hit.x, 0.02f);
    EXPECT_NEAR(moved.y, hit.y, 0.02f);
    EXPECT_NEAR(moved.z, hit.z, 0.02f);
}

TEST_F(PlacementUtilTest, RotatingTurnsEveryObjectAboutItsOwnPosition)
{
    const vector3 positions[3] = { vector3(0, 0, 0), vector3(4, 0, -1), vector3(-2, 3, 1) };
    this->Select({ positions[0], positions[1], positions[2] });
    this->PressKey(Key::E_Key);
    // UpdateFeature runs once inside an open frame and shape batch before the drag; the list of
    // draws is not used.
    this->DrawnBy([this] { this->tool->UpdateFeature(); });
    // 1.8 is 6 handle scales, the radius of the outer ring around the first object at the origin.
    // Going from +x to +y is a quarter turn.
    this->DragButton(MouseButton::LeftButton, vector3(1.8f, 0, 0), vector3(0, 1.8f, 0));
    for (int i = 0; i < 3; i++)
    {
        const matrix44& m = this->tool->GetTransforms()[i];
        EXPECT_TRUE(m.GetPosition().IsEqual(positions[i], 1e-4f)) << i;
        // All objects turn by the same angle, but none orbits the handle: only the axes change.
        EXPECT_TRUE(m.GetXAxis().IsEqual(vector3(0, 1, 0), 1e-3f)) << i;
    }
}
} // namespace LevelEditorTest
