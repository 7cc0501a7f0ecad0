//------------------------------------------------------------------------------
//  tests/framework/physics/compositetest.cc
//
//  Composites attached to a level, physics entities around them (lock and
//  the calls that reach bodies while detached) and the closest-contact and
//  volume queries.
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/composite.h"
#include "physics/joint.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"

#include <gtest/gtest.h>

namespace PhysicsTest
{
/// a joint kind of a ball joint without parameters
class BallTestJoint : public Physics::Joint
{
    FrameworkDeclareClass(BallTestJoint);

public:
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override
    {
        // The library joint is made and its id stored before the base class attaches, so the base
        // attach already has a joint to work on. Swapping the two calls would leave it without an
        // id.
        this->SetJointId(dJointCreateBall(worldID, groupID));
        Physics::Joint::Attach(worldID, groupID, m);
    }
};
FrameworkImplementClass(PhysicsTest::BallTestJoint, Physics::Joint);
} // namespace PhysicsTest

namespace
{
using CompositeTest = PhysicsTest::PhysicsFixture;

/// a body of spheres of radius 0.5 at the origin of the body
Ptr<Physics::RigidBody>
MakeBody(int numShapes)
{
    Physics::Server* server = Physics::Server::Instance();
    Ptr<Physics::RigidBody> body = server->CreateRigidBody();
    // The count given here must match the number of AddShape calls before EndShapes, so the loop
    // below runs exactly numShapes times.
    body->BeginShapes(numShapes);
    for (int i = 0; i < numShapes; i++)
    {
        // The spheres share the body's origin and coincide completely. A body with two shapes thus
        // differs from one with a single shape in shape count, not in outline.
        body->AddShape(server->CreateSphereShape(matrix44::identity,
                                                 Physics::MaterialTable::StringToMaterialType("Metal"), 0.5f, 3));
    }
    body->EndShapes();
    return body;
}

/// a composite of bodies with shape counts, a number of test joints and static spheres
Ptr<Physics::Composite>
MakeComposite(std::initializer_list<int> bodyShapes, int numJoints, int numStatics)
{
    Ptr<Physics::Composite> composite = Physics::Server::Instance()->CreateComposite();
    // The three blocks are independent, and a count of zero skips its Begin/End pair altogether. A
    // composite without bodies therefore has had no BeginBodies call, rather than one with a zero.
    if (bodyShapes.size() > 0)
    {
        composite->BeginBodies((int)bodyShapes.size());
        for (int numShapes : bodyShapes)
        {
            composite->AddBody(MakeBody(numShapes));
        }
        composite->EndBodies();
    }
    if (numJoints > 0)
    {
        composite->BeginJoints(numJoints);
        for (int i = 0; i < numJoints; i++)
        {
            composite->AddJoint(PhysicsTest::BallTestJoint::Create());
        }
        composite->EndJoints();
    }
    if (numStatics > 0)
    {
        composite->BeginShapes(numStatics);
        for (int i = 0; i < numStatics; i++)
        {
            // These shapes are added to the composite itself and belong to no rigid body, which is
            // why they end up in the static space on attach and do not move with the simulation.
            composite->AddShape(Physics::Server::Instance()->CreateSphereShape(
                matrix44::identity, Physics::MaterialTable::StringToMaterialType("Wood"), 0.5f, 4));
        }
        composite->EndShapes();
    }
    return composite;
}

matrix44
At(const vector3& pos)
{
    // Only the position is written. The rest stays as the default constructor leaves it, and the
    // tests rely on that being the identity: At(5, 0, 0) must shift a body without turning it.
    matrix44 m;
    m.SetPosition(pos);
    return m;
}

// Runs one attach and detach per table row and checks where the parts went. A composite gets a
// space of its own once its bodies hold more than one shape in total; a lone shape goes straight
// into the dynamic space. A joint is attached only in the row that also has bodies.
TEST_F(CompositeTest, AttachPutsEachPartIntoItsSpace)
{
    struct Case
    {
        const char* name;
        // An initializer_list merely refers to its elements. The backing arrays live as long as
        // the cases array below, so a Case must not be copied to somewhere that outlives this
        // function.
        std::initializer_list<int> bodyShapes;
        int numJoints;
        int numStatics;
        bool ownSpace;
        bool jointsAttached;
    };
    const Case cases[] = {
        { "one body with one shape", { 1 }, 0, 0, false, false },
        { "one body with two shapes", { 2 }, 0, 0, true, false },
        { "two bodies with a joint", { 1, 1 }, 1, 0, true, true },
        { "a joint without bodies", {}, 1, 0, false, false },
        { "static shapes only", {}, 0, 2, false, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ptr<Physics::Composite> composite = MakeComposite(c.bodyShapes, c.numJoints, c.numStatics);
        composite->Attach(this->physicsServer->GetOdeWorldId(), this->physicsServer->GetOdeDynamicSpaceId(),
                          this->physicsServer->GetOdeStaticSpaceId());
        dSpaceID space = composite->GetSpaceId();
        EXPECT_EQ(space != 0, c.ownSpace);
        if (space)
        {
            // A space is itself a geom in ODE, which makes the cast valid. The composite's own
            // space has to be nested in the dynamic space, or its shapes would take no part in
            // collision with the rest of the level.
            EXPECT_EQ(dGeomGetSpace((dGeomID)space), this->physicsServer->GetOdeDynamicSpaceId());
            int minLevel = 0;
            int maxLevel = 0;
            // Hash space levels are powers of two for the cell size: -3 gives cells of 0.125 units
            // and 2 gives cells of 4 units.
            dHashSpaceGetLevels(space, &minLevel, &maxLevel);
            EXPECT_EQ(minLevel, -3);
            EXPECT_EQ(maxLevel, 2);
        }
        for (int i = 0; i < composite->GetNumBodies(); i++)
        {
            // With a space of its own the composite keeps its body shapes there; without one they
            // sit directly in the dynamic space. The first row takes the second path, the two rows
            // after it take the first.
            dSpaceID expected = space ? space : this->physicsServer->GetOdeDynamicSpaceId();
            EXPECT_EQ(composite->GetBodyAt(i)->GetShapeAt(0)->GetSpaceId(), expected);
        }
        for (int i = 0; i < composite->GetNumJoints(); i++)
        {
            EXPECT_EQ(composite->GetJointAt(i)->IsAttached(), c.jointsAttached);
        }
        for (int i = 0; i < composite->GetNumShapes(); i++)
        {
            EXPECT_EQ(composite->GetShapeAt(i)->GetSpaceId(), this->physicsServer->GetOdeStaticSpaceId());
        }
        // Detach has to clear the composite's space id as well, since a stale id would refer to a
        // space that is no longer in use. For the rows without an own space the id was null before
        // and stays so.
        composite->Detach();
        EXPECT_EQ(composite->GetSpaceId(), nullptr);
        for (int i = 0; i < composite->GetNumShapes(); i++)
        {
            EXPECT_TRUE(composite->GetShapeAt(i)->IsValid()) << "static shapes keep their geometry";
        }
    }
}

TEST_F(CompositeTest, ATransformSetWhileDetachedPlacesTheBodiesAtAttach)
{
    Ptr<Physics::Composite> composite = MakeComposite({ 1 }, 0, 0);
    // The body's initial transform is relative to the composite. At attach the two are combined:
    // (0, 1, 0) moved by (5, 0, 0) gives (5, 1, 0). These values are exact in floating point,
    // hence the tolerance of zero.
    composite->GetBodyAt(0)->SetInitialTransform(At(vector3(0, 1, 0)));
    composite->SetTransform(At(vector3(5, 0, 0)));
    EXPECT_FALSE(composite->GetBodyAt(0)->IsAttached());
    composite->Attach(this->physicsServer->GetOdeWorldId(), this->physicsServer->GetOdeDynamicSpaceId(),
                      this->physicsServer->GetOdeStaticSpaceId());
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(dBodyGetPosition(composite->GetBodyAt(0)->GetOdeBodyId()))
                    .IsEqual(vector3(5, 1, 0), 0.0f));
    composite->Detach();
    // An id that matches no body yields null instead of a fatal error. The next line shows that
    // lookup by id does not depend on the composite being attached.
    EXPECT_EQ(composite->GetBodyByUniqueId(0), nullptr);
    EXPECT_EQ(composite->GetBodyByUniqueId(composite->GetBodyAt(0)->GetUniqueId()), composite->GetBodyAt(0));
}

TEST_F(CompositeTest, DetachedEntitiesTakeLockAndBodyCallsWithoutReachingTheLibrary)
{
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetComposite(MakeComposite({ 1 }, 0, 0));
    entity->SetTransform(At(vector3(1, 2, 3)));
    // no bodies exist yet: each of these would hand the library a null body
    entity->Lock();
    entity->SetEnabled(true);
    entity->Reset();
    // SetEnabled(true) above had no body to wake, so the entity still reports itself as disabled,
    // and its velocity reads as zero.
    EXPECT_FALSE(entity->IsEnabled());
    EXPECT_TRUE(entity->GetVelocity().IsEqual(vector3(0, 0, 0), 0.0f));
    entity->Unlock();
    // The transform set before the calls survives lock, reset and unlock unchanged, so it is still
    // the one used when the entity is attached below.
    EXPECT_TRUE(entity->GetTransform() == At(vector3(1, 2, 3)));

    // Locking comes before attaching here, so the lock has to be carried over to the bodies that
    // the attach creates. That is why the entity is still disabled right afterwards.
    entity->Lock();
    this->level->AttachEntity(entity);
    EXPECT_TRUE(entity->IsAttached());
    EXPECT_FALSE(entity->IsEnabled());
    // Given to a locked entity, this upward push must leave no trace: neither in the transform
    // after the step, nor in the velocity after the unlock, which has to point down.
    entity->ApplyImpulseAtPos(vector3(0, 50, 0), vector3(1, 2, 3), true);
    this->Advance(0.1);
    EXPECT_TRUE(entity->GetTransform() == At(vector3(1, 2, 3))) << "a locked entity snaps back after each step";
    EXPECT_FALSE(entity->IsEnabled());
    entity->Unlock();
    // Unlocking alone is not relied on to wake the bodies. After this call gravity acts, so y
    // drops below its start value of 2 and the velocity turns negative.
    entity->SetEnabled(true);
    this->Advance(0.1);
    EXPECT_LT(entity->GetTransform().GetPosition().y, 2.0f);
    EXPECT_LT(entity->GetVelocity().y, 0.0f);
    EXPECT_TRUE(entity->HasTransformChanged());
}

TEST_F(CompositeTest, DeactivatingALevelDetachesTheEntitiesStillInIt)
{
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    // Two bodies with three shapes between them, a joint and a static shape: every kind of part
    // has to be taken out of the world when the level goes.
    entity->SetComposite(MakeComposite({ 1, 2 }, 1, 1));
    this->level->AttachEntity(entity);
    // Taking the level from the server deactivates it, and that must detach the entity and clear
    // its level pointer. The local Ptr keeps the entity alive, so its state can still be read
    // afterwards.
    this->physicsServer->SetLevel(nullptr);
    EXPECT_FALSE(entity->IsActive());
    EXPECT_FALSE(entity->IsAttached());
    EXPECT_EQ(entity->GetLevel(), nullptr);
    // dropping the entity frees nothing twice (checked by the address sanitizer)
    entity = nullptr;
    // Puts the fixture's level back, so that the server and the level member agree again when the
    // test ends.
    this->physicsServer->SetLevel(this->level);
}

TEST_F(CompositeTest, ClosestContactIsStrictlyNearerAndShorterThanTheRay)
{
    // Two identical boxes with edges of 2 around x = 5 have their near faces at x = 4. Both
    // contacts are equally far away, which forces the tie that the test is about.
    Ptr<Physics::Shape> a = MakeStaticBox(vector3(5, 0, 0), vector3(2, 2, 2));
    Ptr<Physics::Shape> b = MakeStaticBox(vector3(5, 0, 0), vector3(2, 2, 2));
    this->level->AttachShape(a);
    this->level->AttachShape(b);
    Physics::FilterSet all;
    // The second argument is the ray's direction and length in one: (10, 0, 0) reaches from the
    // origin to x = 10. The returned pointer refers into the server's contact array, so it is good
    // only until the next query.
    const Physics::ContactPoint* hit = this->physicsServer->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(10, 0, 0), all);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, &this->physicsServer->GetContactPoints()[0]) << "the first of equally near contacts wins";
    EXPECT_NEAR(hit->GetPosition().x, 4.0f, 1e-5f);
    // a ray ending exactly at the surface touches it at its length, which never counts
    EXPECT_EQ(this->physicsServer->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(4, 0, 0), all), nullptr);
    // This ray runs at y = 5, while the boxes end at y = 1. The check after it shows that a miss
    // also empties the contact array, so contacts of an earlier query do not linger.
    EXPECT_EQ(this->physicsServer->GetClosestContactAlongRay(vector3(0, 5, 0), vector3(10, 0, 0), all), nullptr);
    EXPECT_TRUE(this->physicsServer->GetContactPoints().IsEmpty());
    this->level->RemoveShape(a);
    this->level->RemoveShape(b);
}

TEST_F(CompositeTest, VolumeQueriesReportEachEntityOncePerQuery)
{
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetComposite(MakeComposite({}, 0, 3));
    this->level->AttachEntity(entity);
    Physics::FilterSet all;
    Util::Array<Ptr<Physics::Entity>> result;
    // The query sphere and the shapes have a radius of 0.5 each and centres 0.8 apart, so they
    // overlap (0.5 + 0.5 > 0.8). All three coinciding shapes give a contact, yet the entity that
    // owns them is counted once.
    EXPECT_EQ(this->physicsServer->GetEntitiesInSphere(vector3(0, 0.8f, 0), 0.5f, all, result), 1);
    EXPECT_EQ(this->physicsServer->GetContactPoints().Size(), 3);
    // Results are appended to the array, not written over it. The return value counts the finds of
    // this call alone, so it is 1 again while the array grows to 2 with the same entity in it
    // twice.
    EXPECT_EQ(this->physicsServer->GetEntitiesInSphere(vector3(0, 0.8f, 0), 0.5f, all, result), 1);
    ASSERT_EQ(result.Size(), 2);
    EXPECT_EQ(result[1], entity);
    // With edges of 1 the box reaches down to 0.9 - 0.5 = 0.4, just below the top of the spheres
    // at 0.5.
    EXPECT_EQ(this->physicsServer->GetEntitiesInBox(vector3(1, 1, 1), At(vector3(0, 0.9f, 0)), all, result), 1);
    // a box with a zero edge would divide its axis rows by zero
    EXPECT_EQ(this->physicsServer->GetEntitiesInBox(vector3(1, 0, 1), matrix44::identity, all, result), 0);
    EXPECT_EQ(result.Size(), 3);
    // An entity id in the filter set rules that entity out. The query sphere encloses the shapes
    // completely, so the result of 0 can only come from the filter.
    Physics::FilterSet excluded;
    excluded.EntityIds().Append(entity->GetUniqueId());
    EXPECT_EQ(this->physicsServer->GetEntitiesInSphere(vector3(0, 0, 0), 1.0f, excluded, result), 0);
}

TEST_F(CompositeTest, QueriesWithoutLevelAreFatal)
{
    this->physicsServer->SetLevel(nullptr);
    Util::Array<Ptr<Physics::Entity>> result;
    // A death test runs its statement in a child process, so the abort does not end this one. The
    // pattern is a regular expression matched against the error output, hence the escaped
    // parentheses. The two queries check for a level through different expressions, and so the
    // patterns differ.
    EXPECT_DEATH(this->physicsServer->GetEntitiesInSphere(vector3(0, 0, 0), 1.0f, Physics::FilterSet(), result),
                 "this->GetLevel\\(\\)");
    EXPECT_DEATH(this->physicsServer->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(1, 0, 0), Physics::FilterSet()),
                 "this->curLevel.isvalid\\(\\)");
    this->physicsServer->SetLevel(this->level);
}

TEST_F(CompositeTest, AContactFindsItsRigidBodyThroughTheEntity)
{
    // The ray along x meets the ball at 4.5 and the wall at 7.5. The ball belongs to an entity;
    // the wall is a bare shape of the level.
    Ptr<Physics::RigidBody> ball = MakeSphereBody(vector3(5, 0, 0), 0.5f);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ ball });
    Ptr<Physics::Shape> wall = MakeStaticBox(vector3(8, 0, 0), vector3(1, 1, 1));
    this->level->AttachShape(wall);
    ASSERT_TRUE(this->physicsServer->RayCheck(vector3(0, 0, 0), vector3(10, 0, 0), Physics::FilterSet(), true));
    int numBallContacts = 0;
    for (const Physics::ContactPoint& contact : this->physicsServer->GetContactPoints())
    {
        const bool onBall = (contact.GetEntity() == entity.GetRaw());
        // A contact with the wall has no entity to ask for a body, so it must report null rather
        // than fail.
        EXPECT_EQ(contact.GetRigidBody(), onBall ? ball.GetRaw() : nullptr);
        numBallContacts += onBall ? 1 : 0;
    }
    // Without this check the loop would also pass if the ray had met no ball at all.
    EXPECT_GT(numBallContacts, 0);
    this->level->RemoveShape(wall);
}

TEST_F(CompositeTest, AFrameChangesTheTransformOnlyWhenItWasSetOrMoved)
{
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    // The entity has a static shape and no bodies, so the simulation cannot move it. A reported
    // change can therefore come only from a transform that was set.
    entity->SetComposite(MakeComposite({}, 0, 1));
    this->level->AttachEntity(entity);
    this->Advance(0.02);
    EXPECT_TRUE(entity->HasTransformChanged()) << "attaching set the transform";
    this->Advance(0.02);
    EXPECT_FALSE(entity->HasTransformChanged());
    // The flag follows the call, not a comparison of matrices. It holds for the one frame after
    // the call and is gone in the next.
    entity->SetTransform(entity->GetTransform());
    this->Advance(0.02);
    EXPECT_TRUE(entity->HasTransformChanged()) << "set, even to the same matrix";
    this->Advance(0.02);
    EXPECT_FALSE(entity->HasTransformChanged());
}
} // namespace
