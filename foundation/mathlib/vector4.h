#pragma once
//------------------------------------------------------------------------------
//  vector4
//
//  Four-component single-precision vector (colours, homogeneous points,
//  shader values).
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

class vector4
{
public:
    /// (0, 0, 0, 0)
    vector4();
    /// from four components
    vector4(float x, float y, float z, float w);
    /// from a vector3 and a w
    vector4(const vector3& v, float w);

    /// set the four components
    void Set(float x, float y, float z, float w);
    /// the x, y and z components
    vector3 GetVector3() const;
    /// a + (b − a)·t
    static vector4 Lerp(const vector4& a, const vector4& b, float t);

    /// walk the components in order: 1 at the first one smaller than v's by more
    /// than the tolerance, -1 at the first one larger; 0 when none differs
    int Compare(const vector4& v, float tolerance) const;

    /// add component by component
    void operator+=(const vector4& v);
    /// subtract component by component
    void operator-=(const vector4& v);
    /// scale the four components
    void operator*=(float s);

    float x;
    float y;
    float z;
    float w;
};

/// component-wise sum
inline vector4
operator+(const vector4& a, const vector4& b)
{
    return vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}

/// component-wise difference
inline vector4
operator-(const vector4& a, const vector4& b)
{
    return vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}

/// the four components scaled
inline vector4
operator*(const vector4& v, float s)
{
    return vector4(v.x * s, v.y * s, v.z * s, v.w * s);
}

/// the four components negated
inline vector4
operator-(const vector4& v)
{
    return vector4(-v.x, -v.y, -v.z, -v.w);
}

inline
vector4::vector4() :
    x(0.0f),
    y(0.0f),
    z(0.0f),
    w(0.0f)
{
}

inline
vector4::vector4(float _x, float _y, float _z, float _w) :
    x(_x),
    y(_y),
    z(_z),
    w(_w)
{
}

inline
vector4::vector4(const vector3& v, float _w) :
    x(v.x),
    y(v.y),
    z(v.z),
    w(_w)
{
}

inline void
vector4::Set(float _x, float _y, float _z, float _w)
{
    this->x = _x;
    this->y = _y;
    this->z = _z;
    this->w = _w;
}

inline vector3
vector4::GetVector3() const
{
    return vector3(this->x, this->y, this->z);
}

inline vector4
vector4::Lerp(const vector4& a, const vector4& b, float t)
{
    return a + (b - a) * t;
}

inline void
vector4::operator+=(const vector4& v)
{
    this->x += v.x;
    this->y += v.y;
    this->z += v.z;
    this->w += v.w;
}

inline void
vector4::operator-=(const vector4& v)
{
    this->x -= v.x;
    this->y -= v.y;
    this->z -= v.z;
    this->w -= v.w;
}

inline void
vector4::operator*=(float s)
{
    this->x *= s;
    this->y *= s;
    this->z *= s;
    this->w *= s;
}

inline int
vector4::Compare(const vector4& v, float tolerance) const
{
    int result = Math::ToleranceCompare(this->x, v.x, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->y, v.y, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->z, v.z, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->w, v.w, tolerance);
    return result;
}
