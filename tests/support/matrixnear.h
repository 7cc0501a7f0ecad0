#pragma once
//------------------------------------------------------------------------------
//  tests/support/matrixnear.h
//
//  Matrices compared element by element within 1e-5.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"

#include <gtest/gtest.h>

namespace TestSupport
{
/// every element of actual within 1e-5 of expected's
inline void
ExpectMatrixNear(const matrix44& actual, const matrix44& expected)
{
    for (int r = 0; r < 4; r++)
    {
        for (int c = 0; c < 4; c++)
        {
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-5f) << "row " << r << " column " << c;
        }
    }
}
} // namespace TestSupport
