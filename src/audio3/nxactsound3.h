#pragma once
//------------------------------------------------------------------------------
//  nXACTSound3
//
//  A sound instance that plays a cue of the platform's sound engine. The
//  resource state is Valid from acquiring a cue until it is released or
//  could not be had; a stopped cue is released by the next Update.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio3/nsound3.h"

namespace PlatformAudio
{
class Cue;
} // namespace PlatformAudio

class nXACTSound3 : public nSound3
{
public:
    /// constructor
    nXACTSound3();
    /// releases the cue and unloads a loaded resource
    virtual ~nXACTSound3();
    /// nothing to load; the cue is acquired by Start
    virtual bool LoadResource() override;
    /// release the cue
    virtual void UnloadResource() override;

    /// play, resume or restart the cue
    virtual void Start() override;
    /// stop the cue at its release
    virtual void Stop() override;
    /// per-frame update: release ended cues, volume, 3D, pending start
    virtual void Update() override;
    /// true while playing and not paused
    virtual bool IsPlaying() override;
    /// pause a playing cue
    virtual void Pause() override;
    /// the active variation's duration, -1 without a cue
    virtual float GetDuration() override;
    /// true while paused
    virtual bool IsPaused() override;
    /// the active variation's loop count, -1 without a cue
    virtual int GetLoopCount() override;
    /// store a variable and pass the changed ones to the cue
    virtual void SetAudioVariable(const nString& varName, float value) override;
    /// the stored value, warning when the cue lacks the variable
    virtual float GetAudioVariable(const nString& varName) override;

    /// prepare a cue of the resource name; false without one
    virtual bool AquireCue();
    /// stop at once, destroy the cue, state Unloaded
    virtual void ReleaseCue();

    /// the cue's state bits, 0 without a cue
    uint32_t GetCueState();
    /// stop the cue at once
    void StopImmediate();
    /// the cue, null without one
    PlatformAudio::Cue* GetCue() const;

private:
    /// pass the changed audio variables to the cue
    void UpdateAudioVariables();
    /// apply a changed volume through "CueInstanceVolume"
    void UpdateVolume();
    /// read the category once while playing or paused
    void UpdateCategory();
    /// read the active variation's duration and loop count once
    void ReadInstanceProperties();
    /// compute and apply the 3D output
    void Update3D();
    /// play the prepared cue
    void PlayCue();

    bool startPending;
    PlatformAudio::Cue* cue;
    bool categoryRead;
    bool durationRead;
    bool loopCountRead;
    uint8_t loopCount;
    int duration;
};

inline PlatformAudio::Cue*
nXACTSound3::GetCue() const
{
    return this->cue;
}
