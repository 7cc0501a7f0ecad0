#pragma once
//------------------------------------------------------------------------------
//  line3
//
//  Line through a start point along a direction (end minus start); the point
//  at parameter t is start + t · direction.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

class line3
{
public:
    /// start and direction (0, 0, 0)
    line3();
    /// from a start and an end point
    line3(const vector3& start, const vector3& end);

    /// set from a start and an end point
    void Set(const vector3& start, const vector3& end);
    /// start + direction
    vector3 End() const;
    /// start + t · direction
    vector3 PointAt(float t) const;
    /// t of the point on the infinite line closest to p; 0 for a zero-length line
    float ClosestPointParameter(const vector3& p) const;
    /// distance of p from the infinite line
    float Distance(const vector3& p) const;
    /// the closest points of this line and another; false, the outputs untouched, for a zero-length or
    /// parallel line
    bool ClosestPoints(const line3& other, vector3& onThis, vector3& onOther) const;

    vector3 start;
    vector3 direction;
};

inline
line3::line3()
{
}

inline
line3::line3(const vector3& _start, const vector3& end) :
    start(_start),
    direction(end - _start)
{
}

inline void
line3::Set(const vector3& _start, const vector3& end)
{
    this->start = _start;
    this->direction = end - _start;
}

inline vector3
line3::End() const
{
    return this->start + this->direction;
}

inline vector3
line3::PointAt(float t) const
{
    return this->start + this->direction * t;
}

inline float
line3::ClosestPointParameter(const vector3& p) const
{
    float l = this->direction.Dot(this->direction);
    if (l > 0.0f)
    {
        return (p - this->start).Dot(this->direction) / l;
    }
    return 0.0f;
}

inline float
line3::Distance(const vector3& p) const
{
    vector3 diff = p - this->start;
    float l = this->direction.Dot(this->direction);
    if (l > 0.0f)
    {
        float t = diff.Dot(this->direction) / l;
        return (diff - this->direction * t).Length();
    }
    return diff.Length();
}

inline bool
line3::ClosestPoints(const line3& other, vector3& onThis, vector3& onOther) const
{
    const float eps = 2.22e-16f;
    const vector3 p13 = this->start - other.start;
    const vector3 p43 = other.direction * 10.0f;
    const vector3 p21 = this->direction * 10.0f;
    auto tiny = [eps](const vector3& v) { return std::fabs(v.x) < eps && std::fabs(v.y) < eps && std::fabs(v.z) < eps; };
    if (tiny(p43) || tiny(p21))
    {
        return false;
    }
    const float d1343 = p13.Dot(p43);
    const float d4321 = p43.Dot(p21);
    const float d1321 = p13.Dot(p21);
    const float d4343 = p43.Dot(p43);
    const float d2121 = p21.Dot(p21);
    const float denom = d2121 * d4343 - d4321 * d4321;
    if (std::fabs(denom) < eps)
    {
        return false;
    }
    const float mua = (d1343 * d4321 - d1321 * d4343) / denom;
    const float mub = (d1343 + d4321 * mua) / d4343;
    onThis = this->start + p21 * mua;
    onOther = other.start + p43 * mub;
    return true;
}
