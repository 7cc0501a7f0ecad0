#pragma once
//------------------------------------------------------------------------------
//  vector2
//
//  Two-component single-precision vector.
//------------------------------------------------------------------------------
#include "mathlib/nmath.h"

class vector2
{
public:
    /// (0, 0)
    vector2();
    /// from two components
    vector2(float x, float y);

    /// set both components
    void Set(float x, float y);
    /// length: square root of x² + y²
    float Length() const;
    /// true when each component differs from v's by at most the tolerance
    bool IsEqual(const vector2& v, float tolerance) const;

    /// walk the components in order: 1 at the first one smaller than v's by more
    /// than the tolerance, -1 at the first one larger; 0 when none differs
    int Compare(const vector2& v, float tolerance) const;

    /// add component by component
    void operator+=(const vector2& v);
    /// subtract component by component
    void operator-=(const vector2& v);
    /// scale both components
    void operator*=(float s);

    float x;
    float y;
};

inline
vector2::vector2() :
    x(0.0f),
    y(0.0f)
{
}

inline
vector2::vector2(float _x, float _y) :
    x(_x),
    y(_y)
{
}

inline void
vector2::Set(float _x, float _y)
{
    this->x = _x;
    this->y = _y;
}

inline float
vector2::Length() const
{
    return Math::Sqrt(this->x * this->x + this->y * this->y);
}

inline bool
vector2::IsEqual(const vector2& v, float tolerance) const
{
    return (std::fabs(this->x - v.x) <= tolerance) && (std::fabs(this->y - v.y) <= tolerance);
}

inline void
vector2::operator+=(const vector2& v)
{
    this->x += v.x;
    this->y += v.y;
}

inline void
vector2::operator-=(const vector2& v)
{
    this->x -= v.x;
    this->y -= v.y;
}

inline void
vector2::operator*=(float s)
{
    this->x *= s;
    this->y *= s;
}

/// component-wise sum
inline vector2
operator+(const vector2& a, const vector2& b)
{
    return vector2(a.x + b.x, a.y + b.y);
}

/// component-wise difference
inline vector2
operator-(const vector2& a, const vector2& b)
{
    return vector2(a.x - b.x, a.y - b.y);
}

/// both components scaled
inline vector2
operator*(const vector2& v, float s)
{
    return vector2(v.x * s, v.y * s);
}

/// both components negated
inline vector2
operator-(const vector2& v)
{
    return vector2(-v.x, -v.y);
}

inline int
vector2::Compare(const vector2& v, float tolerance) const
{
    int result = Math::ToleranceCompare(this->x, v.x, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->y, v.y, tolerance);
    return result;
}
