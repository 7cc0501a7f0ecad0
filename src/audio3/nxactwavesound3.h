#pragma once
//------------------------------------------------------------------------------
//  nXACTWaveSound3
//
//  A sound instance that plays one wave of a wave bank at its category's
//  volume. A wave that no bank has makes the sound unusable for good.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio3/nsound3.h"

namespace PlatformAudio
{
class Wave;
} // namespace PlatformAudio

class nXACTWaveSound3 : public nSound3
{
public:
    /// constructor
    nXACTWaveSound3();
    /// releases the wave and unloads a loaded resource
    virtual ~nXACTWaveSound3();
    /// nothing to load; the wave is acquired by Start
    virtual bool LoadResource() override;
    /// release the wave
    virtual void UnloadResource() override;

    /// play, resume or restart the wave
    virtual void Start() override;
    /// stop the wave at once
    virtual void Stop() override;
    /// per-frame update: category volume, 3D, play once prepared
    virtual void Update() override;
    /// true while playing and not paused
    virtual bool IsPlaying() override;
    /// pause a playing wave
    virtual void Pause() override;
    /// the wave's length in milliseconds, -1 without a wave
    virtual float GetDuration() override;
    /// true while paused
    virtual bool IsPaused() override;

    /// prepare the wave of the resource name; false without one
    virtual bool AcquireWave();
    /// stop at once, destroy the wave, state Unloaded
    virtual void ReleaseWave();

    /// the wave's state bits, 0 without a wave
    uint32_t GetWaveState();
    /// false once a wave could not be prepared
    bool IsUsable() const;
    /// the wave, null without one
    PlatformAudio::Wave* GetWave() const;

private:
    /// play the prepared wave
    void PlayWave();
    /// compute the 3D output and set the wave's matrix
    void Update3D();

    bool usable;
    PlatformAudio::Wave* wave;
    bool durationRead;
    int duration;
};

inline bool
nXACTWaveSound3::IsUsable() const
{
    return this->usable;
}

inline PlatformAudio::Wave*
nXACTWaveSound3::GetWave() const
{
    return this->wave;
}
