#pragma once
//------------------------------------------------------------------------------
//  nSound3
//
//  A playable sound instance, a resource of the sound instance pool: its
//  volume, emitter transform and velocity, category, ambient and streaming
//  flags, and named audio variables for the cue. The base plays nothing;
//  the sound engine's classes override the playback operations.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "resource/nresource.h"
#include "util/dictionary.h"
#include "util/nstring.h"

class nSound3 : public nResource
{
public:
    /// a named variable passed to the cue
    struct AudioVariable
    {
        nString name;
        float value = 0.0f;
        bool changed = false;
    };

    /// constructor
    nSound3();
    /// destructor
    virtual ~nSound3();

    /// start playing
    virtual void Start();
    /// stop playing
    virtual void Stop();
    /// per-frame update
    virtual void Update();
    /// true while playing and not paused
    virtual bool IsPlaying();
    /// pause a playing sound
    virtual void Pause();
    /// duration in milliseconds, -1 when unknown
    virtual float GetDuration();
    /// true while paused
    virtual bool IsPaused();
    /// the loop count
    virtual int GetLoopCount();
    /// store a variable's value and mark it changed
    virtual void SetAudioVariable(const nString& varName, float value);
    /// a stored variable's value
    virtual float GetAudioVariable(const nString& varName);
    /// true when a variable is stored
    virtual bool HasAudioVariable(const nString& varName);

    /// set the volume (0..1), marked changed
    void SetVolume(float v);
    /// the volume
    float GetVolume() const;
    /// set the emitter transform, marked changed
    void SetTransform(const matrix44& m);
    /// the emitter transform
    const matrix44& GetTransform() const;
    /// set the emitter velocity, marked changed
    void SetVelocity(const vector3& v);
    /// the emitter velocity
    const vector3& GetVelocity() const;
    /// a 2D sound without 3D output
    void SetAmbient(bool b);
    /// true for a 2D sound
    bool GetAmbient() const;
    /// play only once prepared
    void SetStreaming(bool b);
    /// true for a streaming sound
    bool GetStreaming() const;
    /// set the category
    void SetCategory(int c);
    /// the category
    int GetCategory() const;

protected:
    /// the 3D emitter of the transform and velocity
    void FillEmitter(PlatformAudio::Emitter& emitter) const;

    Util::Dictionary<nString, AudioVariable> audioVariables;
    bool ambient;
    bool streaming;
    float volume;
    matrix44 transform;
    vector3 velocity;
    int category;
    bool volumeChanged;
    bool transformChanged;
};

inline float
nSound3::GetVolume() const
{
    return this->volume;
}

inline const matrix44&
nSound3::GetTransform() const
{
    return this->transform;
}

inline const vector3&
nSound3::GetVelocity() const
{
    return this->velocity;
}

inline bool
nSound3::GetAmbient() const
{
    return this->ambient;
}

inline bool
nSound3::GetStreaming() const
{
    return this->streaming;
}

inline int
nSound3::GetCategory() const
{
    return this->category;
}
