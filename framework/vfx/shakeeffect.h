#pragma once
//------------------------------------------------------------------------------
//  VFX::ShakeEffect
//
//  Shakes the camera near its place: full intensity when it starts to play,
//  fading linearly to nothing over its duration (kept while the duration is
//  0). The visual-effects server sums the shakes that reach a point.
//------------------------------------------------------------------------------
#include "vfx/effect.h"

namespace VFX
{
class ShakeEffect : public Effect
{
    FrameworkDeclareClass(ShakeEffect);

public:
    /// constructor: range 1, intensity 1
    ShakeEffect();

    /// play at full intensity
    void Play() override;
    /// fade the intensity over the duration
    void OnFrame() override;

    /// set the range in world units
    void SetRange(float r);
    /// the range in world units
    float GetRange() const;
    /// set the intensity at the start
    void SetIntensity(float i);
    /// the intensity at the start
    float GetIntensity() const;
    /// the faded intensity of this frame
    float GetCurrentIntensity() const;

private:
    float range;
    float intensity;
    float curIntensity;
};

//------------------------------------------------------------------------------
inline void
ShakeEffect::SetRange(float r)
{
    this->range = r;
}

inline float
ShakeEffect::GetRange() const
{
    return this->range;
}

inline void
ShakeEffect::SetIntensity(float i)
{
    this->intensity = i;
}

inline float
ShakeEffect::GetIntensity() const
{
    return this->intensity;
}

inline float
ShakeEffect::GetCurrentIntensity() const
{
    return this->curIntensity;
}
} // namespace VFX
