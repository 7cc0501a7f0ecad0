//------------------------------------------------------------------------------
//  properties/stategraphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/stategraphicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resource.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "physics/stateentity.h"
#include "properties/abstractphysicsproperty.h"
#include "util/stategfxutil.h"

namespace Properties
{
// Keeps a group of graphics entities for each state name and exchanges groups in the graphics
// level when the state changes. OnActivate builds the groups through SetupGraphicsEntities, which
// asks the entity for its active state and hands the result to SwitchState. SwitchState and the
// transform message both end in UpdateTransform, which places the active group from the physics
// entity or, when there is none, from the game entity. The active state name is either empty or a
// key of the group table, and the lookups by that name rely on this.
FrameworkImplementClass(Properties::StateGraphicsProperty, Properties::AbstractGraphicsProperty);

namespace
{
/// the entity's physics property, null when none
AbstractPhysicsProperty*
FindPhysicsProperty(Game::Entity* entity)
{
    // The cast relies on the lookup by RTTI returning only properties of that class; a null result
    // stays null.
    return static_cast<AbstractPhysicsProperty*>(entity->FindProperty(AbstractPhysicsProperty::RTTI));
}
} // namespace

StateGraphicsProperty::StateGraphicsProperty()
{
}

StateGraphicsProperty::~StateGraphicsProperty()
{
}

void
StateGraphicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::InternalSwitchActiveState::Id);
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    this->AcceptMessage(Message::GfxGetGraphicsEntities::Id);
    AbstractGraphicsProperty::SetupAcceptedMessages();
}

void
StateGraphicsProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(0 != msg);
    if (msg->CheckId(Message::InternalSwitchActiveState::Id))
    {
        this->SwitchState(static_cast<Message::InternalSwitchActiveState*>(msg)->GetStateName());
    }
    else if (msg->CheckId(Message::UpdateTransform::Id))
    {
        this->UpdateTransform();
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        this->SetVisible(static_cast<Message::GfxSetVisible*>(msg)->GetVisible());
    }
    else if (msg->CheckId(Message::GfxGetGraphicsEntities::Id))
    {
        // Gathers the groups of all states, so the receiver also gets entities that are not in the
        // level at the moment.
        Util::Array<Ptr<Graphics::Entity>> all;
        for (IndexT i = 0; i < this->states.Size(); i++)
        {
            all.AppendArray(this->states.ValueAtIndex(i));
        }
        static_cast<Message::GfxGetGraphicsEntities*>(msg)->SetEntities(all);
    }
    else
    {
        AbstractGraphicsProperty::HandleMessage(msg);
    }
}

void
StateGraphicsProperty::SetupCategoryAttrs()
{
    AbstractGraphicsProperty::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::AttrId(nString("Graphics")));
}

void
StateGraphicsProperty::OnActivate()
{
    AbstractGraphicsProperty::OnActivate();
    this->SetupGraphicsEntities();
}

void
StateGraphicsProperty::OnDeactivate()
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    for (IndexT i = 0; i < this->states.Size(); i++)
    {
        const Util::Array<Ptr<Graphics::Entity>>& group = this->states.ValueAtIndex(i);
        for (IndexT j = 0; j < group.Size(); j++)
        {
            // A cell marks an entity that is in the level now; entities of states not shown
            // usually have none.
            if (0 != group[j]->GetCell())
            {
                level->RemoveEntity(group[j]);
            }
            else if (!group[j]->IsActive() && (0 != group[j]->GetResource()))
            {
                // a linked entity validated while building but never shown: passing through
                // the level gives its resources back to the resource manager
                level->AttachEntity(group[j]);
                level->RemoveEntity(group[j]);
            }
        }
    }
    // The table has to be empty before the next activation, as SetupGraphicsEntities asserts it.
    this->states.Clear();
    // If the old name stayed, switching to the same state after a new activation would look like
    // no change, and the new group would not be attached.
    this->activeState.Clear();
    AbstractGraphicsProperty::OnDeactivate();
}

void
StateGraphicsProperty::SetupGraphicsEntities()
{
    n_assert(this->states.IsEmpty());
    Game::Entity* entity = this->GetEntity();
    const nString resourceName = this->GetGraphicsResource();
    Physics::StateEntity* physEntity = 0;
    AbstractPhysicsProperty* physicsProperty = FindPhysicsProperty(entity);
    // A missing or disabled physics property is allowed; the groups are then built with a null
    // physics entity.
    if ((0 != physicsProperty) && physicsProperty->IsEnabled())
    {
        Physics::Entity* physicsEntity = physicsProperty->GetPhysicsEntity();
        n_assert2(physicsEntity->IsA(Physics::StateEntity::RTTI), "physEntity->IsA(Physics::StateEntity::RTTI)");
        physEntity = static_cast<Physics::StateEntity*>(physicsEntity);
    }
    this->states = Util::StateGfxUtil::CreateStateGraphicsEntities(entity, resourceName, physEntity, entity->GetTransform());
    // The fallback to the first key below needs at least one state.
    n_assert(this->states.Size() > 0);

    // The message is handled before the call returns, so the answer can be read at once. If
    // nothing fills it in, or it names a state without graphics, the first state is used.
    Ptr<Message::GetActiveState> ask = Message::GetActiveState::Create();
    entity->GetDispatcher()->HandleMessage(ask);
    const nString& answer = ask->GetStateName();
    if (answer.IsValid() && this->states.Contains(answer))
    {
        this->SwitchState(answer);
    }
    else
    {
        this->SwitchState(this->states.KeyAtIndex(0));
    }
}

const Util::Array<Ptr<Graphics::Entity>>&
StateGraphicsProperty::GetStateGraphicsEntities(const nString& stateName) const
{
    // Static, because the method returns a reference and an unknown state needs an empty array
    // that outlives the call.
    static const Util::Array<Ptr<Graphics::Entity>> none;
    const IndexT index = this->states.FindIndex(stateName);
    return (InvalidIndex == index) ? none : this->states.ValueAtIndex(index);
}

void
StateGraphicsProperty::SwitchState(const nString& stateName)
{
    // An unknown name is ignored before anything changes, so the current group stays in place.
    if (!this->states.Contains(stateName))
    {
        return;
    }
    // With "intact" active, a switch to "broken" removes the intact group, attaches the broken one
    // and then records the new name. Another switch to "broken" skips all this and only updates
    // the transforms.
    if (stateName != this->activeState)
    {
        Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
        if (this->activeState.IsValid())
        {
            const Util::Array<Ptr<Graphics::Entity>>& group = this->states[this->activeState];
            for (IndexT i = 0; i < group.Size(); i++)
            {
                // SetVisible may have taken entities out already, so activity is checked for each
                // one rather than assumed from the state.
                if (group[i]->IsActive())
                {
                    level->RemoveEntity(group[i]);
                }
            }
            this->activeState.Clear();
        }
        if (stateName.IsValid())
        {
            const Util::Array<Ptr<Graphics::Entity>>& group = this->states[stateName];
            for (IndexT i = 0; i < group.Size(); i++)
            {
                if (!group[i]->IsActive())
                {
                    level->AttachEntity(group[i]);
                }
            }
            this->activeState = stateName;
        }
    }
    // Done in the same call, so a newly attached group does not wait for the next transform
    // message to be placed.
    this->UpdateTransform();
}

void
StateGraphicsProperty::UpdateTransform()
{
    // Before the first switch there is no group to look up.
    if (this->activeState.IsEmpty())
    {
        return;
    }
    AbstractPhysicsProperty* physicsProperty = FindPhysicsProperty(this->GetEntity());
    if (0 == physicsProperty)
    {
        return;
    }
    Physics::Entity* physicsEntity = physicsProperty->GetPhysicsEntity();
    if (0 != physicsEntity)
    {
        // The cast below is valid only for a state entity, so another kind of physics entity stops
        // here.
        n_assert(physicsEntity->IsA(Physics::StateEntity::RTTI));
        Util::StateGfxUtil::UpdateStateGraphicsTransforms(this->activeState,
            static_cast<Physics::StateEntity*>(physicsEntity), this->states);
        return;
    }
    // Reached when the physics property has no physics entity; the whole group then takes the game
    // entity's transformation.
    const Util::Array<Ptr<Graphics::Entity>>& group = this->states[this->activeState];
    for (IndexT i = 0; i < group.Size(); i++)
    {
        Graphics::Resource* resource = group[i]->GetResource();
        // Entities whose resource is absent or still loading are skipped and get their
        // transformation from a later call, once it is loaded.
        if ((0 != resource) && resource->IsLoaded())
        {
            group[i]->SetTransform(this->GetEntity()->GetTransform());
        }
    }
}

void
StateGraphicsProperty::SetVisible(bool visible)
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    n_assert(0 != level);
    for (IndexT i = 0; i < this->states.Size(); i++)
    {
        const Util::Array<Ptr<Graphics::Entity>>& group = this->states.ValueAtIndex(i);
        for (IndexT j = 0; j < group.Size(); j++)
        {
            // Level membership and the visible flag change together, and entities already in the
            // wanted condition are skipped, so repeating a call does not attach or remove twice.
            // The active state name is left alone here.
            if (visible && !group[j]->IsActive())
            {
                level->AttachEntity(group[j]);
                group[j]->SetVisible(true);
            }
            else if (!visible && group[j]->IsActive())
            {
                level->RemoveEntity(group[j]);
                group[j]->SetVisible(false);
            }
        }
    }
}
} // namespace Properties
