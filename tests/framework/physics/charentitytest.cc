//------------------------------------------------------------------------------
//  tests/framework/physics/charentitytest.cc
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "physicsfixture.h"
#include "physics/capsuleshape.h"
#include "character/ncharacter2.h"
#include "physics/charentity.h"
#include "physics/collidecategory.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/ragdoll.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "physics/valuecheck.h"
#include "support/collidemeshfiles.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <gtest/gtest.h>

namespace PhysicsTest
{
/// a character body whose ragdoll is one sphere body bound to a given character
class RagdollCharacter : public Physics::CharEntity
{
    FrameworkDeclareClass(RagdollCharacter);

public:
    // A plain pointer that holds no reference. It is set before the entity is attached, because
    // CreateRagdollComposite passes it on to the ragdoll.
    nCharacter2* ragdollCharacter = nullptr;

    // Builds the smallest complete ragdoll, one body with one sphere, and hands it over through
    // SetRagdollComposite. The numbers given to BeginShapes and BeginBodies match the additions
    // that follow them.
    void CreateRagdollComposite() override
    {
        Physics::Server* server = Physics::Server::Instance();
        Ptr<Physics::RigidBody> body = server->CreateRigidBody();
        body->BeginShapes(1);
        body->AddShape(server->CreateSphereShape(matrix44::identity,
                                                 Physics::MaterialTable::StringToMaterialType("Metal"), 0.2f, 3));
        body->EndShapes();
        Ptr<Physics::Ragdoll> ragdoll = server->CreateRagdoll();
        ragdoll->BeginBodies(1);
        ragdoll->AddBody(body);
        ragdoll->EndBodies();
        ragdoll->SetCharacter(this->ragdollCharacter);
        this->SetRagdollComposite(ragdoll);
    }
};
FrameworkImplementClass(PhysicsTest::RagdollCharacter, Physics::CharEntity);

/// an impulse that counts its applications
class RagdollKick : public Physics::Impulse
{
    FrameworkDeclareClass(RagdollKick);

public:
    // Apply touches no body and just counts, so a test can tell an impulse used once from one that
    // is kept and used again.
    int applied = 0;

    void Apply() override
    {
        this->applied++;
    }
};
FrameworkImplementClass(PhysicsTest::RagdollKick, Physics::Impulse);
} // namespace PhysicsTest

namespace
{
// Adds the collision mesh files and an open mesh cache to the physics fixture. The floor is
// optional: tests that need ground call AddFloor, the others let the body hang or sink.
class CharEntityTest : public PhysicsTest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        this->files = std::make_unique<CollideMeshFiles>();
        Physics::MeshCache::Instance()->Open();
    }
    /// a triangle mesh floor at y = 0
    void AddFloor()
    {
        this->floor = this->physicsServer->CreateMeshShape(matrix44::identity,
                                                           Physics::MaterialTable::StringToMaterialType("Wood"),
                                                           CollideMeshFiles::Name("floor").c_str(), 0, 4);
        this->floor->Attach();
        this->level->AttachShape(this->floor);
    }
    /// a character with its feet at a position, attached to the level
    Ptr<Physics::CharEntity> AttachCharacter(const vector3& feet)
    {
        Ptr<Physics::CharEntity> character = Physics::CharEntity::Create();
        matrix44 m;
        m.SetPosition(feet);
        // The transform is set before the attachment, so the body enters the level at its place
        // and is not moved there afterwards.
        character->SetTransform(m);
        this->level->AttachEntity(character);
        return character;
    }
    void TearDown() override
    {
        // The floor is null in tests that did not call AddFloor. Where it exists, it leaves the
        // level while the level and the mesh files are still there.
        if (this->floor.isvalid())
        {
            this->level->RemoveShape(this->floor);
            this->floor = nullptr;
        }
        this->files.reset();
        PhysicsFixture::TearDown();
    }

    std::unique_ptr<CollideMeshFiles> files;
    Ptr<Physics::Shape> floor;
};

TEST_F(CharEntityTest, TheBodyIsACapsuleAboveAFootSphereHeldUprightByAMotor)
{
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0, 0));
    Physics::RigidBody* body = character->GetBaseBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetName(), "CharEntityBody");
    EXPECT_FALSE(body->GetAutoDamping());
    // The casts rely on the order of the shapes, the capsule first and the foot sphere second.
    auto* capsule = static_cast<Physics::CapsuleShape*>(body->GetShapeAt(0));
    auto* sphere = static_cast<Physics::SphereShape*>(body->GetShapeAt(1));
    EXPECT_FLOAT_EQ(capsule->GetLength(), 0.45f);
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.3f);
    // In body coordinates the capsule reaches from 0.225 - 0.225 - 0.3 = -0.3 up to 0.75. With the
    // body origin 0.8 above the feet, that is from 0.5 to 1.55 above the ground, so the capsule
    // itself does not touch the floor.
    EXPECT_TRUE(capsule->GetTransform().GetPosition().IsEqual(vector3(0, 0.225f, 0), 1e-6f));
    // the capsule's z axis stands upright
    EXPECT_TRUE(capsule->GetTransform().GetZAxis().IsEqual(vector3(0, -1, 0), 1e-6f));
    // The sphere's centre is as far below the body origin as the origin is above the feet, which
    // puts it exactly at foot height.
    EXPECT_TRUE(sphere->GetTransform().GetPosition().IsEqual(vector3(0, -0.8f, 0), 1e-6f));
    EXPECT_EQ(capsule->GetCategoryBits(), (uint32_t)Physics::Character);
    EXPECT_EQ(sphere->GetCategoryBits(), (uint32_t)Physics::TriggerProbe);
    EXPECT_EQ(capsule->GetShapeTag(), 9);
    // the body origin stands r + v above the feet
    EXPECT_TRUE(body->GetTransform().GetPosition().IsEqual(vector3(0, 0.8f, 0), 1e-6f));

    Physics::Joint* motor = character->GetComposite()->GetJointAt(0);
    // The calls below are valid for an ODE angular motor alone, so a wrong joint type has to end
    // the test here.
    ASSERT_EQ(motor->GetType(), 5);
    EXPECT_EQ(dJointGetAMotorNumAxes(motor->GetJointId()), 2);
    EXPECT_EQ(dJointGetAMotorParam(motor->GetJointId(), dParamFMax), 100000.0);
    // Adding dParamGroup addresses the same parameter of the second axis. Both axes need the force
    // limit, or the body could tip over about one of them.
    EXPECT_EQ(dJointGetAMotorParam(motor->GetJointId(), dParamGroup + dParamFMax), 100000.0);

    Ptr<Physics::CharEntity> squat = Physics::CharEntity::Create();
    // The height must be set before the attachment, which is why AttachCharacter is not used. The
    // two caps take 0.6 and the gap below the capsule 0.5, together 1.1 and more than the height
    // of 1.0. The cylinder's length is held at 0.01 instead of becoming -0.1.
    squat->SetHeight(1.0f);
    this->level->AttachEntity(squat);
    EXPECT_FLOAT_EQ(static_cast<Physics::CapsuleShape*>(squat->GetBaseBody()->GetShapeAt(0))->GetLength(), 0.01f);
}

TEST_F(CharEntityTest, FeetSettleOnATriMeshFloorAndTheBodyWalksAtTheDesiredSpeed)
{
    this->AddFloor();
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0.7f, 0));
    this->Advance(0.02);
    // The feet start 0.7 above the floor. Falling freely under earth gravity for 0.02 seconds
    // would cover about 2 millimetres, so being at 0 after one frame means the body was placed and
    // did not fall.
    EXPECT_NEAR(character->GetTransform().GetPosition().y, 0.0f, 1e-4f) << "placed on the floor in the first frame";

    // The second argument limits the movement within a frame; 100 is far too large to shorten a
    // speed of 2 here.
    character->SetDesiredVelocity(vector3(2, 0, 0), 100.0f);
    for (int i = 0; i < 50; i++)
    {
        this->Advance(0.02);
    }
    const vector3 feet = character->GetTransform().GetPosition();
    EXPECT_NEAR(feet.y, 0.0f, 0.02f);
    EXPECT_NEAR(character->GetBaseBody()->GetLinearVelocity().x, 2.0f, 0.05f);
    // Fifty frames of 0.02 make one second, so a speed of 2 covers 2 units. The tolerance leaves
    // room for getting up to speed.
    EXPECT_NEAR(feet.x, 2.0f, 0.1f);
    // GetVelocity returns the desired velocity exactly, hence the tolerance of 0, while the
    // simulated body above is merely close to it.
    EXPECT_TRUE(character->GetVelocity().IsEqual(vector3(2, 0, 0), 0.0f));
    EXPECT_TRUE(character->IsEnabled());

    character->SetDesiredVelocity(vector3(0, 0, 0), 100.0f);
    this->Advance(0.02);
    EXPECT_FALSE(character->IsEnabled()) << "a zero velocity puts the body to sleep at the next frame";
    // Mode 0 means that ODE applies no gravity of its own to this body.
    EXPECT_EQ(dBodyGetGravityMode(character->GetBaseBody()->GetOdeBodyId()), 0);
}

TEST_F(CharEntityTest, WithoutGroundTheBodySinks)
{
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 10, 0));
    this->Advance(0.02);
    // A velocity other than zero keeps the body awake; with a zero one it would be put to sleep
    // and not sink.
    character->SetDesiredVelocity(vector3(1, 0, 0), 100.0f);
    for (int i = 0; i < 10; i++)
    {
        this->Advance(0.02);
    }
    EXPECT_FALSE(character->IsGroundContactValid());
    // the target vertical velocity is -25 x 2r
    EXPECT_NEAR(character->GetBaseBody()->GetLinearVelocity().y, -15.0f, 0.1f);
    EXPECT_LT(character->GetTransform().GetPosition().y, 8.0f);
}

TEST_F(CharEntityTest, TheDesiredVelocityIsShortenedToTheMovementLimitOfTheFrame)
{
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0, 0));
    // The limit depends on the number of steps in the current frame, so a frame has to run before
    // the velocity is set.
    this->Advance(0.04);
    ASSERT_EQ(this->level->GetNumStepsThisFrame(), 2);
    character->SetDesiredVelocity(vector3(0, 0, 100), 1.0f);
    // Two steps of 0.02 make a frame of 0.04. Moving at most 1.0 in that time means a speed of 1.0
    // / 0.04 = 25, so 100 is cut to 25 with its direction kept.
    EXPECT_TRUE(character->GetDesiredVelocity().IsEqual(vector3(0, 0, 25), 1e-4f));
    character->SetDesiredVelocity(vector3(0, 0, 10), 1.0f);
    EXPECT_TRUE(character->GetDesiredVelocity().IsEqual(vector3(0, 0, 10), 1e-6f)) << "within the limit";
}

TEST_F(CharEntityTest, NonFiniteVelocitiesAndDegenerateTransformsAreRefused)
{
    WarningCapture warnings;
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0, 0));
    // This valid velocity is the one that must survive the two refused calls below.
    character->SetDesiredVelocity(vector3(1, 0, 0), 100.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    character->SetDesiredVelocity(vector3(nan, 0, 0), 100.0f);
    // The velocity is finite here and the limit is not; that alone is enough for a refusal.
    character->SetDesiredVelocity(vector3(0, 0, 1), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(character->GetDesiredVelocity().IsEqual(vector3(1, 0, 0), 0.0f));
    matrix44 collapsed;
    // With the x and y axes at zero length there is nothing to normalise, and dividing by such a
    // length would bring NaN into the body.
    collapsed.m[0][0] = 0.0f;
    collapsed.m[1][1] = 0.0f;
    character->SetTransform(collapsed);
    // A frame is run so that a bad value would also have gone through the simulation before the
    // check.
    this->Advance(0.04);
    EXPECT_TRUE(Physics::ValueCheck::IsFinite(character->GetTransform()));
    EXPECT_NE(warnings.Text().find("SetDesiredVelocity(): refused"), std::string::npos) << warnings.Text();
    EXPECT_NE(warnings.Text().find("CharEntity::SetTransform(): refused"), std::string::npos) << warnings.Text();
}

TEST_F(CharEntityTest, TheTransformIsUprightWithItsOriginAtTheFeet)
{
    const float pi = std::numbers::pi_v<float>;
    // Default matrices are the identity, which serves as case 0. Case 3 is the hard one: a quarter
    // turn about x makes the z axis vertical, so it has no horizontal part left to take a heading
    // from.
    std::vector<matrix44> cases(5);
    cases[1].RotateX(pi / 6.0f);
    cases[2].RotateAxis(vector3(1, 1, 0.3f), 1.0f);
    cases[3].RotateX(pi / 2.0f);
    cases[4].RotateY(pi);
    for (size_t i = 0; i < cases.size(); i++)
    {
        Ptr<Physics::CharEntity> character = Physics::CharEntity::Create();
        matrix44 m = cases[i];
        // The position is set after the rotation, so the turn does not move it.
        m.SetPosition(vector3(1, 2, 3));
        character->SetTransform(m);
        const matrix44 t = character->GetTransform();
        // Element [0][1] is the height of the x axis. Exactly 0 means the axis is level, whatever
        // tilt was put in.
        EXPECT_EQ(t.m[0][1], 0.0f) << "case " << i;
        EXPECT_NEAR(t.GetXAxis().Length(), 1.0f, 1e-6f) << "case " << i;
        EXPECT_NEAR(t.GetYAxis().Length(), 1.0f, 1e-6f) << "case " << i;
        EXPECT_TRUE(t.GetPosition().IsEqual(vector3(1, 2, 3), 1e-6f)) << "case " << i;
    }
    // facing the set z axis
    Ptr<Physics::CharEntity> turned = Physics::CharEntity::Create();
    turned->SetTransform(cases[4]);
    EXPECT_TRUE(turned->GetTransform().GetZAxis().IsEqual(vector3(0, 0, -1), 1e-6f));
}

TEST_F(CharEntityTest, TheRagdollTakesTheBodysPlaceTurnedByPiAndGivesItBack)
{
    this->AddFloor();
    nCharacter2* animated = new nCharacter2;
    Ptr<PhysicsTest::RagdollCharacter> character = PhysicsTest::RagdollCharacter::Create();
    character->ragdollCharacter = animated;
    matrix44 facing;
    facing.RotateY(std::numbers::pi_v<float> / 2.0f);
    facing.SetPosition(vector3(1, 0, 2));
    character->SetTransform(facing);
    this->level->AttachEntity(character);
    this->Advance(0.02);
    Physics::Ragdoll* ragdoll = character->GetRagdollComposite();
    ASSERT_TRUE(ragdoll);
    Physics::Composite* body = character->GetComposite();
    Ptr<PhysicsTest::RagdollKick> kick = PhysicsTest::RagdollKick::Create();
    // The impulse is handed over before the activation, which applies it once and then drops it.
    character->SetRagdollImpulse(kick);
    character->SetCharacter(animated);
    // A new object starts with a count of 0, so the two holders make 2. The test's own plain
    // pointer is not counted.
    EXPECT_EQ(animated->GetRefCount(), 2) << "held by the ragdoll and the character body";

    // Taken before the switch, because afterwards GetTransform answers with the ragdoll's
    // transform.
    const matrix44 upright = character->GetTransform();
    character->ActivateRagdoll();
    EXPECT_TRUE(character->IsRagdollActive());
    EXPECT_EQ(character->GetComposite(), ragdoll);
    EXPECT_TRUE(ragdoll->IsAttached());
    EXPECT_FALSE(body->IsAttached());
    // a half turn about y applied before the upright placement
    const matrix44 expected(-upright.m[0][0], -upright.m[0][1], -upright.m[0][2], 0, upright.m[1][0], upright.m[1][1],
                            upright.m[1][2], 0, -upright.m[2][0], -upright.m[2][1], -upright.m[2][2], 0,
                            upright.m[3][0], upright.m[3][1], upright.m[3][2], 1);
    // With row vectors a half turn about y in front of the placement negates the x and z axes and
    // keeps the y axis and the position.
    const matrix44 placed = ragdoll->GetTransform();
    for (int i = 0; i < 16; i++)
    {
        EXPECT_NEAR((&placed.m[0][0])[i], (&expected.m[0][0])[i], 1e-5f) << "element " << i;
    }
    EXPECT_TRUE(character->GetTransform().GetPosition().IsEqual(placed.GetPosition(), 0.0f))
        << "the ragdoll's own transform, not the upright one";
    EXPECT_EQ(kick->applied, 1);

    character->SetDesiredVelocity(vector3(5, 0, 0), 100.0f);
    this->Advance(0.02);
    EXPECT_NEAR(ragdoll->GetBodyAt(0)->GetLinearVelocity().x, 0.0f, 1e-6f) << "no velocity control";

    // The animation is switched off by hand so that the check below shows DeactivateRagdoll
    // switching it on.
    animated->SetAnimEnabled(false);
    character->DeactivateRagdoll();
    EXPECT_FALSE(character->IsRagdollActive());
    EXPECT_EQ(character->GetComposite(), body);
    EXPECT_TRUE(body->IsAttached());
    EXPECT_FALSE(ragdoll->IsAttached());
    EXPECT_TRUE(animated->IsAnimEnabled());

    character->ActivateRagdoll();
    EXPECT_EQ(kick->applied, 1) << "the impulse is dropped after its use";
    // The entity is removed while the ragdoll is active, so the removal has to clean up the
    // ragdoll as well as the normal body.
    this->level->RemoveEntity(character);
    EXPECT_FALSE(character->GetCharacter()) << "deactivating releases the character";
    EXPECT_FALSE(character->GetRagdollComposite());
    EXPECT_FALSE(ragdoll->IsAttached());
    // Dropping the last hold on the entity frees the ragdoll, and with it the last reference to
    // the animated character.
    character = nullptr;
    EXPECT_EQ(animated->GetRefCount(), 0) << "the ragdoll went with the entity";
    animated->Release();
}

TEST_F(CharEntityTest, WithoutARagdollCompositeTheSwitchOnlyStopsTheVelocityControl)
{
    this->AddFloor();
    nCharacter2* animated = new nCharacter2;
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0, 0));
    // A character must be set even without a ragdoll, since ActivateRagdoll asserts it.
    character->SetCharacter(animated);
    this->Advance(0.02);
    Physics::Composite* body = character->GetComposite();
    character->ActivateRagdoll();
    EXPECT_TRUE(character->IsRagdollActive());
    EXPECT_EQ(character->GetComposite(), body);
    character->SetDesiredVelocity(vector3(2, 0, 0), 100.0f);
    this->Advance(0.02);
    EXPECT_NEAR(character->GetBaseBody()->GetLinearVelocity().x, 0.0f, 1e-6f);
    character->DeactivateRagdoll();
    this->Advance(0.02);
    // The velocity is not set again: the one given while the ragdoll was active is kept and takes
    // effect once the control is back.
    EXPECT_GT(character->GetBaseBody()->GetLinearVelocity().x, 1.0f);
    this->level->RemoveEntity(character);
    animated->Release();
}

using CharEntityDeathTest = CharEntityTest;

TEST_F(CharEntityDeathTest, TheRagdollSwitchChecksItsState)
{
    nCharacter2 animated;
    Ptr<Physics::CharEntity> character = Physics::CharEntity::Create();
    // The statement runs in a child process, so the entity in this process stays inactive and the
    // next check starts from an unchanged state.
    EXPECT_DEATH(character->ActivateRagdoll(), "this->halCharacter");
    EXPECT_DEATH(character->DeactivateRagdoll(), "this->IsRagdollActive\\(\\)");
    character->SetCharacter(&animated);
    // Activated in this process, so that the second activation below fails on the state and not on
    // a missing character.
    character->ActivateRagdoll();
    EXPECT_DEATH(character->ActivateRagdoll(), "!this->IsRagdollActive\\(\\)");
    character->DeactivateRagdoll();
    // The animated character is a local object, so the entity lets go of it before the two go out
    // of scope.
    character->SetCharacter(nullptr);
}
} // namespace
