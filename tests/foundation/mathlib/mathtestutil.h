/*
 * Typed overloads turn their operands into runs of floats and hand them to one shared loop. They
 * return a gtest AssertionResult, so EXPECT_TRUE prints the reason for a failure and callers can
 * append their own text. The tolerance is absolute and applies to each component; 0 demands equal
 * values.
 */
#pragma once
//------------------------------------------------------------------------------
//  tests/foundation/mathlib/mathtestutil.h
//
//  Component-wise near-comparisons for the engine math types.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"

#include <gtest/gtest.h>
#include <cmath>

namespace MathTest
{
// Both pointers must give access to n floats. The first component out of tolerance decides the
// result, but the message lists all pairs.
inline testing::AssertionResult
Near(const float* a, const float* b, int n, float tolerance)
{
    for (int i = 0; i < n; i++)
    {
        // The negated form makes NaN fail, as a comparison with NaN is false.
        if (!(std::fabs(a[i] - b[i]) <= tolerance))
        {
            testing::AssertionResult r = testing::AssertionFailure();
            r << "component " << i << ": " << a[i] << " vs " << b[i] << " (all:";
            for (int k = 0; k < n; k++) r << " " << a[k] << "/" << b[k];
            return r << ")";
        }
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult
Near(const vector2& a, const vector2& b, float tolerance = 1e-5f)
{
    const float fa[2] = { a.x, a.y };
    const float fb[2] = { b.x, b.y };
    return Near(fa, fb, 2, tolerance);
}

inline testing::AssertionResult
Near(const vector3& a, const vector3& b, float tolerance = 1e-5f)
{
    const float fa[3] = { a.x, a.y, a.z };
    const float fb[3] = { b.x, b.y, b.z };
    return Near(fa, fb, 3, tolerance);
}

inline testing::AssertionResult
Near(const vector4& a, const vector4& b, float tolerance = 1e-5f)
{
    const float fa[4] = { a.x, a.y, a.z, a.w };
    const float fb[4] = { b.x, b.y, b.z, b.w };
    return Near(fa, fb, 4, tolerance);
}

// Compares components, not rotations: q and -q are reported as different.
inline testing::AssertionResult
Near(const quaternion& a, const quaternion& b, float tolerance = 1e-5f)
{
    const float fa[4] = { a.x, a.y, a.z, a.w };
    const float fb[4] = { b.x, b.y, b.z, b.w };
    return Near(fa, fb, 4, tolerance);
}

inline testing::AssertionResult
Near(const matrix44& a, const matrix44& b, float tolerance = 1e-5f)
{
    // Reads the matrix as 16 consecutive floats, so component 6 in a message is row 1, column 2.
    return Near(&a.m[0][0], &b.m[0][0], 16, tolerance);
}
} // namespace MathTest
