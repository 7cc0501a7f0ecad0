#pragma once
//------------------------------------------------------------------------------
//  Physics::ValueCheck
//
//  Tests of the values that enter the physics simulation. The simulation
//  library ends the program on a NaN, an infinity, a zero-length ray or a
//  transform whose axes collapse, so every entry point refuses those first.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace Physics
{
class ValueCheck
{
public:
    /// most a rotation's rows may differ from unit length and from orthogonality, and its determinant from 1
    static constexpr float RotationTolerance = 1.0e-3f;
    /// shortest ray the simulation is given
    static constexpr float MinRayLength = 1.0e-6f;

    /// true when the three components are finite
    static bool IsFinite(const vector3& v);
    /// true when all sixteen elements are finite
    static bool IsFinite(const matrix44& m);
    /// true when the upper 3x3 part is a rotation within RotationTolerance
    static bool IsRotation(const matrix44& m);
    /// true when the matrix is finite and its upper 3x3 part can be made a rotation (its axes span space,
    /// right-handed, and their lengths stay finite)
    static bool IsUsableTransform(const matrix44& m);
    /// true when a ray vector is finite and at least MinRayLength long
    static bool IsUsableRay(const vector3& v);
};
} // namespace Physics
