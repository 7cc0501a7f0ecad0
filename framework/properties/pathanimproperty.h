#pragma once
//------------------------------------------------------------------------------
//  Properties::PathAnimProperty
//
//  Moves an entity along the animation path named by its AnimPath attribute:
//  samples translation and rotation every frame and sends the transform to the
//  entity. AnimPlay, AnimStop, AnimRewind and AnimUpdate drive it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"

class nAnimation;

namespace Message
{
class UpdateTransform;
}

namespace Properties
{
class PathAnimProperty : public Game::Property
{
    FrameworkDeclareClass(PathAnimProperty);

public:
    /// constructor
    PathAnimProperty();

    /// AnimPlay, AnimStop, AnimRewind and AnimUpdate
    void SetupAcceptedMessages() override;
    /// play, stop, rewind or replace the animation
    void HandleMessage(Message::Msg* msg) override;
    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add the attribute columns the property needs to the category being set up
    void SetupCategoryAttrs() override;
    /// register for MoveBefore
    void SetupCallbacks() override;
    /// load the path and start playing it from its first pose
    void OnActivate() override;
    /// release the animation
    void OnDeactivate() override;
    /// widen the trigger radius of large moving entities
    void OnStart() override;
    /// advance a playing animation
    void OnMoveBefore() override;

    /// the current position on the path in seconds
    double GetAnimTime() const;
    /// the length of the loaded animation in seconds
    double GetAnimDuration() const;
    /// true while an animation is loaded
    bool HasAnimation() const;

protected:
    /// destructor
    virtual ~PathAnimProperty();

private:
    /// load an animation by name, fatal when it cannot be loaded
    void LoadAnimation(const nString& name);
    /// release the animation if one is loaded
    void ReleaseAnimation();
    /// set the time to 0 and place the entity at the first pose
    void Rewind();
    /// wrap or stop at the end, sample, send the transform and advance the time
    void UpdateAnimation();
    /// the index of the group that contains the current time
    int FindGroup() const;

    nRef<nAnimation> refAnimation;
    matrix44 initialTransform;
    double animTime = 0.0;
    double animDuration = 0.0;
    Ptr<Message::UpdateTransform> updateMsg;
};
FrameworkRegisterClass(PathAnimProperty);
} // namespace Properties
