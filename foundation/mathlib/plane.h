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
    /// the line where this plane meets another, along this normal × the other's; false, the line untouched,
    /// when the planes are (nearly) parallel
    bool IntersectPlane(const plane& other, line3& line) const;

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

inline bool
plane::IntersectPlane(const plane& other, line3& line) const
{
    const vector3 n0 = this->Normal();
    const vector3 n1 = other.Normal();
    const float n00 = n0.Dot(n0);
    const float n01 = n0.Dot(n1);
    const float n11 = n1.Dot(n1);
    const float det = n00 * n11 - n01 * n01;
    if (std::fabs(det) < 1e-6f)
    {
        return false;
    }
    // each plane holds the points p with normal · p = -d
    const float h0 = -this->d;
    const float h1 = -other.d;
    const float k0 = (n11 * h0 - n01 * h1) / det;
    const float k1 = (n00 * h1 - n01 * h0) / det;
    line.start = n0 * k0 + n1 * k1;
    line.direction = vector3::Cross(n0, n1);
    return true;
}
