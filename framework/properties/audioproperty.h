#pragma once
//------------------------------------------------------------------------------
//  Properties::AudioProperty
//
//  Gives an entity a positional sound named by its SoundResource attribute,
//  placed at the entity's transform at activation.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"

namespace Audio
{
class AudioEntity;
}

namespace Properties
{
class AudioProperty : public Game::Property
{
    FrameworkDeclareClass(AudioProperty);

public:
    /// constructor
    AudioProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add SoundResource after the inherited attributes
    void SetupCategoryAttrs() override;
    /// no per-frame work
    void SetupCallbacks() override;
    /// create the audio entity and attach it when it names a sound
    void OnActivate() override;
    /// stop a playing sound and detach the audio entity
    void OnDeactivate() override;

    /// the audio entity, null before the first activation
    Audio::AudioEntity* GetAudioEntity() const;

protected:
    /// destructor
    virtual ~AudioProperty();

private:
    Ptr<Audio::AudioEntity> audioEntity;
};
FrameworkRegisterClass(AudioProperty);
} // namespace Properties
