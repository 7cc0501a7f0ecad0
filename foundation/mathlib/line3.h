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
