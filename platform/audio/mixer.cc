//------------------------------------------------------------------------------
//  audio/mixer.cc
//------------------------------------------------------------------------------
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace PlatformAudio
{
// Mixes a request of any length through one buffer sized here, so mixing need not grow it. Mix
// cuts the request into blocks, and MixBlock clears the buffer, lets each audible voice add to it,
// then converts the sums.
Mixer::Mixer() :
    sum(BlockFrames * MixChannels, 0.0f)
{
}

bool
Mixer::IsAudible(const Voice* voice)
{
    return (0 != (voice->state & (StatePlaying | StateStopping))) && (0 == (voice->state & StatePaused));
}

void
Mixer::Mix(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames)
{
    while (frames > 0)
    {
        // A request for 2500 frames becomes blocks of 1024, 1024 and 452.
        uint32_t n = std::min(frames, BlockFrames);
        this->MixBlock(voices, out, n);
        out += n * MixChannels;
        frames -= n;
    }
}

void
Mixer::MixBlock(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames)
{
    float* acc = this->sum.data();
    std::fill(acc, acc + frames * MixChannels, 0.0f);
    for (Voice* voice : voices)
    {
        if (IsAudible(voice) && !voice->Mix(acc, frames))
        {
            // Replaces the whole state, so the playing or stopping bit goes too.
            voice->state = StateStopped;
        }
    }
    for (uint32_t i = 0; i < frames * MixChannels; i++)
    {
        // Clamping comes before the cast: a sum of 1.0 scales to 32768, one more than int16_t
        // holds.
        float s = std::clamp(acc[i] * 32768.0f, -32768.0f, 32767.0f);
        out[i] = (int16_t)std::lrint(s);
    }
}
} // namespace PlatformAudio
