#pragma once
//------------------------------------------------------------------------------
//  plane
//
//  The points p with a·p.x + b·p.y + c·p.z + d = 0; (a, b, c) is the normal.
//------------------------------------------------------------------------------
#include "mathlib/line3.h"
#include "mathlib/vector3.h"

class plane
{
public:
    /// normal (0, 0, 0), d = 1
    plane();
    /// from the four coefficients
    plane(float a, float b, float c, float d);

    /// set the four coefficients
    void Set(float a, float b, float c, float d);
    /// (a, b, c)
    vector3 Normal() const;
    /// the plane through three points, normal along (p2 − p0) × (p1 − p0)
    void SetFromPoints(const vector3& p0, const vector3& p1, const vector3& p2);
    /// parameter t where the line meets the plane; false, t untouched, when (nearly) parallel
    bool IntersectLine(const line3& line, float& t) const;

    float a;
    float b;
    float c;
    float d;
};

inline
plane::plane() :
    a(0.0f),
    b(0.0f),
    c(0.0f),
    d(1.0f)
{
}

inline
plane::plane(float _a, float _b, float _c, float _d) :
    a(_a),
    b(_b),
    c(_c),
    d(_d)
{
}

inline void
plane::Set(float _a, float _b, float _c, float _d)
{
    this->a = _a;
    this->b = _b;
    this->c = _c;
    this->d = _d;
}

inline vector3
plane::Normal() const
{
    return vector3(this->a, this->b, this->c);
}

inline void
plane::SetFromPoints(const vector3& p0, const vector3& p1, const vector3& p2)
{
    vector3 normal = vector3::Cross(p2 - p0, p1 - p0);
    normal.Normalize();
    this->a = normal.x;
    this->b = normal.y;
    this->c = normal.z;
    this->d = -normal.Dot(p0);
}

inline bool
plane::IntersectLine(const line3& line, float& t) const
{
    vector3 normal = this->Normal();
    float denom = -normal.Dot(line.direction);
    // the negated test also rejects a NaN denominator
    if (!(std::fabs(denom) > 0.0001f))
    {
        return false;
    }
    t = (normal.Dot(line.start) + this->d) / denom;
    return true;
}
