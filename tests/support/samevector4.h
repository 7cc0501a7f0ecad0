#pragma once
//------------------------------------------------------------------------------
//  tests/support/samevector4.h
//
//  Exact component-wise equality of two vector4, printing both on failure.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"

#include <gtest/gtest.h>

namespace TestSupport
{
/// every component of a equal to b's
inline testing::AssertionResult
Same(const vector4& a, const vector4& b)
{
    if ((a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w))
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                       << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}
} // namespace TestSupport
