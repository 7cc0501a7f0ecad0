// Minimal: keeps its resource name, transform, active and playing flags and journals activation, update and stop; no engine sound is created or played yet.
#pragma once
//------------------------------------------------------------------------------
//  Audio::AudioEntity
//
//  A sound placed in the world: the named sound of the sound bank played at
//  the entity's transform while the entity is attached to the audio server.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/nstring.h"

namespace Audio
{
class AudioEntity : public Foundation::RefCounted
{
    FrameworkDeclareClass(AudioEntity);

public:
    /// constructor, inactive
    AudioEntity();

    /// activate: create the sound of the resource name
    virtual void OnActivate();
    /// deactivate: stop the sound
    virtual void OnDeactivate();
    /// push the settings into the sound and start it playing
    virtual void UpdateSound();
    /// stop the sound
    virtual void Stop();

    /// set the sound's name
    void SetResourceName(const nString& name);
    /// the sound's name
    const nString& GetResourceName() const;
    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// true between activation and deactivation
    bool IsActive() const;
    /// true while the sound plays
    bool IsPlaying() const;

protected:
    /// destructor
    virtual ~AudioEntity();

private:
    nString resourceName;
    matrix44 transform;
    bool isActive;
    bool isPlaying;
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

inline void
AudioEntity::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
AudioEntity::GetTransform() const
{
    return this->transform;
}

inline bool
AudioEntity::IsActive() const
{
    return this->isActive;
}

inline bool
AudioEntity::IsPlaying() const
{
    return this->isPlaying;
}
} // namespace Audio
