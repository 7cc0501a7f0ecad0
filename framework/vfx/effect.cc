//------------------------------------------------------------------------------
//  vfx/effect.cc
//------------------------------------------------------------------------------
#include "vfx/effect.h"
#include "game/entity.h"
#include "vfx/vfxserver.h"

namespace VFX
{
// Runs the timing of an effect through its states: new, waiting, playing, finished. Start leads to
// waiting or straight to Play, OnFrame moves the effect on by the server's clock, and Stop ends it
// from whichever state it is in. A finished effect cannot be started again, and OnFrame must not
// be called on it.
FrameworkImplementClass(VFX::Effect, Foundation::RefCounted);

Effect::Effect() :
    startDelay(0.0),
    duration(0.0),
    startTime(0.0),
    playStartTime(0.0),
    hotspotTime(0.0),
    isWaiting(false),
    isPlaying(false),
    isFinished(false)
{
}

Effect::~Effect()
{
    // Virtual calls no longer reach a subclass here, so a subclass that has something to release
    // must stop itself in its own destructor.
    if (!this->isFinished)
    {
        this->Effect::Stop();
    }
}

void
Effect::SetEntity(Game::Entity* e)
{
    n_assert(0 != e);
    this->entity = e;
}

double
Effect::GetTime() const
{
    return VfxServer::Instance()->GetTime();
}

const matrix44*
Effect::GetActiveEntityTransform() const
{
    if (this->entity.isvalid() && this->entity->IsActive())
    {
        return &this->entity->GetTransform();
    }
    return nullptr;
}

matrix44
Effect::GetTransform() const
{
    const matrix44* entityTransform = this->GetActiveEntityTransform();
    // With an inactive entity the own transform is used alone, as if it were a world transform.
    return entityTransform ? this->transform * *entityTransform : this->transform;
}

void
Effect::Start()
{
    n_assert(!this->IsWaiting() && !this->IsPlaying() && !this->IsFinished());
    this->startTime = this->GetTime();
    if (this->startDelay > 0.0)
    {
        this->isWaiting = true;
    }
    else
    {
        this->Play();
    }
}

void
Effect::Play()
{
    n_assert(!this->IsPlaying() && !this->IsFinished());
    this->isWaiting = false;
    this->isPlaying = true;
    this->playStartTime = this->GetTime();
}

void
Effect::Stop()
{
    this->isWaiting = false;
    this->isPlaying = false;
    this->isFinished = true;
}

void
Effect::OnFrame()
{
    n_assert(!this->IsFinished());
    double now = this->GetTime();
    if (this->entity.isvalid() && !this->entity->IsActive())
    {
        // Stop clears the waiting and playing flags, so both blocks below are then skipped.
        this->Stop();
    }
    if (this->isWaiting)
    {
        double elapsed = now - this->startTime;
        // Playing begins early by the hotspot time so that the peak falls at the end of the delay:
        // with a delay of 2 and a hotspot of 0.5 it begins once more than 1.5 s have passed. A
        // clock that has jumped back behind the start time also ends the wait.
        if ((elapsed < 0.0) || (elapsed > (this->startDelay - this->hotspotTime)))
        {
            this->Play();
        }
    }
    if (this->isPlaying)
    {
        if ((this->duration < (now - this->playStartTime)) && (0.0 != this->duration))
        {
            this->Stop();
        }
    }
}
} // namespace VFX
