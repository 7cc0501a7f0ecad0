//------------------------------------------------------------------------------
//  vfx/soundeffect.cc
//------------------------------------------------------------------------------
#include "vfx/soundeffect.h"
#include "attr/typedattrid.h"
#include "audio/audioserver.h"
#include "game/entity.h"

namespace VFX
{
// Hands a named sound to the audio server by one of two routes, which Play picks by the sign of
// the duration. A one-shot is passed on with position, velocity and volume and leaves no handle
// here, so the effect stops itself at once. A timed sound is held as an audio entity until Stop
// lets go of it.
FrameworkImplementClass(VFX::SoundEffect, VFX::Effect);

namespace
{
/// the attribute VelocityVector
const Attr::Vector3AttrId&
VelocityVectorAttr()
{
    static const Attr::Vector3AttrId id(nString("VelocityVector"));
    return id;
}
} // namespace

SoundEffect::SoundEffect() :
    volume(1.0f)
{
    // A duration that is not above zero selects the one-shot route in Play.
    this->SetDuration(-1.0);
}

SoundEffect::~SoundEffect()
{
    if (!this->IsFinished())
    {
        // Named with its class because virtual dispatch during destruction does not reach a
        // derived override.
        this->SoundEffect::Stop();
    }
}

Audio::AudioEntity*
SoundEffect::GetAudioEntity() const
{
    return this->audioEntity.GetRaw();
}

void
SoundEffect::Play()
{
    Effect::Play();
    vector3 position;
    vector3 velocity;
    Game::Entity* entity = this->GetEntity();
    if (entity)
    {
        // The place is sampled once; OnFrame does not move the sound afterwards.
        position = entity->GetTransform().GetPosition();
        if (entity->HasAttr(VelocityVectorAttr()))
        {
            velocity = entity->GetVector3(VelocityVectorAttr());
        }
    }
    else
    {
        position = this->GetOwnTransform().GetPosition();
    }

    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    if (this->GetDuration() > 0.0)
    {
        this->audioEntity = audioServer->CreateAudioEntity();
        this->audioEntity->SetResourceName(this->soundName);
        audioServer->AttachAudioEntity(this->audioEntity);
        matrix44 m;
        m.SetPosition(position);
        this->audioEntity->SetTransform(m);
        this->audioEntity->UpdateSound();
    }
    else
    {
        audioServer->PlaySoundEffect(this->soundName, position, velocity, this->volume);
        this->Stop();
    }
}

void
SoundEffect::OnFrame()
{
    Effect::OnFrame();
    // An elapsed time equal to the duration already counts as over. The pointer is tested before
    // it is dereferenced.
    if (this->IsPlaying() && (this->GetDuration() <= (this->GetTime() - this->GetPlayStartTime())) &&
        this->audioEntity.isvalid() && this->audioEntity->IsActive())
    {
        this->audioEntity->Stop();
        this->Stop();
    }
}

void
SoundEffect::Stop()
{
    Effect::Stop();
    if (this->audioEntity.isvalid() && this->audioEntity->IsActive())
    {
        Audio::AudioServer::Instance()->RemoveAudioEntity(this->audioEntity);
    }
    // Cleared so that a repeated Stop finds nothing to remove and GetAudioEntity gives null.
    this->audioEntity = nullptr;
}
} // namespace VFX
