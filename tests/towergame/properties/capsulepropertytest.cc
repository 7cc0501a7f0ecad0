//------------------------------------------------------------------------------
//  capsulepropertytest.cc
//
//  Spent capsules with real physics bodies and a stopped time server: the
//  launch and spin impulses, settling into a small obstacle, removal after
//  eight seconds, the water splash, and spin directions of either sign.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "attr/typedattrid.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "framework/properties/propsfixture.h"
#include "kernel/ntimeserver.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "properties/capsuleproperty.h"
#include "properties/physicsproperty.h"
#include "support/materialsfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
/// records the impulses its entity gets
class ImpulseRecorder : public Game::Property
{
    FrameworkDeclareClass(ImpulseRecorder);

public:
    struct Impulse
    {
        vector3 impulse;
        vector3 position;
        bool multiplyByMass;
    };
    // Kept in order of arrival, which lets tests take the launch as the first entry and the spin
    // as the second.
    std::vector<Impulse> impulses;

    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::ApplyImpulseAtPos::Id);
        Game::Property::SetupAcceptedMessages();
    }

    // Recording does not end the handling: each message, recorded or not, still goes on to the
    // base class.
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::ApplyImpulseAtPos::Id))
        {
            Message::ApplyImpulseAtPos* impulse = static_cast<Message::ApplyImpulseAtPos*>(msg);
            this->impulses.push_back({ impulse->GetImpulse(), impulse->GetPosition(), impulse->GetMultiplyByMass() });
        }
        Game::Property::HandleMessage(msg);
    }
};
FrameworkImplementClass(ImpulseRecorder, Game::Property);
FrameworkRegisterClass(ImpulseRecorder);

// A single small sphere is the whole body. The resource name "capsule" given to WritePhysics has
// to match the Physics attribute set on the entity in Capsule.
const char* const CapsuleFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="capsule" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1">
            <SphereShape pos="0 0 0" radius="0.1" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";

// The attribute is registered at run time, and only if its name is not known yet, since other code
// may have done it. The static id is built after that check on the first call, so the attribute
// should be reached through this function rather than by an id of its own.
const Attr::StringAttrId& Pickable()
{
    if (!Attr::AttrId::IsValidName("Pickable"))
    {
        Attr::RegisterDynamicAttribute("Pickable", Attr::StringType, Attr::ReadWrite);
    }
    static const Attr::StringAttrId id(nString("Pickable"));
    return id;
}

class CapsuleTest : public PropsTest::PropsFixture
{
protected:
    // The splash node and the effects table are written before LoadEffectBank reads the table. The
    // clock is stopped at 100.0, which is the zero point for the times in the tests.
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->WritePhysics("capsule", CapsuleFile);
        this->Node("splash");
        MaterialsFile::Write(this->materials.DataFolder() / "tables/effects.xml",
                             { { "effects", { { "Name", "File", "Timeout" },
                                              { "watersplash_capsule", "test/splash", "1" } } } });
        this->vfxServer->LoadEffectBank("data:tables/effects.xml");
        nTimeServer::Instance()->StopTime();
        this->SetTime(100.0);
    }

    // The property references are dropped before the base fixture takes the world down.
    void TearDown() override
    {
        this->capsule = nullptr;
        this->recorder = nullptr;
        PropsFixture::TearDown();
    }

    // The local copy must stay equal to the server's time, because RunUntil counts its steps from
    // it. Tests should not set the server's time directly.
    void SetTime(double t)
    {
        this->time = t;
        nTimeServer::Instance()->SetTime(t);
    }

    /// a capsule created now, launched with a velocity at its position
    Ptr<Game::Entity> Capsule(const vector3& at, const vector3& velocity = vector3(0, 0, 5))
    {
        // Both members are replaced on each call, so they refer to the latest capsule only.
        this->capsule = Properties::CapsuleProperty::Create();
        this->recorder = ImpulseRecorder::Create();
        Ptr<Game::Entity> entity = this->MakeEntity(
            { Properties::PhysicsProperty::Create(), this->capsule, this->recorder },
            { Attr::Attribute(Attr::Physics, nString("capsule")), Attr::Attribute(Attr::PhysicCategory, nString("Capsule")),
              Attr::Attribute(Attr::VelocityVector, vector3()), Attr::Attribute(Pickable(), nString("Capsule")),
              Attr::Attribute(Attr::Name, nString("capsule")) },
            At(at));
        // Launch only hands over velocity and position. The impulses follow in a later frame, so a
        // test must run time forward before it looks at the recorder.
        this->capsule->Launch(velocity, at);
        return entity;
    }

    /// a live entity of a name and a Pickable value
    Ptr<Game::Entity> Thing(const char* name, const char* pickable)
    {
        return this->MakeEntity({}, { Attr::Attribute(Attr::Name, nString(name)),
                                      Attr::Attribute(Pickable(), nString(pickable)) });
    }

    /// frames of a length until a time
    void RunUntil(double end, double step = 0.01)
    {
        // The small tolerance makes up for rounding in repeated additions of 0.01: from 100.0 to
        // 100.12 it keeps the twelfth frame from being lost. If the span is not a multiple of the
        // step, time stops short of the end and does not pass it. Time is set before each frame so
        // that the frame sees the new value.
        while (this->time + step <= end + 1e-9)
        {
            this->SetTime(this->time + step);
            this->entityManager->OnFrame();
        }
    }

    // Works only for entities with a PhysicsProperty, such as those from Capsule; the ones made by
    // Thing have none.
    static Physics::Entity* Body(Game::Entity* entity)
    {
        return static_cast<Properties::PhysicsProperty*>(entity->FindProperty(Properties::PhysicsProperty::RTTI))
            ->GetPhysicsEntity();
    }

    double time = 0.0;
    Ptr<Properties::CapsuleProperty> capsule;
    Ptr<ImpulseRecorder> recorder;
};

TEST_F(CapsuleTest, IsLaunchedWithSpinAfterAnEighthOfASecond)
{
    Ptr<Game::Entity> entity = this->Capsule(vector3(10, 20, 0), vector3(1, 2, 3));
    // The delay is 0.125 seconds, so the frame at 100.12 is still too early and the one at 100.13
    // is the first past it. Launch and spin both come in that one frame.
    this->RunUntil(100.12);
    EXPECT_TRUE(this->recorder->impulses.empty());
    this->RunUntil(100.13);
    ASSERT_EQ(this->recorder->impulses.size(), 2u);
    const ImpulseRecorder::Impulse& launch = this->recorder->impulses[0];
    EXPECT_TRUE(launch.impulse.IsEqual(vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(launch.position.IsEqual(vector3(10, 20, 0), 0.0f));
    EXPECT_TRUE(launch.multiplyByMass);
    const ImpulseRecorder::Impulse& spin = this->recorder->impulses[1];
    // The spin's direction is random, so only its strength can be checked.
    EXPECT_NEAR(spin.impulse.Length(), 0.2f, 1e-5f);
    // the spin acts at 0.99 of the launch position, seen from the world origin
    EXPECT_TRUE(spin.position.IsEqual(vector3(9.9f, 19.8f, 0), 1e-5f));
    EXPECT_TRUE(spin.multiplyByMass);
}

TEST_F(CapsuleTest, SettlesIntoASmallObstacleOfItsOwnCategoryAndIsGoneAboutEightSecondsLater)
{
    Ptr<Game::Entity> entity = this->Capsule(vector3(0, 5, 0));
    Physics::Entity* body = Body(entity);
    ASSERT_NE(body, nullptr);
    // The body is given a different category on purpose. Finding Capsule at 100.5 then shows that
    // settling set the category and its mask, not that they were there from the start.
    body->SetCollideCategory(Physics::Projectile);
    this->RunUntil(100.4);
    EXPECT_EQ(entity->GetString(Pickable()), "Capsule");
    this->RunUntil(100.5);
    EXPECT_EQ(entity->GetString(Pickable()), "SmallObstacle");
    EXPECT_EQ(body->GetCollideCategory(), (uint32_t)Physics::Capsule);
    EXPECT_EQ(body->GetCollideMask(), Physics::GetCollideMaskForCategory(Physics::Capsule));

    double goneAt = 0.0;
    // Advances one frame at a time to find the moment of removal. The limit of 120.0 ends the loop
    // if the capsule never goes, and the check below then fails with about 20 seconds.
    while (entity->IsActive() && (this->time < 120.0))
    {
        this->RunUntil(this->time + 0.01);
        goneAt = this->time;
    }
    // Counted from creation: 8.425 less the eight seconds leaves 0.425, which lies between the two
    // settling checks at 100.4 and 100.5. The tolerance allows for three frames of 0.01.
    EXPECT_NEAR(goneAt - 100.0, 8.425, 0.03);
}

TEST_F(CapsuleTest, OnlyWaterSplashesAndSinksIt)
{
    Ptr<Game::Entity> entity = this->Capsule(vector3(3, 1, 4));
    // Running past 100.125 gets the launch and spin impulses out of the way, so the count taken
    // next changes only through collisions.
    this->RunUntil(100.2);
    const size_t launched = this->recorder->impulses.size();
    for (const char* pickable : { "SmallObstacle", "Capsule", "Tower" })
    {
        Ptr<Message::Collide> collide = Message::Collide::Create();
        collide->SetCollidedEntity(this->Thing(pickable, pickable));
        entity->GetDispatcher()->HandleMessage(collide);
    }
    EXPECT_EQ(this->recorder->impulses.size(), launched);
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 0);

    // The position is taken before the collision is handled, because both the sinking impulse and
    // the splash are expected exactly there. No frame runs in between, so an exact comparison is
    // possible.
    const vector3 at = entity->GetTransform().GetPosition();
    Ptr<Message::Collide> collide = Message::Collide::Create();
    collide->SetCollidedEntity(this->Thing("Water", "None"));
    entity->GetDispatcher()->HandleMessage(collide);
    EXPECT_EQ(entity->GetString(Pickable()), "None");
    ASSERT_EQ(this->recorder->impulses.size(), launched + 1);
    // The impulse points straight down and is far stronger than those of the launch.
    EXPECT_TRUE(this->recorder->impulses.back().impulse.IsEqual(vector3(0, -1000000, 0), 0.0f));
    EXPECT_TRUE(this->recorder->impulses.back().position.IsEqual(at, 0.0f));
    ASSERT_EQ(this->vfxServer->GetActiveEffects().Size(), 1);
    EXPECT_EQ(this->vfxServer->GetActiveEffects()[0]->GetName(), "watersplash_capsule");
    EXPECT_TRUE(this->vfxServer->GetActiveEffects()[0]->GetTransform().GetPosition().IsEqual(at, 0.0f));
}

// The fixed seed makes the draws repeatable with a given C library. A component of exactly zero
// counts as positive, so the two counts of an axis add up to 64.
TEST(CapsuleSpinTest, DirectionsComeOutOfEitherSignOnEveryAxis)
{
    // with the full range of the C library generator nearly every draw lands above half of 32767
    std::srand(7);
    int positive[3] = {};
    int negative[3] = {};
    for (int i = 0; i < 64; i++)
    {
        const vector3 d = Properties::CapsuleProperty::RandomDirection();
        EXPECT_NEAR(d.Length(), 1.0f, 1e-5f);
        const float components[3] = { d.x, d.y, d.z };
        for (int axis = 0; axis < 3; axis++)
        {
            (components[axis] >= 0.0f ? positive : negative)[axis]++;
        }
    }
    for (int axis = 0; axis < 3; axis++)
    {
        // With both signs equally likely, about 32 of the 64 draws fall on each side, with a
        // standard deviation of 4. Asking for at least 9 is far below that, yet it still catches
        // directions that lean almost entirely to one sign.
        EXPECT_GT(positive[axis], 8) << "axis " << axis;
        EXPECT_GT(negative[axis], 8) << "axis " << axis;
    }
}
} // namespace
