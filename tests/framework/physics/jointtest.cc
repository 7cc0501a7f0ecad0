//------------------------------------------------------------------------------
//  tests/framework/physics/jointtest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "debugdrawfixture.h"
#include "physics/amotor.h"
#include "physics/balljoint.h"
#include "physics/hinge2joint.h"
#include "physics/hingejoint.h"
#include "physics/server.h"
#include "physics/sliderjoint.h"
#include "physics/universaljoint.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <gtest/gtest.h>

namespace
{
using PhysicsTest::PhysicsFixture;

// Adds to the physics fixture a helper that wraps loose bodies and a joint into an entity of the
// level. The joint's bodies, axes and parameters have to be set before the helper is called,
// because they are sent to the library when the entity is attached.
class JointTest : public PhysicsFixture
{
protected:
    /// a physics entity of bodies placed where they stand and one joint, attached and awake
    Ptr<Physics::Entity> AttachJointEntity(std::vector<Physics::RigidBody*> bodies, Physics::Joint* joint)
    {
        // The bodies come in as raw pointers. When a test passes the temporary Ptr of
        // MakeSphereBody, it lives until the whole call expression ends, so the body exists
        // throughout this function.
        Ptr<Physics::Composite> composite = this->physicsServer->CreateComposite();
        composite->BeginBodies((int)bodies.size());
        for (Physics::RigidBody* body : bodies)
        {
            // Attaching places a body by its initial transform, so the present one is stored as
            // such. A body made at (1, 0, 0) then stays there, since the composite itself is left
            // untransformed.
            body->SetInitialTransform(body->GetTransform());
            composite->AddBody(body);
        }
        composite->EndBodies();
        composite->BeginJoints(1);
        composite->AddJoint(joint);
        composite->EndJoints();
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        entity->SetComposite(composite);
        this->level->AttachEntity(entity);
        // Has to follow the attach: a detached entity has no library bodies that could be woken.
        entity->SetEnabled(true);
        return entity;
    }
};

/// distinct values for every parameter of axis k, both stops enabled
void
FillAxis(Physics::JointAxis& axis, int k)
{
    // Within an axis the nine numbers differ, and each parameter also differs from axis to axis,
    // so a swap of two parameters or of two axes shows up. For k = 1 the stops are -0.6 and 0.6,
    // the velocity is 12 and the stop CFM is 0.004. The lower stop stays below the upper one, and
    // the factors stay between 0 and 1.
    axis.loStopEnabled = true;
    axis.hiStopEnabled = true;
    axis.loStop = -0.5f - 0.1f * k;
    axis.hiStop = 0.5f + 0.1f * k;
    axis.velocity = 11.0f + k;
    axis.fMax = 22.0f + k;
    axis.fudgeFactor = 0.3f + 0.1f * k;
    axis.bounce = 0.4f + 0.1f * k;
    axis.cfm = 0.001f * (k + 1);
    axis.stopErp = 0.6f + 0.1f * k;
    axis.stopCfm = 0.002f * (k + 1);
}

/// every parameter of axis k as the library reports it
void
ExpectAxisParams(dReal (*getter)(dJointID, int), dJointID joint, int k)
{
    // The expected values are produced again by FillAxis instead of being listed a second time, so
    // both sides follow the same formula.
    Physics::JointAxis expected;
    FillAxis(expected, k);
    // ODE numbers the parameters of further axes in groups: adding dParamGroup once turns
    // dParamLoStop into dParamLoStop2, adding it twice gives dParamLoStop3.
    const int g = k * dParamGroup;
    const std::pair<int, float> params[] = {
        { dParamLoStop, expected.loStop },   { dParamHiStop, expected.hiStop },  { dParamVel, expected.velocity },
        { dParamFMax, expected.fMax },       { dParamFudgeFactor, expected.fudgeFactor },
        { dParamBounce, expected.bounce },   { dParamCFM, expected.cfm },        { dParamStopERP, expected.stopErp },
        { dParamStopCFM, expected.stopCfm },
    };
    for (const auto& [param, value] : params)
    {
        EXPECT_NEAR(getter(joint, g + param), value, 1e-6) << "axis " << k << " parameter " << param;
    }
}

struct ParamCase
{
    const char* name;
    // Returns a new joint whose axes are filled but not yet sent. The pointer is raw, so the
    // caller has to put it into a Ptr at once.
    std::function<Physics::Joint*(Physics::Server*)> make;
    // ODE has a separate getter for each joint type. It must fit the joint that make creates, as
    // it is called with that joint's id.
    dReal (*getter)(dJointID, int);
    // The number of parameter groups to compare. It must not exceed the number of axes that make
    // has filled.
    int numAxes;
};

class JointParamTest : public JointTest, public testing::WithParamInterface<ParamCase> {};

TEST_P(JointParamTest, EveryAxisParameterReachesTheLibraryUnderItsName)
{
    const ParamCase& c = GetParam();
    Ptr<Physics::Joint> joint = c.make(this->physicsServer);
    Ptr<Physics::RigidBody> a = MakeSphereBody(vector3(0, 0, 0), 0.2f);
    Ptr<Physics::RigidBody> b = MakeSphereBody(vector3(1, 0, 0), 0.2f);
    // The bodies must be named before the attach, which ties the library joint to them. No step is
    // run in this test, so what is read back is what the attach sent.
    joint->SetBodies(a, b);
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ a, b }, joint);
    // An assertion rather than an expectation, because the getters below need a live joint id.
    ASSERT_TRUE(joint->IsAttached());
    for (int k = 0; k < c.numAxes; k++)
    {
        ExpectAxisParams(c.getter, joint->GetJointId(), k);
    }
}

// The last argument turns the name of a case into the suffix of the test name. The names must
// therefore be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, JointParamTest, testing::Values(
    ParamCase{ "Hinge", [](Physics::Server* s) {
                   Physics::HingeJoint* j = s->CreateHingeJoint();
                   FillAxis(j->AxisParams(), 0);
                   return j;
               }, dJointGetHingeParam, 1 },
    ParamCase{ "Universal", [](Physics::Server* s) {
                   Physics::UniversalJoint* j = s->CreateUniversalJoint();
                   FillAxis(j->AxisParams(0), 0);
                   FillAxis(j->AxisParams(1), 1);
                   return j;
               }, dJointGetUniversalParam, 2 },
    ParamCase{ "Slider", [](Physics::Server* s) {
                   Physics::SliderJoint* j = s->CreateSliderJoint();
                   FillAxis(j->AxisParams(), 0);
                   return j;
               }, dJointGetSliderParam, 1 },
    ParamCase{ "Hinge2", [](Physics::Server* s) {
                   Physics::Hinge2Joint* j = s->CreateHinge2Joint();
                   FillAxis(j->AxisParams(0), 0);
                   FillAxis(j->AxisParams(1), 1);
                   return j;
               }, dJointGetHinge2Param, 2 },
    ParamCase{ "AMotor", [](Physics::Server* s) {
                   Physics::AMotor* j = s->CreateAMotor();
                   // A new motor has no axes, so the count must be set before AxisParams is used
                   // with an index.
                   j->SetNumAxes(3);
                   const vector3 axes[3] = { vector3(1, 0, 0), vector3(0, 1, 0), vector3(0, 0, 1) };
                   for (int k = 0; k < 3; k++)
                   {
                       FillAxis(j->AxisParams(k), k);
                       // FillAxis leaves the direction alone. The three motor axes are set to the
                       // unit vectors here so that they are perpendicular to each other.
                       j->AxisParams(k).axis = axes[k];
                   }
                   return j;
               }, dJointGetAMotorParam, 3 }),
    [](const testing::TestParamInfo<ParamCase>& info) { return std::string(info.param.name); });

TEST_F(JointTest, ADefaultAxisSendsNoStopsButEveryOtherParameter)
{
    Ptr<Physics::HingeJoint> hinge = this->physicsServer->CreateHingeJoint();
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0, 0, 0), 0.2f);
    hinge->SetBodies(body, nullptr);
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ body }, hinge);
    const dJointID j = hinge->GetJointId();
    // With the stops disabled nothing is sent for them, and the library's own defaults of plus and
    // minus infinity remain.
    EXPECT_EQ(dJointGetHingeParam(j, dParamLoStop), -dInfinity);
    EXPECT_EQ(dJointGetHingeParam(j, dParamHiStop), dInfinity);
    // the level's world CFM is 0.001: these were sent
    EXPECT_EQ(dJointGetHingeParam(j, dParamCFM), 0.0);
    EXPECT_EQ(dJointGetHingeParam(j, dParamStopCFM), 0.0);
    // 0.2 has no exact binary form, so it is compared with a tolerance. The values 0, 1 and
    // infinity beside it survive a change of precision and can be compared exactly.
    EXPECT_NEAR(dJointGetHingeParam(j, dParamStopERP), 0.2, 1e-6);
    EXPECT_EQ(dJointGetHingeParam(j, dParamFudgeFactor), 1.0);
    // one empty side ties the body to the static world
    EXPECT_EQ(dJointGetBody(j, 0), hinge->GetBody1()->GetOdeBodyId());
    EXPECT_EQ(dJointGetBody(j, 1), nullptr);
}

TEST_F(JointTest, AHingedPendulumStaysInsideItsStops)
{
    Ptr<Physics::HingeJoint> hinge = this->physicsServer->CreateHingeJoint();
    // The hinge turns about z and the bob starts one unit out along x, so gravity swings it
    // towards negative angles and against the lower stop.
    hinge->AxisParams().axis = vector3(0, 0, 1);
    // Pi / 6 is 30 degrees, about 0.524 radians, on either side of the start position.
    const float limit = std::numbers::pi_v<float> / 6.0f;
    hinge->AxisParams().loStopEnabled = true;
    hinge->AxisParams().loStop = -limit;
    hinge->AxisParams().hiStopEnabled = true;
    hinge->AxisParams().hiStop = limit;
    // a bob of ample inertia about its centre, which the iterative solver needs to hold the stop firmly
    Ptr<Physics::RigidBody> bob = MakeSphereBody(vector3(1, 0, 0), 0.5f);
    hinge->SetBodies(bob, nullptr);
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ bob }, hinge);
    float lowest = 0.0f;
    // 200 steps of 0.02 make four seconds, time enough to fall onto the stop and settle there.
    for (int i = 0; i < 200; i++)
    {
        this->Advance(0.02);
        const float angle = (float)dJointGetHingeAngle(hinge->GetJointId());
        // The stop is a constraint that the solver meets approximately, so an overshoot of 0.01
        // radians is allowed. The assertion ends the test at the first step that goes beyond it.
        ASSERT_LE(std::fabs(angle), limit + 0.01f) << "step " << i;
        // Keeps the deepest angle reached. It must end below about -0.474, or else a hinge that
        // does not move at all would pass the limit check as well.
        lowest = std::min(lowest, angle);
    }
    // the bob fell against the lower stop
    EXPECT_LT(lowest, -limit + 0.05f);
}

TEST_F(JointTest, MovingTheCompositeSendsAnchorsAndAxesAgain)
{
    Ptr<Physics::HingeJoint> hinge = this->physicsServer->CreateHingeJoint();
    // Anchor and axis are given relative to the composite. That is untransformed at first, so the
    // library reports the same 0.5 as the anchor's x.
    hinge->SetAnchor(vector3(0.5f, 0, 0));
    hinge->AxisParams().axis = vector3(1, 0, 0);
    Ptr<Physics::RigidBody> a = MakeSphereBody(vector3(0, 0, 0), 0.2f);
    Ptr<Physics::RigidBody> b = MakeSphereBody(vector3(1, 0, 0), 0.2f);
    hinge->SetBodies(a, b);
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ a, b }, hinge);
    dVector3 v;
    dJointGetHingeAnchor(hinge->GetJointId(), v);
    EXPECT_NEAR(v[0], 0.5, 1e-5);

    matrix44 m;
    m.RotateY(std::numbers::pi_v<float> / 2.0f);
    m.SetPosition(vector3(0, 5, 0));
    // The entity is already attached, so the new transform must reach the joint as well as the
    // bodies. If the anchor were not sent again, the library would still hold the joint at its old
    // place in the world.
    entity->SetTransform(m);
    // The quarter turn swings the anchor from the x axis onto the z axis, and the shift lifts it:
    // it ends half a unit along z from (0, 5, 0).
    const vector3 anchor = m.TransformPoint(vector3(0.5f, 0, 0));
    dJointGetHingeAnchor(hinge->GetJointId(), v);
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(anchor, 1e-4f));
    dJointGetHingeAxis(hinge->GetJointId(), v);
    // The hinge axis was the local x axis, so in the world it must equal the x axis of the new
    // matrix. It is a direction and ignores the shift.
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(m.GetXAxis(), 1e-4f));
}

TEST_F(JointTest, Hinge2AxesAndSuspensionReachTheLibrary)
{
    Ptr<Physics::Hinge2Joint> wheel = this->physicsServer->CreateHinge2Joint();
    wheel->SetSuspensionErp(0.4f);
    wheel->SetSuspensionCfm(0.01f);
    Ptr<Physics::RigidBody> car = MakeSphereBody(vector3(0, 0, 0), 0.2f);
    Ptr<Physics::RigidBody> tyre = MakeSphereBody(vector3(1, 0, 0), 0.2f);
    wheel->SetBodies(car, tyre);
    // the default axes (0, 1, 0) and (0, 0, 1) are set together
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ car, tyre }, wheel);
    dVector3 v;
    dJointGetHinge2Axis1(wheel->GetJointId(), v);
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(vector3(0, 1, 0), 1e-5f));
    dJointGetHinge2Axis2(wheel->GetJointId(), v);
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(vector3(0, 0, 1), 1e-5f));
    EXPECT_NEAR(dJointGetHinge2Param(wheel->GetJointId(), dParamSuspensionERP), 0.4, 1e-6);
    EXPECT_NEAR(dJointGetHinge2Param(wheel->GetJointId(), dParamSuspensionCFM), 0.01, 1e-6);
    // Nothing is checked afterwards; the steps themselves must run through with the joint in this
    // state.
    this->Advance(0.1);
}

TEST_F(JointTest, AHinge2WithAnEmptySideHoldsToTheWorld)
{
    // ODE's hinge-2 joint cannot be attached to just one body, unlike the hinge tested above. Both
    // sides are tried in turn, since either of them may be the empty one.
    for (const bool emptyFirst : { true, false })
    {
        SCOPED_TRACE(emptyFirst ? "first side empty" : "second side empty");
        Ptr<Physics::Hinge2Joint> wheel = this->physicsServer->CreateHinge2Joint();
        wheel->SetAnchor(vector3(0, 2, 0));
        Ptr<Physics::RigidBody> tyre = MakeSphereBody(vector3(0, 2, 0), 0.2f);
        wheel->SetBodies(emptyFirst ? nullptr : tyre.GetRaw(), emptyFirst ? tyre.GetRaw() : nullptr);
        Ptr<Physics::Entity> entity = this->AttachJointEntity({ tyre }, wheel);
        ASSERT_TRUE(wheel->IsAttached());
        const dJointID j = wheel->GetJointId();
        const dBodyID world = dJointGetBody(j, emptyFirst ? 0 : 1);
        ASSERT_NE(world, nullptr);
        EXPECT_TRUE(dBodyIsKinematic(world));
        EXPECT_EQ(dJointGetBody(j, emptyFirst ? 1 : 0), tyre->GetOdeBodyId());
        // 50 steps of 0.02 make one second.
        for (int i = 0; i < 50; i++)
        {
            this->Advance(0.02);
        }
        // a second of free fall would take the body almost 5 units down
        EXPECT_GT(tyre->GetTransform().GetPosition().y, 1.5f);
        // A kinematic body takes no push from gravity or from the joint, so its height must still
        // be exactly zero and no tolerance is needed.
        EXPECT_TRUE(dBodyGetPosition(world)[1] == 0.0);
        // The next pass puts its tyre at the same point (0, 2, 0), so this one has to leave the
        // level first. Removing the entity must also detach the joint.
        this->level->RemoveEntity(entity);
        EXPECT_FALSE(wheel->IsAttached());
    }
    // without bodies both sides hold to the world
    Ptr<Physics::Hinge2Joint> loose = this->physicsServer->CreateHinge2Joint();
    // The joint gets no SetBodies call, so both of its sides are empty. The sphere is in the same
    // entity but is not tied to the joint.
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ MakeSphereBody(vector3(3, 0, 0), 0.2f) }, loose);
    for (int side = 0; side < 2; side++)
    {
        ASSERT_NE(dJointGetBody(loose->GetJointId(), side), nullptr) << side;
        EXPECT_TRUE(dBodyIsKinematic(dJointGetBody(loose->GetJointId(), side))) << side;
    }
    this->Advance(0.02);
}

TEST_F(JointTest, AMotorWithoutAxesIsAUserModeMotorOfZeroAxes)
{
    Ptr<Physics::AMotor> motor = this->physicsServer->CreateAMotor();
    EXPECT_EQ(motor->GetNumAxes(), 0);
    Ptr<Physics::Entity> entity = this->AttachJointEntity({ MakeSphereBody(vector3(0, 0, 0), 0.2f) }, motor);
    EXPECT_EQ(dJointGetAMotorMode(motor->GetJointId()), dAMotorUser);
    EXPECT_EQ(dJointGetAMotorNumAxes(motor->GetJointId()), 0);
    // Steps the world with the empty motor in it, which must contribute no constraint and cause no
    // failure.
    this->Advance(0.04);

    Ptr<Physics::AMotor> angled = this->physicsServer->CreateAMotor();
    angled->SetNumAxes(1);
    angled->AxisParams(0).axis = vector3(0, 0, 1);
    // In user mode the library does not work out the angle of an axis by itself, so the 0.25 read
    // back below is the one handed over at attach.
    angled->AxisParams(0).angle = 0.25f;
    Ptr<Physics::Entity> other = this->AttachJointEntity({ MakeSphereBody(vector3(3, 0, 0), 0.2f) }, angled);
    EXPECT_NEAR(dJointGetAMotorAngle(angled->GetJointId(), 0), 0.25, 1e-6);
}

TEST_F(JointTest, EachKindMakesItsLibraryJointWithItsDefaultAxes)
{
    Physics::Server* s = this->physicsServer;
    Ptr<Physics::BallJoint> ball = s->CreateBallJoint();
    Ptr<Physics::HingeJoint> hinge = s->CreateHingeJoint();
    Ptr<Physics::UniversalJoint> universal = s->CreateUniversalJoint();
    Ptr<Physics::SliderJoint> slider = s->CreateSliderJoint();
    Ptr<Physics::AMotor> motor = s->CreateAMotor();
    // The table holds raw pointers; the Ptr variables above keep the joints alive while it is in
    // use.
    const std::pair<Physics::Joint*, int> kinds[] = { { ball, dJointTypeBall }, { hinge, dJointTypeHinge },
                                                      { universal, dJointTypeUniversal }, { slider, dJointTypeSlider },
                                                      { motor, dJointTypeAMotor } };
    // Holds on to the entities after the loop, as the axes of their joints are read below. The
    // bodies all lie at the origin, which does no harm because no step is run.
    std::vector<Ptr<Physics::Entity>> entities;
    for (const auto& [joint, odeType] : kinds)
    {
        Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0, 0, 0), 0.2f);
        joint->SetBodies(body, nullptr);
        entities.push_back(this->AttachJointEntity({ body }, joint));
        EXPECT_EQ(dJointGetType(joint->GetJointId()), odeType) << "joint type " << joint->GetType();
    }
    dVector3 v;
    dJointGetSliderAxis(slider->GetJointId(), v);
    // The defaults differ by kind: the slider moves along x, while the universal joint has z and
    // y, which are perpendicular as that joint needs them to be.
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(vector3(1, 0, 0), 1e-5f));
    dJointGetUniversalAxis1(universal->GetJointId(), v);
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(vector3(0, 0, 1), 1e-5f));
    dJointGetUniversalAxis2(universal->GetJointId(), v);
    EXPECT_TRUE(Physics::OdeCompat::ToVector3(v).IsEqual(vector3(0, 1, 0), 1e-5f));
    // A motor has at most three axes, so asking for four must abort. The pattern is matched
    // against the text of the failed condition.
    EXPECT_DEATH(motor->SetNumAxes(4), "num <= 3");
}

TEST_F(JointTest, AttachingToABodyOutsideTheWorldIsFatal)
{
    Ptr<Physics::BallJoint> ball = this->physicsServer->CreateBallJoint();
    Ptr<Physics::RigidBody> loose = MakeSphereBody(vector3(0, 0, 0), 0.2f);
    // The body has not been attached to a level, so it has no library body yet. The empty first
    // side is allowed and means the static world; a body that is named but has no id is not.
    ball->SetBodies(nullptr, loose);
    // Attach is called directly, without a composite that would have attached the body beforehand.
    EXPECT_DEATH(ball->Attach(this->level->GetOdeWorldId(), nullptr, matrix44::identity), "0 != bodyID2");
}

using JointDebugTest = PhysicsTest::DebugDrawFixture;

TEST_F(JointDebugTest, AnchorsDrawAsMagentaSpheresUnderThePhysicsFlag)
{
    Ptr<Physics::RigidBody> body = this->server->CreateRigidBody();
    // The body is given no shapes, so what is drawn later comes from the joints alone.
    body->BeginShapes(0);
    body->EndShapes();
    Ptr<Physics::BallJoint> ball = this->server->CreateBallJoint();
    ball->SetAnchor(vector3(1, 2, 3));
    ball->SetBodies(body, nullptr);
    Ptr<Physics::SliderJoint> slider = this->server->CreateSliderJoint();
    slider->SetBodies(body, nullptr);
    this->recording->Log().Clear();
    ball->RenderDebug();
    EXPECT_TRUE(this->recording->DrawnShapes().empty()) << "detached joints draw nothing";

    Ptr<Physics::Composite> composite = this->server->CreateComposite();
    composite->BeginBodies(1);
    composite->AddBody(body);
    composite->EndBodies();
    composite->BeginJoints(2);
    composite->AddJoint(ball);
    composite->AddJoint(slider);
    composite->EndJoints();
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetComposite(composite);
    this->level->AttachEntity(entity);
    // The entity is attached now, yet nothing appears until the debug flag set on the next line is
    // on.
    EXPECT_TRUE(this->Drawn().empty());
    this->debugManager->SetDebugFlag(2, true);
    const std::vector<std::string> drawn = this->Drawn();
    // Exactly one sphere is expected for the two joints: the ball joint draws its anchor, the
    // slider adds nothing. The colour 1 0 1 1 is opaque magenta.
    ASSERT_EQ(drawn, std::vector<std::string>{ std::to_string((int)nGfxServer2::Sphere) + " 1 0 1 1" });
    // a sphere of radius 0.1 at the anchor: view and projection are the identity
    EXPECT_EQ(this->recording->Log().Count("SetUniformMatrices(*, 0.1 0 0 0 0 0.1 0 0 0 0 0.1 0 1 2 3 1, 1)"), 1) << this->recording->Log().ToString();
    this->level->RemoveEntity(entity);
}
} // namespace
