//------------------------------------------------------------------------------
//  tests/foundation/mathlib/planetest.cc
//------------------------------------------------------------------------------
#include "mathlib/plane.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>
#include <limits>

// Checks a plane kept as a normal and a distance d, where a point p lies on the plane when normal
// . p + d is 0. The tests lead from construction, by default or from three points, to cutting the
// plane with a line and with a second plane. Hits are verified by putting the computed points back
// into the plane's equation or coordinate, and misses by showing that the output argument kept its
// old value.
TEST(PlaneTest, DefaultHasZeroNormalAndDistanceOne)
{
    plane p;
    EXPECT_TRUE(MathTest::Near(p.Normal(), vector3(0.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_EQ(p.d, 1.0f);
}

TEST(PlaneTest, SetFromPointsNormalisesTheNormal)
{
    plane p;
    p.SetFromPoints(vector3(0.0f, 2.0f, 0.0f), vector3(3.0f, 2.0f, 0.0f), vector3(0.0f, 2.0f, 5.0f));
    // (p2 - p0) x (p1 - p0) = (0, 0, 5) x (3, 0, 0) points up
    EXPECT_TRUE(MathTest::Near(p.Normal(), vector3(0.0f, 1.0f, 0.0f)));
    // The raw cross product is (0, 15, 0), so the division by its length must come before d is
    // derived: 1 * 2 + d = 0 gives -2, whereas the raw normal would give -30.
    EXPECT_FLOAT_EQ(p.d, -2.0f);

    plane tilted;
    vector3 p0(1.0f, 0.0f, 0.0f), p1(0.0f, 1.0f, 0.0f), p2(0.0f, 0.0f, 1.0f);
    tilted.SetFromPoints(p0, p1, p2);
    EXPECT_FLOAT_EQ(tilted.Normal().Length(), 1.0f);
    for (const vector3& v : { p0, p1, p2 })
    {
        // This holds for either sign of the normal, so it checks where the plane lies and not
        // which way it faces.
        EXPECT_NEAR(tilted.Normal().Dot(v) + tilted.d, 0.0f, 1e-6f);
    }
}

// t counts from start in units of end - start and may leave 0 .. 1. From y = 10 to y = 0 the
// height 2 is reached at 8 / 10 = 0.8; from y = 3 to y = 4 it lies behind the start, at -1. When
// hit is false, t is not read.
struct IntersectCase { vector3 start; vector3 end; bool hit; float t; };

class PlaneIntersectLineTest : public testing::TestWithParam<IntersectCase> {};

TEST_P(PlaneIntersectLineTest, FindsParameterOrRejectsParallelLines)
{
    const IntersectCase& c = GetParam();
    plane ground(0.0f, 1.0f, 0.0f, -2.0f);  // y = 2
    line3 line(c.start, c.end);
    // No row expects this value, so a write to t on the rejecting path cannot go unnoticed.
    float t = 123.0f;
    EXPECT_EQ(ground.IntersectLine(line, t), c.hit);
    if (c.hit)
    {
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_NEAR(line.PointAt(t).y, 2.0f, 1e-4f);
    }
    else
    {
        EXPECT_EQ(t, 123.0f) << "t must stay untouched";
    }
}

// In the last row the dot product is NaN, and every ordered comparison with NaN is false. The
// check must therefore accept on "greater than 0.0001"; one that rejects on "at most 0.0001" would
// report a hit.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneIntersectLineTest, testing::Values(
    IntersectCase{ vector3(0, 10, 0), vector3(0, 0, 0), true, 0.8f },
    IntersectCase{ vector3(0, 0, 0), vector3(1, 1, 0), true, 2.0f },
    IntersectCase{ vector3(5, 3, 5), vector3(5, 4, 5), true, -1.0f },
    IntersectCase{ vector3(0, 5, 0), vector3(10, 5, 3), false, 0.0f },
    // |normal . direction| at or below 0.0001 counts as parallel
    IntersectCase{ vector3(0, 0, 0), vector3(10, 0.0001f, 0), false, 0.0f },
    IntersectCase{ vector3(0, 0, 0), vector3(10, -0.0001f, 0), false, 0.0f },
    IntersectCase{ vector3(0, 0, 0), vector3(10, 0.001f, 0), true, 2.0f / 0.001f },
    IntersectCase{ vector3(0, 5, 0), vector3(0, std::numeric_limits<float>::quiet_NaN(), 0), false, 0.0f }));

TEST(PlaneTest, IntersectPlaneGivesTheCommonLine)
{
    plane ground;
    ground.SetFromPoints(vector3(0, 2, 0), vector3(1, 2, 0), vector3(0, 2, 1)); // y = 2
    plane wall;
    wall.SetFromPoints(vector3(3, 0, 0), vector3(3, 1, 0), vector3(3, 0, 1)); // x = 3
    line3 line;
    ASSERT_TRUE(ground.IntersectPlane(wall, line));
    // The order of the operands sets the direction: ground (0, 1, 0) x wall (-1, 0, 0) gives (0,
    // 0, 1), and swapping the planes would reverse it.
    EXPECT_TRUE(MathTest::Near(line.direction, vector3::Cross(ground.Normal(), wall.Normal()), 1e-6f));
    EXPECT_NEAR(std::fabs(line.direction.z), 1.0f, 1e-6f);
    for (float t : { 0.0f, 1.0f, -3.0f })
    {
        EXPECT_NEAR(line.PointAt(t).x, 3.0f, 1e-4f);
        EXPECT_NEAR(line.PointAt(t).y, 2.0f, 1e-4f);
    }
}

TEST(PlaneTest, IntersectPlaneOfParallelPlanesLeavesTheLine)
{
    plane a(0, 1, 0, -2);
    // This is y = 5 facing down. The normals are opposite rather than equal, which must count as
    // parallel too.
    plane b(0, -1, 0, 5);
    line3 line(vector3(1, 2, 3), vector3(4, 5, 6));
    EXPECT_FALSE(a.IntersectPlane(b, line));
    EXPECT_TRUE(MathTest::Near(line.start, vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(MathTest::Near(line.direction, vector3(3, 3, 3), 0.0f));
}
