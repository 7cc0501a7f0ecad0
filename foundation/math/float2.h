#pragma once
//------------------------------------------------------------------------------
//  Math::float2
//
//  Two floats (x, y).
//------------------------------------------------------------------------------

namespace Math
{
class float2
{
public:
    /// (0, 0)
    float2();
    /// from two floats
    float2(float x, float y);

    /// true when both components are equal
    bool operator==(const float2& rhs) const;
    /// true when a component differs
    bool operator!=(const float2& rhs) const;

    /// set both components
    void set(float x, float y);
    /// set the x component
    void set_x(float x);
    /// set the y component
    void set_y(float y);
    /// the x component
    float x() const;
    /// the y component
    float y() const;

private:
    float X;
    float Y;
};

inline
float2::float2() :
    X(0.0f),
    Y(0.0f)
{
}

inline
float2::float2(float x, float y) :
    X(x),
    Y(y)
{
}

inline bool
float2::operator==(const float2& rhs) const
{
    return (this->X == rhs.X) && (this->Y == rhs.Y);
}

inline bool
float2::operator!=(const float2& rhs) const
{
    return !(*this == rhs);
}

inline void
float2::set(float x, float y)
{
    this->X = x;
    this->Y = y;
}

inline void
float2::set_x(float x)
{
    this->X = x;
}

inline void
float2::set_y(float y)
{
    this->Y = y;
}

inline float
float2::x() const
{
    return this->X;
}

inline float
float2::y() const
{
    return this->Y;
}
} // namespace Math
