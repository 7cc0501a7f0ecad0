//------------------------------------------------------------------------------
//  tests/foundation/mathlib/polar2test.cc
//------------------------------------------------------------------------------
#include "mathlib/polar2.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
const float Pi = std::numbers::pi_v<float>;
} // namespace

struct PolarCase { vector3 v; float theta; float rho; };

class Polar2Test : public testing::TestWithParam<PolarCase> {};

TEST_P(Polar2Test, AnglesOfADirection)
{
    const PolarCase& c = GetParam();
    polar2 p;
    p.Set(c.v);
    EXPECT_NEAR(p.theta, c.theta, 1e-5f);
    EXPECT_NEAR(p.rho, c.rho, 1e-5f);
    polar2 q(c.v);
    EXPECT_EQ(q.theta, p.theta);
    EXPECT_EQ(q.rho, p.rho);
}

// rho runs 0 .. 2pi from +z through +x, -z and -x
INSTANTIATE_TEST_SUITE_P(Cases, Polar2Test, testing::Values(
    PolarCase{ vector3(0, 0, 1), Pi / 2, 0.0f },
    PolarCase{ vector3(0, 0, 7), Pi / 2, 0.0f },
    PolarCase{ vector3(1, 0, 1), Pi / 2, Pi / 4 },
    PolarCase{ vector3(1, 0, 0), Pi / 2, Pi / 2 },
    PolarCase{ vector3(1, 0, -1), Pi / 2, 3 * Pi / 4 },
    PolarCase{ vector3(0, 0, -1), Pi / 2, Pi },
    PolarCase{ vector3(-1, 0, -1), Pi / 2, 5 * Pi / 4 },
    PolarCase{ vector3(-1, 0, 0), Pi / 2, 3 * Pi / 2 },
    PolarCase{ vector3(-1, 0, 1), Pi / 2, 7 * Pi / 4 },
    PolarCase{ vector3(0, 1, 1), Pi / 4, 0.0f },
    PolarCase{ vector3(0, -1, -1), 3 * Pi / 4, Pi },
    // straight up or down: the horizontal part falls back to (1, 0)
    PolarCase{ vector3(0, 2, 0), 0.0f, Pi / 2 },
    PolarCase{ vector3(0, -3, 0), Pi, Pi / 2 }));
