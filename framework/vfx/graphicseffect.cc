//------------------------------------------------------------------------------
//  vfx/graphicseffect.cc
//------------------------------------------------------------------------------
#include "vfx/graphicseffect.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "util/particleshapenodehelper.h"

namespace VFX
{
// Ties a graphics entity in the current level to the playing time of an effect. Play creates and
// attaches the entity, OnFrame moves it, and Stop takes it out of the level and drops the
// reference. The base class decides when to play and stop and calls the overrides here, so the
// entity reference is set for as long as the effect is playing.
FrameworkImplementClass(VFX::GraphicsEffect, VFX::Effect);

GraphicsEffect::GraphicsEffect()
{
}

GraphicsEffect::~GraphicsEffect()
{
    if (!this->IsFinished())
    {
        // The base destructor can no longer reach this Stop, so the entity has to be removed here.
        // Stop also marks the effect finished, which keeps the base destructor from stopping it
        // again.
        this->GraphicsEffect::Stop();
    }
}

Graphics::Entity*
GraphicsEffect::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}

matrix44
GraphicsEffect::GetTransform() const
{
    // The base class would return the own transform here, which is relative to the entity and has
    // no meaning as a world position without it.
    if (0 != this->GetEntity() && !this->GetEntity()->IsActive())
    {
        return matrix44::identity;
    }
    return Effect::GetTransform();
}

void
GraphicsEffect::Play()
{
    n_assert(this->GetResourceName().IsValid());
    Effect::Play();
    matrix44 m = this->GetTransform();
    this->graphicsEntity = Graphics::Entity::Create();
    this->graphicsEntity->SetResourceName(this->resourceName);
    this->graphicsEntity->SetTransform(m);
    Graphics::Server::Instance()->GetLevel()->AttachEntity(this->graphicsEntity);
}

void
GraphicsEffect::RemoveGraphicsEntity()
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    // Without a level there is nothing to remove the entity from; Stop still drops its reference.
    if (0 == level)
    {
        return;
    }
    Util::ParticleShapeNodeHelper helper;
    helper.SetGraphicsEntity(this->graphicsEntity);
    helper.Setup();
    double maxAge = helper.GetMaxParticleAge();
    if (maxAge > 0.0)
    {
        // The emitters stop first so that no new particles appear during the delay, which is long
        // enough for the oldest possible particle to run out.
        helper.StopEmitters();
        level->RemoveEntityDelayed(this->graphicsEntity, maxAge);
    }
    else
    {
        level->RemoveEntity(this->graphicsEntity);
    }
}

void
GraphicsEffect::Stop()
{
    // The reference is null when the effect is stopped before it has played, for example while
    // waiting.
    if (this->graphicsEntity.isvalid())
    {
        this->RemoveGraphicsEntity();
        this->graphicsEntity = nullptr;
    }
    Effect::Stop();
}

void
GraphicsEffect::OnFrame()
{
    Effect::OnFrame();
    // The state is checked after the base update because that call may have just created the
    // entity through Play or released it through Stop.
    if (this->IsPlaying())
    {
        this->graphicsEntity->SetTransform(this->GetTransform());
    }
}
} // namespace VFX
