//------------------------------------------------------------------------------
//  physics/valuecheck.cc
//------------------------------------------------------------------------------
#include "physics/valuecheck.h"

#include <cmath>

namespace Physics
{
namespace
{
/// the determinant of the upper 3x3 part
float
Determinant3(const matrix44& m)
{
    // The triple product x · (y × z), the signed volume the axes span: 1 for a rotation, -1 for a
    // mirrored one, 0 when the axes lie in one plane.
    return vector3::Dot(m.GetXAxis(), vector3::Cross(m.GetYAxis(), m.GetZAxis()));
}
} // namespace

//------------------------------------------------------------------------------
bool
ValueCheck::IsFinite(const vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

//------------------------------------------------------------------------------
bool
ValueCheck::IsFinite(const matrix44& m)
{
    for (int row = 0; row < 4; row++)
    {
        for (int col = 0; col < 4; col++)
        {
            if (!std::isfinite(m.m[row][col]))
            {
                return false;
            }
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
ValueCheck::IsRotation(const matrix44& m)
{
    // Ordered comparisons with a NaN are false, so the > tests in the loop would not reject one.
    if (!IsFinite(m))
    {
        return false;
    }
    const vector3 axes[3] = { m.GetXAxis(), m.GetYAxis(), m.GetZAxis() };
    for (int i = 0; i < 3; i++)
    {
        if (std::fabs(axes[i].Length() - 1.0f) > RotationTolerance)
        {
            return false;
        }
        // Pairs the axes 0-1, 1-2 and 2-0, so each pair is tested once.
        if (std::fabs(vector3::Dot(axes[i], axes[(i + 1) % 3])) > RotationTolerance)
        {
            return false;
        }
    }
    // Unit axes at right angles may still be mirrored; their determinant of -1 is 2 away from 1
    // and fails here.
    return std::fabs(Determinant3(m) - 1.0f) <= RotationTolerance;
}

//------------------------------------------------------------------------------
bool
ValueCheck::IsUsableTransform(const matrix44& m)
{
    if (!IsFinite(m))
    {
        return false;
    }
    // the volume the axes span, right-handed, against the one they would span at right angles
    const float lengths = m.GetXAxis().Length() * m.GetYAxis().Length() * m.GetZAxis().Length();
    // Comparing with the product of the lengths makes the test independent of scale: right-angled
    // axes of lengths 2, 3 and 4 give 24 against a limit of 0.024. A zero axis fails the first
    // condition, an overflowing product the second.
    return (lengths > 0.0f) && std::isfinite(lengths) && (Determinant3(m) > RotationTolerance * lengths);
}

//------------------------------------------------------------------------------
bool
ValueCheck::IsUsableRay(const vector3& v)
{
    return IsFinite(v) && (v.Length() >= MinRayLength);
}
} // namespace Physics
