/*
 * Holds a rotation as four plain floats and blends between two of them. Slerp takes Dot as the
 * cosine between its inputs, derives two weights from it and sums the scaled inputs with the
 * component-wise operators. Nothing here normalises, so Slerp relies on unit-length inputs.
 */
#pragma once
//------------------------------------------------------------------------------
//  quaternion
//
//  Rotation quaternion (x, y, z, w), single precision.
//------------------------------------------------------------------------------
#include "mathlib/nmath.h"

class quaternion
{
public:
    /// (0, 0, 0, 1), the identity rotation
    quaternion();
    /// from four components
    quaternion(float x, float y, float z, float w);

    /// set the four components
    void Set(float x, float y, float z, float w);
    /// four-component dot product
    float Dot(const quaternion& q) const;
    /// spherical interpolation from q0 (t = 0) to q1 (t = 1) along the shorter arc
    static quaternion Slerp(const quaternion& q0, const quaternion& q1, float t);

    float x;
    float y;
    float z;
    float w;
};

/// component-wise sum
inline quaternion
operator+(const quaternion& a, const quaternion& b)
{
    return quaternion(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}

/// component-wise difference
inline quaternion
operator-(const quaternion& a, const quaternion& b)
{
    return quaternion(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}

/// the four components scaled
inline quaternion
operator*(const quaternion& q, float s)
{
    return quaternion(q.x * s, q.y * s, q.z * s, q.w * s);
}

inline
quaternion::quaternion() :
    x(0.0f),
    y(0.0f),
    z(0.0f),
    w(1.0f)
{
}

inline
quaternion::quaternion(float _x, float _y, float _z, float _w) :
    x(_x),
    y(_y),
    z(_z),
    w(_w)
{
}

inline void
quaternion::Set(float _x, float _y, float _z, float _w)
{
    this->x = _x;
    this->y = _y;
    this->z = _z;
    this->w = _w;
}

inline float
quaternion::Dot(const quaternion& q) const
{
    return this->x * q.x + this->y * q.y + this->z * q.z + this->w * q.w;
}

inline quaternion
quaternion::Slerp(const quaternion& q0, const quaternion& q1, float t)
{
    quaternion from = q0;
    float cosom = from.Dot(q1);
    // q and -q are the same rotation, so flipping one input selects the shorter arc; at t = 0 the
    // result is then -q0.
    if (cosom < 0.0f)
    {
        cosom = -cosom;
        from = from * -1.0f;
    }
    float scale0;
    float scale1;
    // Close inputs get linear weights, because sinom nears 0 and a cosine rounded above 1 would
    // turn Acos into NaN. The blend ends slightly short of unit length, about 0.987 for cosom near
    // 0.95 and t = 0.5.
    if ((1.0f - cosom) < 0.05f)
    {
        scale0 = 1.0f - t;
        scale1 = t;
    }
    else
    {
        // With cosom at most about 0.95, sinom stays above 0.3. For cosom 0.7071 and t = 0.5, both
        // weights are 0.3827 / 0.7071 = 0.541.
        float omega = Math::Acos(cosom);
        float sinom = std::sin(omega);
        scale0 = std::sin((1.0f - t) * omega) / sinom;
        scale1 = std::sin(t * omega) / sinom;
    }
    return from * scale0 + q1 * scale1;
}
