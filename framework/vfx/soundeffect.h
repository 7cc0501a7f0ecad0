#pragma once
//------------------------------------------------------------------------------
//  VFX::SoundEffect
//
//  Plays a named sound where the effect is when it starts to play. Without a
//  positive duration the sound is played once and the effect finishes at
//  once; with one, an audio entity plays it until the duration is over.
//------------------------------------------------------------------------------
#include "vfx/effect.h"

namespace Audio
{
class AudioEntity;
}

namespace VFX
{
class SoundEffect : public Effect
{
    FrameworkDeclareClass(SoundEffect);

public:
    /// constructor: duration -1, plays the sound once
    SoundEffect();

    /// play the sound at the effect's position
    void Play() override;
    /// remove the audio entity
    void Stop() override;
    /// stop a timed sound when its duration is over
    void OnFrame() override;

    /// set the sound's name
    void SetSoundName(const nString& n);
    /// the sound's name
    const nString& GetSoundName() const;
    /// set the volume
    void SetVolume(float v);
    /// the volume
    float GetVolume() const;
    /// the audio entity of a timed sound, or null
    Audio::AudioEntity* GetAudioEntity() const;

protected:
    /// destructor
    virtual ~SoundEffect();

private:
    nString soundName;
    float volume;
    Ptr<Audio::AudioEntity> audioEntity;
};

//------------------------------------------------------------------------------
inline void
SoundEffect::SetSoundName(const nString& n)
{
    this->soundName = n;
}

inline const nString&
SoundEffect::GetSoundName() const
{
    return this->soundName;
}

inline void
SoundEffect::SetVolume(float v)
{
    this->volume = v;
}

inline float
SoundEffect::GetVolume() const
{
    return this->volume;
}
} // namespace VFX
