#pragma once
//------------------------------------------------------------------------------
//  vector3
//
//  Three-component single-precision vector: a point or a direction, used as a
//  row vector (p · M).
//------------------------------------------------------------------------------
#include "mathlib/nmath.h"

class vector3
{
public:
    /// (0, 0, 0)
    vector3();
    /// from three components
    vector3(float x, float y, float z);

    /// set the three components
    void Set(float x, float y, float z);
    /// x² + y² + z²
    float LengthSquared() const;
    /// square root of x² + y² + z²
    float Length() const;
    /// divide by the length when it is above 1e-7, else leave unchanged
    void Normalize();
    /// dot product with another vector
    float Dot(const vector3& v) const;
    /// true when each component differs from v's by at most the tolerance
    bool IsEqual(const vector3& v, float tolerance) const;
    /// rotate about an axis (used as given) by an angle, right-handed
    void Rotate(const vector3& axis, float angle);
    /// a vector perpendicular to this one, not normalised; (0, 0, 0) for the zero vector
    vector3 FindOrtho() const;

    /// dot product of two vectors
    static float Dot(const vector3& a, const vector3& b);
    /// cross product a × b
    static vector3 Cross(const vector3& a, const vector3& b);
    /// distance between two points
    static float Distance(const vector3& a, const vector3& b);
    /// angle between two directions in radians, 0..pi
    static float Angle(const vector3& a, const vector3& b);

    /// walk the components in order: 1 at the first one smaller than v's by more
    /// than the tolerance, -1 at the first one larger; 0 when none differs
    int Compare(const vector3& v, float tolerance) const;

    /// add component by component
    void operator+=(const vector3& v);
    /// subtract component by component
    void operator-=(const vector3& v);
    /// scale the three components
    void operator*=(float s);

    float x;
    float y;
    float z;
};

/// component-wise sum
inline vector3
operator+(const vector3& a, const vector3& b)
{
    return vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

/// component-wise difference
inline vector3
operator-(const vector3& a, const vector3& b)
{
    return vector3(a.x - b.x, a.y - b.y, a.z - b.z);
}

/// the three components scaled
inline vector3
operator*(const vector3& v, float s)
{
    return vector3(v.x * s, v.y * s, v.z * s);
}

/// the three components negated
inline vector3
operator-(const vector3& v)
{
    return vector3(-v.x, -v.y, -v.z);
}

inline
vector3::vector3() :
    x(0.0f),
    y(0.0f),
    z(0.0f)
{
}

inline
vector3::vector3(float _x, float _y, float _z) :
    x(_x),
    y(_y),
    z(_z)
{
}

inline void
vector3::Set(float _x, float _y, float _z)
{
    this->x = _x;
    this->y = _y;
    this->z = _z;
}

inline float
vector3::LengthSquared() const
{
    return this->x * this->x + this->y * this->y + this->z * this->z;
}

inline float
vector3::Length() const
{
    return Math::Sqrt(this->LengthSquared());
}

inline void
vector3::Normalize()
{
    float len = this->Length();
    if (len > 1e-7f)
    {
        this->x /= len;
        this->y /= len;
        this->z /= len;
    }
}

inline float
vector3::Dot(const vector3& v) const
{
    return this->x * v.x + this->y * v.y + this->z * v.z;
}

inline bool
vector3::IsEqual(const vector3& v, float tolerance) const
{
    if (std::fabs(this->x - v.x) > tolerance) return false;
    if (std::fabs(this->y - v.y) > tolerance) return false;
    if (std::fabs(this->z - v.z) > tolerance) return false;
    return true;
}

inline void
vector3::Rotate(const vector3& axis, float angle)
{
    float c = std::cos(angle);
    float s = std::sin(angle);
    vector3 v = *this;
    *this = v * c + Cross(axis, v) * s + axis * (axis.Dot(v) * (1.0f - c));
}

inline vector3
vector3::FindOrtho() const
{
    if (0.0f != this->x) return vector3((-this->y - this->z) / this->x, 1.0f, 1.0f);
    if (0.0f != this->y) return vector3(1.0f, (-this->x - this->z) / this->y, 1.0f);
    if (0.0f != this->z) return vector3(1.0f, 1.0f, (-this->x - this->y) / this->z);
    return vector3(0.0f, 0.0f, 0.0f);
}

inline float
vector3::Dot(const vector3& a, const vector3& b)
{
    return a.Dot(b);
}

inline vector3
vector3::Cross(const vector3& a, const vector3& b)
{
    return vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline float
vector3::Distance(const vector3& a, const vector3& b)
{
    return (b - a).Length();
}

inline float
vector3::Angle(const vector3& a, const vector3& b)
{
    vector3 na = a;
    vector3 nb = b;
    na.Normalize();
    nb.Normalize();
    return Math::Acos(Math::Clamp(na.Dot(nb), -1.0f, 1.0f));
}

inline void
vector3::operator+=(const vector3& v)
{
    this->x += v.x;
    this->y += v.y;
    this->z += v.z;
}

inline void
vector3::operator-=(const vector3& v)
{
    this->x -= v.x;
    this->y -= v.y;
    this->z -= v.z;
}

inline void
vector3::operator*=(float s)
{
    this->x *= s;
    this->y *= s;
    this->z *= s;
}

inline int
vector3::Compare(const vector3& v, float tolerance) const
{
    int result = Math::ToleranceCompare(this->x, v.x, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->y, v.y, tolerance);
    if (0 == result) result = Math::ToleranceCompare(this->z, v.z, tolerance);
    return result;
}
