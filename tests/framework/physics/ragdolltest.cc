//------------------------------------------------------------------------------
//  tests/framework/physics/ragdolltest.cc
//
//  A ragdoll binds its bodies to a character's joints by name and writes
//  their simulated placement into the skeleton in place of the animation.
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "character/ncharacter2.h"
#include "physics/materialtable.h"
#include "physics/ragdoll.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "support/matrixnear.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace
{
using TestSupport::ExpectMatrixNear;

/// the half turn about y: x and z negated
const matrix44 HalfTurnY(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1);

// The turn comes first and the translation second, so the matrix's position is exactly pos and is
// not swung around by angleX.
matrix44
Placement(const vector3& pos, float angleX)
{
    matrix44 m;
    m.RotateX(angleX);
    m.Translate(pos);
    return m;
}

// Holds a three-joint character and an empty ragdoll for the tests to fill. The usual order is
// AddBodies, SetCharacter, Bind, SetTransform where the ragdoll should stand elsewhere, Attach and
// then WriteJoints: Bind needs the bodies' joint names and the character, and WriteJoints needs
// the links that Bind found.
class RagdollTest : public PhysicsTest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        // root, spine turned a quarter about y above it, head above the spine
        const float h = std::sqrt(0.5f);
        // The second argument of SetJoint is the parent's index, -1 for the root, so parents are
        // set before their children. The spine's quaternion has sine and cosine of the half angle
        // both at h, about 0.7071, which is 45 degrees and so a 90 degree turn.
        this->skeleton.BeginJoints(3);
        this->skeleton.SetJoint(0, -1, vector3(0, 1, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
        this->skeleton.SetJoint(1, 0, vector3(0, 0.5f, 0), quaternion(0, h, 0, h), vector3(1, 1, 1), "spine");
        this->skeleton.SetJoint(2, 1, vector3(0.2f, 0.4f, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "head");
        this->character = new nCharacter2;
        // The template goes in by address. It is a fixture member, so it outlives the character,
        // which TearDown releases.
        this->character->GetSkeleton().Setup(&this->skeleton);
        this->ragdoll = this->physicsServer->CreateRagdoll();
    }
    void TearDown() override
    {
        // A test may have dropped the ragdoll already or never attached it, so both are checked
        // before detaching.
        if (this->ragdoll.isvalid() && this->ragdoll->IsAttached())
        {
            this->ragdoll->Detach();
        }
        // The ragdoll gives back its reference on the character first; the Release below then ends
        // the fixture's own hold.
        this->ragdoll = nullptr;
        this->character->Release();
        PhysicsFixture::TearDown();
    }
    /// give the ragdoll one sphere body per joint name, placed inside it as given
    void AddBodies(const std::vector<std::pair<const char*, matrix44>>& bodies)
    {
        // The count is announced up front, and the order of the list becomes the index that
        // GetBodyAt takes.
        this->ragdoll->BeginBodies((int)bodies.size());
        for (const auto& [jointName, initial] : bodies)
        {
            Ptr<Physics::RigidBody> body = this->physicsServer->CreateRigidBody();
            body->BeginShapes(1);
            body->AddShape(this->physicsServer->CreateSphereShape(
                matrix44::identity, Physics::MaterialTable::StringToMaterialType("Metal"), 0.1f, 3));
            body->EndShapes();
            body->SetInitialTransform(initial);
            // Just the name is stored here. Bind later turns it into the joint index that
            // GetLinkIndex returns.
            body->SetLinkName(Physics::RigidBody::JointNode, jointName);
            this->ragdoll->AddBody(body);
        }
        this->ragdoll->EndBodies();
    }
    void Attach()
    {
        this->ragdoll->Attach(this->physicsServer->GetOdeWorldId(), this->physicsServer->GetOdeDynamicSpaceId(),
                              this->physicsServer->GetOdeStaticSpaceId());
    }

    nCharSkeletonTemplate skeleton;
    nCharacter2* character = nullptr;
    Ptr<Physics::Ragdoll> ragdoll;
};

TEST_F(RagdollTest, BindLinksEveryBodyToTheJointItNames)
{
    // The order differs on purpose from the skeleton's root 0, spine 1, head 2. Linking by
    // position would give 0, 1, 2, while linking by name gives 2, 0, 1.
    this->AddBodies({{"head", matrix44::identity}, {"root", matrix44::identity}, {"spine", matrix44::identity}});
    this->ragdoll->SetCharacter(this->character);
    this->ragdoll->Bind();
    EXPECT_EQ(this->ragdoll->GetBodyAt(0)->GetLinkIndex(), 2);
    EXPECT_EQ(this->ragdoll->GetBodyAt(1)->GetLinkIndex(), 0);
    EXPECT_EQ(this->ragdoll->GetBodyAt(2)->GetLinkIndex(), 1);
}

TEST_F(RagdollTest, TheRagdollHoldsOneReferenceOnItsCharacter)
{
    nCharacter2* other = new nCharacter2;
    this->ragdoll->SetCharacter(this->character);
    // The hold that comes with new does not show in GetRefCount: with the ragdoll's reference the
    // count is 1, and at 0 the object still exists until its creator calls Release.
    EXPECT_EQ(this->character->GetRefCount(), 1);
    this->ragdoll->SetCharacter(this->character);
    EXPECT_EQ(this->character->GetRefCount(), 1) << "setting the same character again keeps it";
    this->ragdoll->SetCharacter(other);
    EXPECT_EQ(this->character->GetRefCount(), 0);
    EXPECT_EQ(other->GetRefCount(), 1);
    this->ragdoll = nullptr;
    EXPECT_EQ(other->GetRefCount(), 0) << "destroying the ragdoll releases its character";
    other->Release();
}

// A body where the ragdoll put it, moved by a displacement inside the ragdoll, poses its
// joint as the bind pose moved by that displacement and turned by pi about y, wherever
// the ragdoll stands.
struct PoseCase
{
    const char* name;
    matrix44 ragdollTransform;
    matrix44 displacement;
};

class RagdollPoseTest : public RagdollTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(RagdollPoseTest, WriteJointsLocksEachJointOnItsBindPoseMovedByItsBody)
{
    const PoseCase& c = GetParam();
    // The spine body gets an initial transform far from identity, yet the expected joint matrix
    // below does not contain it, so WriteJoints has to cancel it out. The spine also comes before
    // the root, so body and joint indices differ.
    this->AddBodies({{"spine", Placement(vector3(0.5f, 1.5f, -1), std::numbers::pi_v<float> / 3)}, {"root", matrix44::identity}});
    this->ragdoll->SetCharacter(this->character);
    this->ragdoll->Bind();
    this->ragdoll->SetTransform(c.ragdollTransform);
    this->Attach();
    for (int i = 0; i < this->ragdoll->GetNumBodies(); i++)
    {
        Physics::RigidBody* body = this->ragdoll->GetBodyAt(i);
        // Stands in for the simulation. Read from left to right, the body starts at its place in
        // the ragdoll, moves by the displacement in the ragdoll's space and is then carried to
        // where the ragdoll stands.
        body->SetTransform(body->GetInitialTransform() * c.displacement * c.ragdollTransform);
    }
    this->ragdoll->WriteJoints();

    EXPECT_FALSE(this->character->IsAnimEnabled());
    nCharSkeleton& joints = this->character->GetSkeleton();
    // Joints 1 and 0 have bodies, listed here in body order. Joint 2, the head, has none and is
    // checked separately below.
    for (int jointIndex : {1, 0})
    {
        nCharJoint& joint = joints.GetJointAt(jointIndex);
        SCOPED_TRACE(joint.GetTemplate()->GetName().Get());
        EXPECT_TRUE(joint.IsLocked());
        EXPECT_TRUE(joint.IsMatrixDirty());
        // The ragdoll's own transform is absent from the expected value, as joints are relative to
        // the character. With no displacement this is simply the bind pose with x and z negated.
        ExpectMatrixNear(joint.GetLocalScaledMatrix(), joint.GetTemplate()->GetPoseMatrix() * c.displacement * HalfTurnY);
    }
    EXPECT_FALSE(joints.GetJointAt(2).IsLocked()) << "a joint no body names keeps its animation";
}

// The cases build up one factor at a time: nothing moved, then a ragdoll placed elsewhere that
// must cancel out, then the same placement with displaced bodies that must show in the joints.
INSTANTIATE_TEST_SUITE_P(Cases, RagdollPoseTest, testing::Values(
    PoseCase{"AtRest", matrix44::identity, matrix44::identity},
    PoseCase{"MovedRagdoll", Placement(vector3(3, 0, -2), std::numbers::pi_v<float> / 5), matrix44::identity},
    PoseCase{"DisplacedBodies", Placement(vector3(3, 0, -2), std::numbers::pi_v<float> / 5), Placement(vector3(0, 0.25f, 0.5f), -std::numbers::pi_v<float> / 4)}),
    [](const testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

TEST_F(RagdollTest, DetachingLetsTheCharacterAnimateAgain)
{
    this->AddBodies({{"root", matrix44::identity}});
    this->ragdoll->SetCharacter(this->character);
    this->ragdoll->Bind();
    nCharJoint& root = this->character->GetSkeleton().GetJointAt(0);
    // Evaluating before the ragdoll takes over gives the animated matrix that has to come back
    // after Detach.
    root.Evaluate();
    const matrix44 animated = root.GetLocalScaledMatrix();
    this->ragdoll->SetTransform(Placement(vector3(3, 0, -2), std::numbers::pi_v<float> / 5));
    this->Attach();
    this->ragdoll->WriteJoints();
    // These asserts prove that the ragdoll had really taken over; without them the checks after
    // Detach could pass with nothing to undo.
    ASSERT_FALSE(this->character->IsAnimEnabled());
    ASSERT_TRUE(root.IsLocked());
    this->ragdoll->Detach();
    EXPECT_TRUE(this->character->IsAnimEnabled());
    EXPECT_FALSE(root.IsLocked());
    // Unlocking does not restore the matrix by itself in this test: the joint is evaluated again
    // before the comparison.
    root.Evaluate();
    ExpectMatrixNear(root.GetLocalScaledMatrix(), animated);
}

TEST_F(RagdollTest, AtRestTheBodiesSleepAndTheJointsAreStillWritten)
{
    this->AddBodies({{"root", matrix44::identity}});
    this->ragdoll->SetCharacter(this->character);
    this->ragdoll->Bind();
    // The box is 1 high and centred at y -0.5, so its top is at 0. The sphere of radius 0.1 starts
    // at y 0.1, just touching, and can come to rest quickly.
    Ptr<Physics::Shape> ground = MakeStaticBox(vector3(0, -0.5f, 0), vector3(10, 1, 10));
    this->level->AttachShape(ground);
    this->ragdoll->SetTransform(Placement(vector3(0, 0.1f, 0), 0));
    this->Attach();
    dBodyID body = this->ragdoll->GetBodyAt(0)->GetOdeBodyId();
    // Stops as soon as the body sleeps and gives up after 100 frames of 0.02, which is 2 seconds
    // of game time.
    for (int frame = 0; (frame < 100) && dBodyIsEnabled(body); frame++)
    {
        this->Advance(0.02);
    }
    EXPECT_FALSE(dBodyIsEnabled(body));
    this->ragdoll->WriteJoints();
    nCharJoint& root = this->character->GetSkeleton().GetJointAt(0);
    // Evaluate clears the dirty flag, so finding it set after the next WriteJoints proves that a
    // sleeping body's joint is written again.
    root.Evaluate();
    ASSERT_FALSE(root.IsMatrixDirty());
    this->ragdoll->WriteJoints();
    EXPECT_TRUE(root.IsMatrixDirty());
    ExpectMatrixNear(root.GetLocalScaledMatrix(), root.GetTemplate()->GetPoseMatrix() * HalfTurnY);
    // The fixture's TearDown removes entities from the level but no shapes, so the ground is taken
    // out here.
    this->level->RemoveShape(ground);
}

using RagdollDeathTest = RagdollTest;

// The alias keeps the same fixture under a suite name ending in DeathTest, which GoogleTest runs
// ahead of other suites.
TEST_F(RagdollDeathTest, BindingAnUnknownJointNameIsFatal)
{
    this->AddBodies({{"root", matrix44::identity}, {"tail", matrix44::identity}});
    this->ragdoll->SetCharacter(this->character);
    EXPECT_DEATH(this->ragdoll->Bind(), "Ragdoll::Bind\\(\\): invalid joint name 'tail'!");
}

TEST_F(RagdollDeathTest, BindAndWriteJointsNeedACharacter)
{
    this->AddBodies({{"root", matrix44::identity}});
    // Each EXPECT_DEATH runs its statement in a child process, so the ragdoll here survives the
    // first failure and can be used for the second.
    EXPECT_DEATH(this->ragdoll->Bind(), "this->halCharacter");
    EXPECT_DEATH(this->ragdoll->WriteJoints(), "this->halCharacter");
}
} // namespace
