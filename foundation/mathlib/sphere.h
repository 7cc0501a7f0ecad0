#pragma once
//------------------------------------------------------------------------------
//  sphere
//
//  Sphere of a centre and a radius.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector3.h"

class sphere
{
public:
    /// centre (0, 0, 0), radius 1
    sphere();
    /// from a centre and a radius
    sphere(const vector3& p, float r);

    /// set centre and radius
    void Set(const vector3& p, float r);
    /// screen rectangle in 0..1 coordinates, y growing downwards
    rectangle GetScreenRect(const matrix44& view, const matrix44& projection, float nearDist) const;

    vector3 p;
    float r;
};

inline
sphere::sphere() :
    r(1.0f)
{
}

inline
sphere::sphere(const vector3& _p, float _r) :
    p(_p),
    r(_r)
{
}

inline void
sphere::Set(const vector3& _p, float _r)
{
    this->p = _p;
    this->r = _r;
}

inline rectangle
sphere::GetScreenRect(const matrix44& view, const matrix44& projection, float nearDist) const
{
    // centre in view space, kept in front of the near plane
    vector3 c = view.TransformPoint(this->p);
    if (c.z > -nearDist)
    {
        c.z = -nearDist;
    }
    vector3 pos = projection.TransformCoord(c);
    pos.y = -pos.y;

    // projected extent of the radius at the sphere's near side
    float z2 = c.z + this->r;
    if (z2 > -nearDist)
    {
        z2 = -nearDist;
    }
    vector3 ext = projection.TransformCoord(vector3(this->r, this->r, z2));
    ext.y = -ext.y;

    return rectangle(vector2(Math::Saturate((pos.x - ext.x + 1.0f) * 0.5f), Math::Saturate((pos.y + ext.y + 1.0f) * 0.5f)),
                     vector2(Math::Saturate((pos.x + ext.x + 1.0f) * 0.5f), Math::Saturate((pos.y - ext.y + 1.0f) * 0.5f)));
}
