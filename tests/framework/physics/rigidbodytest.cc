//------------------------------------------------------------------------------
//  tests/framework/physics/rigidbodytest.cc
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "physicsfixture.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "support/printcapture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
using PhysicsTest::PhysicsFixture;
using RigidBodyTest = PhysicsFixture;

/// a body of one shape
Ptr<Physics::RigidBody>
BodyOf(Physics::Shape* shape)
{
    Ptr<Physics::RigidBody> body = Physics::Server::Instance()->CreateRigidBody();
    body->BeginShapes(1);
    body->AddShape(shape);
    body->EndShapes();
    return body;
}

/// the density of a material of the standard table
float
Density(const char* material)
{
    return Physics::MaterialTable::GetDensity(Physics::MaterialTable::StringToMaterialType(material));
}

TEST_F(RigidBodyTest, MassIsTheSumOfTheShapesMasses)
{
    Physics::Server* server = this->physicsServer;
    const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    const float pi = std::numbers::pi_v<float>;
    struct MassCase
    {
        const char* name;
        std::function<Physics::Shape*()> make;
        float mass;
    };
    // Expected masses are volume times density. The box takes full edge lengths, 2 * 4 * 6 = 48.
    // The capsule's length of 2 leaves out its caps, so a cylinder of 2 pi and one whole sphere of
    // 4/3 pi add up to about 10.47.
    const MassCase cases[] = {
        { "box", [&] { return server->CreateBoxShape(matrix44::identity, wood, vector3(2, 4, 6), 3); },
          48.0f * Density("Wood") },
        { "sphere", [&] { return server->CreateSphereShape(matrix44::identity, wood, 2.0f, 3); },
          4.0f / 3.0f * pi * 8.0f * Density("Wood") },
        { "capsule", [&] { return server->CreateCapsuleShape(matrix44::identity, wood, 1.0f, 2.0f, 3); },
          (pi * 2.0f + 4.0f / 3.0f * pi) * Density("Wood") },
    };
    for (const MassCase& c : cases)
    {
        Ptr<Physics::Entity> entity = this->AttachBodyEntity({ BodyOf(c.make()) });
        // The tolerance grows with the mass, as the values are computed in floats and differ in
        // size between the cases.
        EXPECT_NEAR(entity->GetComposite()->GetBodyAt(0)->GetMass().mass, c.mass, c.mass * 1e-5) << c.name;
        // Removed again so that the next case starts with an empty level.
        this->level->RemoveEntity(entity);
    }
}

TEST_F(RigidBodyTest, OffsetShapesAttachAndKeepTheirOffsets)
{
    matrix44 offset;
    offset.RotateY(0.5f);
    offset.SetPosition(vector3(0.0f, 1.0f, 0.0f));
    Ptr<Physics::RigidBody> body = BodyOf(this->physicsServer->CreateSphereShape(
        offset, Physics::MaterialTable::StringToMaterialType("Metal"), 0.5f, 3));
    matrix44 at;
    at.SetPosition(vector3(3.0f, 4.0f, 5.0f));
    // The transform is set before the body joins the level, so the checks below also show that
    // attaching keeps it.
    body->SetTransform(at);
    this->AttachBodyEntity({ body });

    // the centre of mass moves to the body's origin; the mass stays
    EXPECT_NEAR(body->GetMass().mass, 4.0 / 3.0 * std::numbers::pi * 0.125 * Density("Metal"), 1e-4);
    // The sphere sits 1 above the body's origin, yet the centre of mass must read exactly 0.
    EXPECT_EQ(body->GetMass().c[1], 0.0);
    dGeomID geom = body->GetShapeAt(0)->GetGeomId();
    EXPECT_EQ(dGeomGetBody(geom), body->GetOdeBodyId());
    EXPECT_NEAR(dGeomGetOffsetPosition(geom)[1], 1.0, 1e-6);
    // The body's y of 4 plus the offset of 1. The offset's turn about y leaves its height alone.
    EXPECT_NEAR(dGeomGetPosition(geom)[1], 5.0, 1e-6);
    EXPECT_NEAR(dBodyGetPosition(body->GetOdeBodyId())[1], 4.0, 1e-6);
    dMatrix3 expected;
    Physics::OdeCompat::ToOdeRotation(offset, expected);
    // ODE stores a rotation as three rows of four values, which makes twelve entries to compare.
    for (int i = 0; i < 12; i++)
    {
        EXPECT_NEAR(dGeomGetOffsetRotation(geom)[i], expected[i], 1e-6) << i;
    }
    // moving the body moves its geometry with the offset
    at.SetPosition(vector3(0.0f, 0.0f, 0.0f));
    body->SetTransform(at);
    // With the body at 0 the geometry sits at the offset alone, so the offset is applied afresh
    // and not added to the old place.
    EXPECT_NEAR(dGeomGetPosition(geom)[1], 1.0, 1e-6);
}

TEST_F(RigidBodyTest, AMasslessBodyGetsASmallMassAndAWarning)
{
    PrintCapture print;
    // The capture has to exist before the body is attached, so that it sees the warning.
    WarningCapture warnings;
    Ptr<Physics::RigidBody> body = this->physicsServer->CreateRigidBody();
    body->SetName("ghost");
    // No shapes at all means that nothing contributes mass.
    body->BeginShapes(0);
    body->EndShapes();
    this->AttachBodyEntity({ body });
    EXPECT_GT(body->GetMass().mass, 0.0);
    EXPECT_NE(warnings.Text().find("body 'ghost' has no mass"), std::string::npos) << warnings.Text();
    this->Advance(0.02);
    // Dropping below 0 after a single step shows that the substitute mass is enough for the body
    // to be simulated.
    EXPECT_LT(body->GetTransform().GetPosition().y, 0.0f);
}

TEST_F(RigidBodyTest, DampingSlowsAndClampsAtTheStartOfAStep)
{
    Ptr<Physics::RigidBody> damped = MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f);
    Ptr<Physics::RigidBody> free = MakeSphereBody(vector3(5.0f, 0.0f, 0.0f), 0.5f);
    free->SetAutoDamping(false);
    // Both bodies are attached first, since the velocities are set directly on their ODE bodies.
    // The one without auto damping serves as the control.
    this->AttachBodyEntity({ damped, free });
    for (Physics::RigidBody* body : { damped.get(), free.get() })
    {
        dBodySetAngularVel(body->GetOdeBodyId(), 0.0, 40.0, 0.0);
        dBodySetLinearVel(body->GetOdeBodyId(), 10.0, 0.0, 0.0);
        // Called directly instead of through Advance, so that gravity and integration cannot
        // change the velocities being compared.
        body->OnStepBefore();
    }
    // The spin of 40 is cut to the limit of 30, while the linear speed of 10 is below its limit
    // and just loses 0.5 percent, giving 9.95.
    EXPECT_NEAR(dBodyGetAngularVel(damped->GetOdeBodyId())[1], 30.0, 1e-9);
    EXPECT_NEAR(dBodyGetLinearVel(damped->GetOdeBodyId())[0], 9.95, 1e-6);
    EXPECT_NEAR(dBodyGetAngularVel(free->GetOdeBodyId())[1], 40.0, 1e-9);
    EXPECT_NEAR(dBodyGetLinearVel(free->GetOdeBodyId())[0], 10.0, 1e-9);

    dBodySetLinearVel(damped->GetOdeBodyId(), 0.0, 60.0, 0.0);
    damped->OnStepBefore();
    // Damping alone would leave 59.7 of the 60, so the result of 50 comes from the limit.
    EXPECT_NEAR(dBodyGetLinearVel(damped->GetOdeBodyId())[1], 50.0, 1e-9);
}

TEST_F(RigidBodyTest, AnImpulseWakesASleeperWithItsForce)
{
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f);
    this->AttachBodyEntity({ body });
    // Put to sleep first, so that being enabled afterwards is the work of the impulse.
    body->SetEnabled(false);
    body->ApplyImpulseAtPos(vector3(0.0f, 10.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), false);
    EXPECT_TRUE(body->IsEnabled());
    const dReal* force = dBodyGetForce(body->GetOdeBodyId());
    EXPECT_NEAR(force[0], 0.0, 1e-9);
    // The impulse becomes a force by a factor of 50, which is one over a step of 0.02: 10 * 50 =
    // 500.
    EXPECT_NEAR(force[1], 500.0, 1e-9);
    EXPECT_NEAR(force[2], 0.0, 1e-9);

    // ODE adds forces up until the next step, and none runs here, so the 500 has to be cleared
    // before the second impulse.
    dBodySetForce(body->GetOdeBodyId(), 0.0, 0.0, 0.0);
    body->ApplyImpulseAtPos(vector3(0.0f, 1.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), true);
    // With the last argument true the impulse is also multiplied by the mass, so 1 becomes mass *
    // 50.
    EXPECT_NEAR(dBodyGetForce(body->GetOdeBodyId())[1], body->GetMass().mass * 50.0, 1e-3);
}

TEST_F(RigidBodyTest, ASleepingBodysShapesMoveToTheStaticSpaceAndBack)
{
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f);
    this->AttachBodyEntity({ body });
    Physics::Shape* shape = body->GetShapeAt(0);
    EXPECT_EQ(shape->GetSpaceId(), this->level->GetOdeDynamicSpaceId());
    body->SetEnabled(false);
    // The space is checked after OnStepBefore, the hook in which a change between awake and asleep
    // reaches the shapes' space. Waking needs the same pair of calls to bring the shape back.
    body->OnStepBefore();
    EXPECT_EQ(shape->GetSpaceId(), this->level->GetOdeStaticSpaceId());
    body->SetEnabled(true);
    body->OnStepBefore();
    EXPECT_EQ(shape->GetSpaceId(), this->level->GetOdeDynamicSpaceId());
}
} // namespace
