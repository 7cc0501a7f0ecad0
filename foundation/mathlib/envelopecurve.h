#pragma once
//------------------------------------------------------------------------------
//  nEnvelopeCurve
//
//  A scalar over the normalised range 0 to 1: four key values at 0, at two
//  key positions and at 1, joined linearly, optionally overlaid by a sine or
//  cosine wave. A position on a key position falls into the later segment.
//------------------------------------------------------------------------------
#include "mathlib/nmath.h"

class nEnvelopeCurve
{
public:
    /// modulation functions
    enum
    {
        Sine = 0,
        Cosine = 1,
    };

    /// constant 0, key positions 0.2 and 0.8, no modulation
    nEnvelopeCurve();
    /// from the four key values, the key positions and the modulation
    nEnvelopeCurve(float v0, float v1, float v2, float v3, float keyPos0, float keyPos1, float frequency, float amplitude,
                   int modulationFunc);
    /// copy every field of another curve
    void SetParameters(const nEnvelopeCurve& src);
    /// the value at a position, clamped to 0 to 1
    float GetValue(float pos) const;

    float keyFrameValues[4];
    float keyPos0;
    float keyPos1;
    float frequency;
    float amplitude;
    int modulationFunc;
};

//------------------------------------------------------------------------------
inline
nEnvelopeCurve::nEnvelopeCurve() :
    keyFrameValues{ 0.0f, 0.0f, 0.0f, 0.0f },
    keyPos0(0.2f),
    keyPos1(0.8f),
    frequency(0.0f),
    amplitude(0.0f),
    modulationFunc(Sine)
{
}

//------------------------------------------------------------------------------
inline
nEnvelopeCurve::nEnvelopeCurve(float v0, float v1, float v2, float v3, float keyPos0, float keyPos1, float frequency,
                               float amplitude, int modulationFunc) :
    keyFrameValues{ v0, v1, v2, v3 },
    keyPos0(keyPos0),
    keyPos1(keyPos1),
    frequency(frequency),
    amplitude(amplitude),
    modulationFunc(modulationFunc)
{
}

//------------------------------------------------------------------------------
inline void
nEnvelopeCurve::SetParameters(const nEnvelopeCurve& src)
{
    *this = src;
}

//------------------------------------------------------------------------------
inline float
nEnvelopeCurve::GetValue(float pos) const
{
    pos = Math::Saturate(pos);
    const float* v = this->keyFrameValues;
    float value;
    if (pos < this->keyPos0)
    {
        value = v[0] + (v[1] - v[0]) * (pos / this->keyPos0);
    }
    else if (pos < this->keyPos1)
    {
        value = v[1] + (v[2] - v[1]) * ((pos - this->keyPos0) / (this->keyPos1 - this->keyPos0));
    }
    else if (this->keyPos1 < 1.0f)
    {
        value = v[2] + (v[3] - v[2]) * ((pos - this->keyPos1) / (1.0f - this->keyPos1));
    }
    else
    {
        // the last segment has no length: its end value instead of 0 / 0
        value = v[3];
    }
    if (this->amplitude > 0.0f)
    {
        const float phase = pos * 3.1415927f * 2.0f * this->frequency;
        value += this->amplitude * ((Sine == this->modulationFunc) ? std::sin(phase) : std::cos(phase));
    }
    return value;
}
