//------------------------------------------------------------------------------
//  tests/foundation/mathlib/matrix33test.cc
//------------------------------------------------------------------------------
#include "mathlib/matrix33.h"
#include "mathlib/matrix44.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>
#include <numbers>

// Checks the 3x3 matrix, which is built from three rows: the product with a row vector on its
// left, and the extraction of Euler angles. The angles are tested on rotations built with the 4x4
// matrix and on hand-made matrices at the two limits of the y angle.
TEST(Matrix33Test, RowVectorTimesMatrixCombinesRows)
{
    matrix33 m(vector3(1.0f, 2.0f, 3.0f), vector3(4.0f, 5.0f, 6.0f), vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(m.m[1][2], 6.0f);
    EXPECT_TRUE(MathTest::Near(vector3(1.0f, 0.0f, 0.0f) * m, vector3(1.0f, 2.0f, 3.0f)));
    // The result is 2 * row 0 - row 1 + 0.5 * row 2; its first component is 2 - 4 + 3.5 = 1.5.
    EXPECT_TRUE(MathTest::Near(vector3(2.0f, -1.0f, 0.5f) * m, vector3(1.5f, 3.0f, 4.5f)));
    EXPECT_TRUE(MathTest::Near(vector3(2.0f, -1.0f, 0.5f) * matrix33(), vector3(2.0f, -1.0f, 0.5f)));
}

struct EulerCase { float a; float b; float c; };

class Matrix33ToEulerTest : public testing::TestWithParam<EulerCase> {};

TEST_P(Matrix33ToEulerTest, RecoversNegatedRotationAngles)
{
    const EulerCase& c = GetParam();
    matrix44 m;
    // Turns about x, then y, then z. The order is part of the expectation, since another one gives
    // a different matrix for the same angles.
    m.RotateX(c.a);
    m.RotateY(c.b);
    m.RotateZ(c.c);
    matrix33 r(m.GetXAxis(), m.GetYAxis(), m.GetZAxis());
    // The extracted angles have the opposite sign: RotateX(0.3) comes back as -0.3. The cases keep
    // b within ±pi/2, where the y angle is unique.
    EXPECT_TRUE(MathTest::Near(r.ToEuler(), vector3(-c.a, -c.b, -c.c), 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Cases, Matrix33ToEulerTest, testing::Values(
    EulerCase{ 0.0f, 0.0f, 0.0f },
    EulerCase{ 0.3f, 0.0f, 0.0f },
    EulerCase{ 0.0f, -0.7f, 0.0f },
    EulerCase{ 0.0f, 0.0f, 1.2f },
    EulerCase{ 0.4f, -0.5f, 2.5f },
    EulerCase{ -1.0f, 1.2f, -3.0f }));

TEST(Matrix33Test, ToEulerAtTheGimbalLimits)
{
    // m[0][2] at +1 and -1: y is ±pi/2, z is 0 and x comes from row 1
    matrix33 up(vector3(0.0f, 0.0f, 1.0f), vector3(0.6f, 0.8f, 0.0f), vector3(-0.8f, 0.6f, 0.0f));
    // At the limit the x and z turns share one axis, so only their combination is defined; with z
    // fixed at 0, x takes all of it, about 0.6435 here.
    EXPECT_TRUE(MathTest::Near(up.ToEuler(), vector3(std::atan2(0.6f, 0.8f), std::numbers::pi_v<float> / 2.0f, 0.0f)));
    matrix33 down(vector3(0.0f, 0.0f, -1.0f), vector3(0.6f, 0.8f, 0.0f), vector3(0.8f, -0.6f, 0.0f));
    EXPECT_TRUE(MathTest::Near(down.ToEuler(), vector3(-std::atan2(0.6f, 0.8f), -std::numbers::pi_v<float> / 2.0f, 0.0f)));
    // a rounding excess above 1 takes the limit branch instead of asin's NaN
    matrix33 over(vector3(0.0f, 0.0f, 1.0000001f), vector3(0.0f, 1.0f, 0.0f), vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(MathTest::Near(over.ToEuler(), vector3(0.0f, std::numbers::pi_v<float> / 2.0f, 0.0f)));
}
