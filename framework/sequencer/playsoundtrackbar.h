#pragma once
//------------------------------------------------------------------------------
//  Sequencer::PlaySoundTrackBar
//
//  Plays a sound cue for the frames of its bar at an animated position and
//  volume. The sound is attached to the audio server, silent, when the bar
//  is read; entering the bar starts it, leaving it stops it. Volumes are in
//  percent: the default of 1 plays at 1 % of full volume.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

namespace Audio
{
class AudioEntity;
}

namespace Sequencer
{
class PlaySoundTrackBar : public TrackBar
{
    FrameworkDeclareClass(PlaySoundTrackBar);

public:
    /// constructor: ambient, volume 1 %
    PlaySoundTrackBar();
    /// the animated translation
    const AnimatedParameter<3>* GetTranslationParameter() const override;

    /// the frame's volume and placement; does not restart the sound
    void OnFrame(float frame) override;
    /// show the editor dummy while the sequencer manager is editing
    void OnEditFrame(float frame) override;
    /// start the sound
    void OnActivate() override;
    /// stop the sound, hide the dummy
    void OnDeactivate() override;
    /// read "soundname", "ambientsound", "volume" and "soundpos", then make the sound and the dummy
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// take the sound out of the audio server and the dummy out of the level
    void Discard() override;

    /// make the silent sound when one is named, then the dummy
    void SetupSound();
    /// the dummy while the sequencer manager is editing, else null
    Graphics::Entity* GetDummyEntity() const;
    /// the sound, null without one
    Audio::AudioEntity* GetSound() const;
    /// the cue name
    const nString& GetSoundName() const;

protected:
    /// destructor
    virtual ~PlaySoundTrackBar();

private:
    AnimatedParameter<3> translation;
    AnimatedParameter<3> rotation;
    AnimatedParameter<3> scale;
    AnimatedComponent volume;
    nString soundName;
    bool ambient;
    Ptr<Audio::AudioEntity> sound;
    bool updated;
    Ptr<Graphics::Entity> graphicsEntity;
    nString dummyName;
};
FrameworkRegisterClass(PlaySoundTrackBar);

//------------------------------------------------------------------------------
inline const nString&
PlaySoundTrackBar::GetSoundName() const
{
    return this->soundName;
}
} // namespace Sequencer
