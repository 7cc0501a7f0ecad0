//------------------------------------------------------------------------------
//  tests/foundation/mathlib/line3test.cc
//------------------------------------------------------------------------------
#include "mathlib/line3.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

// Checks a line stored as a start point and an unnormalised direction, so that parameter 0 is the
// start and 1 is the end. The tests go from plain evaluation to the nearest parameter and distance
// for a point, and then to the nearest points of two lines, including input for which there is no
// single answer.
TEST(Line3Test, DirectionIsEndMinusStart)
{
    line3 l(vector3(1.0f, 2.0f, 3.0f), vector3(4.0f, 0.0f, 3.0f));
    EXPECT_TRUE(MathTest::Near(l.start, vector3(1.0f, 2.0f, 3.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.direction, vector3(3.0f, -2.0f, 0.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.End(), vector3(4.0f, 0.0f, 3.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.PointAt(0.5f), vector3(2.5f, 1.0f, 3.0f)));
    EXPECT_TRUE(MathTest::Near(l.PointAt(-1.0f), vector3(-2.0f, 4.0f, 3.0f)));
}

// t is counted in multiples of the line's direction, not in units of length: on a line of length
// 2, a point projecting 6 units along has t = 3.
struct LinePointCase { line3 line; vector3 point; float t; float distance; };

class Line3PointTest : public testing::TestWithParam<LinePointCase> {};

TEST_P(Line3PointTest, ClosestParameterAndDistance)
{
    const LinePointCase& c = GetParam();
    // In the first case t is (1, 3, 4) · (2, 0, 0) / 4 = 0.5. The foot point is (1, 0, 0), which
    // leaves the offset (0, 3, 4) and the distance 5.
    EXPECT_FLOAT_EQ(c.line.ClosestPointParameter(c.point), c.t);
    EXPECT_FLOAT_EQ(c.line.Distance(c.point), c.distance);
}

INSTANTIATE_TEST_SUITE_P(Cases, Line3PointTest, testing::Values(
    LinePointCase{ line3(vector3(0, 0, 0), vector3(2, 0, 0)), vector3(1, 3, 4), 0.5f, 5.0f },
    // the line is infinite: points beyond either end project onto its extension
    LinePointCase{ line3(vector3(0, 0, 0), vector3(2, 0, 0)), vector3(6, 0, 3), 3.0f, 3.0f },
    LinePointCase{ line3(vector3(0, 0, 0), vector3(2, 0, 0)), vector3(-2, 4, 0), -1.0f, 4.0f },
    LinePointCase{ line3(vector3(1, 1, 1), vector3(1, 5, 1)), vector3(1, 3, 1), 0.5f, 0.0f },
    // a zero-length line: t is 0 and the distance is to the start point
    LinePointCase{ line3(vector3(1, 1, 1), vector3(1, 1, 1)), vector3(4, 5, 1), 0.0f, 5.0f }));

TEST(Line3Test, ClosestPointsOfSkewLines)
{
    // x axis against a line along y lifted to z = 2 and shifted to x = 3
    line3 a(vector3(-5, 0, 0), vector3(5, 0, 0));
    line3 b(vector3(3, -1, 2), vector3(3, 4, 2));
    vector3 pa, pb;
    // Asserted rather than expected, because the two points mean nothing when the call returns
    // false.
    ASSERT_TRUE(a.ClosestPoints(b, pa, pb));
    // The first output lies on the line the method is called on, the second on the argument.
    EXPECT_TRUE(MathTest::Near(pa, vector3(3, 0, 0), 1e-4f));
    EXPECT_TRUE(MathTest::Near(pb, vector3(3, 0, 2), 1e-4f));
}

TEST(Line3Test, ClosestPointsFailForParallelOrZeroLengthLinesAndLeaveTheOutputs)
{
    const vector3 kept(7, 8, 9);
    line3 x(vector3(0, 0, 0), vector3(1, 0, 0));
    // The first line is parallel to x, the second has no length.
    for (const line3& other : { line3(vector3(0, 1, 0), vector3(4, 1, 0)), line3(vector3(2, 2, 2), vector3(2, 2, 2)) })
    {
        vector3 pa = kept, pb = kept;
        EXPECT_FALSE(x.ClosestPoints(other, pa, pb));
        // Called both ways round, since the zero-length line may be either the object or the
        // argument.
        EXPECT_FALSE(other.ClosestPoints(x, pa, pb));
        EXPECT_TRUE(MathTest::Near(pa, kept, 0.0f));
        EXPECT_TRUE(MathTest::Near(pb, kept, 0.0f));
    }
}
