#pragma once
//------------------------------------------------------------------------------
//  mathlib/vector3component.h
//
//  A vector3's component by its index: 0 is x, 1 is y, 2 is z.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

namespace Math
{
inline float&
Component(vector3& v, int i)
{
    return (0 == i) ? v.x : ((1 == i) ? v.y : v.z);
}

inline float
Component(const vector3& v, int i)
{
    return (0 == i) ? v.x : ((1 == i) ? v.y : v.z);
}
} // namespace Math
