#pragma once
//------------------------------------------------------------------------------
//  VFX::Effect
//
//  A short-lived visual effect with a place in the world, a start delay, a
//  hotspot and a duration. Started by the visual-effects server, it waits
//  out its delay, plays and finishes; bound to a game entity it follows the
//  entity and finishes when the entity is deactivated. The base class has
//  timing only; subclasses produce the output.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/nstring.h"

namespace Game
{
class Entity;
}

namespace VFX
{
class Effect : public Foundation::RefCounted
{
    FrameworkDeclareClass(Effect);

public:
    /// constructor: new, identity transform, no delay, unlimited duration
    Effect();

    /// the world transform: the own transform, relative to an active entity
    virtual matrix44 GetTransform() const;
    /// start the timing; plays at once without a start delay
    virtual void Start();
    /// begin to act
    virtual void Play();
    /// end the effect
    virtual void Stop();
    /// per-frame update while not finished
    virtual void OnFrame();

    /// set the name
    void SetName(const nString& n);
    /// the name
    const nString& GetName() const;
    /// bind to a game entity
    void SetEntity(Game::Entity* e);
    /// the bound game entity, or null
    Game::Entity* GetEntity() const;
    /// set the transform (relative to the entity when one is bound)
    void SetTransform(const matrix44& m);
    /// the own transform
    const matrix44& GetOwnTransform() const;
    /// set the start delay in seconds
    void SetStartDelay(double d);
    /// the start delay in seconds
    double GetStartDelay() const;
    /// set the duration in seconds, 0 means unlimited
    void SetDuration(double d);
    /// the duration in seconds
    double GetDuration() const;
    /// set the time from playing to the visual peak
    void SetHotspotTime(double t);
    /// the time from playing to the visual peak
    double GetHotspotTime() const;
    /// the time of Start
    double GetStartTime() const;
    /// the time of Play
    double GetPlayStartTime() const;
    /// true while waiting out the start delay
    bool IsWaiting() const;
    /// true while playing
    bool IsPlaying() const;
    /// true once stopped
    bool IsFinished() const;
    /// the visual-effects server's time
    double GetTime() const;

protected:
    /// destructor: stops an effect that has not finished
    virtual ~Effect();

    /// the entity's transform, when an entity is bound and active, else null
    const matrix44* GetActiveEntityTransform() const;

private:
    nString name;
    Ptr<Game::Entity> entity;
    matrix44 transform;
    double startDelay;
    double duration;
    double startTime;
    double playStartTime;
    double hotspotTime;
    bool isWaiting;
    bool isPlaying;
    bool isFinished;
};

//------------------------------------------------------------------------------
inline void
Effect::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
Effect::GetName() const
{
    return this->name;
}

inline Game::Entity*
Effect::GetEntity() const
{
    return this->entity.GetRaw();
}

inline void
Effect::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
Effect::GetOwnTransform() const
{
    return this->transform;
}

inline void
Effect::SetStartDelay(double d)
{
    this->startDelay = d;
}

inline double
Effect::GetStartDelay() const
{
    return this->startDelay;
}

inline void
Effect::SetDuration(double d)
{
    this->duration = d;
}

inline double
Effect::GetDuration() const
{
    return this->duration;
}

inline void
Effect::SetHotspotTime(double t)
{
    this->hotspotTime = t;
}

inline double
Effect::GetHotspotTime() const
{
    return this->hotspotTime;
}

inline double
Effect::GetStartTime() const
{
    return this->startTime;
}

inline double
Effect::GetPlayStartTime() const
{
    return this->playStartTime;
}

inline bool
Effect::IsWaiting() const
{
    return this->isWaiting;
}

inline bool
Effect::IsPlaying() const
{
    return this->isPlaying;
}

inline bool
Effect::IsFinished() const
{
    return this->isFinished;
}
} // namespace VFX
