//------------------------------------------------------------------------------
//  tests/foundation/mathlib/nmathtest.cc
//------------------------------------------------------------------------------
#include "mathlib/nmath.h"

#include <gtest/gtest.h>
#include <cmath>

// Pins down the scalar helpers of Math: clamping, saturation, square root, arc cosine and integer
// minimum. The clamping cases form a table whose rows the parameterised fixture passes one at a
// time to a single test body; the other tests call their function directly with literals. No state
// passes from one test to another.
struct ClampCase { float value; float lower; float upper; float expected; };

class ClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, ClampsToBounds)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(Math::Clamp(c.value, c.lower, c.upper), c.expected);
    // The casts cut off fractions, so one row can serve both functions only while its numbers are
    // whole.
    EXPECT_EQ(Math::IntClamp((int)c.value, (int)c.lower, (int)c.upper), (int)c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampTest, testing::Values(
    ClampCase{ 5.0f, 0.0f, 1.0f, 1.0f },
    ClampCase{ -1.0f, 0.0f, 1.0f, 0.0f },
    ClampCase{ 7.0f, 0.0f, 3.0f, 3.0f },
    ClampCase{ 2.0f, 0.0f, 3.0f, 2.0f },
    ClampCase{ 0.0f, 0.0f, 3.0f, 0.0f },
    ClampCase{ 3.0f, 0.0f, 3.0f, 3.0f },
    // inverted bounds: the lower bound is tested first
    ClampCase{ 2.0f, 3.0f, 1.0f, 3.0f }));

TEST(NMathTest, SaturateKeepsValuesInsideZeroToOne)
{
    EXPECT_EQ(Math::Saturate(0.5f), 0.5f);
    EXPECT_EQ(Math::Saturate(-0.25f), 0.0f);
    EXPECT_EQ(Math::Saturate(1.5f), 1.0f);
    EXPECT_EQ(Math::Saturate(1.0f), 1.0f);
}

TEST(NMathTest, SqrtCountsNegativeValuesAsZero)
{
    EXPECT_EQ(Math::Sqrt(-4.0f), 0.0f);
    EXPECT_EQ(Math::Sqrt(9.0f), 3.0f);
    EXPECT_EQ(Math::Sqrt(0.0f), 0.0f);
}

TEST(NMathTest, AcosDoesNotClampItsArgument)
{
    EXPECT_FLOAT_EQ(Math::Acos(0.0f), 1.5707964f);
    EXPECT_EQ(Math::Acos(1.0f), 0.0f);
    // 1.0000001f is stored as the next float above 1, about 1.00000012. That is outside the domain
    // of arc cosine, so the NaN proves the argument went through unchanged.
    EXPECT_TRUE(std::isnan(Math::Acos(1.0000001f)));
}

TEST(NMathTest, IntMinReturnsTheSmaller)
{
    EXPECT_EQ(Math::IntMin(2, 5), 2);
    EXPECT_EQ(Math::IntMin(5, 2), 2);
    EXPECT_EQ(Math::IntMin(-3, -3), -3);
}
