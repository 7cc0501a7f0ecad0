//------------------------------------------------------------------------------
//  tests/engine/character/ncharskeletontest.cc
//
//  Joint evaluation against matrices the test builds by hand: scale, the
//  parent's scale on the offset only, locked joints, rotation normalising,
//  parents after children and the lazy dirty flag.
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"
#include "support/matrixnear.h"

#include <gtest/gtest.h>
#include <cmath>

namespace
{
using TestSupport::ExpectMatrixNear;

const vector3 Zero(0.0f, 0.0f, 0.0f);
const vector3 One(1.0f, 1.0f, 1.0f);
const quaternion NoRotation(0.0f, 0.0f, 0.0f, 1.0f);

// A new matrix44 is the identity here, and Translate fills its last row, so m[3][0] holds x.
matrix44
Translation(float x, float y, float z)
{
    matrix44 m;
    m.Translate(vector3(x, y, z));
    return m;
}

/// fill a template with joints given as parent indices, joint i posed at (i + 1, 0, 0) from its parent
void
MakeTemplate(nCharSkeletonTemplate& templ, std::initializer_list<int> parents)
{
    templ.BeginJoints((int)parents.size());
    int i = 0;
    for (int parent : parents)
    {
        nString name;
        name.Format("joint%d", i);
        templ.SetJoint(i, parent, vector3((float)(i + 1), 0.0f, 0.0f), NoRotation, One, name);
        i++;
    }
}
} // namespace

TEST(CharJointTest, RootJointScalesItsAxesAndKeepsItsTranslation)
{
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { -1 });
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    nCharJoint& joint = skeleton.GetJointAt(0);
    joint.SetTranslate(vector3(1.0f, 2.0f, 3.0f));
    joint.SetRotate(NoRotation);
    joint.SetScale(vector3(2.0f, 3.0f, 4.0f));
    skeleton.Evaluate();

    // Read in rows of four: the axes carry the scales 2, 3 and 4, and the last row is the plain
    // translation. Scaling after translating would have given (2, 6, 12) there.
    const matrix44 scaled(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1);
    ExpectMatrixNear(joint.GetLocalScaledMatrix(), scaled);
    ExpectMatrixNear(joint.GetLocalUnscaledMatrix(), Translation(1.0f, 2.0f, 3.0f));
    // the template posed the joint at (1, 0, 0): the skin matrix undoes that first
    ExpectMatrixNear(joint.GetSkinMatrix(), Translation(-1.0f, 0.0f, 0.0f) * scaled);
}

// The child's offset (1, 0, 0) grows to (2, 0, 0) by the parent's scale, turns to (0, 2, 0) and
// moves by the parent's (0, 5, 0), which ends at (0, 7, 0). Its axes are turned but keep length
// one.
TEST(CharJointTest, ParentScaleMovesTheChildOffsetButNotItsAxes)
{
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { -1, 0 });
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    nCharJoint& parent = skeleton.GetJointAt(0);
    nCharJoint& child = skeleton.GetJointAt(1);
    parent.SetScale(vector3(2.0f, 2.0f, 2.0f));
    parent.SetTranslate(vector3(0.0f, 5.0f, 0.0f));
    child.SetTranslate(vector3(1.0f, 0.0f, 0.0f));
    // the parent turned 90 degrees about z: its x axis points along y
    const float h = std::sqrt(0.5f);
    // A quaternion holds the half angle: the sine and cosine of 45 degrees are both the square
    // root of 0.5.
    parent.SetRotate(quaternion(0.0f, 0.0f, h, h));
    skeleton.Evaluate();

    ExpectMatrixNear(child.GetLocalScaledMatrix(), matrix44(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 7, 0, 1));
    ExpectMatrixNear(child.GetLocalUnscaledMatrix(), child.GetLocalScaledMatrix());
}

TEST(CharJointTest, LockedJointKeepsItsMatrixButGetsAFreshSkinMatrix)
{
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { -1 });
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    nCharJoint& joint = skeleton.GetJointAt(0);
    joint.SetTranslate(vector3(4.0f, 0.0f, 0.0f));
    skeleton.Evaluate();
    const matrix44 unscaledBefore = joint.GetLocalUnscaledMatrix();

    const matrix44 ragdoll = Translation(0.0f, 9.0f, 0.0f);
    // Setting a matrix from outside locks the joint. The translation set next would move an
    // unlocked joint to x = 7 at the following Evaluate.
    joint.SetLocalMatrix(ragdoll);
    joint.SetTranslate(vector3(7.0f, 0.0f, 0.0f));
    skeleton.Evaluate();
    EXPECT_TRUE(joint.IsLocked());
    ExpectMatrixNear(joint.GetLocalScaledMatrix(), ragdoll);
    // The unscaled matrix stays at x = 4 from the first evaluation, because the outside matrix
    // replaces just the scaled one.
    ExpectMatrixNear(joint.GetLocalUnscaledMatrix(), unscaledBefore);
    // The skin matrix is still rebuilt for a locked joint: the inverse pose (-1, 0, 0) followed by
    // the ragdoll's (0, 9, 0) gives (-1, 9, 0).
    ExpectMatrixNear(joint.GetSkinMatrix(), Translation(-1.0f, 9.0f, 0.0f));
}

TEST(CharJointTest, RotationIsStoredNormalisedAndZeroBecomesIdentity)
{
    struct RotateCase
    {
        quaternion in;
        quaternion stored;
    };
    // The last case has length 5, so 3 and 4 become 0.6 and 0.8. A zero quaternion has no length
    // to divide by and is stored as no rotation.
    const RotateCase cases[] = {
        { quaternion(0, 0, 0, 0), quaternion(0, 0, 0, 1) },
        { quaternion(0, 0, 0, 2), quaternion(0, 0, 0, 1) },
        { quaternion(0, 3, 0, 4), quaternion(0, 0.6f, 0, 0.8f) },
    };
    for (const RotateCase& c : cases)
    {
        nCharJoint joint;
        joint.SetRotate(c.in);
        EXPECT_NEAR(joint.GetRotate().x, c.stored.x, 1e-6f);
        EXPECT_NEAR(joint.GetRotate().y, c.stored.y, 1e-6f);
        EXPECT_NEAR(joint.GetRotate().z, c.stored.z, 1e-6f);
        EXPECT_NEAR(joint.GetRotate().w, c.stored.w, 1e-6f);
    }
}

TEST(CharJointTest, CombinedScaleIsScaleTimesVariationScale)
{
    nCharJoint joint;
    joint.SetScale(vector3(2.0f, 3.0f, 4.0f));
    joint.SetVariationScale(vector3(0.5f, 2.0f, 1.0f));
    // Per axis 2 × 0.5, 3 × 2 and 4 × 1. These values are exact in binary floating point, so the
    // tolerance can be zero.
    EXPECT_TRUE(joint.GetCombinedScale().IsEqual(vector3(1.0f, 6.0f, 4.0f), 0.0f));
    joint.SetVariationScale(One);
    EXPECT_TRUE(joint.GetCombinedScale().IsEqual(vector3(2.0f, 3.0f, 4.0f), 0.0f));
    EXPECT_TRUE(joint.GetScale().IsEqual(vector3(2.0f, 3.0f, 4.0f), 0.0f));
}

TEST(CharSkeletonTest, ParentWithHigherIndexIsEvaluatedFirst)
{
    // joint 0 hangs below joint 1
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { 1, -1 });
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    EXPECT_EQ(skeleton.GetJointAt(0).GetParentJoint(), &skeleton.GetJointAt(1));
    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 3.0f, 0.0f));
    skeleton.GetJointAt(0).SetTranslate(vector3(1.0f, 0.0f, 0.0f));
    // Only the child is evaluated here. The parent's cleared dirty flag shows that its evaluation
    // came through the child.
    skeleton.GetJointAt(0).Evaluate();
    EXPECT_FALSE(skeleton.GetJointAt(1).IsMatrixDirty());
    ExpectMatrixNear(skeleton.GetJointAt(0).GetLocalScaledMatrix(), Translation(1.0f, 3.0f, 0.0f));
}

TEST(CharSkeletonTest, UnchangedChildIsNotRecomputedWhenItsParentChanges)
{
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { -1, 0 });
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    skeleton.GetJointAt(1).SetTranslate(vector3(1.0f, 0.0f, 0.0f));
    // Joint 0 has no translation of its own yet and evaluates at the origin, not at its template
    // pose of x = 1, so the child lands at x = 1 and not 2.
    skeleton.Evaluate();
    // Only the parent becomes dirty. The child stays where it was evaluated, although its parent
    // is now at y = 8.
    skeleton.GetJointAt(0).SetTranslate(vector3(0.0f, 8.0f, 0.0f));
    skeleton.Evaluate();
    ExpectMatrixNear(skeleton.GetJointAt(1).GetLocalScaledMatrix(), Translation(1.0f, 0.0f, 0.0f));
    // Setting the same translation again is enough to mark the child dirty, so the next Evaluate
    // picks up the parent's y of 8.
    skeleton.GetJointAt(1).SetTranslate(vector3(1.0f, 0.0f, 0.0f));
    skeleton.Evaluate();
    ExpectMatrixNear(skeleton.GetJointAt(1).GetLocalScaledMatrix(), Translation(1.0f, 8.0f, 0.0f));
}

TEST(CharSkeletonTest, SetupAgainReplacesTheJoints)
{
    nCharSkeletonTemplate small;
    MakeTemplate(small, { -1 });
    nCharSkeletonTemplate large;
    MakeTemplate(large, { -1, 0, 1 });
    nCharSkeleton skeleton;
    skeleton.Setup(&small);
    skeleton.Setup(&large);
    ASSERT_EQ(skeleton.GetNumJoints(), 3);
    // The skeleton and its joints point into the caller's template and hold no copy, so the
    // template has to stay alive as long as they use it.
    EXPECT_EQ(skeleton.GetTemplate(), &large);
    EXPECT_EQ(skeleton.GetJointAt(2).GetTemplate(), &large.GetJointAt(2));
    // the pose matrix is copied into the local scaled matrix: joint 2 sits at 1 + 2 + 3
    ExpectMatrixNear(skeleton.GetJointAt(2).GetLocalScaledMatrix(), Translation(6.0f, 0.0f, 0.0f));
}

TEST(CharSkeletonDeathTest, BadIndexAndMissingTemplateFail)
{
    nCharSkeleton skeleton;
    EXPECT_DEATH(skeleton.Setup(nullptr), "0 != templ");
    nCharSkeletonTemplate templ;
    MakeTemplate(templ, { -1 });
    skeleton.Setup(&templ);
    EXPECT_DEATH(skeleton.GetJointAt(1), "this->elements && \\(index < this->size\\)");
}
