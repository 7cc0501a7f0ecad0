//------------------------------------------------------------------------------
//  vfx/shakeeffect.cc
//------------------------------------------------------------------------------
#include "vfx/shakeeffect.h"
#include "mathlib/nmath.h"

namespace VFX
{
// Keeps one strength value that falls as play time passes, which VfxServer::ComputeShakeIntensity
// reads and weights by distance.
FrameworkImplementClass(VFX::ShakeEffect, VFX::Effect);

ShakeEffect::ShakeEffect() :
    range(1.0f),
    intensity(1.0f),
    curIntensity(0.0f)
{
}

void
ShakeEffect::Play()
{
    Effect::Play();
    this->curIntensity = this->intensity;
}

void
ShakeEffect::OnFrame()
{
    Effect::OnFrame();
    if (this->IsPlaying())
    {
        double elapsed = this->GetTime() - this->GetPlayStartTime();
        double duration = this->GetDuration();
        if (duration >= elapsed)
        {
            float f = 0.0f;
            // Avoids a division by zero: with duration 0, f stays 0 and the strength stays full.
            if (duration > 0.0)
            {
                f = Math::Saturate(float(elapsed / duration));
            }
            // With intensity 2, one second into a duration of 4, f is 0.25 and the strength 1.5.
            this->curIntensity = (1.0f - f) * this->intensity;
        }
    }
}
} // namespace VFX
