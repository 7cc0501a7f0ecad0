//------------------------------------------------------------------------------
//  properties/actoranimationproperty.cc
//------------------------------------------------------------------------------
#include "properties/actoranimationproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "util/rand15.h"

namespace Properties
{
// Turns movement messages into animation requests. HandleMessage and OnActivate pick a base
// animation name and hand it to Play, which adds a random start offset; PlayAnimation packs
// everything into a GfxSetAnimation and gives it to the entity's own dispatcher. No current
// animation is remembered here, so the same request can go out repeatedly.
FrameworkImplementClass(Properties::ActorAnimationProperty, Game::Property);

namespace
{
/// relative velocities above this run, up to it walk
const float RunVelocity = 0.75f;
/// a negative fade time lets the animation table choose
const float TableFadeTime = -0.001f;

/// a random value in [0, 1]
float
Random01()
{
    // The cast comes before the division, which would otherwise be an integer one; a draw of 16384
    // gives about 0.5.
    return (float)Util::Rand15() / 32767.0f;
}
} // namespace

ActorAnimationProperty::ActorAnimationProperty()
{
}

int
ActorAnimationProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
ActorAnimationProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::MoveDirection::Id);
    this->AcceptMessage(Message::MoveSetVelocity::Id);
    this->AcceptMessage(Message::MoveStop::Id);
    this->AcceptMessage(Message::MoveTurn::Id);
    Game::Property::SetupAcceptedMessages();
}

void
ActorAnimationProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::MoveStop::Id))
    {
        this->Play("Idle");
    }
    else if (msg->CheckId(Message::MoveDirection::Id))
    {
        static const Attr::FloatAttrId relVelocity(nString("RelVelocity"));
        const Game::Entity* entity = this->GetEntity();
        // HasAttr guards the read, so an entity without RelVelocity walks. The comparison is
        // strict: 0.75 still gives "Gehen", 0.76 gives "Laufen".
        const bool fast = entity->HasAttr(relVelocity) && (entity->GetFloat(relVelocity) > RunVelocity);
        this->Play(fast ? "Laufen" : "Gehen");
    }
}

void
ActorAnimationProperty::OnActivate()
{
    Game::Property::OnActivate();
    this->Play("Idle");
}

void
ActorAnimationProperty::Play(const char* baseAnim)
{
    // The overlay name is left empty and stopOverlayAnim is false, so a movement change leaves a
    // running overlay alone.
    this->PlayAnimation(nString(baseAnim), nString(), Random01(), false, TableFadeTime);
}

void
ActorAnimationProperty::PlayAnimation(const nString& baseAnim, const nString& overlayAnim, float baseAnimTimeOffset,
    bool stopOverlayAnim, float fadeTime)
{
    Ptr<Message::GfxSetAnimation> msg = Message::GfxSetAnimation::Create();
    msg->SetBaseAnimation(baseAnim);
    msg->SetOverlayAnimation(overlayAnim);
    msg->SetStopOverlay(stopOverlayAnim);
    msg->SetBaseTimeOffset(baseAnimTimeOffset);
    msg->SetFadeTime(fadeTime);
    // A second draw, independent of the one Play uses for the time offset.
    msg->SetRandomValue(Random01());
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}
} // namespace Properties
