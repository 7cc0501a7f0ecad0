#pragma once
//------------------------------------------------------------------------------
//  nAnimKeyArray
//
//  Time-stamped keys of one value type (float, int, vector2/3/4), kept in
//  the order they were added, and the linear sampling the key animators
//  share. Keys should start at time 0 and ascend; keys that do not still
//  sample inside the array.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

#include <cmath>
#include <cstdint>

/// one key: a time in seconds and a value
template<class TYPE> class nAnimKey
{
public:
    /// time 0, default value
    nAnimKey() : time(0.0f), value() {}
    /// a key from a time and a value
    nAnimKey(float t, const TYPE& v) : time(t), value(v) {}

    /// set the time
    void SetTime(float t) { this->time = t; }
    /// the time
    float GetTime() const { return this->time; }
    /// set the value
    void SetValue(const TYPE& v) { this->value = v; }
    /// the value
    const TYPE& GetValue() const { return this->value; }

private:
    float time;
    TYPE value;
};

template<class TYPE> class nAnimKeyArray : public Util::Array<nAnimKey<TYPE>>
{
public:
    /// an empty array with the array's default capacity and growth
    nAnimKeyArray() = default;
    /// an empty array with a capacity and a growth step
    nAnimKeyArray(SizeT initialCapacity, SizeT initialGrow) : Util::Array<nAnimKey<TYPE>>(initialCapacity, initialGrow) {}

    /// sample at a time with a loop type (an nAnimator::LoopType, 0 loops); false with too few keys
    bool Sample(float time, int loopType, nAnimKey<TYPE>& result) const;

private:
    /// a + (b - a) * l, component by component
    static TYPE Interpolate(const TYPE& a, const TYPE& b, float l);
};

template<class TYPE>
bool
nAnimKeyArray<TYPE>::Sample(float time, int loopType, nAnimKey<TYPE>& result) const
{
    const SizeT num = this->Size();
    if (num < 2)
    {
        return false;
    }
    const float t0 = this->Front().GetTime();
    const float tN = this->Back().GetTime();
    if (!(tN > 0.0f))
    {
        return false;
    }
    if (0 == loopType)
    {
        time -= tN * std::floor(time / tN);
    }
    if (time < t0)
    {
        time = t0;
    }
    else if (time >= tN)
    {
        time = tN - 0.001f;
    }
    // linear scan; the index is held within 1 .. num - 1 so keys that break the
    // ascending order (or do not start at 0) still sample inside the array
    SizeT i = 0;
    while ((i < num) && !((*this)[i].GetTime() > time))
    {
        i++;
    }
    i = (i < 1) ? 1 : ((i > num - 1) ? num - 1 : i);
    const nAnimKey<TYPE>& k0 = (*this)[i - 1];
    const nAnimKey<TYPE>& k1 = (*this)[i];
    float l = 1.0f;
    if (k0.GetTime() < k1.GetTime())
    {
        l = (time - k0.GetTime()) / (k1.GetTime() - k0.GetTime());
    }
    result.SetTime(time);
    result.SetValue(Interpolate(k0.GetValue(), k1.GetValue(), l));
    return true;
}

template<class TYPE>
inline TYPE
nAnimKeyArray<TYPE>::Interpolate(const TYPE& a, const TYPE& b, float l)
{
    TYPE d = b - a;
    d *= l;
    d += a;
    return d;
}

/// int keys: the difference (taken wide) as float times l, added to a, truncated toward zero
template<>
inline int
nAnimKeyArray<int>::Interpolate(const int& a, const int& b, float l)
{
    const float value = (float)a + (float)((int64_t)b - (int64_t)a) * l;
    if (!(value > -2147483648.0f) || !(value < 2147483648.0f))
    {
        return (value > 0.0f) ? INT32_MAX : INT32_MIN;
    }
    return (int)value;
}
