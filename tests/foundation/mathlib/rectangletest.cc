//------------------------------------------------------------------------------
//  tests/foundation/mathlib/rectangletest.cc
//------------------------------------------------------------------------------
#include "mathlib/rectangle.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>

// Checks the centre and the extents of a rectangle given by two opposite corners, and that Set
// replaces both corners, moving the midpoint to (-1, 0) for (-2, -2) and (0, 2).
TEST(RectangleTest, MidpointAndSize)
{
    rectangle r(vector2(0.25f, 1.0f), vector2(0.75f, 4.0f));
    EXPECT_TRUE(MathTest::Near(r.Midpoint(), vector2(0.5f, 2.5f)));
    EXPECT_FLOAT_EQ(r.Width(), 0.5f);
    EXPECT_FLOAT_EQ(r.Height(), 3.0f);
    r.Set(vector2(-2.0f, -2.0f), vector2(0.0f, 2.0f));
    EXPECT_TRUE(MathTest::Near(r.Midpoint(), vector2(-1.0f, 0.0f)));
}
