//------------------------------------------------------------------------------
//  tests/foundation/mathlib/vector4test.cc
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

// Checks vector4 arithmetic, the way from vector3 and back, interpolation and ordering with a
// tolerance. The ordering test keeps x, y and z equal, so the comparison has to get as far as w to
// find its answer. As there, 1 means that the vector it is called on is the smaller.
TEST(Vector4Test, DefaultIsZeroAndArithmeticIsComponentWise)
{
    EXPECT_TRUE(MathTest::Near(vector4(), vector4(0.0f, 0.0f, 0.0f, 0.0f), 0.0f));

    vector4 a(1.0f, 2.0f, 3.0f, 4.0f);
    vector4 b(-1.0f, 0.5f, 2.0f, 8.0f);
    EXPECT_TRUE(MathTest::Near(a + b, vector4(0.0f, 2.5f, 5.0f, 12.0f)));
    EXPECT_TRUE(MathTest::Near(a - b, vector4(2.0f, 1.5f, 1.0f, -4.0f)));
    EXPECT_TRUE(MathTest::Near(a * 0.5f, vector4(0.5f, 1.0f, 1.5f, 2.0f)));
    EXPECT_TRUE(MathTest::Near(-a, vector4(-1.0f, -2.0f, -3.0f, -4.0f)));

    vector4 c;
    c.Set(1.0f, 1.0f, 1.0f, 1.0f);
    // Step by step: (2, 3, 4, 5), then (3, 2.5, 2, -3), then (6, 5, 4, -6).
    c += a;
    c -= b;
    c *= 2.0f;
    EXPECT_TRUE(MathTest::Near(c, vector4(6.0f, 5.0f, 4.0f, -6.0f)));
    EXPECT_TRUE(MathTest::Near(vector4(vector3(1.0f, 2.0f, 3.0f), 1.0f).GetVector3(), vector3(1.0f, 2.0f, 3.0f)));
}

TEST(Vector4Test, LerpMovesFromAToB)
{
    vector4 a(0.0f, 10.0f, -2.0f, 1.0f);
    vector4 b(4.0f, 20.0f, 2.0f, 1.0f);
    EXPECT_TRUE(MathTest::Near(vector4::Lerp(a, b, 0.0f), a));
    EXPECT_TRUE(MathTest::Near(vector4::Lerp(a, b, 1.0f), b));
    EXPECT_TRUE(MathTest::Near(vector4::Lerp(a, b, 0.25f), vector4(1.0f, 12.5f, -1.0f, 1.0f)));
    // t is not limited to 0 .. 1: at 2 the line runs on past b, in y to 10 + 2 * (20 - 10) = 30.
    EXPECT_TRUE(MathTest::Near(vector4::Lerp(a, b, 2.0f), vector4(8.0f, 30.0f, 6.0f, 1.0f)));
}

TEST(Vector4Test, CompareReachesTheWComponent)
{
    const vector4 v(1.0f, 2.0f, 3.0f, 4.0f);
    // Floats just above 4 are about 4.8e-7 apart, fine enough to keep 5e-6 below the tolerance of
    // 1e-5 and the next line's 2e-5 above it.
    EXPECT_EQ(v.Compare(vector4(1.0f, 2.0f, 3.0f, 4.000005f), 0.00001f), 0);
    EXPECT_EQ(v.Compare(vector4(1.0f, 2.0f, 3.0f, 4.00002f), 0.00001f), 1);
    EXPECT_EQ(v.Compare(vector4(1.0f, 2.0f, 3.0f, 3.0f), 0.5f), -1);
}
