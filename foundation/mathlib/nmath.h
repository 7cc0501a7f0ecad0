#pragma once
//------------------------------------------------------------------------------
//  mathlib/nmath.h
//
//  Scalar helpers shared by the engine's math types and the foundation's
//  SSE types.
//------------------------------------------------------------------------------
#include <cmath>

namespace Math
{
/// lower when value is below it, upper when value is above it, else value
inline float
Clamp(float value, float lower, float upper)
{
    if (lower > value) return lower;
    if (upper < value) return upper;
    return value;
}

/// value clamped to 0..1
inline float
Saturate(float value)
{
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

/// square root, a negative value counting as 0
inline float
Sqrt(float value)
{
    if (value < 0.0f) return 0.0f;
    return std::sqrt(value);
}

/// arc cosine; the argument is not clamped
inline float
Acos(float value)
{
    return std::acos(value);
}

/// lower when value is below it, upper when value is above it, else value
inline int
IntClamp(int value, int lower, int upper)
{
    if (value < lower) return lower;
    if (upper < value) return upper;
    return value;
}

/// the smaller of two ints
inline int
IntMin(int a, int b)
{
    return (a < b) ? a : b;
}

/// ordering of two components under a tolerance: 0 when they differ by at most
/// the tolerance, else 1 when a is the smaller, -1 when it is the larger
inline int
ToleranceCompare(float a, float b, float tolerance)
{
    if (std::fabs(a - b) <= tolerance) return 0;
    return (a < b) ? 1 : -1;
}
} // namespace Math
