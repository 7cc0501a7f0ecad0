#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Cue
//
//  One instance of a sound bank's cue: the chosen variation's wave, its own
//  values of the instance variables, and a gain of the variation's volume,
//  the cue's curves over the variables and its category's volume.
//  "DopplerPitchScalar" scales its rate.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/voice.h"

#include <vector>

namespace PlatformAudio
{
class Engine;
class SoundBank;
class WaveBank;

class Cue
{
public:
    /// play when prepared, or once it is
    Result Play();
    /// stop, StopImmediate at once, else at the next DoWork
    Result Stop(uint32_t flags);
    /// the state bits
    Result GetState(uint32_t* state);
    /// pause or resume
    Result Pause(bool pause);
    /// the output matrix, src rows (1 or the wave's channels) of dst (2) coefficients
    Result SetMatrixCoefficients(uint32_t src, uint32_t dst, const float* coefficients);
    /// the index of an instance variable, IndexNone when unknown
    Index GetVariableIndex(const char* name);
    /// set an instance variable; outside its range gives XACTENGINE_E_FAIL
    Result SetVariable(Index index, float value);
    /// an instance variable's value
    Result GetVariable(Index index, float* value);
    /// the active variation's properties
    Result GetProperties(CueInstanceProperties* properties);
    /// stop at once and delete the instance
    Result Destroy();

private:
    friend class Engine;
    friend class SoundBank;
    friend class WaveBank;

    /// constructor
    Cue(Engine* engine, SoundBank* bank, Index index, Index variation);
    /// recompute gain and pitch
    void UpdateGain();
    /// the index of an instance variable under the lock
    Index FindVariable(const char* name) const;

    Engine* engine;
    SoundBank* bank;        // null once the bank is gone
    WaveBank* waveBank;     // null once the wave bank is gone
    Index index;
    Index variation;
    bool autoRelease;
    std::vector<float> values;
    Voice voice;
};
} // namespace PlatformAudio
