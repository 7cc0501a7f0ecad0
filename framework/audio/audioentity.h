#pragma once
//------------------------------------------------------------------------------
//  Audio::AudioEntity
//
//  A sound kept longer than one effect: one engine sound of the resource
//  name while the entity is attached to the audio server, placed at the
//  entity's position (never its rotation) unless it is ambient.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "util/dictionary.h"
#include "util/nstring.h"

class nSound3;

namespace Audio
{
class AudioEntity : public Foundation::RefCounted
{
    FrameworkDeclareClass(AudioEntity);

public:
    /// constructor, inactive without a sound
    AudioEntity();

    /// create and load the sound of the resource name
    virtual void OnActivate();
    /// stop a playing sound, then destroy it
    virtual void OnDeactivate();
    /// draw the debug sphere, the name and the distance to the camera
    virtual void RenderDebug();

    /// start the sound with the entity's volume, flags, position and variables
    void UpdateSound();
    /// stop the sound
    void Stop();
    /// move the sound to the entity's position unless ambient
    void UpdatePosition();
    /// set the sound's category
    void SetCategory(int c);
    /// the sound's category
    int GetCategory() const;
    /// pause the sound
    void Pause();
    /// store a variable and hand it to the sound
    void SetAudioVariable(const nString& name, float value);

    /// set the sound's name
    void SetResourceName(const nString& name);
    /// the sound's name
    const nString& GetResourceName() const;
    /// set the transform; with a sound, the sound takes it too
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the velocity
    void SetVelocity(const vector3& v);
    /// the velocity
    const vector3& GetVelocity() const;
    /// set the volume; with a sound, its volume becomes this times the default volume
    void SetVolume(float v);
    /// the volume
    float GetVolume() const;
    /// the sound's volume when the entity was activated
    float GetDefaultVolume() const;
    /// a 2D sound without position
    void SetAmbient(bool b);
    /// true for a 2D sound
    bool GetAmbient() const;
    /// stream the sound
    void SetStreaming(bool b);
    /// true for a streaming sound
    bool GetStreaming() const;
    /// play a cue (true) or a wave
    void SetUseCue(bool b);
    /// true when the sound is a cue
    bool GetUseCue() const;
    /// true between activation and deactivation
    bool IsActive() const;
    /// true from UpdateSound to Stop
    bool IsPlaying() const;
    /// true while the sound exists and is still playing (a cue that ended is not)
    bool IsSoundPlaying() const;
    /// the stored audio variables
    const Util::Dictionary<nString, float>& GetAudioVariables() const;
    /// the sound while active, else null
    nSound3* GetSound() const;

protected:
    /// destructor, deactivates an active entity
    virtual ~AudioEntity();

private:
    /// the identity with the entity's translation row
    matrix44 PositionOnly() const;
    /// draw the name and the distance beside the entity's screen position
    void RenderDebugTexts();

    Util::Dictionary<nString, float> audioVariables;
    bool active;
    bool ambient;
    bool streaming;
    nString resourceName;
    matrix44 transform;
    vector3 velocity;
    float volume;
    float defaultVolume;
    nSound3* sound;
    bool playing;
    bool useCue;
};

//------------------------------------------------------------------------------
inline void
AudioEntity::SetResourceName(const nString& name)
{
    this->resourceName = name;
}

inline const nString&
AudioEntity::GetResourceName() const
{
    return this->resourceName;
}

inline const matrix44&
AudioEntity::GetTransform() const
{
    return this->transform;
}

inline void
AudioEntity::SetVelocity(const vector3& v)
{
    this->velocity = v;
}

inline const vector3&
AudioEntity::GetVelocity() const
{
    return this->velocity;
}

inline float
AudioEntity::GetVolume() const
{
    return this->volume;
}

inline float
AudioEntity::GetDefaultVolume() const
{
    return this->defaultVolume;
}

inline void
AudioEntity::SetAmbient(bool b)
{
    this->ambient = b;
}

inline bool
AudioEntity::GetAmbient() const
{
    return this->ambient;
}

inline void
AudioEntity::SetStreaming(bool b)
{
    this->streaming = b;
}

inline bool
AudioEntity::GetStreaming() const
{
    return this->streaming;
}

inline void
AudioEntity::SetUseCue(bool b)
{
    this->useCue = b;
}

inline bool
AudioEntity::GetUseCue() const
{
    return this->useCue;
}

inline bool
AudioEntity::IsActive() const
{
    return this->active;
}

inline bool
AudioEntity::IsPlaying() const
{
    return this->playing;
}

inline const Util::Dictionary<nString, float>&
AudioEntity::GetAudioVariables() const
{
    return this->audioVariables;
}

inline nSound3*
AudioEntity::GetSound() const
{
    return this->sound;
}
} // namespace Audio
