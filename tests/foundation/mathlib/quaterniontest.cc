//------------------------------------------------------------------------------
//  tests/foundation/mathlib/quaterniontest.cc
//------------------------------------------------------------------------------
#include "mathlib/quaternion.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace
{
/// rotation by an angle about the z axis
quaternion
AboutZ(float angle)
{
    // A unit quaternion holds the sine and cosine of half the angle, so adding a full turn to the
    // angle flips its sign while the rotation stays the same.
    return quaternion(0.0f, 0.0f, std::sin(angle * 0.5f), std::cos(angle * 0.5f));
}
} // namespace

TEST(QuaternionTest, DefaultIsIdentityAndArithmeticIsComponentWise)
{
    EXPECT_TRUE(MathTest::Near(quaternion(), quaternion(0.0f, 0.0f, 0.0f, 1.0f), 0.0f));
    quaternion a(1.0f, 2.0f, 3.0f, 4.0f);
    quaternion b(0.5f, -1.0f, 2.0f, 0.0f);
    EXPECT_TRUE(MathTest::Near(a + b, quaternion(1.5f, 1.0f, 5.0f, 4.0f)));
    EXPECT_TRUE(MathTest::Near(a - b, quaternion(0.5f, 3.0f, 1.0f, 4.0f)));
    EXPECT_TRUE(MathTest::Near(a * 2.0f, quaternion(2.0f, 4.0f, 6.0f, 8.0f)));
}

TEST(QuaternionTest, SlerpOfOppositeSignsGivesTheSecondForEveryT)
{
    quaternion q = AboutZ(1.0f);
    // q and -q stand for the same rotation and have a dot product of -1. Getting negated even at t
    // = 0 shows that Slerp flips the sign of its first argument, not of the second.
    quaternion negated = q * -1.0f;
    for (float t : { 0.0f, 0.3f, 0.5f, 1.0f })
    {
        EXPECT_TRUE(MathTest::Near(quaternion::Slerp(q, negated, t), negated)) << "t " << t;
    }
}

TEST(QuaternionTest, SlerpFollowsTheArc)
{
    quaternion from = AboutZ(0.0f);
    quaternion to = AboutZ(std::numbers::pi_v<float> / 2.0f);
    EXPECT_TRUE(MathTest::Near(quaternion::Slerp(from, to, 0.0f), from));
    EXPECT_TRUE(MathTest::Near(quaternion::Slerp(from, to, 1.0f), to));
    EXPECT_TRUE(MathTest::Near(quaternion::Slerp(from, to, 0.5f), AboutZ(std::numbers::pi_v<float> / 4.0f)));
    // The quarter point tells a true arc from a normalised linear blend, which would give about
    // 21.6 degrees instead of 22.5. At the halfway point both agree by symmetry.
    EXPECT_TRUE(MathTest::Near(quaternion::Slerp(from, to, 0.25f), AboutZ(std::numbers::pi_v<float> / 8.0f)));
}

TEST(QuaternionTest, SlerpTakesTheShorterWay)
{
    // 300 degrees one way is 60 degrees the other way round: halfway is -30 degrees,
    // with the sign of the negated start
    quaternion from = AboutZ(0.0f);
    quaternion to = AboutZ(5.0f * std::numbers::pi_v<float> / 3.0f);
    // In (z, w) the start is (0, 1) and the end (0.5, -0.866), with a negative dot product. The
    // start becomes (0, -1), and halfway to the end lies (0.259, -0.966), which is AboutZ(-30
    // degrees) times -1.
    EXPECT_TRUE(MathTest::Near(quaternion::Slerp(from, to, 0.5f), AboutZ(-std::numbers::pi_v<float> / 6.0f) * -1.0f));
}

TEST(QuaternionTest, SlerpOfCloseQuaternionsIsLinear)
{
    quaternion a(0.0f, 0.0f, 0.0f, 1.0f);
    quaternion b(0.2f, 0.0f, 0.0f, 0.98f);
    // The gap here is 1 - 0.98 = 0.02; the guard keeps the pair in the close range should the
    // numbers be edited.
    ASSERT_LT(1.0f - a.Dot(b), 0.05f);
    quaternion r = quaternion::Slerp(a, b, 0.25f);
    // With zero tolerance the result must be the plain blend (0.05, 0, 0, 0.995). It is not
    // normalised afterwards: its length is about 0.996.
    EXPECT_TRUE(MathTest::Near(r, a * 0.75f + b * 0.25f, 0.0f));
}
