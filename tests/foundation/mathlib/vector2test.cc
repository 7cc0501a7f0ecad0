//------------------------------------------------------------------------------
//  tests/foundation/mathlib/vector2test.cc
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

// Checks vector2 arithmetic, length and the two comparisons that take a tolerance, using values
// that can be worked out by hand. IsEqual gives a yes or no, while Compare gives an order: 0
// within the tolerance, otherwise 1 if the vector it is called on is the smaller and -1 if it is
// the larger.
TEST(Vector2Test, ArithmeticIsComponentWise)
{
    vector2 a(1.0f, 2.0f);
    vector2 b(4.0f, -3.0f);
    EXPECT_TRUE(MathTest::Near(a + b, vector2(5.0f, -1.0f)));
    EXPECT_TRUE(MathTest::Near(a - b, vector2(-3.0f, 5.0f)));
    EXPECT_TRUE(MathTest::Near(a * 3.0f, vector2(3.0f, 6.0f)));
    EXPECT_TRUE(MathTest::Near(-b, vector2(-4.0f, 3.0f)));

    vector2 c = a;
    // Step by step: (5, -1), then (4, -2), then (8, -4).
    c += b;
    c -= vector2(1.0f, 1.0f);
    c *= 2.0f;
    EXPECT_TRUE(MathTest::Near(c, vector2(8.0f, -4.0f)));
    EXPECT_TRUE(MathTest::Near(vector2(), vector2(0.0f, 0.0f), 0.0f));
}

TEST(Vector2Test, LengthIsEuclidean)
{
    EXPECT_FLOAT_EQ(vector2(3.0f, -4.0f).Length(), 5.0f);
    EXPECT_EQ(vector2().Length(), 0.0f);
}

TEST(Vector2Test, IsEqualIncludesTheTolerance)
{
    vector2 a(1.0f, 2.0f);
    // These values are exact in binary, so the difference meets the tolerance without rounding.
    EXPECT_TRUE(a.IsEqual(vector2(1.5f, 2.0f), 0.5f));
    EXPECT_TRUE(a.IsEqual(vector2(1.0f, 1.5f), 0.5f));
    EXPECT_FALSE(a.IsEqual(vector2(1.5f, 2.0f), 0.25f));
    EXPECT_FALSE(a.IsEqual(vector2(1.0f, 2.5f), 0.25f));
}

TEST(Vector2Test, CompareWalksXThenY)
{
    const vector2 v(1.0f, 2.0f);
    EXPECT_EQ(v.Compare(vector2(1.0000005f, 2.0f), 0.000001f), 0);
    EXPECT_EQ(v.Compare(vector2(1.0f, 2.5f), 0.1f), 1);
    // x decides with 1 against 0; y alone would have given 1.
    EXPECT_EQ(v.Compare(vector2(0.0f, 5.0f), 0.1f), -1);
}
