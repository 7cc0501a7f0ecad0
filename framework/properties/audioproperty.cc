//------------------------------------------------------------------------------
//  properties/audioproperty.cc
//------------------------------------------------------------------------------
#include "properties/audioproperty.h"
#include "attr/typedattrid.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "audio3/nsound3.h"
#include "game/entity.h"
#include "managers/categorymanager.h"

namespace Properties
{
// Creates an audio entity from the entity's attributes at activation, and stops and detaches it at
// deactivation. The audio server sees it only when SoundResource names a sound, and both ends test
// the same resource name to decide this. No callbacks are registered, so position and velocity are
// read once, in OnActivate.
FrameworkImplementClass(Properties::AudioProperty, Game::Property);

namespace
{
/// the attribute SoundResource
const Attr::StringAttrId&
SoundResourceAttr()
{
    static const Attr::StringAttrId id(nString("SoundResource"));
    return id;
}

/// the attribute VelocityVector
const Attr::Vector3AttrId&
VelocityVectorAttr()
{
    static const Attr::Vector3AttrId id(nString("VelocityVector"));
    return id;
}
} // namespace

AudioProperty::AudioProperty()
{
}

AudioProperty::~AudioProperty()
{
}

int
AudioProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
AudioProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(SoundResourceAttr());
}

void
AudioProperty::SetupCallbacks()
{
}

void
AudioProperty::OnActivate()
{
    Game::Property::OnActivate();
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    this->audioEntity = audioServer->CreateAudioEntity();
    this->audioEntity->SetResourceName(this->GetEntity()->GetString(SoundResourceAttr()));
    this->audioEntity->SetTransform(this->GetEntity()->GetTransform());
    // SetupCategoryAttrs does not add VelocityVector, so an entity may lack it; the audio entity
    // then keeps its own initial velocity.
    if (this->GetEntity()->HasAttr(VelocityVectorAttr()))
    {
        const vector3 velocity = this->GetEntity()->GetVector3(VelocityVectorAttr());
        this->audioEntity->SetVelocity(velocity);
        // The sound may not exist yet at this point. If it does, it is given the velocity directly
        // as well.
        if (this->audioEntity->GetSound())
        {
            this->audioEntity->GetSound()->SetVelocity(velocity);
        }
    }
    // Without a resource name the audio entity still exists, but stays unattached and its sound is
    // not updated.
    if (this->audioEntity->GetResourceName().IsValid())
    {
        audioServer->AttachAudioEntity(this->audioEntity);
        this->audioEntity->UpdateSound();
    }
}

void
AudioProperty::OnDeactivate()
{
    n_assert(this->IsActive());
    if (this->audioEntity->IsPlaying())
    {
        this->audioEntity->Stop();
    }
    // Mirrors the condition in OnActivate, so only an attached entity is removed. The resource
    // name must therefore not switch between empty and set while active. The pointer is kept until
    // the next activation replaces it.
    if (this->audioEntity->GetResourceName().IsValid())
    {
        Audio::AudioServer::Instance()->RemoveAudioEntity(this->audioEntity);
    }
    Game::Property::OnDeactivate();
}

Audio::AudioEntity*
AudioProperty::GetAudioEntity() const
{
    return this->audioEntity.GetRaw();
}
} // namespace Properties
