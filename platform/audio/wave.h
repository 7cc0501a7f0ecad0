#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Wave
//
//  One playing instance of a wave bank's wave, with its own volume and
//  output matrix.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/voice.h"

namespace PlatformAudio
{
class Engine;
class WaveBank;

class Wave
{
public:
    /// play when prepared, or once it is
    Result Play();
    /// stop, StopImmediate at once
    Result Stop(uint32_t flags);
    /// pause or resume
    Result Pause(bool pause);
    /// the state bits
    Result GetState(uint32_t* state);
    /// the volume, 0 or more
    Result SetVolume(float volume);
    /// the output matrix, src rows (1 or the wave's channels) of dst (2) coefficients
    Result SetMatrixCoefficients(uint32_t src, uint32_t dst, const float* coefficients);
    /// the wave's properties
    Result GetProperties(WaveProperties* properties);
    /// stop at once and delete the instance
    Result Destroy();

private:
    friend class Engine;
    friend class WaveBank;

    /// constructor
    Wave(Engine* engine, WaveBank* bank, Index index);

    Engine* engine;
    WaveBank* bank;     // null once the bank is gone
    Index index;
    Voice voice;
};
} // namespace PlatformAudio
