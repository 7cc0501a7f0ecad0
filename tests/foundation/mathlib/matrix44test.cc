//------------------------------------------------------------------------------
//  tests/foundation/mathlib/matrix44test.cc
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathtestutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace
{
/// a general matrix without special structure
const matrix44 General(2.0f, -1.0f, 0.5f, 0.25f,
                       1.0f, 3.0f, -2.0f, 0.0f,
                       0.0f, 1.5f, 1.0f, -0.5f,
                       4.0f, -2.0f, 3.0f, 1.0f);

/// an affine matrix: rotation, non-uniform scale and translation
matrix44
Affine()
{
    // The scale comes before the rotations, so the upper 3x3 is not a pure rotation and its
    // transpose is not its inverse. An inverse that ignored the scale would fail with this matrix.
    matrix44 m;
    m.Scale(vector3(2.0f, 0.5f, 3.0f));
    m.RotateAxis(vector3(1.0f, 2.0f, -1.0f), 0.7f);
    m.RotateZ(-1.1f);
    // Applied last, so the steps before neither scale nor turn it and the position is exactly (3,
    // -4, 5).
    m.Translate(vector3(3.0f, -4.0f, 5.0f));
    return m;
}

/// a right-handed perspective projection for row vectors
matrix44
Perspective(float nearDist, float farDist)
{
    // Depth comes out as 0 at the near plane and 1 at the far plane. For z = -nearDist the z terms
    // cancel to 0; for z = -farDist they give (nearDist - farDist) * q = farDist, which divided by
    // w = farDist is 1. The two distances must differ.
    float q = farDist / (nearDist - farDist);
    return matrix44(1.5f, 0.0f, 0.0f, 0.0f,
                    0.0f, 2.0f, 0.0f, 0.0f,
                    0.0f, 0.0f, q, -1.0f,
                    0.0f, 0.0f, nearDist * q, 0.0f);
}

/// determinant in double precision by Gaussian elimination with pivoting
double
ReferenceDeterminant(const matrix44& m)
{
    // Works on a copy, as the elimination overwrites its elements.
    double a[4][4];
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) a[i][j] = m.m[i][j];
    double det = 1.0;
    for (int col = 0; col < 4; col++)
    {
        // The row with the largest absolute value in this column becomes the pivot row, which
        // keeps the factors at 1 or below and the rounding error small.
        int pivot = col;
        for (int r = col + 1; r < 4; r++)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // A zero pivot means that the rest of the column is zero too. The matrix is singular, and
        // returning here also avoids the division by zero below.
        if (a[pivot][col] == 0.0) return 0.0;
        if (pivot != col)
        {
            for (int j = 0; j < 4; j++) std::swap(a[pivot][j], a[col][j]);
            // Exchanging two rows flips the sign of a determinant.
            det = -det;
        }
        // Subtracting multiples of a row leaves the determinant unchanged, so it is the product of
        // the pivots with the sign from the swaps.
        det *= a[col][col];
        for (int r = col + 1; r < 4; r++)
        {
            // Taken before the inner loop, which sets a[r][col] to about zero in its first step.
            double f = a[r][col] / a[col][col];
            for (int j = col; j < 4; j++) a[r][j] -= f * a[col][j];
        }
    }
    return det;
}
} // namespace

TEST(Matrix44Test, DefaultIsTheIdentityConstant)
{
    matrix44 m;
    EXPECT_EQ(m, matrix44::identity);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(m.m[i][j], (i == j) ? 1.0f : 0.0f) << i << "," << j;

    // Starts from a matrix without special structure, so an element that SetIdentity left out
    // would show.
    matrix44 g = General;
    g.SetIdentity();
    EXPECT_EQ(g, matrix44::identity);
    // No padding or extra members: the matrix comparison in the test helpers reads 16 floats in a
    // row from the first element.
    EXPECT_EQ(sizeof(matrix44), 16 * sizeof(float));
}

TEST(Matrix44Test, ElementsAreGivenInRowOrder)
{
    matrix44 m(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f);
    // Each element holds its own index, so row 2, column 1 is 9; after the transpose below the
    // same place holds 6.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(m.m[i][j], (float)(i * 4 + j));
    EXPECT_TRUE(MathTest::Near(m.GetXAxis(), vector3(0.0f, 1.0f, 2.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(m.GetYAxis(), vector3(4.0f, 5.0f, 6.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(m.GetZAxis(), vector3(8.0f, 9.0f, 10.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(m.GetPosition(), vector3(12.0f, 13.0f, 14.0f), 0.0f));

    m.Transpose();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(m.m[i][j], (float)(j * 4 + i));
}

TEST(Matrix44Test, ProductAppliesTheLeftOperandFirst)
{
    matrix44 translate;
    translate.Translate(vector3(1.0f, 0.0f, 0.0f));
    matrix44 rotate;
    rotate.RotateZ(std::numbers::pi_v<float> / 2.0f);
    // The origin is first moved to (1, 0, 0) and then turned to (0, 1, 0). In the other order the
    // rotation leaves the origin where it is and only the shift remains.
    EXPECT_TRUE(MathTest::Near((translate * rotate).TransformPoint(vector3()), vector3(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(MathTest::Near((rotate * translate).TransformPoint(vector3()), vector3(1.0f, 0.0f, 0.0f)));

    // v · (A · B) = (v · A) · B on all four components
    matrix44 a = General;
    matrix44 b = Affine();
    vector4 v(0.5f, -2.0f, 1.0f, 3.0f);
    EXPECT_TRUE(MathTest::Near((a * b).TransformVector4(v), b.TransformVector4(a.TransformVector4(v)), 1e-4f));
    matrix44 c = a;
    // The in-place product must put the right operand second, like a * b, and give exactly the
    // same floats.
    c *= b;
    EXPECT_EQ(c, a * b);
    // The operator has the matrix on the left, yet the vector is still treated as a row: the
    // result equals TransformVector4, not the product with a column vector.
    EXPECT_TRUE(MathTest::Near(General * v, General.TransformVector4(v), 0.0f));
}

TEST(Matrix44Test, TranslateAddsAndSetPositionReplaces)
{
    matrix44 m = General;
    m.Translate(vector3(1.0f, 2.0f, 3.0f));
    // General starts with the position (4, -2, 3), so adding (1, 2, 3) gives (5, 0, 6).
    EXPECT_TRUE(MathTest::Near(m.GetPosition(), vector3(5.0f, 0.0f, 6.0f), 0.0f));
    m.SetPosition(vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_TRUE(MathTest::Near(m.GetPosition(), vector3(-1.0f, -2.0f, -3.0f), 0.0f));
    // Only the first three elements of the last row are replaced, so the fourth keeps General's 1.
    EXPECT_EQ(m.m[3][3], 1.0f);
    EXPECT_TRUE(MathTest::Near(m.GetXAxis(), General.GetXAxis(), 0.0f));
}

// The axis is 0 for x, 1 for y and 2 for z; the angle is in radians.
struct AxisRotationCase { int axis; float angle; vector3 point; vector3 expected; };

class Matrix44AxisRotationTest : public testing::TestWithParam<AxisRotationCase> {};

TEST_P(Matrix44AxisRotationTest, TurnsEveryRowIncludingTheTranslation)
{
    const AxisRotationCase& c = GetParam();
    matrix44 m;
    // The point goes into the translation row before the rotation. As the rotation is multiplied
    // on the right, it turns that row as well, and the position becomes the rotated point.
    m.SetPosition(c.point);
    if (0 == c.axis) m.RotateX(c.angle);
    if (1 == c.axis) m.RotateY(c.angle);
    if (2 == c.axis) m.RotateZ(c.angle);
    // a point in the identity's rotation rows and in the translation row turn alike
    EXPECT_TRUE(MathTest::Near(m.GetPosition(), c.expected));
    matrix44 r;
    if (0 == c.axis) r.RotateX(c.angle);
    if (1 == c.axis) r.RotateY(c.angle);
    if (2 == c.axis) r.RotateZ(c.angle);
    EXPECT_TRUE(MathTest::Near(r.TransformPoint(c.point), c.expected));
    // A pure rotation keeps volume and handedness, so its determinant is 1.
    EXPECT_NEAR(r.Determinant(), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Matrix44AxisRotationTest, testing::Values(
    AxisRotationCase{ 0, std::numbers::pi_v<float> / 2.0f, vector3(0.0f, 1.0f, 0.0f), vector3(0.0f, 0.0f, 1.0f) },
    AxisRotationCase{ 0, std::numbers::pi_v<float> / 2.0f, vector3(0.0f, 0.0f, 1.0f), vector3(0.0f, -1.0f, 0.0f) },
    AxisRotationCase{ 1, -std::numbers::pi_v<float> / 2.0f, vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 1.0f) },
    AxisRotationCase{ 1, std::numbers::pi_v<float> / 2.0f, vector3(0.0f, 0.0f, 1.0f), vector3(1.0f, 0.0f, 0.0f) },
    AxisRotationCase{ 2, std::numbers::pi_v<float> / 2.0f, vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f) },
    AxisRotationCase{ 2, std::numbers::pi_v<float>, vector3(2.0f, 3.0f, 4.0f), vector3(-2.0f, -3.0f, 4.0f) }));

TEST(Matrix44Test, RotateAxisTurnsOppositeToRotateZ)
{
    const float a = 0.6f;
    matrix44 axis;
    // The axis has length 5 on purpose for the check below: the result must still be a pure
    // rotation, so the length must not matter.
    axis.RotateAxis(vector3(0.0f, 0.0f, 5.0f), a);
    matrix44 z;
    z.RotateZ(a);
    vector3 v(1.0f, 0.0f, 0.0f);
    // For the same angle the two methods turn in opposite directions: with 0.6, (1, 0, 0) goes to
    // about (0.825, -0.565) here and to (0.825, 0.565) with RotateZ. RotateAxis about z by a thus
    // equals RotateZ by -a.
    EXPECT_TRUE(MathTest::Near(axis.TransformPoint(v), vector3(std::cos(a), -std::sin(a), 0.0f)));
    EXPECT_TRUE(MathTest::Near(z.TransformPoint(v), vector3(std::cos(a), std::sin(a), 0.0f)));

    // this · R: the translation row turns too
    matrix44 moved;
    moved.SetPosition(vector3(1.0f, 0.0f, 0.0f));
    moved.RotateAxis(vector3(0.0f, 0.0f, 1.0f), a);
    EXPECT_TRUE(MathTest::Near(moved.GetPosition(), vector3(std::cos(a), -std::sin(a), 0.0f)));
}

TEST(Matrix44Test, ScaleMultipliesColumns)
{
    matrix44 m = General;
    m.Scale(vector3(2.0f, 3.0f, -1.0f));
    for (int r = 0; r < 4; r++)
    {
        // The scale is multiplied on the right, so the translation row is scaled too: the x
        // position goes from 4 to 8. The fourth column is not touched.
        EXPECT_EQ(m.m[r][0], General.m[r][0] * 2.0f);
        EXPECT_EQ(m.m[r][1], General.m[r][1] * 3.0f);
        EXPECT_EQ(m.m[r][2], -General.m[r][2]);
        EXPECT_EQ(m.m[r][3], General.m[r][3]);
    }
}

// Input of one LookAt call, followed by the three axes expected from it. The up vector needs no
// unit length; the second case passes one of length 2.
struct LookAtCase { vector3 position; vector3 target; vector3 up; vector3 x; vector3 y; vector3 z; };

class Matrix44LookAtTest : public testing::TestWithParam<LookAtCase> {};

TEST_P(Matrix44LookAtTest, PointsZFromTargetToPosition)
{
    const LookAtCase& c = GetParam();
    // Starts from General rather than the identity, so old axis values that LookAt failed to
    // replace would show.
    matrix44 m = General;
    m.SetPosition(c.position);
    m.LookAt(c.target, c.up);
    EXPECT_TRUE(MathTest::Near(m.GetXAxis(), c.x));
    EXPECT_TRUE(MathTest::Near(m.GetYAxis(), c.y));
    // In the second case the camera is at (5, 1, 0) and the target at (0, 1, 0), so z is (1, 0,
    // 0), away from the target. x is up × z = (0, 0, -1).
    EXPECT_TRUE(MathTest::Near(m.GetZAxis(), c.z));
    EXPECT_TRUE(MathTest::Near(m.GetPosition(), c.position, 0.0f));
    EXPECT_EQ(m.m[0][3], 0.0f);
    EXPECT_EQ(m.m[1][3], 0.0f);
    EXPECT_EQ(m.m[2][3], 0.0f);
    // LookAt clears the fourth column in the three axis rows but leaves the last row alone.
    EXPECT_EQ(m.m[3][3], General.m[3][3]);
}

INSTANTIATE_TEST_SUITE_P(Cases, Matrix44LookAtTest, testing::Values(
    LookAtCase{ vector3(0.0f, 0.0f, 5.0f), vector3(), vector3(0.0f, 1.0f, 0.0f),
                vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f), vector3(0.0f, 0.0f, 1.0f) },
    LookAtCase{ vector3(5.0f, 1.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f), vector3(0.0f, 2.0f, 0.0f),
                vector3(0.0f, 0.0f, -1.0f), vector3(0.0f, 1.0f, 0.0f), vector3(1.0f, 0.0f, 0.0f) },
    // up not perpendicular to the view direction: y is still orthogonal
    LookAtCase{ vector3(0.0f, 3.0f, 3.0f), vector3(), vector3(0.0f, 1.0f, 0.0f),
                vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 0.70710677f, -0.70710677f), vector3(0.0f, 0.70710677f, 0.70710677f) }));

TEST(Matrix44Test, TransformsPointsCoordsAndVectors)
{
    matrix44 m = General;
    vector3 p(1.0f, 2.0f, -1.0f);
    // p · upper 3x3 + translation, the fourth column ignored
    EXPECT_TRUE(MathTest::Near(m.TransformPoint(p), vector3(8.0f, 1.5f, -1.5f)));
    // (p, 1) · M = (8, 1.5, -1.5, 1.75), divided by w
    EXPECT_TRUE(MathTest::Near(m.TransformCoord(p), vector3(8.0f / 1.75f, 1.5f / 1.75f, -1.5f / 1.75f)));
    // With w = 0 the translation row drops out: x is 1 * 2 + 2 * 1 - 1 * 0 = 4, against 8 for the
    // point above.
    EXPECT_TRUE(MathTest::Near(m.TransformVector4(vector4(p, 0.0f)), vector4(4.0f, 3.5f, -4.5f, 0.75f)));
}

TEST(Matrix44Test, DeterminantMatchesReference)
{
    const matrix44 cases[] = { matrix44::identity, General, Affine(), Perspective(0.1f, 100.0f),
                               matrix44(2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 5.0f) };
    for (const matrix44& m : cases)
    {
        double ref = ReferenceDeterminant(m);
        // The tolerance grows with the size of the determinant; the constant part keeps it from
        // shrinking to nothing when the reference is near 0.
        EXPECT_NEAR(m.Determinant(), ref, 1e-5 * std::fabs(ref) + 1e-6);
    }
    // The fifth matrix is diagonal, so the value 2 * 3 * 4 * 5 can be checked without the
    // reference function.
    EXPECT_FLOAT_EQ(cases[4].Determinant(), 120.0f);
}

class Matrix44InvertTest : public testing::TestWithParam<matrix44> {};

TEST_P(Matrix44InvertTest, InverseTimesMatrixIsIdentity)
{
    matrix44 m = GetParam();
    // Invert works in place, so the original is kept for the products below.
    matrix44 inv = m;
    inv.Invert();
    EXPECT_TRUE(MathTest::Near(m * inv, matrix44::identity, 1e-4f));
    EXPECT_TRUE(MathTest::Near(inv * m, matrix44::identity, 1e-4f));
}

// The last matrix swaps components in pairs and has only zeros on its diagonal, so an inversion
// that divided by diagonal elements without exchanging rows would fail.
INSTANTIATE_TEST_SUITE_P(Cases, Matrix44InvertTest, testing::Values(
    matrix44::identity, General, Affine(), Perspective(0.1f, 100.0f),
    matrix44(0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f)));

TEST(Matrix44Test, InvertSimpleMatchesInvertForAffineMatrices)
{
    // The fourth column is (0, 0, 0, 1) here, the form for which the simple inverse must agree
    // with the full one.
    matrix44 a = Affine();
    matrix44 full = a;
    full.Invert();
    matrix44 simple = a;
    simple.InvertSimple();
    EXPECT_TRUE(MathTest::Near(simple, full, 1e-5f));
    EXPECT_TRUE(MathTest::Near(a * simple, matrix44::identity, 1e-5f));
    EXPECT_EQ(simple.m[0][3], 0.0f);
    EXPECT_EQ(simple.m[3][3], 1.0f);
}

TEST(Matrix44Test, SingularMatricesStayUnchanged)
{
    matrix44 flat;
    // A y scale of 0 empties the second column of the upper 3x3. The translation after it fills
    // the last row but cannot make the matrix invertible.
    flat.Scale(vector3(1.0f, 0.0f, 2.0f));
    flat.Translate(vector3(1.0f, 2.0f, 3.0f));
    // rows 0 and 2 equal
    matrix44 twin(1.0f, 2.0f, 3.0f, 4.0f, 0.0f, 1.0f, 0.0f, 2.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f);
    for (const matrix44& m : { flat, twin })
    {
        // The determinant must be exactly 0, otherwise the checks below would test an ordinary
        // inversion. Both matrices also have a singular upper 3x3, so InvertSimple has no inverse
        // to find either.
        ASSERT_EQ(m.Determinant(), 0.0f);
        matrix44 full = m;
        full.Invert();
        // Exact equality shows that a failed inversion does not leave a half-written matrix
        // behind.
        EXPECT_EQ(full, m);
        matrix44 simple = m;
        simple.InvertSimple();
        EXPECT_EQ(simple, m);
    }
}

TEST(Matrix44Test, MultiplyAffineComposesAndResetsTheFourthColumn)
{
    matrix44 a = Affine();
    matrix44 b;
    b.RotateY(0.4f);
    b.Scale(vector3(1.0f, 2.0f, 1.0f));
    b.Translate(vector3(-1.0f, 0.5f, 2.0f));
    matrix44 r = a;
    r.MultiplyAffine(b);
    // Both factors have the fourth column (0, 0, 0, 1), so leaving it out of the multiplication
    // gives the same product as the full operator.
    EXPECT_TRUE(MathTest::Near(r, a * b, 1e-5f));

    // a fourth column other than (0, 0, 0, 1) is dropped, not multiplied in
    matrix44 odd = matrix44::identity;
    odd.m[0][3] = 5.0f;
    odd.m[3][3] = 2.0f;
    odd.SetPosition(vector3(1.0f, 1.0f, 1.0f));
    odd.MultiplyAffine(b);
    // If the 2 in the corner took part in the product, b's translation (-1, 0.5, 2) would count
    // twice.
    EXPECT_TRUE(MathTest::Near(odd.GetPosition(), b.TransformPoint(vector3(1.0f, 1.0f, 1.0f))));
    EXPECT_EQ(odd.m[0][3], 0.0f);
    EXPECT_EQ(odd.m[3][3], 1.0f);
}

TEST(Matrix44Test, FromQuaternionOverwritesWholeMatrix)
{
    // Filled with other values first, including a translation and a fourth column, so that all 16
    // elements must be written to reach the identity.
    matrix44 m = General;
    m.FromQuaternion(quaternion());
    EXPECT_EQ(m, matrix44::identity);

    // a quaternion about z by a equals RotateZ by a
    const float a = 0.9f;
    // A unit quaternion holds the sine and cosine of half the angle, hence 0.45 for a turn by 0.9.
    // The turn has the direction of RotateZ, not that of RotateAxis.
    m.FromQuaternion(quaternion(0.0f, 0.0f, std::sin(a / 2.0f), std::cos(a / 2.0f)));
    matrix44 z;
    z.RotateZ(a);
    EXPECT_TRUE(MathTest::Near(m, z));
}

class Matrix44QuaternionTest : public testing::TestWithParam<quaternion> {};

TEST_P(Matrix44QuaternionTest, GetQuaternionRoundTrips)
{
    quaternion q = GetParam();
    float len = std::sqrt(q.Dot(q));
    // The table entries are not all of unit length: (0.1, 0.2, 0.3, 0.9) has a squared length of
    // 0.95. The matrix yields a unit quaternion, so the input must be normalised before the two
    // can match.
    q = q * (1.0f / len);
    matrix44 m;
    m.FromQuaternion(q);
    // The translation row is filled to show that it has no influence on the extracted rotation.
    m.SetPosition(vector3(7.0f, 8.0f, 9.0f));
    quaternion r = m.GetQuaternion();
    // q and -q are the same rotation
    EXPECT_TRUE(MathTest::Near(r, q, 1e-5f) || MathTest::Near(r, q * -1.0f, 1e-5f))
        << r.x << " " << r.y << " " << r.z << " " << r.w;
}

// half turns about each axis take the trace <= 0 path with i = 0, 1 and 2
INSTANTIATE_TEST_SUITE_P(Cases, Matrix44QuaternionTest, testing::Values(
    quaternion(0.0f, 0.0f, 0.0f, 1.0f),
    quaternion(0.1f, 0.2f, 0.3f, 0.9f),
    quaternion(1.0f, 0.0f, 0.0f, 0.0f),
    quaternion(0.0f, 1.0f, 0.0f, 0.0f),
    quaternion(0.0f, 0.0f, 1.0f, 0.0f),
    quaternion(0.7f, 0.1f, -0.2f, 0.05f),
    quaternion(-0.1f, 0.8f, 0.3f, 0.1f),
    quaternion(0.2f, -0.3f, 0.9f, -0.1f)));
