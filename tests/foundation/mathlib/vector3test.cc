//------------------------------------------------------------------------------
//  tests/foundation/mathlib/vector3test.cc
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

// Checks vector3 from component arithmetic up to products, normalisation, angles, rotation,
// perpendicular vectors and ordering. Operations with several edge cases run from tables, where a
// case struct, a parameterised fixture and one test body are joined by the list of rows; the
// others are called in place. Some rows fix results that a caller may not expect, such as tiny
// vectors that stay unnormalised or a rotation axis that is used at its given length.
TEST(Vector3Test, ArithmeticIsComponentWise)
{
    vector3 a(1.0f, 2.0f, 3.0f);
    vector3 b(-2.0f, 0.5f, 4.0f);
    EXPECT_TRUE(MathTest::Near(a + b, vector3(-1.0f, 2.5f, 7.0f)));
    EXPECT_TRUE(MathTest::Near(a - b, vector3(3.0f, 1.5f, -1.0f)));
    EXPECT_TRUE(MathTest::Near(a * -2.0f, vector3(-2.0f, -4.0f, -6.0f)));
    EXPECT_TRUE(MathTest::Near(-a, vector3(-1.0f, -2.0f, -3.0f)));

    vector3 c = a;
    c -= b;
    c += vector3(1.0f, 1.0f, 1.0f);
    c *= 0.5f;
    EXPECT_TRUE(MathTest::Near(c, vector3(2.0f, 1.25f, 0.0f)));
    // The three floats must be packed without padding; a virtual method or a fourth component
    // would break this.
    EXPECT_EQ(sizeof(vector3), 3 * sizeof(float));
}

TEST(Vector3Test, DotCrossLengthDistance)
{
    vector3 a(1.0f, 2.0f, 3.0f);
    vector3 b(4.0f, -5.0f, 6.0f);
    EXPECT_FLOAT_EQ(a.Dot(b), 12.0f);
    EXPECT_FLOAT_EQ(vector3::Dot(a, b), 12.0f);
    // Worked out: (2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4). Swapping a and b would negate
    // the result.
    EXPECT_TRUE(MathTest::Near(vector3::Cross(a, b), vector3(27.0f, 6.0f, -13.0f)));
    EXPECT_TRUE(MathTest::Near(vector3::Cross(vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f)), vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_FLOAT_EQ(vector3(2.0f, 3.0f, 6.0f).Length(), 7.0f);
    EXPECT_FLOAT_EQ(vector3::Distance(vector3(1.0f, 1.0f, 1.0f), vector3(3.0f, 4.0f, 7.0f)), 7.0f);
}

struct NormalizeCase { vector3 v; vector3 expected; };

class Vector3NormalizeTest : public testing::TestWithParam<NormalizeCase> {};

TEST_P(Vector3NormalizeTest, DividesOnlyAboveMinimumLength)
{
    vector3 v = GetParam().v;
    // Works in place. A vector no longer than 1e-7 comes out as it went in, zero included, so a
    // caller cannot count on unit length afterwards.
    v.Normalize();
    EXPECT_TRUE(MathTest::Near(v, GetParam().expected, 1e-7f));
}

INSTANTIATE_TEST_SUITE_P(Cases, Vector3NormalizeTest, testing::Values(
    NormalizeCase{ vector3(3.0f, 0.0f, -4.0f), vector3(0.6f, 0.0f, -0.8f) },
    NormalizeCase{ vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f) },
    // length exactly 1e-7 and below: unchanged
    NormalizeCase{ vector3(1e-7f, 0.0f, 0.0f), vector3(1e-7f, 0.0f, 0.0f) },
    NormalizeCase{ vector3(0.0f, 5e-8f, 0.0f), vector3(0.0f, 5e-8f, 0.0f) },
    NormalizeCase{ vector3(0.0f, 0.0f, 3e-7f), vector3(0.0f, 0.0f, 1.0f) }));

struct IsEqualCase { vector3 other; float tolerance; bool expected; };

class Vector3IsEqualTest : public testing::TestWithParam<IsEqualCase> {};

TEST_P(Vector3IsEqualTest, ComparesEachComponentWithTolerance)
{
    const IsEqualCase& c = GetParam();
    EXPECT_EQ(vector3(1.0f, 2.0f, 3.0f).IsEqual(c.other, c.tolerance), c.expected);
}

// Each row that expects false is off in a single component, so dropping the check of x, y or z
// makes one of them fail.
INSTANTIATE_TEST_SUITE_P(Cases, Vector3IsEqualTest, testing::Values(
    // a difference exactly equal to the tolerance counts as equal
    IsEqualCase{ vector3(1.5f, 2.0f, 3.0f), 0.5f, true },
    IsEqualCase{ vector3(1.0f, 1.5f, 3.0f), 0.5f, true },
    IsEqualCase{ vector3(1.0f, 2.0f, 3.5f), 0.5f, true },
    IsEqualCase{ vector3(1.5f, 2.0f, 3.0f), 0.25f, false },
    IsEqualCase{ vector3(1.0f, 2.5f, 3.0f), 0.25f, false },
    IsEqualCase{ vector3(1.0f, 2.0f, 2.5f), 0.25f, false },
    IsEqualCase{ vector3(1.0f, 2.0f, 3.0f), 0.0f, true }));

TEST(Vector3Test, AngleOfEqualDirectionsIsZeroDespiteRounding)
{
    // a direction whose normalised copy has a dot product with itself above 1
    vector3 v(0.1f, 0.2f, 0.3f);
    vector3 n = v;
    n.Normalize();
    // Whether the dot product rounds above 1 depends on the last bits of the components, so v is
    // nudged until it does. n has to be rebuilt from v in each round, because v is what Angle
    // receives below.
    for (int i = 0; n.Dot(n) <= 1.0f && i < 1000; i++)
    {
        v.x += 0.013f;
        v.y += 0.007f;
        n = v;
        n.Normalize();
    }
    // The loop also ends after 1000 rounds without success, and the checks below would then prove
    // nothing.
    ASSERT_GT(n.Dot(n), 1.0f) << "no vector found whose normalised dot product rounds above 1";
    // Shows that arc cosine fails on this very value, so the 0 from Angle means that it does not
    // pass such a dot product straight on.
    EXPECT_TRUE(std::isnan(Math::Acos(n.Dot(n))));
    EXPECT_EQ(vector3::Angle(v, v), 0.0f);
}

TEST(Vector3Test, AngleBetweenDirections)
{
    EXPECT_FLOAT_EQ(vector3::Angle(vector3(2.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 3.0f)), std::numbers::pi_v<float> / 2.0f);
    // Opposite directions give pi, the largest result. The arguments here have different lengths,
    // which must not affect the angle.
    EXPECT_FLOAT_EQ(vector3::Angle(vector3(0.0f, 2.0f, 0.0f), vector3(0.0f, -4.0f, 0.0f)), std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(vector3::Angle(vector3(1.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)), std::numbers::pi_v<float> / 4.0f);
}

// The angle is in radians. Positive angles turn x to y about +z, y to z about +x, and z to x about
// +y.
struct RotateCase { vector3 v; vector3 axis; float angle; vector3 expected; };

class Vector3RotateTest : public testing::TestWithParam<RotateCase> {};

TEST_P(Vector3RotateTest, RotatesRightHandedAboutTheAxisAsGiven)
{
    const RotateCase& c = GetParam();
    vector3 v = c.v;
    // The rows agree with v cos a + (u x v) sin a + u (u . v)(1 - cos a) for axis u and angle a.
    // In the last row this is (-1, 0, -1) + (0, 0, 2) * 2 * 2 = (-1, 0, 7), while a unit axis
    // would have kept z at 1.
    v.Rotate(c.axis, c.angle);
    EXPECT_TRUE(MathTest::Near(v, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Vector3RotateTest, testing::Values(
    RotateCase{ vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 1.0f), std::numbers::pi_v<float> / 2.0f, vector3(0.0f, 1.0f, 0.0f) },
    RotateCase{ vector3(0.0f, 1.0f, 0.0f), vector3(1.0f, 0.0f, 0.0f), std::numbers::pi_v<float> / 2.0f, vector3(0.0f, 0.0f, 1.0f) },
    RotateCase{ vector3(0.0f, 0.0f, 1.0f), vector3(0.0f, 1.0f, 0.0f), std::numbers::pi_v<float> / 2.0f, vector3(1.0f, 0.0f, 0.0f) },
    RotateCase{ vector3(1.0f, 2.0f, 3.0f), vector3(0.0f, 0.0f, 1.0f), std::numbers::pi_v<float>, vector3(-1.0f, -2.0f, 3.0f) },
    // the axis is not normalised: (0, 0, 2) scales the axis term by 4
    RotateCase{ vector3(1.0f, 0.0f, 1.0f), vector3(0.0f, 0.0f, 2.0f), std::numbers::pi_v<float>, vector3(-1.0f, 0.0f, 7.0f) }));

// In these rows the first non-zero component is solved for and the other two are 1. For (1, 2, 3),
// x = -(2 + 3) / 1 = -5; for (0, 2, 4), y = -4 / 2 = -2; for (0, 0, 5), z = 0. The result has no
// unit length.
struct OrthoCase { vector3 v; vector3 expected; };

class Vector3FindOrthoTest : public testing::TestWithParam<OrthoCase> {};

TEST_P(Vector3FindOrthoTest, FindsPerpendicularVector)
{
    const OrthoCase& c = GetParam();
    vector3 o = c.v.FindOrtho();
    EXPECT_TRUE(MathTest::Near(o, c.expected));
    // The zero row passes this trivially, so a caller that needs a usable direction has to rule
    // out zero input itself.
    EXPECT_NEAR(o.Dot(c.v), 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vector3FindOrthoTest, testing::Values(
    OrthoCase{ vector3(1.0f, 2.0f, 3.0f), vector3(-5.0f, 1.0f, 1.0f) },
    OrthoCase{ vector3(0.0f, 2.0f, 4.0f), vector3(1.0f, -2.0f, 1.0f) },
    OrthoCase{ vector3(0.0f, 0.0f, 5.0f), vector3(1.0f, 1.0f, 0.0f) },
    OrthoCase{ vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f) }));

TEST(Vector3Test, CompareDecidesAtTheFirstComponentOutsideTheTolerance)
{
    const vector3 v(1.0f, 2.0f, 3.0f);
    // The sign is the reverse of strcmp: 1 means that v is the smaller. Equality within a
    // tolerance does not carry over: with 0.1, 1.0 matches 1.08 and 1.08 matches 1.16, yet 1.0 and
    // 1.16 differ.
    EXPECT_EQ(v.Compare(vector3(1.05f, 2.05f, 2.95f), 0.1f), 0);
    EXPECT_EQ(v.Compare(vector3(1.5f, 0.0f, 0.0f), 0.1f), 1);    // x smaller decides, y and z ignored
    EXPECT_EQ(v.Compare(vector3(0.5f, 9.0f, 9.0f), 0.1f), -1);
    EXPECT_EQ(v.Compare(vector3(1.0f, 2.05f, 4.0f), 0.1f), 1);   // y within tolerance, z decides
    EXPECT_EQ(v.Compare(vector3(1.0f, 2.0f, 2.0f), 0.1f), -1);
}
