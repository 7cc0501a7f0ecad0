#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Mixer
//
//  Sums the audible voices as floats and writes 16-bit stereo at the mix
//  rate, clipping. A voice whose source ends becomes stopped.
//------------------------------------------------------------------------------
#include "audio/voice.h"

#include <vector>

namespace PlatformAudio
{
class Mixer
{
public:
    /// frames mixed in one pass
    static constexpr uint32_t BlockFrames = 1024;

    /// constructor, makes the float sum buffer
    Mixer();
    /// mix frames of the voices into out (interleaved left, right)
    void Mix(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames);
    /// true when a voice is heard: playing or stopping, and not paused
    static bool IsAudible(const Voice* voice);

private:
    /// one pass of at most BlockFrames
    void MixBlock(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames);

    std::vector<float> sum;
};
} // namespace PlatformAudio
