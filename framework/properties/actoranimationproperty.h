#pragma once
//------------------------------------------------------------------------------
//  Properties::ActorAnimationProperty
//
//  Chooses an actor's base animation from its movement messages: "Idle"
//  when it stops, "Gehen" or "Laufen" by its relative velocity when it moves.
//  The requests go to the entity as GfxSetAnimation; the graphics side
//  ignores a request for the base animation that already runs.
//------------------------------------------------------------------------------
#include "game/property.h"

class nString;

namespace Properties
{
class ActorAnimationProperty : public Game::Property
{
    FrameworkDeclareClass(ActorAnimationProperty);

public:
    /// constructor
    ActorAnimationProperty();

    /// live pool only
    int GetActiveEntityPools() const override;
    /// MoveDirection, MoveSetVelocity, MoveStop, MoveTurn
    void SetupAcceptedMessages() override;
    /// pick the animation for a movement message
    void HandleMessage(Message::Msg* msg) override;
    /// start in the idle animation
    void OnActivate() override;

    /// send the entity a GfxSetAnimation with fresh random values
    virtual void PlayAnimation(const nString& baseAnim, const nString& overlayAnim, float baseAnimTimeOffset,
        bool stopOverlayAnim, float fadeTime);

private:
    /// play a base animation with a random time offset and the animation table's fade time
    void Play(const char* baseAnim);
};
FrameworkRegisterClass(ActorAnimationProperty);
} // namespace Properties
