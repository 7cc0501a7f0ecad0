//------------------------------------------------------------------------------
//  tests/foundation/mathlib/line3test.cc
//------------------------------------------------------------------------------
#include "mathlib/line3.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

TEST(Line3Test, DirectionIsEndMinusStart)
{
    line3 l(vector3(1.0f, 2.0f, 3.0f), vector3(4.0f, 0.0f, 3.0f));
    EXPECT_TRUE(MathTest::Near(l.start, vector3(1.0f, 2.0f, 3.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.direction, vector3(3.0f, -2.0f, 0.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.End(), vector3(4.0f, 0.0f, 3.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(l.PointAt(0.5f), vector3(2.5f, 1.0f, 3.0f)));
    EXPECT_TRUE(MathTest::Near(l.PointAt(-1.0f), vector3(-2.0f, 4.0f, 3.0f)));
}

struct LinePointCase { line3 line; vector3 point; float t; float distance; };

class Line3PointTest : public testing::TestWithParam<LinePointCase> {};

TEST_P(Line3PointTest, ClosestParameterAndDistance)
{
    const LinePointCase& c = GetParam();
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
