#pragma once
//------------------------------------------------------------------------------
//  matrix44
//
//  4x4 single-precision matrix stored row by row; m[r][c] is row r, column c.
//  Points are row vectors (p · M): rows 0, 1 and 2 are the local x, y and z
//  axes, row 3 holds the translation, and an affine matrix has (0, 0, 0, 1) in
//  its fourth column. A · B applies A first, then B. Constructed without
//  values, a matrix is a copy of the identity constant.
//------------------------------------------------------------------------------
#include "mathlib/quaternion.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"

class matrix44
{
public:
    /// the identity
    matrix44();
    /// from 16 elements in row order: m[0][0], m[0][1], ... m[3][3]
    constexpr matrix44(float m00, float m01, float m02, float m03,
                       float m10, float m11, float m12, float m13,
                       float m20, float m21, float m22, float m23,
                       float m30, float m31, float m32, float m33);

    /// true when all 16 elements are equal
    bool operator==(const matrix44& rhs) const;
    /// true when any element differs
    bool operator!=(const matrix44& rhs) const;
    /// this becomes this · b
    void operator*=(const matrix44& b);

    /// copy the identity constant
    void SetIdentity();
    /// swap rows and columns
    void Transpose();
    /// the full 4x4 determinant
    float Determinant() const;
    /// full inverse; a matrix whose determinant is 0 stays unchanged
    void Invert();
    /// inverse of an affine matrix; a matrix whose determinant is 0 stays unchanged
    void InvertSimple();
    /// this becomes this · b, both taken as affine
    void MultiplyAffine(const matrix44& b);

    /// row 0 as a vector3
    vector3 GetXAxis() const;
    /// row 1 as a vector3
    vector3 GetYAxis() const;
    /// row 2 as a vector3
    vector3 GetZAxis() const;
    /// the translation (row 3)
    vector3 GetPosition() const;
    /// set the translation, m[3][3] untouched
    void SetPosition(const vector3& v);
    /// add to the translation
    void Translate(const vector3& v);

    /// rotate every row about the x axis by an angle in radians
    void RotateX(float a);
    /// rotate every row about the y axis by an angle in radians
    void RotateY(float a);
    /// rotate every row about the z axis by an angle in radians
    void RotateZ(float a);
    /// this becomes this · R, R the rotation about the normalised axis
    void RotateAxis(const vector3& axis, float a);
    /// multiply columns 0, 1 and 2 by s.x, s.y and s.z
    void Scale(const vector3& s);
    /// turn the axes so that z points from the target to the position
    void LookAt(const vector3& target, const vector3& up);

    /// (p, 1) · M divided by the resulting w
    vector3 TransformCoord(const vector3& p) const;
    /// p · upper 3x3 plus the translation, no divide
    vector3 TransformPoint(const vector3& p) const;
    /// v · M on all four components
    vector4 TransformVector4(const vector4& v) const;

    /// overwrite with the rotation of a quaternion and no translation
    void FromQuaternion(const quaternion& q);
    /// the rotation of the upper 3x3 as a quaternion
    quaternion GetQuaternion() const;

    /// 1 on the diagonal, 0 elsewhere
    static const matrix44 identity;

    float m[4][4];
};

inline
matrix44::matrix44() :
    matrix44(identity)
{
}

constexpr
matrix44::matrix44(float m00, float m01, float m02, float m03,
                   float m10, float m11, float m12, float m13,
                   float m20, float m21, float m22, float m23,
                   float m30, float m31, float m32, float m33) :
    m{ { m00, m01, m02, m03 }, { m10, m11, m12, m13 }, { m20, m21, m22, m23 }, { m30, m31, m32, m33 } }
{
}

/// the full product a · b: a is applied first, then b
inline matrix44
operator*(const matrix44& a, const matrix44& b)
{
    matrix44 r;
    for (int i = 0; i < 4; i++)
    {
        for (int j = 0; j < 4; j++)
        {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
        }
    }
    return r;
}

/// the row vector v transformed by m: component i is the sum over j of v[j]·m[j][i]
inline vector4
operator*(const matrix44& m, const vector4& v)
{
    return m.TransformVector4(v);
}

inline bool
matrix44::operator==(const matrix44& rhs) const
{
    for (int i = 0; i < 4; i++)
    {
        for (int j = 0; j < 4; j++)
        {
            if (this->m[i][j] != rhs.m[i][j]) return false;
        }
    }
    return true;
}

inline bool
matrix44::operator!=(const matrix44& rhs) const
{
    return !(*this == rhs);
}

inline void
matrix44::operator*=(const matrix44& b)
{
    *this = *this * b;
}

inline void
matrix44::SetIdentity()
{
    *this = identity;
}

inline void
matrix44::Transpose()
{
    for (int i = 0; i < 4; i++)
    {
        for (int j = i + 1; j < 4; j++)
        {
            float t = this->m[i][j];
            this->m[i][j] = this->m[j][i];
            this->m[j][i] = t;
        }
    }
}

inline float
matrix44::Determinant() const
{
    const float (*a)[4] = this->m;
    // 2x2 minors of rows 0 and 1 and of rows 2 and 3
    float s0 = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    float s1 = a[0][0] * a[1][2] - a[0][2] * a[1][0];
    float s2 = a[0][0] * a[1][3] - a[0][3] * a[1][0];
    float s3 = a[0][1] * a[1][2] - a[0][2] * a[1][1];
    float s4 = a[0][1] * a[1][3] - a[0][3] * a[1][1];
    float s5 = a[0][2] * a[1][3] - a[0][3] * a[1][2];
    float c0 = a[2][0] * a[3][1] - a[2][1] * a[3][0];
    float c1 = a[2][0] * a[3][2] - a[2][2] * a[3][0];
    float c2 = a[2][0] * a[3][3] - a[2][3] * a[3][0];
    float c3 = a[2][1] * a[3][2] - a[2][2] * a[3][1];
    float c4 = a[2][1] * a[3][3] - a[2][3] * a[3][1];
    float c5 = a[2][2] * a[3][3] - a[2][3] * a[3][2];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

inline void
matrix44::Invert()
{
    const float (*a)[4] = this->m;
    float s0 = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    float s1 = a[0][0] * a[1][2] - a[0][2] * a[1][0];
    float s2 = a[0][0] * a[1][3] - a[0][3] * a[1][0];
    float s3 = a[0][1] * a[1][2] - a[0][2] * a[1][1];
    float s4 = a[0][1] * a[1][3] - a[0][3] * a[1][1];
    float s5 = a[0][2] * a[1][3] - a[0][3] * a[1][2];
    float c0 = a[2][0] * a[3][1] - a[2][1] * a[3][0];
    float c1 = a[2][0] * a[3][2] - a[2][2] * a[3][0];
    float c2 = a[2][0] * a[3][3] - a[2][3] * a[3][0];
    float c3 = a[2][1] * a[3][2] - a[2][2] * a[3][1];
    float c4 = a[2][1] * a[3][3] - a[2][3] * a[3][1];
    float c5 = a[2][2] * a[3][3] - a[2][3] * a[3][2];
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (0.0f == det)
    {
        return;
    }
    float d = 1.0f / det;
    *this = matrix44(
        ( a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * d,
        (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * d,
        ( a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * d,
        (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * d,
        (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * d,
        ( a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * d,
        (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * d,
        ( a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * d,
        ( a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * d,
        (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * d,
        ( a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * d,
        (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * d,
        (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * d,
        ( a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * d,
        (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * d,
        ( a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * d);
}

inline void
matrix44::InvertSimple()
{
    float det = this->Determinant();
    if (0.0f == det)
    {
        return;
    }
    const float (*a)[4] = this->m;
    float d = 1.0f / det;
    // cofactors of the upper 3x3
    float i00 = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * d;
    float i01 = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * d;
    float i02 = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * d;
    float i10 = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * d;
    float i11 = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * d;
    float i12 = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * d;
    float i20 = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * d;
    float i21 = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * d;
    float i22 = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * d;
    // translation row: -t times the inverted 3x3
    float tx = a[3][0];
    float ty = a[3][1];
    float tz = a[3][2];
    *this = matrix44(
        i00, i01, i02, 0.0f,
        i10, i11, i12, 0.0f,
        i20, i21, i22, 0.0f,
        -(tx * i00 + ty * i10 + tz * i20), -(tx * i01 + ty * i11 + tz * i21), -(tx * i02 + ty * i12 + tz * i22), 1.0f);
}

inline void
matrix44::MultiplyAffine(const matrix44& b)
{
    for (int r = 0; r < 4; r++)
    {
        float x = this->m[r][0];
        float y = this->m[r][1];
        float z = this->m[r][2];
        for (int c = 0; c < 3; c++)
        {
            this->m[r][c] = x * b.m[0][c] + y * b.m[1][c] + z * b.m[2][c];
        }
    }
    this->m[3][0] += b.m[3][0];
    this->m[3][1] += b.m[3][1];
    this->m[3][2] += b.m[3][2];
    this->m[0][3] = 0.0f;
    this->m[1][3] = 0.0f;
    this->m[2][3] = 0.0f;
    this->m[3][3] = 1.0f;
}

inline vector3
matrix44::GetXAxis() const
{
    return vector3(this->m[0][0], this->m[0][1], this->m[0][2]);
}

inline vector3
matrix44::GetYAxis() const
{
    return vector3(this->m[1][0], this->m[1][1], this->m[1][2]);
}

inline vector3
matrix44::GetZAxis() const
{
    return vector3(this->m[2][0], this->m[2][1], this->m[2][2]);
}

inline vector3
matrix44::GetPosition() const
{
    return vector3(this->m[3][0], this->m[3][1], this->m[3][2]);
}

inline void
matrix44::SetPosition(const vector3& v)
{
    this->m[3][0] = v.x;
    this->m[3][1] = v.y;
    this->m[3][2] = v.z;
}

inline void
matrix44::Translate(const vector3& v)
{
    this->m[3][0] += v.x;
    this->m[3][1] += v.y;
    this->m[3][2] += v.z;
}

inline void
matrix44::RotateX(float a)
{
    const float c = (float)std::cos((double)a);
    const float s = (float)std::sin((double)a);
    for (int r = 0; r < 4; r++)
    {
        float y = this->m[r][1];
        float z = this->m[r][2];
        this->m[r][1] = y * c - z * s;
        this->m[r][2] = y * s + z * c;
    }
}

inline void
matrix44::RotateY(float a)
{
    const float c = (float)std::cos((double)a);
    const float s = (float)std::sin((double)a);
    for (int r = 0; r < 4; r++)
    {
        float x = this->m[r][0];
        float z = this->m[r][2];
        this->m[r][0] = x * c + z * s;
        this->m[r][2] = -x * s + z * c;
    }
}

inline void
matrix44::RotateZ(float a)
{
    const float c = (float)std::cos((double)a);
    const float s = (float)std::sin((double)a);
    for (int r = 0; r < 4; r++)
    {
        float x = this->m[r][0];
        float y = this->m[r][1];
        this->m[r][0] = x * c - y * s;
        this->m[r][1] = x * s + y * c;
    }
}

inline void
matrix44::RotateAxis(const vector3& axis, float a)
{
    vector3 v = axis;
    v.Normalize();
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float t = 1.0f - c;
    const float x = v.x;
    const float y = v.y;
    const float z = v.z;
    matrix44 rot(c + t * x * x,     t * x * y - s * z, t * x * z + s * y, 0.0f,
                 t * x * y + s * z, c + t * y * y,     t * y * z - s * x, 0.0f,
                 t * x * z - s * y, t * y * z + s * x, c + t * z * z,     0.0f,
                 0.0f,              0.0f,              0.0f,              1.0f);
    *this *= rot;
}

inline void
matrix44::Scale(const vector3& s)
{
    for (int r = 0; r < 4; r++)
    {
        this->m[r][0] *= s.x;
        this->m[r][1] *= s.y;
        this->m[r][2] *= s.z;
    }
}

inline void
matrix44::LookAt(const vector3& target, const vector3& up)
{
    vector3 zAxis = this->GetPosition() - target;
    zAxis.Normalize();
    vector3 xAxis = vector3::Cross(up, zAxis);
    xAxis.Normalize();
    vector3 yAxis = vector3::Cross(zAxis, xAxis);
    const vector3* axes[3] = { &xAxis, &yAxis, &zAxis };
    for (int r = 0; r < 3; r++)
    {
        this->m[r][0] = axes[r]->x;
        this->m[r][1] = axes[r]->y;
        this->m[r][2] = axes[r]->z;
        this->m[r][3] = 0.0f;
    }
}

inline vector3
matrix44::TransformCoord(const vector3& p) const
{
    vector4 q = this->TransformVector4(vector4(p, 1.0f));
    return vector3(q.x / q.w, q.y / q.w, q.z / q.w);
}

inline vector3
matrix44::TransformPoint(const vector3& p) const
{
    return vector3(p.x * this->m[0][0] + p.y * this->m[1][0] + p.z * this->m[2][0] + this->m[3][0],
                   p.x * this->m[0][1] + p.y * this->m[1][1] + p.z * this->m[2][1] + this->m[3][1],
                   p.x * this->m[0][2] + p.y * this->m[1][2] + p.z * this->m[2][2] + this->m[3][2]);
}

inline vector4
matrix44::TransformVector4(const vector4& v) const
{
    return vector4(v.x * this->m[0][0] + v.y * this->m[1][0] + v.z * this->m[2][0] + v.w * this->m[3][0],
                   v.x * this->m[0][1] + v.y * this->m[1][1] + v.z * this->m[2][1] + v.w * this->m[3][1],
                   v.x * this->m[0][2] + v.y * this->m[1][2] + v.z * this->m[2][2] + v.w * this->m[3][2],
                   v.x * this->m[0][3] + v.y * this->m[1][3] + v.z * this->m[2][3] + v.w * this->m[3][3]);
}

inline void
matrix44::FromQuaternion(const quaternion& q)
{
    const float x = q.x;
    const float y = q.y;
    const float z = q.z;
    const float w = q.w;
    *this = matrix44(
        1.0f - 2.0f * y * y - 2.0f * z * z, 2.0f * x * y + 2.0f * z * w,        2.0f * x * z - 2.0f * y * w,        0.0f,
        2.0f * x * y - 2.0f * z * w,        1.0f - 2.0f * x * x - 2.0f * z * z, 2.0f * y * z + 2.0f * x * w,        0.0f,
        2.0f * x * z + 2.0f * y * w,        2.0f * y * z - 2.0f * x * w,        1.0f - 2.0f * x * x - 2.0f * y * y, 0.0f,
        0.0f,                               0.0f,                               0.0f,                               1.0f);
}

inline quaternion
matrix44::GetQuaternion() const
{
    float trace = this->m[0][0] + this->m[1][1] + this->m[2][2];
    if (trace > 0.0f)
    {
        float s = Math::Sqrt(trace + 1.0f);
        float w = s * 0.5f;
        s = 0.5f / s;
        return quaternion((this->m[1][2] - this->m[2][1]) * s,
                          (this->m[2][0] - this->m[0][2]) * s,
                          (this->m[0][1] - this->m[1][0]) * s,
                          w);
    }
    int i = 0;
    if (this->m[0][0] < this->m[1][1]) i = 1;
    if (this->m[i][i] < this->m[2][2]) i = 2;
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    float s = Math::Sqrt(this->m[i][i] - (this->m[j][j] + this->m[k][k]) + 1.0f);
    float xyz[3];
    xyz[i] = s * 0.5f;
    s = 0.5f / s;
    xyz[j] = (this->m[i][j] + this->m[j][i]) * s;
    xyz[k] = (this->m[i][k] + this->m[k][i]) * s;
    return quaternion(xyz[0], xyz[1], xyz[2], (this->m[j][k] - this->m[k][j]) * s);
}
