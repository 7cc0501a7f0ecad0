#pragma once
//------------------------------------------------------------------------------
//  matrix33
//
//  3x3 single-precision matrix stored row by row; m[r][c] is row r, column c.
//  Row vectors: v · M = x·row0 + y·row1 + z·row2.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

class matrix33
{
public:
    /// the identity
    matrix33();
    /// from three rows
    matrix33(const vector3& row0, const vector3& row1, const vector3& row2);

    /// Euler angles (x, y, z) of the rotation
    vector3 ToEuler() const;

    float m[3][3];
};

inline
matrix33::matrix33() :
    m{ { 1.0f, 0.0f, 0.0f }, { 0.0f, 1.0f, 0.0f }, { 0.0f, 0.0f, 1.0f } }
{
}

inline
matrix33::matrix33(const vector3& row0, const vector3& row1, const vector3& row2) :
    m{ { row0.x, row0.y, row0.z }, { row1.x, row1.y, row1.z }, { row2.x, row2.y, row2.z } }
{
}

inline vector3
matrix33::ToEuler() const
{
    const float halfPi = 1.5707964f;
    if (this->m[0][2] >= 1.0f)
    {
        return vector3(std::atan2(this->m[1][0], this->m[1][1]), halfPi, 0.0f);
    }
    if (this->m[0][2] > -1.0f)
    {
        return vector3(std::atan2(-this->m[1][2], this->m[2][2]),
                       std::asin(this->m[0][2]),
                       std::atan2(-this->m[0][1], this->m[0][0]));
    }
    return vector3(-std::atan2(this->m[1][0], this->m[1][1]), -halfPi, 0.0f);
}

/// the row vector v times the matrix: x·row0 + y·row1 + z·row2
inline vector3
operator*(const vector3& v, const matrix33& m)
{
    return vector3(v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                   v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                   v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]);
}
