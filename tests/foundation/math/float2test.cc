//------------------------------------------------------------------------------
//  tests/foundation/math/float2test.cc
//------------------------------------------------------------------------------
#include "math/float2.h"

#include <gtest/gtest.h>

// Checks that a two-float vector keeps x and y apart: a setter changes one component and leaves
// the other, a default vector equals (0, 0), and the type takes exactly 8 bytes.
TEST(Float2Test, HoldsTwoComponents)
{
    Math::float2 v(1.5f, -2.0f);
    EXPECT_EQ(v.x(), 1.5f);
    EXPECT_EQ(v.y(), -2.0f);
    v.set_x(3.0f);
    EXPECT_EQ(v, Math::float2(3.0f, -2.0f));
    v.set_y(4.0f);
    EXPECT_EQ(v, Math::float2(3.0f, 4.0f));
    v.set(0.0f, 0.0f);
    EXPECT_EQ(v, Math::float2());
    EXPECT_NE(v, Math::float2(0.0f, 1.0f));
    EXPECT_EQ(sizeof(Math::float2), 8u);
}
