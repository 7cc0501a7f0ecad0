//------------------------------------------------------------------------------
//  tests/foundation/mathlib/spheretest.cc
//------------------------------------------------------------------------------
#include "mathlib/sphere.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

namespace
{
const float NearDist = 0.1f;
const float XScale = 1.5f;
const float YScale = 2.0f;

/// a right-handed perspective projection for row vectors, looking down -z
matrix44
Projection()
{
    const float farDist = 100.0f;
    float q = farDist / (NearDist - farDist);
    return matrix44(XScale, 0.0f, 0.0f, 0.0f,
                    0.0f, YScale, 0.0f, 0.0f,
                    0.0f, 0.0f, q, -1.0f,
                    0.0f, 0.0f, NearDist * q, 0.0f);
}
} // namespace

TEST(SphereTest, ScreenRectOfACentredSphere)
{
    // radius 1 at depth 10: its near side at depth 9 projects to ±scale / 9
    sphere s(vector3(0.0f, 0.0f, -10.0f), 1.0f);
    rectangle r = s.GetScreenRect(matrix44::identity, Projection(), NearDist);
    EXPECT_TRUE(MathTest::Near(r.Midpoint(), vector2(0.5f, 0.5f)));
    EXPECT_FLOAT_EQ(r.Width(), XScale / 9.0f);
    EXPECT_FLOAT_EQ(r.Height(), YScale / 9.0f);
}

TEST(SphereTest, ScreenRectFollowsTheViewAndFlipsY)
{
    // right of and above the view axis: right half, upper half (y grows downwards)
    sphere s(vector3(2.0f, 3.0f, -10.0f), 0.5f);
    rectangle r = s.GetScreenRect(matrix44::identity, Projection(), NearDist);
    EXPECT_GT(r.Midpoint().x, 0.5f);
    EXPECT_LT(r.Midpoint().y, 0.5f);
    EXPECT_FLOAT_EQ(r.Midpoint().x, (XScale * 2.0f / 10.0f + 1.0f) * 0.5f);
    EXPECT_FLOAT_EQ(r.Midpoint().y, (-YScale * 3.0f / 10.0f + 1.0f) * 0.5f);

    // the same sphere seen by a camera moved to it: centred again
    matrix44 view;
    view.SetPosition(vector3(-2.0f, -3.0f, 0.0f));
    rectangle centred = s.GetScreenRect(view, Projection(), NearDist);
    EXPECT_TRUE(MathTest::Near(centred.Midpoint(), vector2(0.5f, 0.5f)));
}

TEST(SphereTest, ScreenRectIsClampedToTheScreen)
{
    // a sphere around the camera covers the whole screen
    sphere around(vector3(0.0f, 0.0f, 0.5f), 3.0f);
    rectangle r = around.GetScreenRect(matrix44::identity, Projection(), NearDist);
    EXPECT_TRUE(MathTest::Near(r.v0, vector2(0.0f, 0.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(r.v1, vector2(1.0f, 1.0f), 0.0f));
}
