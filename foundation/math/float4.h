#pragma once
//------------------------------------------------------------------------------
//  Math::float4
//
//  Four floats (x, y, z, w) held as one 16-byte aligned SSE value. A point
//  has w = 1, a direction w = 0.
//------------------------------------------------------------------------------
#include <xmmintrin.h>

namespace Math
{
class float4
{
public:
    /// (0, 0, 0, 0)
    float4();
    /// from four floats
    float4(float x, float y, float z, float w);
    /// from an SSE value
    explicit float4(__m128 rhs);

    /// true when all four components are equal
    bool operator==(const float4& rhs) const;
    /// true when a component differs
    bool operator!=(const float4& rhs) const;
    /// add component by component
    void operator+=(const float4& rhs);
    /// subtract component by component
    void operator-=(const float4& rhs);
    /// scale the four components
    void operator*=(float s);

    /// load from 16-byte aligned memory
    void load(const float* ptr);
    /// load from unaligned memory
    void loadu(const float* ptr);
    /// store to 16-byte aligned memory
    void store(float* ptr) const;
    /// store to unaligned memory
    void storeu(float* ptr) const;

    /// set the four components
    void set(float x, float y, float z, float w);
    /// set the x component
    void set_x(float x);
    /// set the y component
    void set_y(float y);
    /// set the z component
    void set_z(float z);
    /// set the w component
    void set_w(float w);

    /// the x component
    float x() const;
    /// the y component
    float y() const;
    /// the z component
    float z() const;
    /// the w component
    float w() const;
    /// x component of a value
    static float x(const float4& v);
    /// y component of a value
    static float y(const float4& v);
    /// z component of a value
    static float z(const float4& v);
    /// w component of a value
    static float w(const float4& v);

    /// the SSE value
    __m128 vec;
};

/// component-wise sum
inline float4
operator+(const float4& a, const float4& b)
{
    return float4(_mm_add_ps(a.vec, b.vec));
}

/// component-wise difference
inline float4
operator-(const float4& a, const float4& b)
{
    return float4(_mm_sub_ps(a.vec, b.vec));
}

/// the four components scaled
inline float4
operator*(const float4& v, float s)
{
    return float4(_mm_mul_ps(v.vec, _mm_set1_ps(s)));
}

/// the four components negated
inline float4
operator-(const float4& v)
{
    return float4(_mm_sub_ps(_mm_setzero_ps(), v.vec));
}

inline
float4::float4() :
    vec(_mm_setzero_ps())
{
}

inline
float4::float4(float x, float y, float z, float w) :
    vec(_mm_setr_ps(x, y, z, w))
{
}

inline
float4::float4(__m128 rhs) :
    vec(rhs)
{
}

inline bool
float4::operator==(const float4& rhs) const
{
    return 0xf == _mm_movemask_ps(_mm_cmpeq_ps(this->vec, rhs.vec));
}

inline bool
float4::operator!=(const float4& rhs) const
{
    return !(*this == rhs);
}

inline void
float4::operator+=(const float4& rhs)
{
    this->vec = _mm_add_ps(this->vec, rhs.vec);
}

inline void
float4::operator-=(const float4& rhs)
{
    this->vec = _mm_sub_ps(this->vec, rhs.vec);
}

inline void
float4::operator*=(float s)
{
    this->vec = _mm_mul_ps(this->vec, _mm_set1_ps(s));
}

inline void
float4::load(const float* ptr)
{
    this->vec = _mm_load_ps(ptr);
}

inline void
float4::loadu(const float* ptr)
{
    this->vec = _mm_loadu_ps(ptr);
}

inline void
float4::store(float* ptr) const
{
    _mm_store_ps(ptr, this->vec);
}

inline void
float4::storeu(float* ptr) const
{
    _mm_storeu_ps(ptr, this->vec);
}

inline void
float4::set(float x, float y, float z, float w)
{
    this->vec = _mm_setr_ps(x, y, z, w);
}

inline void
float4::set_x(float x)
{
    this->vec = _mm_move_ss(this->vec, _mm_set_ss(x));
}

inline void
float4::set_y(float y)
{
    // (x, y', y, y') then (x, y') beside the old (z, w)
    __m128 xy = _mm_unpacklo_ps(this->vec, _mm_set1_ps(y));
    this->vec = _mm_shuffle_ps(xy, this->vec, _MM_SHUFFLE(3, 2, 1, 0));
}

inline void
float4::set_z(float z)
{
    // (z', w) as the upper half
    __m128 zw = _mm_move_ss(_mm_movehl_ps(this->vec, this->vec), _mm_set_ss(z));
    this->vec = _mm_movelh_ps(this->vec, zw);
}

inline void
float4::set_w(float w)
{
    // (z, w') as the upper half
    __m128 zw = _mm_unpacklo_ps(_mm_movehl_ps(this->vec, this->vec), _mm_set1_ps(w));
    this->vec = _mm_movelh_ps(this->vec, zw);
}

inline float
float4::x() const
{
    return _mm_cvtss_f32(this->vec);
}

inline float
float4::y() const
{
    return _mm_cvtss_f32(_mm_shuffle_ps(this->vec, this->vec, _MM_SHUFFLE(1, 1, 1, 1)));
}

inline float
float4::z() const
{
    return _mm_cvtss_f32(_mm_shuffle_ps(this->vec, this->vec, _MM_SHUFFLE(2, 2, 2, 2)));
}

inline float
float4::w() const
{
    return _mm_cvtss_f32(_mm_shuffle_ps(this->vec, this->vec, _MM_SHUFFLE(3, 3, 3, 3)));
}

inline float
float4::x(const float4& v)
{
    return v.x();
}

inline float
float4::y(const float4& v)
{
    return v.y();
}

inline float
float4::z(const float4& v)
{
    return v.z();
}

inline float
float4::w(const float4& v)
{
    return v.w();
}
} // namespace Math
