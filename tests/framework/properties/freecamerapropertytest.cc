//------------------------------------------------------------------------------
//  tests/framework/properties/freecamerapropertytest.cc
//
//  The simple and spectate cameras on orbit and move messages, the spectate
//  camera's box found in the physics level, and the camera collision
//  routine they share with the game.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "properties/simplecameraproperty.h"
#include "properties/spectatecameraproperty.h"
#include "support/printcapture.h"
#include "util/cameracollision.h"
#include "attrids/frameworkattrids.h"

#include <cmath>

namespace
{
// The tests send messages to an entity with the focus, call OnRender and read the camera. The
// walls are tracked here because they go into the physics level by hand.
class FreeCameraTest : public PropsTest::PropsFixture
{
protected:
    void TearDown() override
    {
        // Runs before the base class's TearDown, while the level is still there to take the walls
        // out of.
        for (Physics::Shape* wall : this->walls)
        {
            this->level->RemoveShape(wall);
        }
        this->walls.Clear();
        PropsFixture::TearDown();
    }

    /// an entity with a camera property that holds the camera focus
    Ptr<Game::Entity> FocusedCamera(Game::Property* camera)
    {
        Ptr<Game::Entity> entity = this->MakeEntity({ camera }, { Attr::Attribute(Attr::CameraFocus, false) });
        // The tests go straight on to messages and OnRender, without a focus manager frame in
        // between.
        this->focusManager->SetCameraFocusEntity(entity);
        return entity;
    }
    /// a static box wall of a category in the physics level
    void Wall(const vector3& pos, const vector3& size, uint32_t category)
    {
        Ptr<Physics::Shape> wall = this->MakeStaticBox(pos, size);
        // Set before the wall goes into the level, so it is there under the right category from
        // the start.
        wall->SetCategoryBits(category);
        this->level->AttachShape(wall);
        this->walls.Append(wall);
    }
    /// send a move message
    static void Move(Game::Entity* entity, const vector3& direction, float speed = 1.0f)
    {
        Ptr<Message::MoveDirection> move = Message::MoveDirection::Create();
        move->SetDirection(direction);
        move->SetMaxMovement(speed);
        entity->GetDispatcher()->HandleMessage(move);
    }
    /// send an orbit message
    static void Orbit(Game::Entity* entity, float h, float v)
    {
        Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
        orbit->SetHorizontal(h);
        orbit->SetVertical(v);
        entity->GetDispatcher()->HandleMessage(orbit);
    }

    Util::Array<Ptr<Physics::Shape>> walls;
};

//------------------------------------------------------------------------------
//  Simple camera
//------------------------------------------------------------------------------
struct MoveCase
{
    // The direction as sent in the message, not normalised.
    vector3 direction;
    // The expected offset from the camera's starting position.
    vector3 moved;
};

class SimpleCameraMoveTest : public FreeCameraTest, public testing::WithParamInterface<MoveCase>
{
};

TEST_P(SimpleCameraMoveTest, MovesAlongItsOwnAxesByTheNormalisedDirectionWithoutY)
{
    const MoveCase& c = GetParam();
    Ptr<Game::Entity> entity = this->FocusedCamera(Properties::SimpleCameraProperty::Create());
    // The camera is not rotated, so its own axes are the world axes and the expected offsets can
    // be given in world space.
    this->camera->SetTransform(At(vector3(1, 1, 1)));
    Move(entity, c.direction);
    entity->OnRender();
    const vector3 moved = this->camera->GetTransform().GetPosition() - vector3(1, 1, 1);
    EXPECT_TRUE(moved.IsEqual(c.moved, 1e-6f)) << moved.x << " " << moved.y << " " << moved.z;
    // the listener takes the final camera transform, position included
    EXPECT_EQ(this->audioServer->GetListener()->GetTransform(), this->camera->GetTransform());
}

// (3, 0, 4) has the length 5 and becomes (0.6, 0, 0.8). (0, 5, 0) has nothing left once y is
// dropped, so like the zero direction it must give no movement rather than a division by zero.
INSTANTIATE_TEST_SUITE_P(Directions, SimpleCameraMoveTest,
    testing::Values(MoveCase{ vector3(0, 0, 1), vector3(0, 0, 1) }, MoveCase{ vector3(3, 0, 4), vector3(0.6f, 0, 0.8f) },
        MoveCase{ vector3(0, 5, 0), vector3(0, 0, 0) }, MoveCase{ vector3(0, 0, 0), vector3(0, 0, 0) }));

TEST_F(FreeCameraTest, OrbitsAndMovesOfAFrameAddUpAndAreConsumedByTheRender)
{
    Ptr<Properties::SimpleCameraProperty> simple = Properties::SimpleCameraProperty::Create();
    Ptr<Game::Entity> entity = this->FocusedCamera(simple);
    Orbit(entity, 0.5f, 0.0f);
    Orbit(entity, 1.5f, 0.0f);
    Move(entity, vector3(1, 0, 0));
    Move(entity, vector3(1, 0, 0));
    // The controls hold the plain sums, 0.5 + 1.5 and 1 + 1. Normalising is left to the render, so
    // two move messages in a frame still give one unit and not two.
    EXPECT_EQ(simple->GetControls().GetOrbitHorizontal(), 2.0f);
    EXPECT_EQ(simple->GetControls().GetMoveDirection().x, 2.0f);
    entity->OnRender();
    // turned by -0.3 rad about the world up axis, then one unit along the turned x axis
    matrix44 expected;
    // The summed orbit of 2 gives -0.3 rad, which is -0.15 rad per unit.
    expected.RotateAxis(vector3(0, 1, 0), -0.3f);
    // sin(0.3) is about 0.2955. This makes sure that the expected axis is really turned, so the
    // comparisons below can tell a turned camera from one left as it was.
    EXPECT_GT(std::fabs(expected.GetXAxis().z), 0.29f);
    const matrix44& m = this->camera->GetTransform();
    EXPECT_TRUE(m.GetXAxis().IsEqual(expected.GetXAxis(), 1e-5f));
    // The camera starts at the origin, so its position equals the turned x axis. Moving before
    // turning would end at (1, 0, 0) instead.
    EXPECT_TRUE(m.GetPosition().IsEqual(expected.GetXAxis(), 1e-5f));
    // The render has to reset the controls, or the same turn and move would be applied again each
    // frame.
    EXPECT_EQ(simple->GetControls().GetOrbitHorizontal(), 0.0f);
    EXPECT_EQ(simple->GetControls().GetMoveDirection().x, 0.0f);

    // the next frame without messages keeps the camera
    const matrix44 kept = m;
    entity->OnRender();
    EXPECT_EQ(this->camera->GetTransform(), kept);
}

TEST_F(FreeCameraTest, MessagesToACameraWithoutFocusAreLost)
{
    Ptr<Properties::SimpleCameraProperty> simple = Properties::SimpleCameraProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity({ simple }, { Attr::Attribute(Attr::CameraFocus, false) });
    Move(entity, vector3(0, 0, 1));
    Orbit(entity, 1.0f, 1.0f);
    // A render without focus, followed by one with it: the earlier messages must show in neither,
    // so they may not be saved up until the focus comes.
    entity->OnRender();
    this->focusManager->SetCameraFocusEntity(entity);
    entity->OnRender();
    EXPECT_EQ(this->camera->GetTransform(), matrix44());
}

//------------------------------------------------------------------------------
//  Spectate camera
//------------------------------------------------------------------------------
class SpectateCameraTest : public FreeCameraTest
{
protected:
    /// the six walls of a box from -10 to 10 around (0, 20, 0), all but the ones left out
    void BuildBox(bool withPlusX = true)
    {
        // Each wall is 1 thick with its centre 10.5 from the middle of the box, so the inner faces
        // lie at a distance of 10: x and z from -10 to 10, y from 10 to 30. The walls are 40 long
        // and overlap at the edges, which leaves no gaps.
        const uint32_t cat = Physics::SpectateCamBox;
        if (withPlusX)
        {
            this->Wall(vector3(10.5f, 20, 0), vector3(1, 40, 40), cat);
        }
        this->Wall(vector3(-10.5f, 20, 0), vector3(1, 40, 40), cat);
        this->Wall(vector3(0, 30.5f, 0), vector3(40, 1, 40), cat);
        this->Wall(vector3(0, 9.5f, 0), vector3(40, 1, 40), cat);
        this->Wall(vector3(0, 20, 10.5f), vector3(40, 40, 1), cat);
        this->Wall(vector3(0, 20, -10.5f), vector3(40, 40, 1), cat);
    }
};

TEST_F(SpectateCameraTest, FindsTheBoxAndPullsOutsideGoalsOntoItsPlanes)
{
    this->BuildBox();
    // The planes are found and read without a camera object, so they do not belong to one camera.
    // The walls have to be in the level before this call.
    Properties::SpectateCameraProperty::FindCameraBox();
    // Side 0 is the wall at +x, side 4 the floor and side 5 the wall at -z. The normals point into
    // the box, and the points lie on the axes through its middle, (0, 20, 0).
    EXPECT_TRUE(Properties::SpectateCameraProperty::GetBoxPoint(0).IsEqual(vector3(10, 20, 0), 1e-4f));
    EXPECT_TRUE(Properties::SpectateCameraProperty::GetBoxNormal(0).IsEqual(vector3(-1, 0, 0), 0.0f));
    EXPECT_TRUE(Properties::SpectateCameraProperty::GetBoxPoint(4).IsEqual(vector3(0, 10, 0), 1e-4f));
    EXPECT_TRUE(Properties::SpectateCameraProperty::GetBoxNormal(5).IsEqual(vector3(0, 0, 1), 0.0f));

    const vector3 outside = Properties::SpectateCameraProperty::ClampToCameraBox(vector3(15, 20, 3));
    EXPECT_TRUE(outside.IsEqual(vector3(10, 20, 3), 1e-4f));
    // Outside three planes at once, so each has to correct its own axis: x from -30 to -10, y from
    // 40 to 30 and z from -12 to -10.
    const vector3 corner = Properties::SpectateCameraProperty::ClampToCameraBox(vector3(-30, 40, -12));
    EXPECT_TRUE(corner.IsEqual(vector3(-10, 30, -10), 1e-4f));
    // A goal inside must come back exactly as it was, hence the tolerance of zero.
    const vector3 inside = Properties::SpectateCameraProperty::ClampToCameraBox(vector3(2, 25, -3));
    EXPECT_TRUE(inside.IsEqual(vector3(2, 25, -3), 0.0f));
}

TEST_F(SpectateCameraTest, AMissingWallIsReportedAndLeavesThatSideOpen)
{
    this->BuildBox(false);
    // Has to exist before the search, which prints the message.
    PrintCapture printed;
    Properties::SpectateCameraProperty::FindCameraBox();
    EXPECT_TRUE(printed.Contains("Couldn't find the Cambox! Are you sure the camera starts within it?"));
    // Nothing holds the goal back on the side without a wall, however far out it is; the check
    // after it shows that the opposite side still works.
    const vector3 open = Properties::SpectateCameraProperty::ClampToCameraBox(vector3(100, 20, 0));
    EXPECT_TRUE(open.IsEqual(vector3(100, 20, 0), 0.0f));
    EXPECT_TRUE(Properties::SpectateCameraProperty::ClampToCameraBox(vector3(-15, 20, 0)).IsEqual(
        vector3(-10, 20, 0), 1e-4f));
}

TEST_F(SpectateCameraTest, MovesOppositeToTheSimpleCameraAndSmoothsTheMove)
{
    // an empty level: no box planes, no collision
    {
        // Catches the report of the missing walls, and the block ends the capture right after the
        // search. The search itself is needed because planes found by an earlier test could
        // otherwise still be set.
        PrintCapture quiet;
        Properties::SpectateCameraProperty::FindCameraBox();
    }
    Ptr<Properties::SpectateCameraProperty> spectate = Properties::SpectateCameraProperty::Create();
    // Placed before the entity gets the focus, because the position filter takes its starting
    // state from the camera.
    this->camera->SetTransform(At(vector3(0, 20, 0)));
    Ptr<Game::Entity> entity = this->FocusedCamera(spectate);
    EXPECT_TRUE(spectate->GetPositionFilter().GetState().IsEqual(vector3(0, 20, 0), 0.0f));

    Move(entity, vector3(0, 0, 1), 2.0f);
    this->AdvanceInputTime(1.0 / 60.0);
    entity->OnRender();
    // the goal is two units along -z; the filter covers part of the way in one frame
    EXPECT_TRUE(spectate->GetPositionFilter().GetGoal().IsEqual(vector3(0, 20, -2), 1e-5f));
    const float z = this->camera->GetTransform().GetPosition().z;
    // Between 20 and 35 percent of the way to the goal after a sixtieth of a second: the camera
    // neither stands still nor jumps.
    EXPECT_LT(z, -0.4f);
    EXPECT_GT(z, -0.7f);
    EXPECT_EQ(this->audioServer->GetListener()->GetTransform(), this->camera->GetTransform());
}

//------------------------------------------------------------------------------
//  Camera collision
//------------------------------------------------------------------------------
TEST_F(FreeCameraTest, ACollisionPullsTheGoalInFrontOfTheSurfaceButCameraBoxesDoNotCount)
{
    this->Wall(vector3(0, 0, 5), vector3(10, 10, 1), Physics::Environment);
    // the wall's near face is at z = 4.5: the goal ends 0.6 in front of it
    EXPECT_TRUE(ResolveCameraCollision(vector3(0, 0, 0), vector3(0, 0, 10)).IsEqual(vector3(0, 0, 3.9f), 1e-4f));
    // a goal beyond the reach of the ray is not pulled back
    EXPECT_TRUE(ResolveCameraCollision(vector3(0, 0, 0), vector3(0, 0, 2)).IsEqual(vector3(0, 0, 2), 0.0f));
    // Start and goal are the same, so there is no direction to send a ray along; the goal has to
    // come back unchanged.
    EXPECT_TRUE(ResolveCameraCollision(vector3(1, 1, 1), vector3(1, 1, 1)).IsEqual(vector3(1, 1, 1), 0.0f));

    // The same wall mirrored to the other side. If its category counted, the goal would be pulled
    // in to z = -3.9.
    this->Wall(vector3(0, 0, -5), vector3(10, 10, 1), Physics::SpectateCamBox);
    EXPECT_TRUE(ResolveCameraCollision(vector3(0, 0, 0), vector3(0, 0, -10)).IsEqual(vector3(0, 0, -10), 0.0f));
}
} // namespace
