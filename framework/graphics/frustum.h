#pragma once
//------------------------------------------------------------------------------
//  Graphics::Frustum
//
//  The six planes of a view volume in world space, normals pointing inward;
//  a point lies behind plane i when a·x + b·y + c·z + d < 0.
//------------------------------------------------------------------------------
#include "mathlib/plane.h"
#include "mathlib/vector3.h"

namespace Graphics
{
struct Frustum
{
    /// the planes in their order
    enum PlaneIndex
    {
        Near = 0,
        Far,
        Left,
        Right,
        Top,
        Bottom,

        NumPlanes,
    };

    /// one bit per plane the point lies behind
    int ClipCode(const vector3& p) const;

    plane planes[NumPlanes] = { plane(0.0f, 0.0f, 0.0f, 1.0f), plane(0.0f, 0.0f, 0.0f, 1.0f),
                                plane(0.0f, 0.0f, 0.0f, 1.0f), plane(0.0f, 0.0f, 0.0f, 1.0f),
                                plane(0.0f, 0.0f, 0.0f, 1.0f), plane(0.0f, 0.0f, 0.0f, 1.0f) };
};

//------------------------------------------------------------------------------
inline int
Frustum::ClipCode(const vector3& p) const
{
    int code = 0;
    for (int i = 0; i < NumPlanes; i++)
    {
        const plane& pl = this->planes[i];
        if ((pl.a * p.x + pl.b * p.y + pl.c * p.z + pl.d) < 0.0f)
        {
            code |= (1 << i);
        }
    }
    return code;
}
} // namespace Graphics
