#pragma once
//------------------------------------------------------------------------------
//  polar2
//
//  Direction as two angles in radians: theta from the +y axis, rho the
//  heading in the x-z plane.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"

class polar2
{
public:
    /// both angles 0
    polar2();
    /// from two angles
    polar2(float theta, float rho);
    /// the angles of a direction
    explicit polar2(const vector3& v);

    /// set the angles from a direction
    void Set(const vector3& v);

    float theta;
    float rho;
};

inline
polar2::polar2() :
    theta(0.0f),
    rho(0.0f)
{
}

inline
polar2::polar2(float _theta, float _rho) :
    theta(_theta),
    rho(_rho)
{
}

inline
polar2::polar2(const vector3& v)
{
    this->Set(v);
}

inline void
polar2::Set(const vector3& v)
{
    vector3 n = v;
    n.Normalize();
    this->theta = std::acos(n.y);

    vector2 h(n.x, n.z);
    float len = h.Length();
    if (len > 1e-7f)
    {
        h.x /= len;
        h.y /= len;
    }
    else
    {
        h.Set(1.0f, 0.0f);
    }

    if (h.x >= 0.0f)
    {
        this->rho = (h.y >= 0.0f) ? std::asin(h.x) : std::asin(-h.y) + 1.5707964f;
    }
    else
    {
        this->rho = (h.y >= 0.0f) ? std::asin(h.y) + 4.71238911151886f : std::asin(-h.x) + 3.1415927f;
    }
}
