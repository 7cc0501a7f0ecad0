//------------------------------------------------------------------------------
//  properties/stateproperty.cc
//------------------------------------------------------------------------------
#include "properties/stateproperty.h"
#include "attr/typedattrid.h"
#include "audio/audioserver.h"
#include "audio3/nsound3.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "managers/categorymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "scene/nscenenode.h"

namespace Properties
{
// Runs a state machine for an entity on a table of states filled by ConfigureStates. Requests
// arrive as SwitchActiveState messages, and the property's own requests from OnLoad, OnBeginFrame
// and OnConvertToLive take the same way through the entity's dispatcher. A switch either enters
// the requested state or first a transition state, which OnBeginFrame ends by requesting the
// remembered target. Entering a state updates the State attribute and the sound, then announces
// the change to the entity's other properties.
FrameworkImplementClass(Properties::StateProperty, Game::Property);

namespace
{
/// the attributes read and written here
struct StateAttrs
{
    Attr::StringAttrId state{nString("State")};
    Attr::Matrix44AttrId baseTransform{nString("StateBaseTransform")};
    Attr::BoolAttrId baseTransformSet{nString("StateBaseTransformSet")};
    Attr::FloatAttrId triggerRadius{nString("EntityTriggerRadius")};
};

const StateAttrs&
Attrs()
{
    static const StateAttrs attrs;
    return attrs;
}

/// the trigger radius while a transition runs
const float TransitionTriggerRadius = 10000.0f;
} // namespace

StateProperty::StateProperty() :
    inTransition(false),
    transitionStartTime(0.0),
    savedTriggerRadius(0.0f)
{
}

StateProperty::~StateProperty()
{
    this->audioEntity = nullptr;
    this->activeState.Clear();
    this->targetState.Clear();
    this->states.Clear();
}

void
StateProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::SwitchActiveState::Id);
    this->AcceptMessage(Message::GetActiveState::Id);
    this->AcceptMessage(Message::ConfigureStates::Id);
    this->AcceptMessage(Message::ContainsState::Id);
    this->AcceptMessage(Message::SetTransform::Id);
    Game::Property::SetupAcceptedMessages();
}

void
StateProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(0 != msg);
    if (msg->CheckId(Message::SwitchActiveState::Id))
    {
        this->SwitchActiveState(static_cast<Message::SwitchActiveState*>(msg)->GetStateName());
    }
    else if (msg->CheckId(Message::GetActiveState::Id))
    {
        // Answers from the attribute, so during a transition the caller gets the name of the
        // transition state, not the target.
        static_cast<Message::GetActiveState*>(msg)->SetStateName(this->GetEntity()->GetString(Attrs().state));
    }
    else if (msg->CheckId(Message::ConfigureStates::Id))
    {
        this->ConfigureStates(static_cast<Message::ConfigureStates*>(msg));
    }
    else if (msg->CheckId(Message::ContainsState::Id))
    {
        Message::ContainsState* contains = static_cast<Message::ContainsState*>(msg);
        // An empty name leaves the message's answer untouched.
        if (contains->GetStateName().IsValid())
        {
            contains->SetContains(this->states.Contains(contains->GetStateName()));
        }
    }
    else if (msg->CheckId(Message::SetTransform::Id))
    {
        // Only remembers the transform; moving the entity is left to other receivers of the
        // message. The SetTransform sent by SwitchActiveState also comes back here and stores the
        // same value again.
        this->baseTransform = static_cast<Message::SetTransform*>(msg)->GetTransform();
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

int
StateProperty::GetActiveEntityPools() const
{
    // The sleeping pool is included because SwitchActiveState also records requests for sleeping
    // entities.
    return Game::Entity::LivePool | Game::Entity::SleepingPool;
}

void
StateProperty::SetupCategoryAttrs()
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().state);
    categoryManager->AddCategoryAttr(Attrs().baseTransform);
    categoryManager->AddCategoryAttr(Attrs().baseTransformSet);
    categoryManager->AddCategoryAttr(Attrs().triggerRadius);
    Game::Property::SetupCategoryAttrs();
}

void
StateProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::ConvertToLive);
}

void
StateProperty::OnDeactivate()
{
    this->StopSound();
    Game::Property::OnDeactivate();
}

void
StateProperty::OnLoad()
{
    Game::Property::OnLoad();
    Game::Entity* entity = this->GetEntity();
    // Must be read before the first switch, since SwitchActiveState writes this value back to the
    // entity right at its start.
    this->savedTriggerRadius = entity->GetTriggerRadius();
    // Only the first load takes the entity's current transform as the base. Later loads use the
    // stored one, even if the entity has moved away from it since.
    if (!entity->GetBool(Attrs().baseTransformSet))
    {
        entity->SetMatrix44(Attrs().baseTransform, entity->GetTransform());
        entity->SetBool(Attrs().baseTransformSet, true);
    }
    this->baseTransform = entity->GetMatrix44(Attrs().baseTransform);
    Ptr<Message::SwitchActiveState> msg = Message::SwitchActiveState::Create();
    msg->SetStateName(entity->GetString(Attrs().state));
    this->Send(msg);
}

void
StateProperty::OnSave()
{
    Game::Property::OnSave();
    Game::Entity* entity = this->GetEntity();
    // The running transition itself is not stored. Saving the target lets a load enter it directly
    // instead of ending up in the transition state with no target to go on to.
    const bool toTarget = this->inTransition && this->targetState.IsValid();
    entity->SetString(Attrs().state, toTarget ? this->targetState : this->activeState);
    entity->SetMatrix44(Attrs().baseTransform, this->baseTransform);
}

void
StateProperty::OnBeginFrame()
{
    if (!this->GetEntity()->IsActive())
    {
        return;
    }
    if (this->inTransition)
    {
        const double now = Game::GameTimeSource::Instance()->GetTime();
        const StateInfo& info = this->states[this->activeState];
        // A transition started at 10.0 with a transitionTime of 1.5 ends in the first frame at or
        // after 11.5. With the default time of 0 it ends at the next frame begin handled here.
        if (this->transitionStartTime + info.transitionTime <= now)
        {
            Ptr<Message::SwitchActiveState> msg = Message::SwitchActiveState::Create();
            msg->SetStateName(this->targetState);
            this->Send(msg);
        }
    }
    if (this->audioEntity.isvalid() && this->audioEntity->IsActive())
    {
        nSound3* sound = this->audioEntity->GetSound();
        if ((0 != sound) && sound->IsPlaying())
        {
            // the audio entity passes the transform on to its engine sound, marked changed
            this->audioEntity->SetTransform(this->SoundTransform());
        }
    }
}

void
StateProperty::OnConvertToLive()
{
    Game::Entity* entity = this->GetEntity();
    Ptr<Message::SwitchActiveState> msg = Message::SwitchActiveState::Create();
    msg->SetStateName(entity->GetString(Attrs().state));
    // While asleep, a switch only records the name. Without clearing it, the request would equal
    // the active state and return early, with no sound and no announcement. An empty active state
    // also means that no transition is looked up, so the stored state is entered directly.
    this->activeState.Clear();
    this->Send(msg);
}

void
StateProperty::ConfigureStates(Message::ConfigureStates* msg)
{
    n_assert(0 != msg);
    const Util::Array<nRef<nSceneNode>>& nodes = msg->GetStateNodes();
    for (IndexT i = 0; i < nodes.Size(); i++)
    {
        nSceneNode* node = nodes[i].get();
        StateInfo info;
        if (node->HasAttr("olSound"))
        {
            info.sound = node->GetStringAttr("olSound");
        }
        if (node->HasAttr("olTransitionTime"))
        {
            info.transitionTime = node->GetFloatAttr("olTransitionTime");
        }
        if (node->HasAttr("olTransitions"))
        {
            // Entries read transition>target and are stored the other way round, by target.
            // "opening>open;ajar>half" yields open -> opening and half -> ajar. A blank separates
            // as well as ">", so state names here cannot contain blanks.
            const Util::Array<nString> entries = node->GetStringAttr("olTransitions").Tokenize(";");
            for (IndexT e = 0; e < entries.Size(); e++)
            {
                const Util::Array<nString> transTargetTokens = entries[e].Tokenize(" >");
                if (transTargetTokens.Size() != 2)
                {
                    n_error("Properties::StateProperty: state node '%s' has a malformed olTransitions entry '%s' "
                            "(expected 'transition>target')",
                            node->GetName(), entries[e].Get());
                }
                info.transitions.Add(transTargetTokens[1], transTargetTokens[0]);
            }
        }
        this->states.Add(nString(node->GetName()), info);
    }
}

// Example: "closed" maps the target "open" to "opening". A request for "open" enters "opening",
// remembers "open" and widens the trigger radius. When the time is up, OnBeginFrame requests
// "open" again; "opening" names no transition for it, so "open" is entered, the radius is back to
// normal and the entity is placed at its base transform.
void
StateProperty::SwitchActiveState(const nString& requested)
{
    Game::Entity* entity = this->GetEntity();
    // Undoes the widening of an earlier transition. This has to precede the read of the radius
    // further down, or a transition following another would save the widened value as the normal
    // one.
    entity->SetTriggerRadius(this->savedTriggerRadius);
    // A sleeping entity only records the name, without checking it against the table;
    // OnConvertToLive applies it in full later.
    if (Game::Entity::SleepingPool == entity->GetEntityPool())
    {
        this->activeState = requested;
        entity->SetString(Attrs().state, requested);
        return;
    }
    if (requested == this->activeState)
    {
        return;
    }
    this->transitionStartTime = Game::GameTimeSource::Instance()->GetTime();
    // A new request for another state replaces a transition still running, and its old target is
    // forgotten.
    this->inTransition = false;
    this->targetState.Clear();

    nString next = requested;
    const IndexT activeIndex = this->activeState.IsValid() ? this->states.FindIndex(this->activeState) : InvalidIndex;
    if (InvalidIndex != activeIndex)
    {
        const Util::Dictionary<nString, nString>& transitions = this->states.ValueAtIndex(activeIndex).transitions;
        const IndexT transitionIndex = transitions.FindIndex(requested);
        if (InvalidIndex != transitionIndex)
        {
            this->inTransition = true;
            this->targetState = requested;
            next = transitions.ValueAtIndex(transitionIndex);
            this->savedTriggerRadius = entity->GetTriggerRadius();
            entity->SetTriggerRadius(TransitionTriggerRadius);
        }
    }
    const IndexT nextIndex = this->states.FindIndex(next);
    // A name missing from the table, such as one requested before ConfigureStates has run, changes
    // neither the sound, the active state nor the State attribute, and nothing is announced.
    if (InvalidIndex == nextIndex)
    {
        return;
    }
    const nString sound = this->states.ValueAtIndex(nextIndex).sound;
    if (sound.IsValid())
    {
        this->PlaySound(sound);
    }
    else
    {
        this->StopSound();
    }
    // Name and attribute are set before the announcement, so a receiver that asks for the active
    // state while handling it gets the new one.
    this->activeState = next;
    entity->SetString(Attrs().state, next);
    Ptr<Message::InternalSwitchActiveState> announce = Message::InternalSwitchActiveState::Create();
    announce->SetStateName(next);
    this->Send(announce);
    // During a transition the entity stays where it is; it is put back to the base transform only
    // once a state is entered without one.
    if (!this->inTransition)
    {
        Ptr<Message::SetTransform> place = Message::SetTransform::Create();
        place->transform = this->baseTransform;
        this->Send(place);
    }
}

void
StateProperty::Send(Message::Msg* msg)
{
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}

void
StateProperty::PlaySound(const nString& soundName)
{
    n_assert(soundName.IsValid());
    // At most one state sound is held, so the previous one is removed before its pointer is
    // overwritten.
    this->StopSound();
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    this->audioEntity = audioServer->CreateAudioEntity();
    this->audioEntity->SetResourceName(soundName);
    audioServer->AttachAudioEntity(this->audioEntity);
    // The position is set before the first update, so the sound does not start at a default place.
    this->audioEntity->SetTransform(this->SoundTransform());
    this->audioEntity->UpdateSound();
}

void
StateProperty::StopSound()
{
    // Removal from the server needs the pointer, so it is dropped only afterwards. An audio entity
    // that is no longer active is just released.
    if (this->audioEntity.isvalid() && this->audioEntity->IsActive())
    {
        Audio::AudioServer::Instance()->RemoveAudioEntity(this->audioEntity);
    }
    this->audioEntity = nullptr;
}

matrix44
StateProperty::SoundTransform() const
{
    matrix44 m;
    // Only the position is taken over; the entity's rotation and scale do not reach the sound.
    m.SetPosition(this->GetEntity()->GetTransform().GetPosition());
    return m;
}
} // namespace Properties
