//------------------------------------------------------------------------------
//  properties/statephysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/statephysicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "message/cameramessages.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/stateentity.h"

namespace Properties
{
// Runs the entity's physics through a Physics::StateEntity and switches that entity's state
// whenever a state change is announced. EnablePhysics creates the StateEntity on which the cast in
// HandleMessage relies, and switching and transform write-back happen only while physics is
// enabled.
FrameworkImplementClass(Properties::StatePhysicsProperty, Properties::PhysicsProperty);

StatePhysicsProperty::StatePhysicsProperty()
{
}

StatePhysicsProperty::~StatePhysicsProperty()
{
}

void
StatePhysicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::InternalSwitchActiveState::Id);
    PhysicsProperty::SetupAcceptedMessages();
}

void
StatePhysicsProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(0 != msg);
    if (!msg->CheckId(Message::InternalSwitchActiveState::Id))
    {
        PhysicsProperty::HandleMessage(msg);
        return;
    }
    // A switch that arrives while physics is disabled is dropped, not stored for later.
    if (this->IsEnabled())
    {
        Physics::StateEntity* stateEntity = static_cast<Physics::StateEntity*>(this->physicsEntity.GetRaw());
        const nString& stateName = static_cast<Message::InternalSwitchActiveState*>(msg)->GetStateName();
        // Not every state needs a physics counterpart. For a name the state entity does not know,
        // it keeps its current state.
        if (-1 != stateEntity->FindStateIndex(stateName))
        {
            stateEntity->SetState(stateName);
        }
    }
}

void
StatePhysicsProperty::OnMoveAfter()
{
    // The enabled test must come first: without a Physics resource physicsEntity may be null, and
    // the second test dereferences it.
    if (this->IsEnabled() && this->physicsEntity->HasTransformChanged())
    {
        PhysicsProperty::OnMoveAfter();
    }
}

void
StatePhysicsProperty::EnablePhysics()
{
    n_assert(!this->IsEnabled());
    static const Attr::StringAttrId physicsAttr(nString("Physics"));
    Game::Entity* entity = this->GetEntity();
    // With no resource the method leaves before the base call at the end, and nothing is created
    // or attached.
    if (!entity->HasAttr(physicsAttr) || entity->GetString(physicsAttr).IsEmpty())
    {
        return;
    }
    // An existing physics entity is reused when physics is enabled again. Resource name and user
    // data are set only at creation, while category, mask and transform are refreshed on each
    // call, before the entity is attached.
    if (!this->physicsEntity.isvalid())
    {
        this->physicsEntity = Physics::StateEntity::Create();
        this->physicsEntity->SetResourceName(entity->GetString(physicsAttr));
        this->physicsEntity->SetUserData((int)entity->GetUniqueId());
    }
    const int category = this->GetCollideCategory();
    this->physicsEntity->SetCollideCategory((uint32_t)category);
    this->physicsEntity->SetCollideMask((uint32_t)Physics::GetCollideMaskForCategory(category));
    this->physicsEntity->SetTransform(entity->GetTransform());
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    physicsLevel->AttachEntity(this->physicsEntity);
    // Calls the abstract base directly, past PhysicsProperty, because creating and attaching the
    // entity is already done above.
    AbstractPhysicsProperty::EnablePhysics();
}
} // namespace Properties
