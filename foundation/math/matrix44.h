#pragma once
//------------------------------------------------------------------------------
//  Math::matrix44
//
//  4x4 matrix of four 16-byte aligned float4 rows. Row vectors (v · M), the
//  translation in row 3, a · b applies a first. Constructed without values it
//  is the identity.
//------------------------------------------------------------------------------
#include "math/float4.h"

namespace Math
{
class matrix44
{
public:
    /// the identity
    matrix44();
    /// from four rows, copied in order as rows 0 to 3
    matrix44(const float4& row0, const float4& row1, const float4& row2, const float4& row3);

    /// true when all 16 elements are equal
    bool operator==(const matrix44& rhs) const;
    /// true when an element differs
    bool operator!=(const matrix44& rhs) const;

    /// set the four rows
    void set(const float4& row0, const float4& row1, const float4& row2, const float4& row3);
    /// set row 0
    void setrow0(const float4& r);
    /// set row 1
    void setrow1(const float4& r);
    /// set row 2
    void setrow2(const float4& r);
    /// set row 3 (the translation)
    void setrow3(const float4& r);
    /// row 0
    const float4& getrow0() const;
    /// row 1
    const float4& getrow1() const;
    /// row 2
    const float4& getrow2() const;
    /// row 3 (the translation)
    const float4& getrow3() const;

    /// the row vector v · this
    float4 transform(const float4& v) const;
    /// swap rows and columns
    void transpose();

    /// the identity matrix
    static matrix44 identity();
    /// a · b
    static matrix44 multiply(const matrix44& a, const matrix44& b);

private:
    float4 row[4];
};

/// the full product a · b: a is applied first, then b
inline matrix44
operator*(const matrix44& a, const matrix44& b)
{
    return matrix44::multiply(a, b);
}

inline
matrix44::matrix44() :
    row{ float4(1.0f, 0.0f, 0.0f, 0.0f), float4(0.0f, 1.0f, 0.0f, 0.0f),
         float4(0.0f, 0.0f, 1.0f, 0.0f), float4(0.0f, 0.0f, 0.0f, 1.0f) }
{
}

inline
matrix44::matrix44(const float4& row0, const float4& row1, const float4& row2, const float4& row3) :
    row{ row0, row1, row2, row3 }
{
}

inline bool
matrix44::operator==(const matrix44& rhs) const
{
    return (this->row[0] == rhs.row[0]) && (this->row[1] == rhs.row[1]) &&
           (this->row[2] == rhs.row[2]) && (this->row[3] == rhs.row[3]);
}

inline bool
matrix44::operator!=(const matrix44& rhs) const
{
    return !(*this == rhs);
}

inline void
matrix44::set(const float4& row0, const float4& row1, const float4& row2, const float4& row3)
{
    this->row[0] = row0;
    this->row[1] = row1;
    this->row[2] = row2;
    this->row[3] = row3;
}

inline void
matrix44::setrow0(const float4& r)
{
    this->row[0] = r;
}

inline void
matrix44::setrow1(const float4& r)
{
    this->row[1] = r;
}

inline void
matrix44::setrow2(const float4& r)
{
    this->row[2] = r;
}

inline void
matrix44::setrow3(const float4& r)
{
    this->row[3] = r;
}

inline const float4&
matrix44::getrow0() const
{
    return this->row[0];
}

inline const float4&
matrix44::getrow1() const
{
    return this->row[1];
}

inline const float4&
matrix44::getrow2() const
{
    return this->row[2];
}

inline const float4&
matrix44::getrow3() const
{
    return this->row[3];
}

inline float4
matrix44::transform(const float4& v) const
{
    __m128 x = _mm_shuffle_ps(v.vec, v.vec, _MM_SHUFFLE(0, 0, 0, 0));
    __m128 y = _mm_shuffle_ps(v.vec, v.vec, _MM_SHUFFLE(1, 1, 1, 1));
    __m128 z = _mm_shuffle_ps(v.vec, v.vec, _MM_SHUFFLE(2, 2, 2, 2));
    __m128 w = _mm_shuffle_ps(v.vec, v.vec, _MM_SHUFFLE(3, 3, 3, 3));
    __m128 r = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, this->row[0].vec), _mm_mul_ps(y, this->row[1].vec)),
                          _mm_add_ps(_mm_mul_ps(z, this->row[2].vec), _mm_mul_ps(w, this->row[3].vec)));
    return float4(r);
}

inline void
matrix44::transpose()
{
    _MM_TRANSPOSE4_PS(this->row[0].vec, this->row[1].vec, this->row[2].vec, this->row[3].vec);
}

inline matrix44
matrix44::identity()
{
    return matrix44();
}

inline matrix44
matrix44::multiply(const matrix44& a, const matrix44& b)
{
    return matrix44(b.transform(a.row[0]), b.transform(a.row[1]), b.transform(a.row[2]), b.transform(a.row[3]));
}
} // namespace Math
