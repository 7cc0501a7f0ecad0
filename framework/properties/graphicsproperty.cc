//------------------------------------------------------------------------------
//  properties/graphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/graphicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resource.h"
#include "graphics/server.h"
#include "loader/entitydataerror.h"
#include "managers/categorymanager.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "properties/abstractphysicsproperty.h"
#include "util/physicsgfxutil.h"
#include "util/segmentedgfxutil.h"

namespace Properties
{
// Fills one array of graphics entities when the property is activated and works on that array
// until deactivation empties it. SetupGraphicsEntities chooses between a physics helper and a
// segment helper, depending on whether a usable physics entity exists. HandleMessage then routes
// transform, visibility and query messages to the array, and UpdateTransform looks up the physics
// property on each call instead of remembering the choice. Deactivation has to come before
// destruction, because the destructor asserts that the array is empty.
FrameworkImplementClass(Properties::GraphicsProperty, Properties::AbstractGraphicsProperty);

GraphicsProperty::GraphicsProperty()
{
}

GraphicsProperty::~GraphicsProperty()
{
    // OnDeactivate is what empties the array, so destroying a property that is still active and
    // holds graphics entities trips this assertion.
    n_assert(this->graphicsEntities.Size() == 0);
}

void
GraphicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    this->AcceptMessage(Message::GfxGetGraphicsEntities::Id);
    AbstractGraphicsProperty::SetupAcceptedMessages();
}

void
GraphicsProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // Passing false lets physics win: for an entity with a physics property the message's
        // matrix is not applied, and the positions come from the physics entity instead.
        this->UpdateTransform(static_cast<Message::UpdateTransform*>(msg)->GetTransform(), false);
        // Of the three messages handled here, this is the one that also goes on to the base class.
        // The other two end in their branches.
        AbstractGraphicsProperty::HandleMessage(msg);
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        this->SetVisible(static_cast<Message::GfxSetVisible*>(msg)->GetVisible());
    }
    else if (msg->CheckId(Message::GfxGetGraphicsEntities::Id))
    {
        static_cast<Message::GfxGetGraphicsEntities*>(msg)->SetEntities(this->graphicsEntities);
    }
    else
    {
        AbstractGraphicsProperty::HandleMessage(msg);
    }
}

void
GraphicsProperty::SetupCategoryAttrs()
{
    AbstractGraphicsProperty::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::AttrId(nString("Graphics")));
}

void
GraphicsProperty::OnActivate()
{
    AbstractGraphicsProperty::OnActivate();
    this->SetupGraphicsEntities();
}

void
GraphicsProperty::OnDeactivate()
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
    {
        // An entity without a cell is not attached to the level, so it skips the removal and is
        // merely released by the Clear below.
        if (0 != this->graphicsEntities[i]->GetCell())
        {
            level->RemoveEntity(this->graphicsEntities[i]);
        }
    }
    this->graphicsEntities.Clear();
    AbstractGraphicsProperty::OnDeactivate();
}

AbstractPhysicsProperty*
GraphicsProperty::FindPhysicsProperty() const
{
    // The lookup uses the RTTI of AbstractPhysicsProperty, which is what justifies the static
    // cast. A null result stays null through it, so callers have to test for it.
    return static_cast<AbstractPhysicsProperty*>(this->GetEntity()->FindProperty(AbstractPhysicsProperty::RTTI));
}

void
GraphicsProperty::SetupGraphicsEntities()
{
    const nString resourceName = this->GetGraphicsResource();
    // The name is checked before either helper uses it, so a bad value is reported against the
    // entity and its Graphics attribute.
    if (!Graphics::Resource::Exists(resourceName))
    {
        Loader::EntityDataError::Exit(this->GetEntity(), Attr::AttrId(nString("Graphics")),
                                      "'" + resourceName + "' names no graphics resource");
    }
    AbstractPhysicsProperty* physicsProperty = this->FindPhysicsProperty();
    // A missing property, a disabled one and one without a physics entity all end as null here, so
    // the three cases share the segment branch below.
    Physics::Entity* physicsEntity =
        (physicsProperty && physicsProperty->IsEnabled()) ? physicsProperty->GetPhysicsEntity() : 0;
    if (physicsEntity)
    {
        this->graphicsEntities = Util::PhysicsGfxUtil::CreateGraphicsEntities(physicsEntity);
        n_assert(this->graphicsEntities.Size() > 0);
        Util::PhysicsGfxUtil::SetupGraphicsEntities(resourceName, physicsEntity, this->graphicsEntities, true);
    }
    else
    {
        // The entity's current transform goes in at creation, so the graphics start in the right
        // place without waiting for a first UpdateTransform message.
        this->graphicsEntities =
            Util::SegmentedGfxUtil::CreateGraphicsEntities(resourceName, this->GetEntity()->GetTransform(), true);
    }
}

void
GraphicsProperty::UpdateTransform(const matrix44& m, bool force)
{
    AbstractPhysicsProperty* physicsProperty = this->FindPhysicsProperty();
    // With force set, the matrix is applied even when a physics property exists. Each graphics
    // entity gets the same matrix, with no offset of its own.
    if (force || 0 == physicsProperty)
    {
        for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
        {
            this->graphicsEntities[i]->SetTransform(m);
        }
    }
    else if (physicsProperty->IsEnabled() && physicsProperty->GetPhysicsEntity())
    {
        Util::PhysicsGfxUtil::UpdateGraphicsTransforms(physicsProperty->GetPhysicsEntity(), this->graphicsEntities);
    }
}

const Util::Array<Ptr<Graphics::Entity>>&
GraphicsProperty::GetGraphicsEntities() const
{
    // This is a reference to the live array, which OnDeactivate clears. A caller that needs the
    // entities for longer must copy the array.
    return this->graphicsEntities;
}

void
GraphicsProperty::SetVisible(bool visible)
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    n_assert(0 != level);
    for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
    {
        this->graphicsEntities[i]->SetVisible(visible);
    }
}
} // namespace Properties
