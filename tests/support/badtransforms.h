#pragma once
//------------------------------------------------------------------------------
//  TestSupport::BadTransforms
//
//  Transforms a lying peer or a broken caller may hand over: non-finite,
//  collapsed, mirrored or merely not a rotation. Each says whether the
//  physics layer, which takes any transform it can orthonormalise, must
//  refuse it too; the match records take rotations only.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"

#include <limits>
#include <ostream>
#include <vector>

namespace TestSupport
{
struct BadTransform
{
    const char* name;
    matrix44 m;
    /// true when the physics layer must refuse it as well
    bool degenerate;
};

/// the case's name in test output
inline void
PrintTo(const BadTransform& t, std::ostream* os)
{
    *os << t.name;
}

/// a rotation about y by 30 degrees at (10, 2, -4), with one element replaced
inline matrix44
Placed(int row, int col, float value)
{
    matrix44 m(0.8660254f, 0.0f, -0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.8660254f, 0.0f, 10.0f, 2.0f,
               -4.0f, 1.0f);
    if (row >= 0)
    {
        m.m[row][col] = value;
    }
    return m;
}

/// the table
inline std::vector<BadTransform>
BadTransforms()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float denormal = std::numeric_limits<float>::denorm_min();
    matrix44 zero = Placed(-1, 0, 0.0f);
    matrix44 tiny = zero;
    matrix44 collinear = zero;
    matrix44 skewed = zero;
    for (int col = 0; col < 3; col++)
    {
        for (int row = 0; row < 3; row++)
        {
            zero.m[row][col] = 0.0f;
            tiny.m[row][col] = (row == col) ? denormal : 0.0f;
        }
        collinear.m[1][col] = collinear.m[0][col];
    }
    skewed.m[1][0] = 0.3f;
    matrix44 mirrored = Placed(-1, 0, 0.0f);
    for (int col = 0; col < 3; col++)
    {
        mirrored.m[2][col] = -mirrored.m[2][col];
    }
    return {
        { "ZeroRotation", zero, true },
        { "DenormalAxes", tiny, true },
        { "CollinearAxes", collinear, true },
        { "Mirrored", mirrored, true },
        { "NaNInRotation", Placed(0, 2, nan), true },
        { "NaNInPosition", Placed(3, 1, nan), true },
        { "InfinityInRotation", Placed(2, 2, inf), true },
        { "MinusInfinityInPosition", Placed(3, 0, -inf), true },
        { "HugeAxis", Placed(1, 1, 1.0e30f), true },
        { "AxisTwiceAsLong", Placed(0, 0, 2.0f * 0.8660254f), false },
        { "SkewedAxes", skewed, false },
    };
}
} // namespace TestSupport
