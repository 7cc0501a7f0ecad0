//------------------------------------------------------------------------------
//  tests/foundation/math/matrix44test.cc
//
//  Also shows that Math::matrix44 and the engine's matrix44 live side by side.
//------------------------------------------------------------------------------
#include "math/matrix44.h"
#include "mathlib/matrix44.h"

#include <gtest/gtest.h>
#include <cmath>

namespace
{
// Checks the foundation matrix by itself and against the engine's matrix. The helper copies an
// engine matrix element by element, row to row, so that both classes start from the same numbers;
// each then computes products, a vector transform and a transpose, and the results are compared.
// Arithmetic results get a tolerance because the two classes may round differently, while copied
// or moved elements must match exactly.
Math::matrix44
ToFoundation(const ::matrix44& m)
{
    return Math::matrix44(Math::float4(m.m[0][0], m.m[0][1], m.m[0][2], m.m[0][3]),
                          Math::float4(m.m[1][0], m.m[1][1], m.m[1][2], m.m[1][3]),
                          Math::float4(m.m[2][0], m.m[2][1], m.m[2][2], m.m[2][3]),
                          Math::float4(m.m[3][0], m.m[3][1], m.m[3][2], m.m[3][3]));
}

testing::AssertionResult
Near(const Math::float4& a, const Math::float4& b, float tolerance)
{
    alignas(16) float fa[4];
    alignas(16) float fb[4];
    a.store(fa);
    b.store(fb);
    for (int i = 0; i < 4; i++)
    {
        // The comparison is written as a negated <= so that a NaN lane fails: any comparison with
        // NaN is false, and a plain > would let it pass.
        if (!(std::fabs(fa[i] - fb[i]) <= tolerance))
        {
            return testing::AssertionFailure() << "lane " << i << ": " << fa[i] << " vs " << fb[i];
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult
Near(const Math::matrix44& a, const Math::matrix44& b, float tolerance)
{
    // The pointers refer to the rows inside a and b, so they are valid only as long as the two
    // arguments are.
    const Math::float4* ra[4] = { &a.getrow0(), &a.getrow1(), &a.getrow2(), &a.getrow3() };
    const Math::float4* rb[4] = { &b.getrow0(), &b.getrow1(), &b.getrow2(), &b.getrow3() };
    for (int r = 0; r < 4; r++)
    {
        testing::AssertionResult res = Near(*ra[r], *rb[r], tolerance);
        // The row number is appended to the lane message, giving for instance "lane 2: 1 vs 3 in
        // row 1".
        if (!res) return res << " in row " << r;
    }
    return testing::AssertionSuccess();
}
} // namespace

TEST(MathMatrix44Test, DefaultIsIdentityAndRowsKeepTheirOrder)
{
    Math::matrix44 m;
    EXPECT_EQ(m.getrow0(), Math::float4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.getrow1(), Math::float4(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.getrow2(), Math::float4(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(m.getrow3(), Math::float4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(m, Math::matrix44::identity());
    // Both classes must default to the identity, otherwise the conversion would not equal m.
    EXPECT_EQ(ToFoundation(::matrix44()), m);

    Math::float4 r0(1, 2, 3, 4), r1(5, 6, 7, 8), r2(9, 10, 11, 12), r3(13, 14, 15, 16);
    Math::matrix44 rows(r0, r1, r2, r3);
    EXPECT_EQ(rows.getrow0(), r0);
    EXPECT_EQ(rows.getrow1(), r1);
    EXPECT_EQ(rows.getrow2(), r2);
    EXPECT_EQ(rows.getrow3(), r3);
    // The rows go in reversed, so a setter that writes the wrong row cannot pass unnoticed.
    m.setrow0(r3);
    m.setrow1(r2);
    m.setrow2(r1);
    m.setrow3(r0);
    EXPECT_EQ(m, Math::matrix44(r3, r2, r1, r0));
    m.set(r0, r1, r2, r3);
    EXPECT_EQ(m, rows);

    EXPECT_EQ(alignof(Math::matrix44), 16u);
    EXPECT_EQ(sizeof(Math::matrix44), 64u);
}

TEST(MathMatrix44Test, AgreesWithTheEngineMatrix)
{
    ::matrix44 a;
    // This matrix has the plain fourth column (0, 0, 0, 1), while b has (0.25, 0, -0.5, 1).
    // Together they bring the fourth column into the products too.
    a.RotateAxis(vector3(1.0f, 2.0f, 3.0f), 0.8f);
    a.Scale(vector3(2.0f, 1.0f, 0.5f));
    a.Translate(vector3(1.0f, -2.0f, 3.0f));
    ::matrix44 b(2.0f, -1.0f, 0.5f, 0.25f,
                 1.0f, 3.0f, -2.0f, 0.0f,
                 0.0f, 1.5f, 1.0f, -0.5f,
                 4.0f, -2.0f, 3.0f, 1.0f);

    EXPECT_TRUE(Near(ToFoundation(a) * ToFoundation(b), ToFoundation(a * b), 1e-5f));
    // The operands are swapped against the check above. Matrix products depend on the order, so a
    // multiply that exchanged its arguments would fail here.
    EXPECT_TRUE(Near(Math::matrix44::multiply(ToFoundation(b), ToFoundation(a)), ToFoundation(b * a), 1e-5f));

    vector4 v(0.5f, -1.0f, 2.0f, 1.0f);
    // The vector is a row on the left of the matrix: x becomes 0.5 * 2 - 1 * 1 + 2 * 0 + 1 * 4 =
    // 4.
    vector4 expected = b.TransformVector4(v);
    EXPECT_TRUE(Near(ToFoundation(b).transform(Math::float4(v.x, v.y, v.z, v.w)),
                     Math::float4(expected.x, expected.y, expected.z, expected.w), 1e-5f));

    Math::matrix44 t = ToFoundation(b);
    t.transpose();
    ::matrix44 bt = b;
    bt.Transpose();
    // Transposing only moves elements and rounds nothing, so exact equality is right here.
    EXPECT_EQ(t, ToFoundation(bt));
}
