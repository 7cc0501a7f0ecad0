//------------------------------------------------------------------------------
//  properties/physicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/physicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "kernel/nfileserver2.h"
#include "loader/entitydataerror.h"
#include "managers/categorymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/server.h"

namespace Properties
{
// Ties a game entity to a body in the physics level, with the transform passed in both directions.
// EnablePhysics creates the body on first use, places it at the entity's transform and attaches
// it; from then on SetTransform and impulse messages act on the body, and OnMoveAfter sends its
// movement back as UpdateTransform. DisablePhysics takes the body out of the level but keeps the
// object, so that it can be enabled again. The reference is dropped in OnDeactivate, which must
// happen before destruction.
FrameworkImplementClass(Properties::PhysicsProperty, Properties::AbstractPhysicsProperty);

namespace
{
/// the attribute Physics: the composite's resource name
const Attr::StringAttrId&
PhysicsAttr()
{
    // Built on the first call and shared by all instances, like the other two attribute ids here.
    static const Attr::StringAttrId id(nString("Physics"));
    return id;
}

/// the attribute PhysicCategory
const Attr::StringAttrId&
PhysicCategoryAttr()
{
    static const Attr::StringAttrId id(nString("PhysicCategory"));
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

PhysicsProperty::PhysicsProperty()
{
}

PhysicsProperty::~PhysicsProperty()
{
    n_assert(!this->physicsEntity.isvalid());
}

void
PhysicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::SetTransform::Id);
    this->AcceptMessage(Message::ApplyImpulseAtPos::Id);
    this->AcceptMessage(Message::GetPhysicsEntity::Id);
    AbstractPhysicsProperty::SetupAcceptedMessages();
}

void
PhysicsProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(0 != msg);
    // The messages below reach for the body, so they are skipped while physics is disabled. The
    // call to TransformableProperty at the end is made in both cases.
    if (this->IsEnabled())
    {
        if (msg->CheckId(Message::SetTransform::Id))
        {
            // Moves the body directly. If the body then reports a changed transform, OnMoveAfter
            // passes it on to the entity.
            this->physicsEntity->SetTransform(static_cast<Message::SetTransform*>(msg)->GetTransform());
        }
        else if (msg->CheckId(Message::ApplyImpulseAtPos::Id))
        {
            Message::ApplyImpulseAtPos* impulse = static_cast<Message::ApplyImpulseAtPos*>(msg);
            this->ApplyImpulseAtPos(impulse->GetImpulse(), impulse->GetPosition(), impulse->GetMultiplyByMass());
        }
        else if (msg->CheckId(Message::GetPhysicsEntity::Id) && this->physicsEntity.isvalid())
        {
            // The body is returned inside the message; while physics is disabled the sender finds
            // the message unfilled by this property.
            static_cast<Message::GetPhysicsEntity*>(msg)->SetEntity(this->physicsEntity);
        }
    }
    TransformableProperty::HandleMessage(msg);
}

void
PhysicsProperty::SetupCategoryAttrs()
{
    AbstractPhysicsProperty::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(VelocityVectorAttr());
    categoryManager->AddCategoryAttr(PhysicCategoryAttr());
}

void
PhysicsProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveAfter);
}

void
PhysicsProperty::OnDeactivate()
{
    // The base goes first because DisablePhysics hands physicsEntity to the level. The reference
    // must therefore not be cleared while physics is still enabled.
    AbstractPhysicsProperty::OnDeactivate();
    this->physicsEntity = nullptr;
}

void
PhysicsProperty::OnMoveAfter()
{
    // IsEnabled is tested first, since the body may not exist while physics is off. A body that
    // has not moved causes no message.
    if (!this->IsEnabled() || !this->physicsEntity->HasTransformChanged())
    {
        return;
    }
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetTransform(this->physicsEntity->GetTransform());
    this->GetEntity()->GetDispatcher()->HandleMessage(update);
    // The velocity is written together with the transform, so the attribute keeps its last value
    // while the body's transform does not change.
    this->GetEntity()->SetVector3(VelocityVectorAttr(), this->physicsEntity->GetVelocity());
}

Physics::Entity*
PhysicsProperty::GetPhysicsEntity() const
{
    return this->physicsEntity.GetRaw();
}

void
PhysicsProperty::EnablePhysics()
{
    n_assert(!this->IsEnabled());
    Game::Entity* entity = this->GetEntity();
    if (!entity->HasAttr(PhysicsAttr()))
    {
        // An entity without the Physics attribute gets no body. The base's EnablePhysics is not
        // reached either.
        return;
    }
    // True on the first enable after activation; a later enable reuses the body with its resource
    // name and user data.
    if (!this->physicsEntity.isvalid())
    {
        const nString& composite = entity->GetString(PhysicsAttr());
        // The attribute holds a bare name: "crate" is looked up as "physics:crate.xml". An empty
        // name or a missing file is reported as an error in the entity's data.
        if (composite.IsEmpty() || !nFileServer2::Instance()->FileExists("physics:" + composite + ".xml"))
        {
            Loader::EntityDataError::Exit(entity, PhysicsAttr(), "'" + composite + "' names no physics file");
        }
        this->physicsEntity = Physics::Entity::Create();
        this->physicsEntity->SetResourceName(composite);
        // Stores the entity's unique id in the body, which links it back to its game entity.
        this->physicsEntity->SetUserData((int)entity->GetUniqueId());
    }
    // Repeated on every enable, because the entity may have moved or changed its category while
    // the body was out of the level.
    this->physicsEntity->SetTransform(entity->GetTransform());
    const int category = this->GetCollideCategory();
    this->physicsEntity->SetCollideCategory((uint32_t)category);
    // The mask is derived from the category, so the two have to be set as a pair.
    this->physicsEntity->SetCollideMask((uint32_t)Physics::GetCollideMaskForCategory(category));
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    physicsLevel->AttachEntity(this->physicsEntity);
    // Called after the body exists and is attached, since HandleMessage and OnMoveAfter use it
    // without a further check once IsEnabled is true.
    AbstractPhysicsProperty::EnablePhysics();
}

void
PhysicsProperty::DisablePhysics()
{
    n_assert(this->IsEnabled());
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    // Only the level's hold on the body ends here; physicsEntity stays set for the next
    // EnablePhysics.
    physicsLevel->RemoveEntity(this->physicsEntity);
    AbstractPhysicsProperty::DisablePhysics();
}

int
PhysicsProperty::GetCollideCategory() const
{
    const nString& name = this->GetEntity()->GetString(PhysicCategoryAttr());
    if (name.IsEmpty())
    {
        // An empty name is allowed and means category 0; only a name that is given but unknown
        // counts as a data error.
        return 0;
    }
    if (!Physics::IsCollideCategoryName(name))
    {
        Loader::EntityDataError::Exit(this->GetEntity(), PhysicCategoryAttr(), "'" + name + "' is no collide category");
    }
    return (int)Physics::StringToCollideCategory(name);
}

void
PhysicsProperty::ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multByMass)
{
    // Requires an existing body. HandleMessage calls this only while physics is enabled, and
    // direct callers have to meet the same condition.
    n_assert(this->physicsEntity.isvalid());
    this->physicsEntity->ApplyImpulseAtPos(impulse, pos, multByMass);
}
} // namespace Properties
