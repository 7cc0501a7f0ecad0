//------------------------------------------------------------------------------
//  tornloberpropertytest.cc
//
//  Tornlobers walking on a small physics level with a settable input frame
//  time: straight over flat ground, up over a box, standing still while the
//  input time is paused, arriving at the tower they stand on, answering the
//  question for their target and orbiting the camera with the mouse.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "foundation/factory.h"
#include "framework/properties/propsfixture.h"
#include "gametables.h"
#include "input2/inputevent.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "properties/tornlobermoveto.h"
#include "properties/tornloberproperty.h"
#include "properties/towerproperty.h"
#include "properties/transformableproperty.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
/// records the camera orbits its entity gets
class OrbitRecorder : public Game::Property
{
    FrameworkDeclareClass(OrbitRecorder);

public:
    // Orbits in order of arrival, horizontal in x and vertical in y. Nothing clears the list, so a
    // test compares its size after each step to see whether a new orbit came.
    std::vector<vector2> orbits;

    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::CameraOrbit::Id);
        Game::Property::SetupAcceptedMessages();
    }

    void HandleMessage(Message::Msg* msg) override
    {
        // The cast below is only valid for this message id, so the id is checked first.
        if (msg->CheckId(Message::CameraOrbit::Id))
        {
            Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
            this->orbits.push_back(vector2(orbit->GetHorizontal(), orbit->GetVertical()));
        }
        // Every message goes on to the base class, the recorded orbits included.
        Game::Property::HandleMessage(msg);
    }
};
FrameworkImplementClass(OrbitRecorder, Game::Property);
FrameworkRegisterClass(OrbitRecorder);

// The tests drive a walker through messages and whole frames and read the result from its
// attributes, its transform and the tower's property. At speed 10 and 0.1 s a frame the walker
// covers 1 unit per frame, which is where most expected positions and frame counts come from.
class TornloberTest : public PropsTest::PropsFixture
{
protected:
    // The ground box is 1 high with its center at -0.5, so it spans y -1 to 0. A walker at y 13 is
    // then as high above the ground as the Tornlober point of a tower standing at y 0.
    void SetUp() override
    {
        PropsFixture::SetUp();
        // the ground: its top face at y = 0
        this->AddBox(vector3(0, -0.5f, 0), vector3(200, 1, 200));
    }

    /// a static box of the level
    void AddBox(const vector3& center, const vector3& size)
    {
        // The shape is kept as well as attached, because TearDown needs the same pointers to take
        // the boxes out of the level again.
        this->shapes.push_back(MakeStaticBox(center, size));
        this->level->AttachShape(this->shapes.back());
    }

    void TearDown() override
    {
        // The boxes leave the level before the base fixture is torn down, since the level belongs
        // to that fixture.
        for (const Ptr<Physics::Shape>& shape : this->shapes)
        {
            this->level->RemoveShape(shape);
        }
        this->shapes.clear();
        PropsFixture::TearDown();
    }

    /// a tower at a position whose Tornlober point is 13 above it
    Ptr<Game::Entity> Tower(const vector3& at)
    {
        // The walking goal is the tower's position plus this offset: a tower at (20, 0, 0) is
        // reached at (20, 13, 0).
        return this->MakeEntity({ Properties::TowerProperty::Create() },
                                { Attr::Attribute(Attr::TornloberOffset, vector3(0, 13, 0)),
                                  Attr::Attribute(Attr::Name, nString("0:0")) },
                                At(at));
    }

    /// a Tornlober at a position walking 10 units a second
    Ptr<Game::Entity> Tornlober(const vector3& at)
    {
        // Both properties are kept in members so that tests can reach them without a search. A
        // second call would replace them with those of the newer walker.
        this->tornlober = Properties::TornloberProperty::Create();
        this->recorder = OrbitRecorder::Create();
        // HasArrived starts true, so Walk does nothing until an order has cleared it. The camera
        // values start at 0, so that a value other than 0 seen later must have been set by a
        // property.
        return this->MakeEntity(
            { Properties::TransformableProperty::Create(), this->tornlober, Properties::CameraProperty::Create(),
              this->recorder },
            { Attr::Attribute(Attr::HasArrived, true), Attr::Attribute(Attr::OccupyingTower, false),
              Attr::Attribute(Attr::MaxVelocity, 10.0f), Attr::Attribute(Attr::CameraFocus, false),
              Attr::Attribute(Attr::CameraDefaultTheta, 0.0f), Attr::Attribute(Attr::CameraLowStop, 0.0f),
              Attr::Attribute(Attr::CameraHighStop, 0.0f), Attr::Attribute(Attr::CameraDistance, 0.0f),
              Attr::Attribute(Attr::CameraMinDistance, 0.0f) },
            At(at));
    }

    // The order is handled inside this call, without a frame: right after it HasArrived is false
    // and the walker has turned to its goal.
    static void Order(Game::Entity* walker, Game::Entity* tower)
    {
        Ptr<Message::TornloberMoveTo> order = Message::TornloberMoveTo::Create();
        order->SetTarget(tower);
        walker->GetDispatcher()->HandleMessage(order);
    }

    // Uses the same message type as Order but leaves the target empty, which makes it a question;
    // the walker writes its answer into the message. The result is a bare pointer that outlives
    // the message, so the caller must hold the tower itself.
    static Game::Entity* Ask(Game::Entity* walker)
    {
        Ptr<Message::TornloberMoveTo> question = Message::TornloberMoveTo::Create();
        walker->GetDispatcher()->HandleMessage(question);
        return question->GetTarget();
    }

    // The cast relies on the lookup by RTTI, which asks for exactly this property type. The entity
    // must have come from Tower().
    static Properties::TowerProperty* TowerOf(Game::Entity* tower)
    {
        return static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    }

    /// one frame of 0.1 s input time; the positions visited are appended to path
    void Frame()
    {
        // Time moves before the entities run, so the frame already sees the new 0.1 s step.
        this->AdvanceInputTime(0.1);
        this->entityManager->OnFrame();
    }

    /// walk frames until arrived or a limit; the positions after each frame
    std::vector<vector3> Walk(Game::Entity* walker, int maxFrames)
    {
        std::vector<vector3> path;
        // Arrival is checked before each frame. A walker that has already arrived therefore gives
        // an empty path, while the frame in which it arrives is still recorded as the last
        // position. The limit ends the loop for a walker that never gets there.
        for (int i = 0; (i < maxFrames) && !walker->GetBool(Attr::HasArrived); i++)
        {
            this->Frame();
            path.push_back(walker->GetTransform().GetPosition());
        }
        return path;
    }

    // Every box attached through AddBox, the ground first.
    std::vector<Ptr<Physics::Shape>> shapes;
    Ptr<Properties::TornloberProperty> tornlober;
    Ptr<OrbitRecorder> recorder;
};

// The helper creates these camera attributes with 0, so the values other than 0 can only come from
// the property as the entity is activated. No order and no frame is needed for them.
TEST_F(TornloberTest, ActivationSetsTheFollowCamera)
{
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    EXPECT_FLOAT_EQ(walker->GetFloat(Attr::CameraDefaultTheta), -0.5235988f);
    EXPECT_FLOAT_EQ(walker->GetFloat(Attr::CameraLowStop), -80.0f);
    EXPECT_FLOAT_EQ(walker->GetFloat(Attr::CameraHighStop), 0.0f);
    EXPECT_FLOAT_EQ(walker->GetFloat(Attr::CameraDistance), 8.0f);
    EXPECT_FLOAT_EQ(walker->GetFloat(Attr::CameraMinDistance), 8.0f);
    EXPECT_TRUE(this->tornlober->HasCameraControl());
}

TEST_F(TornloberTest, WalksStraightOverFlatGroundAndTellsTheTowerOnArrival)
{
    Ptr<Game::Entity> tower = this->Tower(vector3(20, 0, 0));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    Order(walker, tower);
    EXPECT_FALSE(walker->GetBool(Attr::HasArrived));
    // turned toward the goal: its z axis points along +x
    EXPECT_TRUE(walker->GetTransform().GetZAxis().IsEqual(vector3(1, 0, 0), 1e-5f));

    // 20 units at 1 unit per frame need 20 frames, so a limit of 40 leaves ample room.
    std::vector<vector3> path = this->Walk(walker, 40);
    ASSERT_TRUE(walker->GetBool(Attr::HasArrived));
    // 20 frames of walking and one more in which the arrival is noticed. This has to be an ASSERT,
    // because the loop below indexes the path.
    ASSERT_EQ(path.size(), 21u);
    // After frame i the walker stands at x = i + 1, so path[19] is already the goal (20, 13, 0).
    for (size_t i = 0; i < 20; i++)
    {
        EXPECT_TRUE(path[i].IsEqual(vector3(float(i + 1), 13, 0), 1e-4f)) << "frame " << i;
    }
    EXPECT_EQ(TowerOf(tower)->GetTornlober(), walker.get());
}

TEST_F(TornloberTest, ClimbsOverABoxAndStillArrives)
{
    // The box spans x 9 to 11, y 0 to 4 and z -5 to 5, so it lies right across the straight line
    // from the walker to the tower.
    this->AddBox(vector3(10, 2, 0), vector3(2, 4, 10));
    Ptr<Game::Entity> tower = this->Tower(vector3(20, 0, 0));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    Order(walker, tower);
    // The limit is far higher than on flat ground, since climbing makes the way longer than 20
    // units.
    std::vector<vector3> path = this->Walk(walker, 200);
    ASSERT_TRUE(walker->GetBool(Attr::HasArrived));
    float highest = 0.0f;
    for (const vector3& p : path)
    {
        highest = std::max(highest, p.y);
        // Only positions strictly between the box's side faces count; how early the climb starts
        // or how late it ends is left open.
        if ((p.x > 9.0f) && (p.x < 11.0f))
        {
            EXPECT_GT(p.y, 13.0f) << "over the box at x " << p.x;
        }
    }
    // 13 above the box top at y 4 would be 17. The bound of 16 asks for a real climb without
    // fixing the exact peak.
    EXPECT_GT(highest, 16.0f);
    EXPECT_TRUE(path.back().IsEqual(vector3(20, 13, 0), 1e-3f));
}

// the walker as the game's own data set builds it: the blueprint's properties (its looks aside) and speed
TEST_F(TornloberTest, TheDataSetsTornloberIsPlacedWalksAndArrives)
{
    std::vector<Game::Property*> properties;
    for (const DemoData::GameTables::BluePrint& blueprint : DemoData::GameTables::BluePrints())
    {
        for (const char* name : blueprint.properties)
        {
            // Type and property names are plain C strings, so they are compared by content and not
            // by pointer.
            if ((0 == std::strcmp(blueprint.type, "Tornlober")) && (0 != std::strcmp(name, "GraphicsProperty")))
            {
                // The blueprint gives the bare class name, while the factory knows the class with
                // its namespace in front.
                nString className = nString("Properties::") + name;
                properties.push_back(static_cast<Game::Property*>(Foundation::Factory::Instance()->Create(className)));
            }
        }
    }
    // Without a blueprint of type Tornlober the list would be empty, and the later failures would
    // say nothing of the cause.
    ASSERT_FALSE(properties.empty());
    // Built without properties and, through the last argument, not yet attached to the entity
    // manager. The loop below can thus add the blueprint's properties before the entity goes live.
    Ptr<Game::Entity> walker = this->MakeEntity(
        {},
        { Attr::Attribute(Attr::HasArrived, true), Attr::Attribute(Attr::OccupyingTower, false),
          Attr::Attribute(Attr::MaxVelocity, 6.0f), Attr::Attribute(Attr::CameraFocus, false),
          Attr::Attribute(Attr::CameraDefaultTheta, 0.0f), Attr::Attribute(Attr::CameraLowStop, 0.0f),
          Attr::Attribute(Attr::CameraHighStop, 0.0f), Attr::Attribute(Attr::CameraDistance, 0.0f),
          Attr::Attribute(Attr::CameraMinDistance, 0.0f), Attr::Attribute(Attr::CameraMaxDistance, 15.0f),
          Attr::Attribute(Attr::CameraOffset, vector3()), Attr::Attribute(Attr::CameraAngularVelocity, 6.0f),
          Attr::Attribute(Attr::CameraDistanceStep, 1.0f), Attr::Attribute(Attr::CameraLinearGain, -10.0f),
          Attr::Attribute(Attr::CameraAngularGain, -15.0f) },
        matrix44(), false);
    for (Game::Property* property : properties)
    {
        walker->AttachProperty(property);
    }
    // Comes after all properties are attached, so that they take part in the activation together.
    this->entityManager->AttachEntity(walker);
    Ptr<Game::Entity> from = this->Tower(vector3(0, 0, 0));
    Ptr<Game::Entity> to = this->Tower(vector3(12, 0, 0));
    // placed at the first tower as the match client places it: by a transform update and an order
    Ptr<Message::UpdateTransform> place = Message::UpdateTransform::Create();
    place->SetTransform(At(vector3(0, 13, 0)));
    walker->GetDispatcher()->HandleMessage(place);
    // The walker already stands at this tower's point, so a single frame is enough for the arrival
    // asserted below.
    Order(walker, from);
    this->Frame();
    ASSERT_TRUE(walker->GetBool(Attr::HasArrived));
    Order(walker, to);
    // At speed 6 a frame covers 0.6 units, so the 12 units take about 20 frames, well within the
    // limit.
    this->Walk(walker, 40);
    EXPECT_TRUE(walker->GetBool(Attr::HasArrived));
    EXPECT_TRUE(walker->GetTransform().GetPosition().IsEqual(vector3(12, 13, 0), 1e-3f));
    EXPECT_EQ(TowerOf(to)->GetTornlober(), walker.get());
}

TEST_F(TornloberTest, PausedInputTimeMovesNothing)
{
    Ptr<Game::Entity> tower = this->Tower(vector3(20, 0, 0));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    Order(walker, tower);
    // Paused after the order, so the walker has a goal and only the standing time holds it back.
    this->inputTime->Pause();
    for (int i = 0; i < 3; i++)
    {
        this->Frame();
    }
    EXPECT_TRUE(walker->GetTransform().GetPosition().IsEqual(vector3(0, 13, 0), 1e-6f));
    this->inputTime->Continue();
    // One frame after the pause brings x to 1. Had the three paused frames been made up for, it
    // would be 4.
    this->Frame();
    EXPECT_TRUE(walker->GetTransform().GetPosition().IsEqual(vector3(1, 13, 0), 1e-4f));
}

TEST_F(TornloberTest, AnOrderToTheTowerItStandsOnArrivesAtTheNextFrame)
{
    Ptr<Game::Entity> tower = this->Tower(vector3(5, 0, 5));
    // This is exactly the tower's point, (5, 0, 5) plus 13 in y, so the distance to walk is zero
    // and there is no direction to turn to.
    Ptr<Game::Entity> walker = this->Tornlober(vector3(5, 13, 5));
    Order(walker, tower);
    this->Frame();
    EXPECT_TRUE(walker->GetBool(Attr::HasArrived));
    // HasArrived alone would also be true without any order; the tower knowing its Tornlober shows
    // that the arrival was really carried out.
    EXPECT_EQ(TowerOf(tower)->GetTornlober(), walker.get());
}

TEST_F(TornloberTest, ANewOrderTellsTheOldTowerItLeft)
{
    Ptr<Game::Entity> first = this->Tower(vector3(0, 0, 0));
    Ptr<Game::Entity> second = this->Tower(vector3(0, 0, 30));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    Order(walker, first);
    this->Frame();
    ASSERT_EQ(TowerOf(first)->GetTornlober(), walker.get());
    // The first tower is told while the order is handled. No frame runs between this call and the
    // checks below.
    Order(walker, second);
    EXPECT_EQ(TowerOf(first)->GetTornlober(), nullptr);
    EXPECT_TRUE(walker->GetTransform().GetZAxis().IsEqual(vector3(0, 0, 1), 1e-5f));
}

TEST_F(TornloberTest, TheQuestionIsAnsweredOnlyForAnActiveTarget)
{
    Ptr<Game::Entity> tower = this->Tower(vector3(20, 0, 0));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    EXPECT_EQ(Ask(walker), nullptr);
    Order(walker, tower);
    EXPECT_EQ(Ask(walker), tower.get());
    // The deletion takes effect with the frame that follows. The test's own pointer keeps the
    // object alive, so it can still be asked whether it is active.
    this->entityManager->DeleteEntity(tower);
    this->entityManager->OnFrame();
    ASSERT_FALSE(tower->IsActive());
    EXPECT_EQ(Ask(walker), nullptr);
}

TEST_F(TornloberTest, TheMouseOrbitsTheCameraOnlyWithCameraFocusAndControl)
{
    Ptr<Game::Entity> tower = this->Tower(vector3(20, 0, 0));
    Ptr<Game::Entity> walker = this->Tornlober(vector3(0, 13, 0));
    Order(walker, tower);
    // The event has to be put in between BeginFrame and EndFrame with the entity frame inside, so
    // that the walker sees it in that frame only.
    auto frameWithMouse = [this](const vector2& movement) {
        this->inputServer->BeginFrame();
        Input2::InputEvent event;
        event.SetType(Input2::InputEvent::MouseMotion);
        event.SetAbsMousePos(movement);
        this->inputServer->PutEvent(event);
        this->Frame();
        this->inputServer->EndFrame();
    };
    frameWithMouse(vector2(0.25f, -0.5f));
    EXPECT_TRUE(this->recorder->orbits.empty());

    // The focus manager only notes the request here and hands the focus over in its own OnFrame.
    this->focusManager->SetCameraFocusEntity(walker);
    this->focusManager->OnFrame();
    frameWithMouse(vector2(0.25f, -0.5f));
    ASSERT_EQ(this->recorder->orbits.size(), 1u);
    // The orbit is the mouse movement with both signs turned: (0.25, -0.5) becomes (-0.25, 0.5).
    EXPECT_FLOAT_EQ(this->recorder->orbits[0].x, -0.25f);
    EXPECT_FLOAT_EQ(this->recorder->orbits[0].y, 0.5f);
    // A motion event without movement sends no orbit, so the count stays at 1.
    frameWithMouse(vector2(0.0f, 0.0f));
    EXPECT_EQ(this->recorder->orbits.size(), 1u);

    // The walker keeps the camera focus here, so the missing orbit is due to the control flag
    // alone.
    this->tornlober->SetCameraControl(false);
    frameWithMouse(vector2(0.25f, -0.5f));
    EXPECT_EQ(this->recorder->orbits.size(), 1u);
}
} // namespace
