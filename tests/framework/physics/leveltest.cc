//------------------------------------------------------------------------------
//  tests/framework/physics/leveltest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/odecompat.h"
#include "physics/server.h"
#include "physics/sphereshape.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using PhysicsTest::PhysicsFixture;

// One row of the frame test: `time` is what a fresh level is told, `steps` and `stamp` are what
// one Trigger must leave behind. The rows follow from a step of 0.02. For 0.05, two steps reach
// 0.04, which is still short, so a third runs and the stamp ends at 0.06, past the time asked for.
struct FrameCase
{
    const char* name;
    double time;
    int steps;
    double stamp;
};

class LevelFrameTest : public testing::TestWithParam<FrameCase>
{
};

TEST_P(LevelFrameTest, RunsWholeStepsUpToTheTime)
{
    // The level is made and activated by hand, with no server or fixture around it, so every row
    // starts from a stamp of 0 and a step count of 0.
    Ptr<Physics::Level> level = Physics::Level::Create();
    level->OnActivate();
    EXPECT_EQ(level->GetNumStepsThisFrame(), 0);
    level->SetTime(GetParam().time);
    level->Trigger();
    EXPECT_EQ(level->GetNumStepsThisFrame(), GetParam().steps);
    // The stamp is a double built up from steps of 0.02, which has no exact binary form, hence a
    // tolerance instead of equality.
    EXPECT_NEAR(level->GetSimTimeStamp(), GetParam().stamp, 1e-9);
    level->OnDeactivate();
}

// "Equal" pins the comparison as strict: time 0 against stamp 0 runs nothing. In "Backlog" the
// stamp still jumps to 0.51 with no step run, so the dropped time is not caught up later.
INSTANTIATE_TEST_SUITE_P(Cases, LevelFrameTest,
                         testing::Values(FrameCase{ "JustPast", 0.001, 1, 0.02 }, FrameCase{ "Equal", 0.0, 0, 0.0 },
                                         FrameCase{ "ThreeSteps", 0.05, 3, 0.06 },
                                         // a backlog over half a second is dropped
                                         FrameCase{ "Backlog", 0.51, 0, 0.51 }),
                         [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

using LevelTest = PhysicsFixture;

TEST_F(LevelTest, ASphereFallsOntoAStaticBoxAndSleepsThere)
{
    Ptr<Physics::Shape> ground = MakeStaticBox(vector3(0.0f, -0.5f, 0.0f), vector3(10.0f, 1.0f, 10.0f));
    this->level->AttachShape(ground);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. The ball starts with its
    // lowest point at 0.5 and must come to rest with its centre near 0.5.
    Ptr<Physics::RigidBody> ball = MakeSphereBody(vector3(0.0f, 1.0f, 0.0f), 0.5f);
    PhysicsTest::CollideRecorder* recorder = this->AttachOwner(this->AttachBodyEntity({ ball }));
    Physics::Shape* ballShape = ball->GetShapeAt(0);

    // awake and touching: one message a step, naming no entity (the ground has none)
    size_t messagesWhileAwake = 0;
    // Ends when the body falls asleep, or after 500 frames (10 simulated seconds); the assertion
    // after the loop tells the two apart.
    for (int frame = 0; (frame < 500) && ball->IsEnabled(); frame++)
    {
        const size_t before = recorder->collided.size();
        this->Advance(0.02);
        // With exactly one step per Advance, the bound on new messages per frame is also a bound
        // per step.
        ASSERT_EQ(this->level->GetNumStepsThisFrame(), 1);
        EXPECT_LE(recorder->collided.size() - before, 1u);
        messagesWhileAwake = recorder->collided.size();
    }
    ASSERT_FALSE(ball->IsEnabled());
    // Without at least one message the loop below would pass without checking anything.
    ASSERT_GT(messagesWhileAwake, 0u);
    for (Game::Entity* other : recorder->collided)
    {
        EXPECT_EQ(other, nullptr);
    }
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.02f);

    // asleep: its geometry moves to the static space and the messages stop
    this->Advance(0.02);
    EXPECT_EQ(ballShape->GetSpaceId(), this->level->GetOdeStaticSpaceId());
    // Counted after the extra step above, so a message from that step would not be taken for one
    // sent during sleep.
    const size_t asleep = recorder->collided.size();
    for (int frame = 0; frame < 25; frame++)
    {
        this->Advance(0.02);
    }
    EXPECT_EQ(recorder->collided.size(), asleep);

    // The ground was attached by hand, outside any entity, so the test also removes it by hand.
    this->level->RemoveShape(ground);
}

TEST_F(LevelTest, TouchingBodiesEachHearOfTheOthersEntity)
{
    // With radius 0.5, two spheres overlap when their centres are less than 1.0 apart. The first,
    // at x = 0, overlaps both neighbours at 0.9 and -0.9; those two are 1.8 apart and do not touch
    // each other.
    Ptr<Physics::Entity> first = this->AttachBodyEntity({ MakeSphereBody(vector3(0.0f, 5.0f, 0.0f), 0.5f) });
    Ptr<Physics::Entity> second = this->AttachBodyEntity({ MakeSphereBody(vector3(0.9f, 5.0f, 0.0f), 0.5f) });
    // a physics entity whose user data names no live game entity is not told, nor named
    Ptr<Physics::Entity> stray = this->AttachBodyEntity({ MakeSphereBody(vector3(-0.9f, 5.0f, 0.0f), 0.5f) });
    stray->SetUserData(99999);
    PhysicsTest::CollideRecorder* firstRecorder = this->AttachOwner(first);
    PhysicsTest::CollideRecorder* secondRecorder = this->AttachOwner(second);
    // The physics entity's user data is the unique id of its game entity, so the lookup comes
    // after AttachOwner.
    Game::Entity* firstOwner = this->entityManager->GetEntityByUniqueId((uint32_t)first->GetUserData());
    Game::Entity* secondOwner = this->entityManager->GetEntityByUniqueId((uint32_t)second->GetUserData());

    this->Advance(0.02);
    EXPECT_EQ(secondRecorder->collided, std::vector<Game::Entity*>{ firstOwner });
    std::vector<Game::Entity*> heardByFirst = firstRecorder->collided;
    // Which neighbour is reported first is not part of the contract, so both lists are sorted
    // before they are compared. The nullptr entry stands for the stray.
    std::sort(heardByFirst.begin(), heardByFirst.end());
    std::vector<Game::Entity*> expected = { nullptr, secondOwner };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heardByFirst, expected);
}

TEST_F(LevelTest, AHandlerMayReBitItsShapeAndTheBitsApplyFromTheNextStep)
{
    Ptr<Physics::Shape> ground = MakeStaticBox(vector3(0.0f, -0.5f, 0.0f), vector3(10.0f, 1.0f, 10.0f));
    this->level->AttachShape(ground);
    // The ball's lowest point is at -0.05, already inside the ground, so the very first step
    // reports a contact.
    Ptr<Physics::RigidBody> ball = MakeSphereBody(vector3(0.0f, 0.45f, 0.0f), 0.5f);
    PhysicsTest::CollideRecorder* recorder = this->AttachOwner(this->AttachBodyEntity({ ball }));
    Physics::Shape* ballShape = ball->GetShapeAt(0);
    // Runs inside Advance, while the contact is being reported. ODE tests a pair if either
    // geometry's category bits meet the other's collide bits, so clearing one of the two masks
    // would not be enough to end the contact.
    recorder->onCollide = [ballShape]() {
        ballShape->SetCategoryBits(0);
        ballShape->SetCollideBits(0);
    };

    this->Advance(0.02);
    ASSERT_EQ(recorder->collided.size(), 1u);
    // Read from the ODE geometry itself, which shows that the change made in the handler has
    // reached the simulation.
    EXPECT_EQ(dGeomGetCategoryBits(ballShape->GetGeomId()), 0ul);
    EXPECT_EQ(dGeomGetCollideBits(ballShape->GetGeomId()), 0ul);
    // no longer colliding, the ball falls through the ground
    for (int frame = 0; frame < 50; frame++)
    {
        this->Advance(0.02);
    }
    EXPECT_EQ(recorder->collided.size(), 1u);
    // The ground reaches from 0 down to -1, so a centre below -1 has passed right through it. The
    // 50 steps give the ball one second to get there.
    EXPECT_LT(ball->GetTransform().GetPosition().y, -1.0f);
    this->level->RemoveShape(ground);
}

TEST_F(LevelTest, BodiesCannotMoveDuringTheCollisionPass)
{
    Ptr<Physics::Shape> ground = MakeStaticBox(vector3(0.0f, -0.5f, 0.0f), vector3(10.0f, 1.0f, 10.0f));
    this->level->AttachShape(ground);
    Ptr<Physics::RigidBody> ball = MakeSphereBody(vector3(0.0f, 0.45f, 0.0f), 0.5f);
    PhysicsTest::CollideRecorder* recorder = this->AttachOwner(this->AttachBodyEntity({ ball }));
    recorder->onCollide = [ball]() { ball->SetTransform(matrix44::identity); };
    // EXPECT_DEATH runs the statement in a child process. The abort leaves this process's level
    // untouched, so the ground can still be removed below.
    EXPECT_DEATH(this->Advance(0.02), "bodies cannot move during the collision pass");
    this->level->RemoveShape(ground);
}

TEST_F(LevelTest, DeactivationLetsGoOfEntitiesAndShapes)
{
    Ptr<Physics::Shape> ground = MakeStaticBox(vector3(0.0f, -0.5f, 0.0f), vector3(10.0f, 1.0f, 10.0f));
    this->level->AttachShape(ground);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ MakeSphereBody(vector3(0.0f, 0.5f, 0.0f), 0.5f) });
    // Taking the level from the server deactivates it. The fixture's and the test's own references
    // keep level, entity and ground alive, so their state can be read afterwards.
    this->physicsServer->SetLevel(nullptr);
    EXPECT_EQ(this->level->GetNumEntities(), 0);
    EXPECT_EQ(this->level->GetNumShapes(), 0);
    EXPECT_EQ(entity->GetLevel(), nullptr);
    EXPECT_FALSE(entity->IsActive());
    EXPECT_FALSE(entity->GetComposite()->GetBodyAt(0)->IsAttached());
    EXPECT_FALSE(ground->IsValid());
    // The level is handed back so that the server has one again when the fixture is torn down. The
    // ground needs no RemoveShape here, because the level has already let go of it.
    this->physicsServer->SetLevel(this->level);
}

TEST_F(LevelTest, LevelsSwitchAndTheServerReopensCleanly)
{
    // Read while the server is open with the fixture's level set, so it includes the three
    // references that Close must give up.
    const int initsBefore = Physics::OdeCompat::GetInitCount();
    this->level = Physics::Level::Create();
    this->physicsServer->SetLevel(this->level);
    this->AttachBodyEntity({ MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f) });
    this->AttachBodyEntity({ MakeSphereBody(vector3(0.5f, 0.0f, 0.0f), 0.5f) });
    this->Advance(0.02);
    this->physicsServer->Close();
    // the server's, its query ray's and the level's references are gone
    EXPECT_EQ(Physics::OdeCompat::GetInitCount(), initsBefore - 3);
    this->physicsServer->Open();

    // the library still collides after the switch
    this->physicsServer->SetLevel(this->level);
    // These spheres stand where the earlier pair stood. A single message to the first therefore
    // also speaks for the earlier pair having left the level.
    Ptr<Physics::Entity> first = this->AttachBodyEntity({ MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f) });
    this->AttachBodyEntity({ MakeSphereBody(vector3(0.5f, 0.0f, 0.0f), 0.5f) });
    PhysicsTest::CollideRecorder* recorder = this->AttachOwner(first);
    this->Advance(0.02);
    EXPECT_EQ(recorder->collided.size(), 1u);
    // Back to the starting count: closing and reopening neither leaked a reference nor gave up one
    // too many.
    EXPECT_EQ(Physics::OdeCompat::GetInitCount(), initsBefore);
}
} // namespace
