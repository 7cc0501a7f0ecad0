//------------------------------------------------------------------------------
//  tests/framework/properties/actorphysicspropertytest.cc
//
//  Actors on a floor box in the stock properties' world with an open
//  navigation server: walking by direction, turning, jumping, the smoothed
//  transform, goals along grid-map paths, following, evading each other and
//  getting stuck against a wall.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "navigation/navigationserver.h"
#include "physics/charentity.h"
#include "physics/collidecategory.h"
#include "physics/server.h"
#include "properties/actorphysicsproperty.h"
#include "support/navgridmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PropsTest
{
/// records the movement messages its entity gets
class MoveLog : public Game::Property
{
    FrameworkDeclareClass(MoveLog);

public:
    int stops = 0;
    int updates = 0;
    // Starts as true, so a false can only come from a received UpdateTransform.
    bool lastUpdateFlag = true;
    // The messages themselves are kept, because the answer is written into them and read at the
    // end of the test.
    Util::Array<Ptr<Message::AutoEvadeHandShake>> handShakes;

    void SetupAcceptedMessages() override
    {
        // These three ids match the three branches of HandleMessage. Its last branch casts
        // whatever is left to a handshake, so a fourth id needs a branch of its own.
        this->AcceptMessage(Message::MoveStop::Id);
        this->AcceptMessage(Message::UpdateTransform::Id);
        this->AcceptMessage(Message::AutoEvadeHandShake::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::MoveStop::Id))
        {
            this->stops++;
        }
        else if (msg->CheckId(Message::UpdateTransform::Id))
        {
            this->updates++;
            this->lastUpdateFlag = static_cast<Message::UpdateTransform*>(msg)->GetFlag();
        }
        else
        {
            this->handShakes.Append(static_cast<Message::AutoEvadeHandShake*>(msg));
        }
    }
};
FrameworkImplementClass(PropsTest::MoveLog, Game::Property);
} // namespace PropsTest

namespace
{
using Properties::ActorPhysicsProperty;
using PropsTest::MoveLog;

/// an actor's property, its log and its entity
struct Actor
{
    Ptr<Game::Entity> entity;
    Ptr<ActorPhysicsProperty> physics;
    Ptr<MoveLog> log;

    Physics::CharEntity* Body() const
    {
        // Valid only while the property is enabled: without a body GetPhysicsEntity returns null.
        return static_cast<Physics::CharEntity*>(this->physics->GetPhysicsEntity());
    }
    vector3 Position() const
    {
        // The entity's transform is the smoothed one. It lags behind the body while the actor
        // walks, so tests about exact arrival read Body() instead.
        return this->entity->GetTransform().GetPosition();
    }
    bool Moving() const
    {
        return this->entity->GetBool(Attr::BoolAttrId(nString("Moving")));
    }
    bool Following() const
    {
        return this->entity->GetBool(Attr::BoolAttrId(nString("Following")));
    }
    void Send(Message::Msg* msg) const
    {
        // Holds a reference for the whole dispatch, so a message is not freed when a handler takes
        // and releases one of its own.
        Ptr<Message::Msg> hold = msg;
        this->entity->GetDispatcher()->HandleMessage(msg);
    }
};

// Tests send messages to actors and then let time pass through Frame or RunUntil. What a message
// does during the send is checked without any frame, which is how several tests tell immediate
// effects from later ones.
class ActorPhysicsPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->SetTime(0.0);
        // Open before any actor is made, since gotos ask it for paths.
        this->navServer = Navigation::NavigationServer::Create();
        this->navServer->Open();
        // A box one unit high with its centre at -0.5 has its top at y = 0, the height at which
        // the actors are placed. It reaches from -25 to 35 in x and z, which covers the goals the
        // tests walk to.
        this->floor = MakeStaticBox(vector3(5, -0.5f, 5), vector3(60, 1, 60));
        this->floor->SetCategoryBits(Physics::Static);
        this->level->AttachShape(this->floor);
    }
    void TearDown() override
    {
        // Actors go while the floor, the level and the navigation server still exist; the server
        // is closed once nobody can ask it for a path.
        this->entityManager->RemoveAllEntities();
        this->level->RemoveShape(this->floor);
        this->floor = nullptr;
        this->navServer->Close();
        this->navServer = nullptr;
        PropsFixture::TearDown();
    }
    /// an actor standing at a position, facing +z
    Actor MakeActor(const vector3& position)
    {
        Actor a;
        a.physics = ActorPhysicsProperty::Create();
        a.log = MoveLog::Create();
        // Velocity is MaxVelocity times RelVelocity: 2.5 units per second at the start, 1.25 once
        // RelVelocity is 0.5. Moving, Following, TargetEntityId and VelocityVector are written by
        // the property and read back by the tests.
        a.entity = this->MakeEntity({ a.physics, a.log },
                                    { Attr::Attribute(Attr::AttrId(nString("Moving")), false),
                                      Attr::Attribute(Attr::AttrId(nString("Following")), false),
                                      Attr::Attribute(Attr::AttrId(nString("TargetEntityId")), 0),
                                      Attr::Attribute(Attr::AttrId(nString("MaxVelocity")), 2.5f),
                                      Attr::Attribute(Attr::AttrId(nString("RelVelocity")), 1.0f),
                                      Attr::Attribute(Attr::AttrId(nString("VelocityVector")), vector3()) },
                                    At(position));
        return a;
    }
    /// one frame of a length: game time, physics time, the entity manager's frame
    void Frame(double seconds = 0.02)
    {
        // The game clock takes a step, the physics server an absolute time. Both are set, and the
        // navigation server has worked on its requests, before the entities run their frame, so
        // actors see the current time and fresh paths.
        this->timeSource->UpdateTime(seconds);
        this->now += seconds;
        this->physicsServer->SetTime(this->now);
        this->navServer->Trigger();
        this->entityManager->OnFrame();
    }
    /// frames until a condition holds or the seconds have passed; true when it held
    template<class COND> bool RunUntil(COND cond, double seconds)
    {
        // The condition is tested before each frame and once more after the last. One that already
        // holds costs no frame, and one reached by the final frame still counts. A limit of 1.0
        // second is about 50 frames.
        for (double t = 0.0; t < seconds; t += 0.02)
        {
            if (cond())
            {
                return true;
            }
            this->Frame();
        }
        return cond();
    }
    /// a MoveDirection message
    static Ptr<Message::MoveDirection> Direction(const vector3& d, bool cameraRelative = false)
    {
        Ptr<Message::MoveDirection> msg = Message::MoveDirection::Create();
        msg->SetDirection(d);
        msg->SetCameraRelative(cameraRelative);
        return msg;
    }
    /// a MoveGoto message
    static Ptr<Message::MoveGoto> Goto(const vector3& goal, float distance = 0.5f, bool direct = false)
    {
        // Not direct means that the path is searched by the navigation server on its map; direct
        // means a straight line to the goal.
        Ptr<Message::MoveGoto> msg = Message::MoveGoto::Create();
        msg->SetPosition(goal);
        msg->SetDistance(distance);
        msg->SetDirect(direct);
        return msg;
    }
    /// horizontal distance
    static float Flat(const vector3& a, const vector3& b)
    {
        // Height is left out, as a body on the floor need not have the y of its goal.
        return vector3(a.x - b.x, 0.0f, a.z - b.z).Length();
    }

    Ptr<Navigation::NavigationServer> navServer;
    Ptr<Physics::Shape> floor;
};

TEST_F(ActorPhysicsPropertyTest, MoveDirectionSetsVelocityAndLookAt)
{
    struct Case
    {
        const char* name;
        vector3 direction;
        bool cameraRelative;
        vector3 velocity;
        vector3 lookAt;
    };
    // the camera turned a quarter about y maps +x to -z
    matrix44 cameraTurn;
    cameraTurn.RotateY(std::numbers::pi_v<float> / 2.0f);
    // The camera's place must not enter into a direction, so it is moved away from the origin as
    // well.
    cameraTurn.Translate(vector3(3, 4, 5));
    this->camera->SetTransform(cameraTurn);
    // The order matters: the second case expects the look-at left by the first. In the slanted
    // case (0, 3, -4) loses its y, is brought to length one as (0, 0, -1) and multiplied by 2.5.
    // The length 2 of the first direction has no effect either.
    const Case cases[] = {
        { "along x", vector3(2, 0, 0), false, vector3(2.5f, 0, 0), vector3(1, 0, 0) },
        { "up only: no velocity, look-at kept", vector3(0, 1, 0), false, vector3(), vector3(1, 0, 0) },
        { "slanted: vertical part dropped", vector3(0, 3, -4), false, vector3(0, 0, -2.5f), vector3(0, 0, -1) },
        { "camera relative", vector3(1, 0, 0), true, vector3(0, 0, -2.5f), vector3(0, 0, -1) },
    };
    Actor a = this->MakeActor(vector3(0, 0, 0));
    a.physics->SetAutoEvadeEnabled(false);
    a.Body()->SetLookAtDirection(vector3(1, 0, 0));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Reset in each round, so the flag must be set by the message, even for the upward
        // direction that gives no velocity.
        a.entity->SetBool(Attr::BoolAttrId(nString("Moving")), false);
        a.Send(Direction(c.direction, c.cameraRelative));
        EXPECT_TRUE(a.Body()->GetDesiredVelocity().IsEqual(c.velocity, 1e-5f));
        EXPECT_TRUE(a.Body()->GetLookAtDirection().IsEqual(c.lookAt, 1e-5f));
        EXPECT_TRUE(a.Moving());
    }
    Ptr<Message::MoveSetVelocity> slow = Message::MoveSetVelocity::Create();
    // Half of 2.5 gives the 1.25 expected below, once the next direction has been sent.
    slow->SetRelVelocity(0.5f);
    a.Send(slow);
    a.Send(Direction(vector3(1, 0, 0)));
    EXPECT_TRUE(a.Body()->GetDesiredVelocity().IsEqual(vector3(1.25f, 0, 0), 1e-5f));
}

TEST_F(ActorPhysicsPropertyTest, TurnRotateAndHandShakeSetOrReportTheLookAt)
{
    Actor a = this->MakeActor(vector3(0, 0, 0));
    // At distance 5 from the first actor, so the direction to it is (3/5, 0, 4/5).
    Actor b = this->MakeActor(vector3(3, 0, 4));
    Ptr<Message::MoveTurn> turn = Message::MoveTurn::Create();
    // Direction and camera flag are set to disagree with the target, which must win over both.
    turn->SetDirection(vector3(0, 0, 1));
    turn->SetCameraRelative(true);
    turn->SetTargetEntity(b.entity);
    turn->SetSourceEntity(a.entity);
    a.Send(turn);
    EXPECT_TRUE(a.Body()->GetLookAtDirection().IsEqual(vector3(0.6f, 0, 0.8f), 1e-5f)) << "own direction and camera flag ignored";
    EXPECT_FALSE(a.Moving());

    Ptr<Message::MoveRotate> rotate = Message::MoveRotate::Create();
    // A quarter turn about y takes (x, 0, z) to (z, 0, -x), thus (0.6, 0, 0.8) to (0.8, 0, -0.6).
    rotate->SetAngle(std::numbers::pi_v<float> / 2.0f);
    a.Send(rotate);
    EXPECT_TRUE(a.Body()->GetLookAtDirection().IsEqual(vector3(0.8f, 0, -0.6f), 1e-5f));

    Ptr<Message::AutoEvadeHandShake> handShake = Message::AutoEvadeHandShake::Create();
    a.Send(handShake);
    // The answer travels back in the message that asked: the answered flag and the look-at left by
    // the rotation above.
    EXPECT_TRUE(handShake->GetAnswered());
    EXPECT_TRUE(handShake->GetLookDirection().IsEqual(vector3(0.8f, 0, -0.6f), 1e-5f));
}

TEST_F(ActorPhysicsPropertyTest, WalkingIsSmoothedAndASettledActorSendsNothing)
{
    Actor a = this->MakeActor(vector3(0, 0, 0));
    this->Frame();
    a.Send(Direction(vector3(1, 0, 0)));
    // 25 frames of 0.02 are half a second, in which 2.5 units per second cover 1.25. The tolerance
    // leaves room for the start.
    for (int i = 0; i < 25; i++)
    {
        this->Frame();
    }
    const vector3 body = a.Body()->GetTransform().GetPosition();
    const vector3 shown = a.Position();
    EXPECT_NEAR(body.x, 1.25f, 0.15f);
    EXPECT_LT(shown.x, body.x) << "the shown position lags behind the body";
    EXPECT_GT(shown.x, body.x - 0.2f);
    EXPECT_NEAR(a.entity->GetVector3(Attr::Vector3AttrId(nString("VelocityVector"))).x, 2.5f, 1e-5f);
    EXPECT_LT(a.entity->GetTransform().GetZAxis().x, -0.99f) << "turned to face +x (entities face -z)";

    a.Send(Message::MoveStop::Create());
    EXPECT_FALSE(a.Moving());
    EXPECT_TRUE(a.entity->GetVector3(Attr::Vector3AttrId(nString("VelocityVector"))).IsEqual(vector3(), 0.0f));
    // once settled, frames pass without any UpdateTransform
    int quietFrames = 0;
    // Waits for five frames in a row without an update; a single update sets the count back to
    // zero. 250 frames, or five seconds, bound the wait.
    for (int i = 0; (i < 250) && (quietFrames < 5); i++)
    {
        const int before = a.log->updates;
        this->Frame();
        quietFrames = (a.log->updates == before) ? quietFrames + 1 : 0;
    }
    EXPECT_EQ(quietFrames, 5);
    // Sending may end a little short of the body, so a small remainder is allowed.
    EXPECT_TRUE(a.Position().IsEqual(a.Body()->GetTransform().GetPosition(), 0.002f));
}

TEST_F(ActorPhysicsPropertyTest, AnActorToldToWalkBeforeItsFirstFrameWalks)
{
    // the body is placed on the floor in its first frame and starts moving from there
    Actor a = this->MakeActor(vector3(0, 0.5f, 0));
    a.Send(Direction(vector3(0, 0, 1)));
    // 0.4 seconds of walking cover at most 1.0, so the 0.5 asked for below leaves time for landing
    // and starting.
    for (int i = 0; i < 20; i++)
    {
        this->Frame();
    }
    EXPECT_GT(a.Body()->GetTransform().GetPosition().z, 0.5f);
}

TEST_F(ActorPhysicsPropertyTest, SetTransformJumpsWithoutSmoothing)
{
    Actor a = this->MakeActor(vector3(0, 0, 0));
    this->Frame();
    matrix44 m;
    // A quarter turn takes the z axis (0, 0, 1) to (1, 0, 0), the value expected from the entity.
    m.RotateY(std::numbers::pi_v<float> / 2.0f);
    m.Translate(vector3(4, 0, 2));
    Ptr<Message::SetTransform> jump = Message::SetTransform::Create();
    jump->transform = m;
    a.Send(jump);
    // Already there without a frame, unlike walking.
    EXPECT_TRUE(a.Position().IsEqual(vector3(4, 0, 2), 1e-5f));
    EXPECT_TRUE(a.entity->GetTransform().GetZAxis().IsEqual(vector3(1, 0, 0), 1e-5f));
    EXPECT_FALSE(a.log->lastUpdateFlag);
    // Had the smoothing kept its old start, this frame would pull the shown position back towards
    // the origin.
    this->Frame();
    EXPECT_TRUE(a.Position().IsEqual(vector3(4, 0, 2), 0.01f)) << "the smoothing starts at the new place";
}

TEST_F(ActorPhysicsPropertyTest, WhileDisabledMessagesGoToTheTransformableHandling)
{
    Ptr<ActorPhysicsProperty> physics = ActorPhysicsProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity({ physics }, { Attr::Attribute(Attr::AttrId(nString("Moving")), false) },
                                                At(vector3(1, 0, 1)), false);
    // The pool is chosen before the entity is attached, so the property comes up disabled and
    // never has a body.
    entity->SetEntityPool(Game::Entity::SleepingPool);
    this->entityManager->AttachEntity(entity);
    ASSERT_FALSE(physics->IsEnabled());

    Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
    // Handed straight to the property, not to the entity's dispatcher.
    physics->HandleMessage(ask);
    EXPECT_FALSE(ask->GetEntity().isvalid());
    EXPECT_EQ(physics->GetPhysicsEntity(), nullptr);
    Ptr<Message::UpdateTransform> move = Message::UpdateTransform::Create();
    move->SetTransform(At(vector3(7, 0, 7)));
    physics->HandleMessage(move);
    // Compared exactly: the transform is taken over as it is, with no body and no smoothing in
    // between.
    EXPECT_TRUE(entity->GetTransform().GetPosition().IsEqual(vector3(7, 0, 7), 0.0f));
    Ptr<Message::MoveDirection> walk = Message::MoveDirection::Create();
    physics->HandleMessage(walk);
    EXPECT_FALSE(entity->GetBool(Attr::BoolAttrId(nString("Moving"))));
}

TEST_F(ActorPhysicsPropertyTest, AutoEvasionNeedsTheBodyAndCanBeSwitched)
{
    Actor a = this->MakeActor(vector3(0, 0, 0));
    ASSERT_TRUE(a.physics->IsAutoEvadeEnabled());
    a.physics->SetProbeRadius(0.8f);
    EXPECT_FLOAT_EQ(a.physics->GetProbeRadius(), 0.8f);
    a.physics->SetAutoEvadeEnabled(false);
    EXPECT_FALSE(a.physics->IsAutoEvadeEnabled());
    a.physics->SetAutoEvadeEnabled(true);
    EXPECT_TRUE(a.physics->IsAutoEvadeEnabled());

    this->Remove(a.entity);
    ASSERT_FALSE(a.physics->IsEnabled());
    // Switched off first, so the false expected at the end shows that the request to switch on was
    // ignored.
    a.physics->SetAutoEvadeEnabled(false);
    a.physics->SetAutoEvadeEnabled(true);
    EXPECT_FALSE(a.physics->IsAutoEvadeEnabled()) << "without a body the request is ignored";
}
TEST_F(ActorPhysicsPropertyTest, AGotoAlongAGridPathEndsWithOneStopAtTheGoal)
{
    this->navServer->SetMap(NavGridMap::Make(10, 10));
    Actor a = this->MakeActor(vector3(1, 0, 1));
    this->Frame();
    // About 6.7 units away, under three seconds of walking, so the limit of ten below is generous.
    a.Send(Goto(vector3(7, 0, 4)));
    ASSERT_TRUE(a.physics->HasGotoPath());
    EXPECT_TRUE(a.Moving());
    ASSERT_TRUE(this->RunUntil([&] { return !a.Moving(); }, 10.0));
    // The arriving actor sends MoveStop to its own entity, where the log counts it; a second one
    // would mean that the arrival was handled twice.
    EXPECT_EQ(a.log->stops, 1);
    EXPECT_FALSE(a.physics->HasGotoPath());
    EXPECT_LT(Flat(a.Body()->GetTransform().GetPosition(), vector3(7, 0, 4)), 0.5f);
    EXPECT_TRUE(a.Body()->GetDesiredVelocity().IsEqual(vector3(), 0.0f));
}

TEST_F(ActorPhysicsPropertyTest, AGoalWithinTheArrivalDistanceStopsAtOnce)
{
    struct Case
    {
        const char* name;
        float offset;
        float distance;
        int stops;
    };
    // 0.08 lies beyond the 0.05 asked for but within the raised 0.1, so it stops. 0.4 lies beyond
    // both and starts a walk.
    const Case cases[] = {
        { "within the message's distance", 0.4f, 0.5f, 1 },
        { "0.05 is raised to 0.1", 0.08f, 0.05f, 1 },
        { "beyond the distance", 0.4f, 0.05f, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Actor a = this->MakeActor(vector3(2, 0, 2));
        // No frame follows, so the stop has to come during the send itself.
        a.Send(Goto(vector3(2 + c.offset, 0, 2), c.distance, true));
        EXPECT_EQ(a.log->stops, c.stops);
        EXPECT_EQ(a.Moving(), 0 == c.stops);
        this->Remove(a.entity);
    }
}

TEST_F(ActorPhysicsPropertyTest, AnObstacleOnTheGoalVetoesTheWalkWithAStop)
{
    // The box hangs above the goal, between y = 1.4 and 1.8, and does not touch the floor.
    Ptr<Physics::Shape> box = MakeStaticBox(vector3(0, 1.6f, -1.0f), vector3(0.4f, 0.4f, 0.4f));
    box->SetCategoryBits(Physics::Static);
    this->level->AttachShape(box);
    Actor a = this->MakeActor(vector3(0, 0, 0));
    this->Frame();
    // The goal is 1.0 away and the arrival distance 0.1, so the stop cannot come from having
    // arrived already.
    a.Send(Goto(vector3(0, 0, -1.0f), 0.1f, true));
    EXPECT_EQ(a.log->stops, 1);
    EXPECT_FALSE(a.Moving());
    EXPECT_FALSE(a.physics->HasGotoPath());
    EXPECT_TRUE(a.Body()->GetDesiredVelocity().IsEqual(vector3(), 0.0f));
    this->level->RemoveShape(box);
}

TEST_F(ActorPhysicsPropertyTest, ADirectGotoHasTwoPointsAtOnce)
{
    this->navServer->SetMap(NavGridMap::Make(10, 10));
    Actor a = this->MakeActor(vector3(1, 0, 1));
    a.Send(Goto(vector3(6, 0, 6), 0.5f, true));
    ASSERT_TRUE(a.physics->HasGotoPath());
    Navigation::Path3D* path = a.physics->GetGotoPath();
    // Complete without a frame: the two points are the actor's place and the goal, and no request
    // was queued although a map is set.
    EXPECT_TRUE(path->IsCompleted());
    ASSERT_EQ(path->points.Size(), 2);
    EXPECT_TRUE(path->points[1].IsEqual(vector3(6, 0, 6), 0.0f));
    EXPECT_TRUE(this->navServer->GetRequestQueue().IsEmpty());
}

TEST_F(ActorPhysicsPropertyTest, AnUnfoundPathStopsAndHoldsNoPath)
{
    this->navServer->SetMap(NavGridMap::Make(10, 10));
    Actor a = this->MakeActor(vector3(1, 0, 1));
    a.Send(Goto(vector3(40, 0, 40)));
    // The failure is known within the send: one stop, and nothing left waiting in the queue.
    EXPECT_EQ(a.log->stops, 1);
    EXPECT_FALSE(a.physics->HasGotoPath());
    EXPECT_FALSE(a.Moving());
    EXPECT_TRUE(this->navServer->GetRequestQueue().IsEmpty());
}

TEST_F(ActorPhysicsPropertyTest, AnAlmostEqualGoalKeepsThePathUntilTheMapChanges)
{
    this->navServer->SetMap(NavGridMap::Make(10, 10));
    Actor a = this->MakeActor(vector3(1, 0, 1));
    this->Frame();
    a.Send(Goto(vector3(8, 0, 8)));
    // Holding the path keeps its memory in use, so a newly planned path cannot get the same
    // address and pass for the old one.
    Ptr<Navigation::Path3D> first = a.physics->GetGotoPath();
    ASSERT_TRUE(first.isvalid());
    this->Frame();
    // A shift of 0.05 still counts as the same goal.
    a.Send(Goto(vector3(8.05f, 0, 8)));
    EXPECT_EQ(a.physics->GetGotoPath(), first.GetRaw()) << "unchanged map, same goal";

    a.Send(Goto(vector3(8, 0, 3)));
    EXPECT_NE(a.physics->GetGotoPath(), first.GetRaw()) << "another goal plans anew";
    Ptr<Navigation::Path3D> second = a.physics->GetGotoPath();
    this->Frame();
    // The goal sent next is the same as before, so the map change alone has to cause the new plan.
    this->navServer->OnMapChanged();
    a.Send(Goto(vector3(8, 0, 3)));
    EXPECT_NE(a.physics->GetGotoPath(), second.GetRaw()) << "the map changed since the last goto";
    // Replacing one path by another does not pass through a stop.
    EXPECT_EQ(a.log->stops, 0);
}

TEST_F(ActorPhysicsPropertyTest, AWalkerSearchesAgainWhenTheMapChangesUnderItsFinishedPath)
{
    this->navServer->SetMap(NavGridMap::Make(10, 10));
    Actor walker = this->MakeActor(vector3(1, 0, 1));
    Actor direct = this->MakeActor(vector3(-5, 0, -5));
    this->Frame();
    walker.Send(Goto(vector3(8, 0, 8)));
    direct.Send(Goto(vector3(-5, 0, 5), 0.5f, true));
    Ptr<Navigation::Path3D> first = walker.physics->GetGotoPath();
    Ptr<Navigation::Path3D> straight = direct.physics->GetGotoPath();
    // The map may change only after the search has finished; the test is about a finished path,
    // not a running search.
    ASSERT_TRUE(this->RunUntil([&] { return first->IsCompleted(); }, 1.0));
    this->Frame();
    this->navServer->OnMapChanged();
    // In this frame the walker notices the change; no new message is sent to it.
    this->Frame();
    EXPECT_NE(walker.physics->GetGotoPath(), first.GetRaw());
    EXPECT_EQ(direct.physics->GetGotoPath(), straight.GetRaw()) << "a direct path ignores the map";
    EXPECT_TRUE(walker.Moving());
    ASSERT_TRUE(this->RunUntil([&] { return !walker.Moving(); }, 10.0));
    EXPECT_EQ(walker.log->stops, 1);
    EXPECT_LT(Flat(walker.Body()->GetTransform().GetPosition(), vector3(8, 0, 8)), 0.5f);
}

TEST_F(ActorPhysicsPropertyTest, AnActorPressedAgainstAWallIsStuckForHalfASecond)
{
    // The wall stands across the way at x = 1.9 to 2.1, with the goal behind it. A direct goto
    // plans no way around, and with evasion off the actor does not leave the line.
    Ptr<Physics::Shape> wall = MakeStaticBox(vector3(2, 1, 0), vector3(0.2f, 2, 4));
    wall->SetCategoryBits(Physics::Static);
    this->level->AttachShape(wall);
    Actor a = this->MakeActor(vector3(0, 0, 0));
    a.physics->SetAutoEvadeEnabled(false);
    this->Frame();
    a.Send(Goto(vector3(5, 0, 0), 0.5f, true));
    ASSERT_TRUE(this->RunUntil([&] { return a.physics->IsStuck(); }, 3.0));
    EXPECT_LT(a.Position().x, 2.0f);
    // Being stuck is only reported; the goto goes on.
    EXPECT_TRUE(a.Moving());
    double stuckFor = 0.0;
    // The time is counted in whole frames, so half a second shows up as 0.52, give or take a
    // frame. The limit of 2.0 ends the loop should the state never clear.
    while (a.physics->IsStuck() && (stuckFor < 2.0))
    {
        this->Frame();
        stuckFor += 0.02;
    }
    EXPECT_NEAR(stuckFor, 0.52, 0.03);
    a.Send(Message::MoveStop::Create());
    this->level->RemoveShape(wall);
}

TEST_F(ActorPhysicsPropertyTest, FollowingRetargetsOncePerSecondAndStopsFacingTheTarget)
{
    this->navServer->SetMap(NavGridMap::Make(30, 30));
    Actor a = this->MakeActor(vector3(1, 0, 1));
    Actor target = this->MakeActor(vector3(9, 0, 1));
    target.physics->SetAutoEvadeEnabled(false);
    a.physics->SetAutoEvadeEnabled(false);
    this->Frame();
    Ptr<Message::MoveFollow> follow = Message::MoveFollow::Create();
    // The entity's id is narrowed to int, because both the message and the TargetEntityId
    // attribute hold an int.
    follow->SetTargetEntityId((int)target.entity->GetUniqueId());
    follow->SetDistance(2.0f);
    a.Send(follow);
    ASSERT_TRUE(a.Following());
    // The path need not be there when the message returns, so up to 1.5 seconds are allowed for
    // it.
    ASSERT_TRUE(this->RunUntil([&] { return a.physics->HasGotoPath(); }, 1.5));
    Ptr<Navigation::Path3D> first = a.physics->GetGotoPath();

    // the target walks off along z; the follower re-targets, at most once a second, and keeps following
    target.Send(Direction(vector3(0, 0, 1)));
    int retargets = 0;
    Navigation::Path3D* last = first;
    // 100 frames are two seconds, hence at most two new targets at one per second.
    for (int i = 0; i < 100; i++)
    {
        this->Frame();
        // Frames without a path are passed over, so a gap between two paths is not counted as a
        // target of its own.
        if (a.physics->GetGotoPath() && (a.physics->GetGotoPath() != last))
        {
            retargets++;
            last = a.physics->GetGotoPath();
        }
    }
    EXPECT_GE(retargets, 1);
    EXPECT_LE(retargets, 2);
    EXPECT_TRUE(a.Following()) << "a goto of the follow logic keeps the follow";
    EXPECT_EQ(a.entity->GetInt(Attr::IntAttrId(nString("TargetEntityId"))), (int)target.entity->GetUniqueId());

    target.Send(Message::MoveStop::Create());
    // The follow ends by itself once the standing target is within the 2.0 given in the message.
    ASSERT_TRUE(this->RunUntil([&] { return !a.Following(); }, 15.0));
    const vector3 toTarget = target.Position() - a.Position();
    EXPECT_LT(Flat(a.Position(), target.Position()), 2.0f);
    // Only the horizontal part counts, as the look-at has no vertical one.
    vector3 facing(toTarget.x, 0, toTarget.z);
    facing.Normalize();
    EXPECT_TRUE(a.Body()->GetLookAtDirection().IsEqual(facing, 0.05f));
}

TEST_F(ActorPhysicsPropertyTest, AGotoFromOutsideEndsTheFollowAndAnUnknownIdNeverStartsOne)
{
    Actor a = this->MakeActor(vector3(1, 0, 1));
    Actor target = this->MakeActor(vector3(9, 0, 1));
    Ptr<Message::MoveFollow> follow = Message::MoveFollow::Create();
    // No entity has this id. It is still written to TargetEntityId, but Following stays false, so
    // the attribute alone does not mean that a follow is running.
    follow->SetTargetEntityId(987654);
    a.Send(follow);
    EXPECT_FALSE(a.Following());
    EXPECT_EQ(a.entity->GetInt(Attr::IntAttrId(nString("TargetEntityId"))), 987654);

    follow->SetTargetEntityId((int)target.entity->GetUniqueId());
    a.Send(follow);
    ASSERT_TRUE(a.Following());
    // A goto sent from outside replaces the follow, whereas the follow's own gotos keep it.
    a.Send(Goto(vector3(1, 0, 5), 0.5f, true));
    EXPECT_FALSE(a.Following());
}

TEST_F(ActorPhysicsPropertyTest, TwoActorsWalkingHeadOnPassEachOther)
{
    Actor a = this->MakeActor(vector3(0, 0, 0));
    // The two lines are only 0.1 apart, so the actors would run into each other if neither gave
    // way; evasion stays on for both.
    Actor b = this->MakeActor(vector3(6, 0, 0.1f));
    this->Frame();
    a.Send(Goto(vector3(6, 0, 0), 0.3f, true));
    b.Send(Goto(vector3(0, 0, 0.1f), 0.3f, true));
    // Walking six units takes 2.4 seconds; the rest of the twelve is for evading.
    ASSERT_TRUE(this->RunUntil([&] { return !a.Moving() && !b.Moving(); }, 12.0));
    EXPECT_LT(Flat(a.Position(), vector3(6, 0, 0)), 0.5f);
    EXPECT_LT(Flat(b.Position(), vector3(0, 0, 0.1f)), 0.5f);
    bool answered = false;
    // The log of the first actor holds the handshakes sent to it. They are read only now, when its
    // property has had the chance to answer.
    for (const Ptr<Message::AutoEvadeHandShake>& handShake : a.log->handShakes)
    {
        answered = answered || handShake->GetAnswered();
    }
    EXPECT_TRUE(answered) << "the other actor asked for the direction and was answered";
}
} // namespace
