//------------------------------------------------------------------------------
//  tests/framework/physics/charentitytest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/capsuleshape.h"
#include "physics/charentity.h"
#include "physics/collidecategory.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "support/collidemeshfiles.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <gtest/gtest.h>

namespace
{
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
        character->SetTransform(m);
        this->level->AttachEntity(character);
        return character;
    }
    void TearDown() override
    {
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
    auto* capsule = static_cast<Physics::CapsuleShape*>(body->GetShapeAt(0));
    auto* sphere = static_cast<Physics::SphereShape*>(body->GetShapeAt(1));
    EXPECT_FLOAT_EQ(capsule->GetLength(), 0.45f);
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.3f);
    EXPECT_TRUE(capsule->GetTransform().GetPosition().IsEqual(vector3(0, 0.225f, 0), 1e-6f));
    // the capsule's z axis stands upright
    EXPECT_TRUE(capsule->GetTransform().GetZAxis().IsEqual(vector3(0, -1, 0), 1e-6f));
    EXPECT_TRUE(sphere->GetTransform().GetPosition().IsEqual(vector3(0, -0.8f, 0), 1e-6f));
    EXPECT_EQ(capsule->GetCategoryBits(), (uint32_t)Physics::Character);
    EXPECT_EQ(sphere->GetCategoryBits(), (uint32_t)Physics::TriggerProbe);
    EXPECT_EQ(capsule->GetShapeTag(), 9);
    // the body origin stands r + v above the feet
    EXPECT_TRUE(body->GetTransform().GetPosition().IsEqual(vector3(0, 0.8f, 0), 1e-6f));

    Physics::Joint* motor = character->GetComposite()->GetJointAt(0);
    ASSERT_EQ(motor->GetType(), 5);
    EXPECT_EQ(dJointGetAMotorNumAxes(motor->GetJointId()), 2);
    EXPECT_EQ(dJointGetAMotorParam(motor->GetJointId(), dParamFMax), 100000.0);
    EXPECT_EQ(dJointGetAMotorParam(motor->GetJointId(), dParamGroup + dParamFMax), 100000.0);

    Ptr<Physics::CharEntity> squat = Physics::CharEntity::Create();
    squat->SetHeight(1.0f);
    this->level->AttachEntity(squat);
    EXPECT_FLOAT_EQ(static_cast<Physics::CapsuleShape*>(squat->GetBaseBody()->GetShapeAt(0))->GetLength(), 0.01f);
}

TEST_F(CharEntityTest, FeetSettleOnATriMeshFloorAndTheBodyWalksAtTheDesiredSpeed)
{
    this->AddFloor();
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 0.7f, 0));
    this->Advance(0.02);
    EXPECT_NEAR(character->GetTransform().GetPosition().y, 0.0f, 1e-4f) << "placed on the floor in the first frame";

    character->SetDesiredVelocity(vector3(2, 0, 0), 100.0f);
    for (int i = 0; i < 50; i++)
    {
        this->Advance(0.02);
    }
    const vector3 feet = character->GetTransform().GetPosition();
    EXPECT_NEAR(feet.y, 0.0f, 0.02f);
    EXPECT_NEAR(character->GetBaseBody()->GetLinearVelocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(feet.x, 2.0f, 0.1f);
    EXPECT_TRUE(character->GetVelocity().IsEqual(vector3(2, 0, 0), 0.0f));
    EXPECT_TRUE(character->IsEnabled());

    character->SetDesiredVelocity(vector3(0, 0, 0), 100.0f);
    this->Advance(0.02);
    EXPECT_FALSE(character->IsEnabled()) << "a zero velocity puts the body to sleep at the next frame";
    EXPECT_EQ(dBodyGetGravityMode(character->GetBaseBody()->GetOdeBodyId()), 0);
}

TEST_F(CharEntityTest, WithoutGroundTheBodySinks)
{
    Ptr<Physics::CharEntity> character = this->AttachCharacter(vector3(0, 10, 0));
    this->Advance(0.02);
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
    this->Advance(0.04);
    ASSERT_EQ(this->level->GetNumStepsThisFrame(), 2);
    character->SetDesiredVelocity(vector3(0, 0, 100), 1.0f);
    EXPECT_TRUE(character->GetDesiredVelocity().IsEqual(vector3(0, 0, 25), 1e-4f));
    character->SetDesiredVelocity(vector3(0, 0, 10), 1.0f);
    EXPECT_TRUE(character->GetDesiredVelocity().IsEqual(vector3(0, 0, 10), 1e-6f)) << "within the limit";
}

TEST_F(CharEntityTest, TheTransformIsUprightWithItsOriginAtTheFeet)
{
    const float pi = std::numbers::pi_v<float>;
    std::vector<matrix44> cases(5);
    cases[1].RotateX(pi / 6.0f);
    cases[2].RotateAxis(vector3(1, 1, 0.3f), 1.0f);
    cases[3].RotateX(pi / 2.0f);
    cases[4].RotateY(pi);
    for (size_t i = 0; i < cases.size(); i++)
    {
        Ptr<Physics::CharEntity> character = Physics::CharEntity::Create();
        matrix44 m = cases[i];
        m.SetPosition(vector3(1, 2, 3));
        character->SetTransform(m);
        const matrix44 t = character->GetTransform();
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
} // namespace
