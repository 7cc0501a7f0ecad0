#pragma once
//------------------------------------------------------------------------------
//  nVector3EnvelopeCurve
//
//  A vector3 over the normalised range 0 to 1: four key values at 0, at two
//  key positions and at 1, joined linearly, without modulation. Positions
//  outside 0 to 1 are programming errors.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "mathlib/vector3.h"

class nVector3EnvelopeCurve
{
public:
    /// constant (1, 1, 1), key positions 0.2 and 0.8
    nVector3EnvelopeCurve();
    /// from the four key values and the key positions
    nVector3EnvelopeCurve(const vector3& v0, const vector3& v1, const vector3& v2, const vector3& v3, float keyPos0,
                          float keyPos1);
    /// copy every field of another curve
    void SetParameters(const nVector3EnvelopeCurve& src);
    /// the value at a position from 0 to 1
    vector3 GetValue(float pos) const;

    vector3 keyFrameValues[4];
    float keyPos0;
    float keyPos1;
};

//------------------------------------------------------------------------------
inline
nVector3EnvelopeCurve::nVector3EnvelopeCurve() :
    keyFrameValues{ vector3(1.0f, 1.0f, 1.0f), vector3(1.0f, 1.0f, 1.0f), vector3(1.0f, 1.0f, 1.0f),
                    vector3(1.0f, 1.0f, 1.0f) },
    keyPos0(0.2f),
    keyPos1(0.8f)
{
}

//------------------------------------------------------------------------------
inline
nVector3EnvelopeCurve::nVector3EnvelopeCurve(const vector3& v0, const vector3& v1, const vector3& v2, const vector3& v3,
                                             float keyPos0, float keyPos1) :
    keyFrameValues{ v0, v1, v2, v3 },
    keyPos0(keyPos0),
    keyPos1(keyPos1)
{
}

//------------------------------------------------------------------------------
inline void
nVector3EnvelopeCurve::SetParameters(const nVector3EnvelopeCurve& src)
{
    *this = src;
}

//------------------------------------------------------------------------------
inline vector3
nVector3EnvelopeCurve::GetValue(float pos) const
{
    n_assert(pos >= 0.0);
    n_assert(pos <= 1.0);
    const vector3* v = this->keyFrameValues;
    if (pos < this->keyPos0)
    {
        return v[0] + (v[1] - v[0]) * (pos / this->keyPos0);
    }
    if (pos < this->keyPos1)
    {
        return v[1] + (v[2] - v[1]) * ((pos - this->keyPos0) / (this->keyPos1 - this->keyPos0));
    }
    if (this->keyPos1 < 1.0f)
    {
        return v[2] + (v[3] - v[2]) * ((pos - this->keyPos1) / (1.0f - this->keyPos1));
    }
    // the last segment has no length: its end value instead of 0 / 0
    return v[3];
}
