#pragma once
//------------------------------------------------------------------------------
//  tests/support/bbox.h
//
//  Boxes written as their corners.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

namespace TestSupport
{
/// the box from (x0, y0, z0) to (x1, y1, z1)
inline bbox3
Box(float x0, float y0, float z0, float x1, float y1, float z1)
{
    bbox3 box;
    box.vmin.Set(x0, y0, z0);
    box.vmax.Set(x1, y1, z1);
    return box;
}
} // namespace TestSupport
