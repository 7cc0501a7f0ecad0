//------------------------------------------------------------------------------
//  tests/framework/physics/autoevadetest.cc
//
//  The auto-evader of an actor walking towards -z: directions bent away
//  from a standing actor on either side, unchanged behind an actor walking
//  the same way or without contacts, the blocking check, the steering
//  along a path, an obstacle on its last way point and the contact weights
//  at the probe radius.
//------------------------------------------------------------------------------
#include "../properties/propsfixture.h"
#include "navigation/path3d.h"
#include "physics/autoevade.h"
#include "physics/collidecategory.h"
#include "physics/server.h"
#include "properties/abstractphysicsproperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace PhysicsTest
{
/// a physics property that hands out a physics entity made by the test
class GivenPhysicsProperty : public Properties::AbstractPhysicsProperty
{
    FrameworkDeclareClass(GivenPhysicsProperty);

public:
    // The pointer holds a reference, so the entity lives at least as long as this property. SetUp
    // fills it straight after Create, before the actor is built around the property.
    Ptr<Physics::Entity> body;

    // Lends the raw pointer without handing over a reference, and gives null as long as no body is
    // set.
    Physics::Entity* GetPhysicsEntity() const override
    {
        return this->body.GetRaw();
    }
};
FrameworkImplementClass(PhysicsTest::GivenPhysicsProperty, Properties::AbstractPhysicsProperty);
} // namespace PhysicsTest

namespace
{
using PhysicsTest::GivenPhysicsProperty;

// Gives each test one actor with a small sphere body of its own and an evader attached to it. The
// expected directions in the tests take the actor to stand at the origin. Obstacles are added by
// the tests, so a fresh fixture has no contacts.
class AutoEvadeTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->SetTime(0.0);
        Ptr<GivenPhysicsProperty> physics = GivenPhysicsProperty::Create();
        physics->body = this->AttachBodyEntity({ MakeSphereBody(vector3(0, 0.5f, 0), 0.3f) });
        this->actor = this->MakeEntity({ physics }, { Attr::Attribute(Attr::AttrId(nString("Moving")), true),
                                                          Attr::Attribute(Attr::AttrId(nString("MaxVelocity")), 2.5f),
                                                          Attr::Attribute(Attr::AttrId(nString("RelVelocity")), 1.0f) });
        // The body points back to its game entity through the unique id in its user data, so this
        // can be set only once the actor exists. OtherActor ties its bodies to their entities in
        // the same way.
        physics->body->SetUserData((int)this->actor->GetUniqueId());
        this->evade = Physics::AutoEvade::Create();
        // The evader gets its entity before it is attached, and TearDown undoes this in reverse,
        // before the level goes.
        this->evade->SetEntity(this->actor);
        this->evade->Attach();
    }
    void TearDown() override
    {
        this->evade->Detach();
        this->evade = nullptr;
        PropsFixture::TearDown();
    }
    /// another actor's body at a position, moving or standing, facing -z
    void OtherActor(const vector3& position, bool moving)
    {
        // The sphere stands at the full position while the game entity is put below it at y = 0,
        // so the height of the body can be chosen to meet the probe.
        Ptr<Physics::Entity> body = this->AttachBodyEntity({ MakeSphereBody(position, 0.5f) });
        Ptr<Game::Entity> other = this->MakeEntity({}, { Attr::Attribute(Attr::AttrId(nString("Moving")), moving) },
                                                   At(vector3(position.x, 0, position.z)));
        body->SetUserData((int)other->GetUniqueId());
    }

    Ptr<Game::Entity> actor;
    Ptr<Physics::AutoEvade> evade;
};

TEST_F(AutoEvadeTest, WithoutContactsTheDirectionStays)
{
    vector3 d(0, 0, -1);
    EXPECT_TRUE(this->evade->Update(d, nullptr, 0));
    // A tolerance of 0 asks for the very same vector: without contacts the direction must not even
    // be normalised into a slightly different one.
    EXPECT_TRUE(d.IsEqual(vector3(0, 0, -1), 0.0f));
    EXPECT_FALSE(this->evade->IsBlocked());
}

TEST_F(AutoEvadeTest, TurnsAwayFromAStandingActorOnEitherSide)
{
    for (float side : { 0.3f, -0.3f })
    {
        SCOPED_TRACE(side);
        // Seen from the probe centre at (0, 1.4, 0) the sphere's centre is sqrt(0.3² + 1.2²) =
        // 1.237 away. Less its radius of 0.5 that leaves 0.737, well inside the probe radius of 1.
        this->OtherActor(vector3(side, 1.4f, -1.2f), false);
        vector3 d(0, 0, -1);
        EXPECT_TRUE(this->evade->Update(d, nullptr, 0));
        // The sign is mirrored so that one limit serves both sides: an obstacle at x = 0.3 needs
        // d.x below -0.5, one at x = -0.3 needs d.x above 0.5.
        EXPECT_LT((side > 0.0f) ? d.x : -d.x, -0.5f);
        // The body attached last has the highest index. It has to go before the next pass, or the
        // two obstacles on opposite sides would act together.
        Ptr<Physics::Entity> other = this->level->GetEntityAt(this->level->GetNumEntities() - 1);
        this->level->RemoveEntity(other);
    }
}

TEST_F(AutoEvadeTest, AnActorWalkingTheSameWayIsNotEvaded)
{
    // Same place as in the test before, so the Moving attribute is what makes the difference.
    this->OtherActor(vector3(0.3f, 1.4f, -1.2f), true);
    vector3 d(0, 0, -1);
    EXPECT_TRUE(this->evade->Update(d, nullptr, 0));
    EXPECT_TRUE(d.IsEqual(vector3(0, 0, -1), 1e-6f));
}

TEST_F(AutoEvadeTest, StandingStillAmongContactsForASecondBlocks)
{
    this->OtherActor(vector3(0.3f, 1.4f, -1.2f), false);
    vector3 d(0, 0, -1);
    this->evade->Update(d, nullptr, 0);
    EXPECT_FALSE(this->evade->IsBlocked());
    // The actor's own Moving attribute is true, yet its position has not changed since the update
    // at time 0. By 1.5 the second without progress is over, and the next Update notices it.
    this->SetTime(1.5);
    this->evade->Update(d, nullptr, 0);
    EXPECT_TRUE(this->evade->IsBlocked());
}
/// a path of points
Ptr<Navigation::Path3D>
PathOf(std::initializer_list<vector3> points)
{
    Ptr<Navigation::Path3D> path = Navigation::Path3D::Create();
    for (const vector3& p : points)
    {
        path->points.Append(p);
    }
    // No path search fills this path, so it is marked as finished by hand.
    path->completed = true;
    return path;
}

TEST_F(AutoEvadeTest, WithoutContactsAPathSteersToItsWayPoints)
{
    struct Case
    {
        int wayPoint;
        vector3 expected;
    };
    Ptr<Navigation::Path3D> path = PathOf({ vector3(0, 0, 0), vector3(2, 0, 0), vector3(2, 0, -2) });
    const float h = 0.70710677f;
    // For way point 1 the direction is the normalised sum of the unit vectors to it and to the
    // next one: (1, 0, 0) + (h, 0, -h) = (1.707, 0, -0.707), which has length 1.848 and gives
    // (0.924, 0, -0.383). The last way point has no successor and is headed for directly. Index 3
    // lies past the end and gives the zero vector, while Update still returns true.
    for (const Case& c : { Case{ 1, vector3(0.9238795f, 0, -0.3826834f) }, Case{ 2, vector3(h, 0, -h) }, Case{ 3, vector3() } })
    {
        SCOPED_TRACE(c.wayPoint);
        // The direction passed in points away from the way points, so a result that ignored the
        // path would show.
        vector3 d(0, 0, 1);
        EXPECT_TRUE(this->evade->Update(d, path, c.wayPoint));
        EXPECT_TRUE(d.IsEqual(c.expected, 1e-5f));
    }
}

TEST_F(AutoEvadeTest, AnObstacleOnTheLastWayPointStopsTheMovement)
{
    // The box is 0.4 wide and centred 1.0 ahead at probe height, so its near face is at z = -0.8,
    // inside the probe. The single way point lies right below it.
    Ptr<Physics::Shape> box = MakeStaticBox(vector3(0, 1.4f, -1.0f), vector3(0.4f, 0.4f, 0.4f));
    box->SetCategoryBits(Physics::Static);
    this->level->AttachShape(box);
    Ptr<Navigation::Path3D> path = PathOf({ vector3(0, 0, -1.0f) });
    vector3 d(0, 0, -1);
    EXPECT_FALSE(this->evade->Update(d, path, 0));
    EXPECT_TRUE(d.IsEqual(vector3(), 0.0f));

    this->evade->SetEvadeObstacles(false);
    // The first Update has zeroed the direction, so it is set again before the second one.
    d.Set(0, 0, -1);
    EXPECT_TRUE(this->evade->Update(d, path, 0));
    EXPECT_TRUE(d.IsEqual(vector3(0, 0, -1), 1e-6f));
    this->level->RemoveShape(box);
}
} // namespace

namespace
{
// The expected weights are 1.5³ = 3.375 for static shapes, 1.2³ = 1.728 for other bodies and 1³ =
// 1 for actors.
TEST_F(AutoEvadeTest, AContactAtTheProbeRadiusWeighsTheCubeOfItsKindsBase)
{
    // the probe (radius 1) is centred 1.4 above the actor; each obstacle's surface ends a hair inside it, straight
    // ahead, so the evasion sum outweighs the walking direction and |d| is the contact's weight
    const float hair = 0.001f;
    struct Case
    {
        const char* kind;
        float weight;
    };
    Ptr<Navigation::Path3D> path = PathOf({ vector3(0, 0, -10), vector3(0, 0, -20) });
    for (const Case& c : { Case{ "static", 3.375f }, Case{ "other", 1.728f }, Case{ "actor", 1.0f } })
    {
        SCOPED_TRACE(c.kind);
        Ptr<Physics::Shape> box;
        Ptr<Physics::Entity> body;
        if (std::string(c.kind) == "static")
        {
            // The near face is at -1.1 + 0.001 + 0.2 / 2 = -0.999. The sphere of the other two
            // kinds ends at the same depth, -1.5 + 0.001 + 0.5, so the weights differ by kind and
            // not by distance.
            box = MakeStaticBox(vector3(0, 1.4f, -1.1f + hair), vector3(1, 1, 0.2f));
            box->SetCategoryBits(Physics::Static);
            this->level->AttachShape(box);
        }
        else
        {
            body = this->AttachBodyEntity({ MakeSphereBody(vector3(0, 1.4f, -1.5f + hair), 0.5f) });
            // an actor is an entity with a Moving attribute
            Ptr<Game::Entity> owner = (std::string(c.kind) == "actor")
                                          ? this->MakeEntity({}, { Attr::Attribute(Attr::AttrId(nString("Moving")), false) })
                                          : this->MakeEntity({}, {});
            body->SetUserData((int)owner->GetUniqueId());
        }
        vector3 d(0, 0, -1);
        EXPECT_TRUE(this->evade->Update(d, path, 0));
        // Half a percent leaves room for the hair by which the surface lies inside the radius.
        EXPECT_NEAR(d.Length(), c.weight, c.weight * 0.005f);
        EXPECT_LT(std::fabs(d.z), 1e-3f) << "turned fully sideways";
        // The box is set for the static kind alone, so it tells which of the two removals applies.
        // Without the removal the next kind would meet two obstacles.
        if (box.isvalid())
        {
            this->level->RemoveShape(box);
        }
        else
        {
            this->level->RemoveEntity(body);
        }
    }
}
} // namespace
