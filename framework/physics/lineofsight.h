#pragma once
//------------------------------------------------------------------------------
//  Physics::CheckLineOfSightFourRays
//
//  A thick line-of-sight test: four parallel rays offset by a width along
//  two axes.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "physics/filterset.h"

namespace Physics
{
/// true when something blocks one of the four rays from `from` to `to`; distance is then the
/// nearest blocking distance measured from `from`, else |to - from|
bool CheckLineOfSightFourRays(const vector3& from, const vector3& to, const vector3& axis1, const vector3& axis2,
                              float width, const FilterSet& filterSet, float& distance);
} // namespace Physics
