//------------------------------------------------------------------------------
//  tests/foundation/mathlib/polar2test.cc
//------------------------------------------------------------------------------
#include "mathlib/polar2.h"

#include <gtest/gtest.h>
#include <numbers>

// Checks the conversion of a direction into two angles: theta opens from +y, 0 straight up and pi
// straight down, and rho turns about the y axis. Each table row goes through both Set and the
// constructor, which must agree to the last bit. The input needs no unit length, as (0, 0, 1) and
// (0, 0, 7) give the same angles.
struct PolarCase { vector3 v; float theta; float rho; };

class Polar2Test : public testing::TestWithParam<PolarCase> {};

TEST_P(Polar2Test, AnglesOfADirection)
{
    const PolarCase& c = GetParam();
    polar2 p;
    p.Set(c.v);
    EXPECT_NEAR(p.theta, c.theta, 1e-5f);
    // Angles are compared as plain numbers without wrapping, so a rho just below 2pi would fail a
    // row that expects 0. For example, (-1, 0, 1) is an eighth of a turn short of the full circle
    // and must give 7pi / 4, not -pi / 4.
    EXPECT_NEAR(p.rho, c.rho, 1e-5f);
    polar2 q(c.v);
    EXPECT_EQ(q.theta, p.theta);
    EXPECT_EQ(q.rho, p.rho);
}

// rho runs 0 .. 2pi from +z through +x, -z and -x
INSTANTIATE_TEST_SUITE_P(Cases, Polar2Test, testing::Values(
    PolarCase{ vector3(0, 0, 1), std::numbers::pi_v<float> / 2, 0.0f },
    PolarCase{ vector3(0, 0, 7), std::numbers::pi_v<float> / 2, 0.0f },
    PolarCase{ vector3(1, 0, 1), std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 4 },
    PolarCase{ vector3(1, 0, 0), std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 2 },
    PolarCase{ vector3(1, 0, -1), std::numbers::pi_v<float> / 2, 3 * std::numbers::pi_v<float> / 4 },
    PolarCase{ vector3(0, 0, -1), std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> },
    PolarCase{ vector3(-1, 0, -1), std::numbers::pi_v<float> / 2, 5 * std::numbers::pi_v<float> / 4 },
    PolarCase{ vector3(-1, 0, 0), std::numbers::pi_v<float> / 2, 3 * std::numbers::pi_v<float> / 2 },
    PolarCase{ vector3(-1, 0, 1), std::numbers::pi_v<float> / 2, 7 * std::numbers::pi_v<float> / 4 },
    PolarCase{ vector3(0, 1, 1), std::numbers::pi_v<float> / 4, 0.0f },
    PolarCase{ vector3(0, -1, -1), 3 * std::numbers::pi_v<float> / 4, std::numbers::pi_v<float> },
    // straight up or down: the horizontal part falls back to (1, 0)
    PolarCase{ vector3(0, 2, 0), 0.0f, std::numbers::pi_v<float> / 2 },
    PolarCase{ vector3(0, -3, 0), std::numbers::pi_v<float>, std::numbers::pi_v<float> / 2 }));
