//------------------------------------------------------------------------------
//  util/physicsgfxutil.cc
//------------------------------------------------------------------------------
#include "util/physicsgfxutil.h"
#include "graphics/charentity.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resource.h"
#include "graphics/server.h"
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/ragdoll.h"
#include "physics/rigidbody.h"
#include "scene/ntransformnode.h"
#include "util/segmentedgfxutil.h"

namespace Util
{
namespace
{
/// move the root node of a loaded resource to the body's origin, once per shared node
void
CorrectRootNode(Graphics::Resource* resource, const matrix44& invInitialTransform)
{
    // The node can be read only from a loaded resource, so a null or unloaded one is passed over
    // without an error.
    if (0 == resource || !resource->IsLoaded())
    {
        return;
    }
    nSceneNode* node = resource->GetNode();
    // This test is what makes the cast to nTransformNode below valid.
    if (!node->HasTransform())
    {
        return;
    }
    nTransformNode* tformNode = static_cast<nTransformNode*>(node);
    // Entities that name the same resource can share this node. The lock marks it as corrected;
    // without the test a second entity would multiply the inverse in again. Example: a node at x =
    // 5 whose body started at x = 5 moves to 0, and a second pass would put it at -5.
    if (!tformNode->GetNodeTransform().IsLocked())
    {
        tformNode->SetMatrix(tformNode->GetTransform() * invInitialTransform);
    }
}
} // namespace

// The order of the tests matters: a ragdoll is shown as one character even if its bodies also have
// model links. A null composite gives Single, so callers that use the composite must assert it
// themselves.
PhysicsGfxUtil::Case
PhysicsGfxUtil::GetCase(Physics::Entity* physicsEntity)
{
    n_assert(physicsEntity);
    Physics::Composite* composite = physicsEntity->GetComposite();
    if (composite && composite->IsA(Physics::Ragdoll::RTTI))
    {
        return Ragdoll;
    }
    if (composite && composite->HasLinkType(Physics::RigidBody::ModelNode))
    {
        return Linked;
    }
    return Single;
}

// Has to run before SetupGraphicsEntities and UpdateGraphicsTransforms, which choose the case
// again through GetCase and rely on the array layout and link indices made here. The new entities
// have neither a resource name nor a transform yet.
Util::Array<Ptr<Graphics::Entity>>
PhysicsGfxUtil::CreateGraphicsEntities(Physics::Entity* physicsEntity)
{
    Util::Array<Ptr<Graphics::Entity>> entities;
    const Case c = GetCase(physicsEntity);
    if (Ragdoll == c)
    {
        Physics::Ragdoll* ragdoll = static_cast<Physics::Ragdoll*>(physicsEntity->GetComposite());
        n_assert(ragdoll);
        entities.Append(Graphics::CharEntity::Create());
        return entities;
    }
    Physics::Composite* composite = physicsEntity->GetComposite();
    n_assert(composite);
    if (Linked == c)
    {
        for (int i = 0; i < composite->GetNumBodies(); i++)
        {
            Physics::RigidBody* body = composite->GetBodyAt(i);
            if (body->IsLinkValid(Physics::RigidBody::ModelNode))
            {
                // The size before the append is the slot the new entity will take. With model
                // links on bodies 0 and 2 only, these get indices 0 and 1, so a link index is not
                // a body index; body 1 keeps whatever index it had.
                body->SetLinkIndex(entities.Size());
                entities.Append(Graphics::Entity::Create());
            }
        }
    }
    else
    {
        entities.Append(Graphics::Entity::Create());
    }
    return entities;
}

// Callers cast element 0 to a character entity on the strength of these assertions. An empty array
// is turned into a null pointer first, so it fails the assertion instead of being indexed.
Physics::Ragdoll*
PhysicsGfxUtil::CheckedRagdoll(Physics::Entity* physicsEntity, const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities)
{
    Graphics::Entity* graphicsEntity = graphicsEntities.IsEmpty() ? 0 : graphicsEntities[0].GetRaw();
    n_assert(graphicsEntity && graphicsEntity->IsA(Graphics::CharEntity::RTTI));
    Physics::Ragdoll* ragdoll = static_cast<Physics::Ragdoll*>(physicsEntity->GetComposite());
    n_assert(ragdoll && ragdoll->IsA(Physics::Ragdoll::RTTI));
    return ragdoll;
}

void
PhysicsGfxUtil::SetupRagdollEntity(const nString& resourceName, Physics::Entity* physicsEntity,
    const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities, bool attach)
{
    Physics::Ragdoll* ragdoll = CheckedRagdoll(physicsEntity, graphicsEntities);
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    Graphics::CharEntity* charEntity = static_cast<Graphics::CharEntity*>(graphicsEntities[0].GetRaw());
    charEntity->SetTransform(physicsEntity->GetTransform());
    charEntity->SetResourceName(resourceName);
    if (attach)
    {
        graphicsLevel->AttachEntity(charEntity);
    }
    // The character is asked for only after the entity has its resource name and, if wanted, is
    // attached. It must exist by now, and the ragdoll must be given it before Bind, which takes no
    // argument of its own.
    nCharacter2* character = charEntity->GetHalCharacter();
    n_assert(character);
    ragdoll->SetCharacter(character);
    ragdoll->Bind();
}

void
PhysicsGfxUtil::SetupLinkedEntity(const nString& resourceName, Physics::RigidBody* body, Graphics::Entity* entity,
    bool attach)
{
    entity->SetTransform(body->GetTransform());
    // The link name is taken as a path below the resource, so only a "/" goes between them:
    // resource "a/b" with link "model/door" gives "a/b/model/door".
    entity->SetResourceName(SegmentedGfxUtil::ChildResourceName(resourceName, "/",
        body->GetLinkName(Physics::RigidBody::ModelNode).Get()));
    const bool hasShadow = body->IsLinkValid(Physics::RigidBody::ShadowNode);
    if (hasShadow)
    {
        entity->SetShadowResourceName(SegmentedGfxUtil::ChildResourceName(resourceName, "/",
            body->GetLinkName(Physics::RigidBody::ShadowNode).Get()));
    }
    // Both names must be set before this point, and both branches come before the root nodes are
    // corrected, because CorrectRootNode does nothing while a resource is not loaded. Without
    // attaching, ValidateResource is called for that purpose.
    if (attach)
    {
        Graphics::Server::Instance()->GetLevel()->AttachEntity(entity);
    }
    else
    {
        entity->ValidateResource();
    }
    // The entity already carries the body's current transform. Taking the initial transform out of
    // the node keeps the body's starting placement from being applied twice.
    CorrectRootNode(entity->GetResource(), body->GetInverseInitialTransform());
    if (hasShadow)
    {
        CorrectRootNode(entity->GetShadowResource(), body->GetInverseInitialTransform());
    }
}

// The array must come from CreateGraphicsEntities for the same physics entity. The ragdoll case
// returns before the resource name is asserted; the other cases need a valid name, a composite and
// at least one entity.
void
PhysicsGfxUtil::SetupGraphicsEntities(const nString& resourceName, Physics::Entity* physicsEntity,
    const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities, bool attach)
{
    const Case c = GetCase(physicsEntity);
    if (Ragdoll == c)
    {
        SetupRagdollEntity(resourceName, physicsEntity, graphicsEntities, attach);
        return;
    }
    n_assert(resourceName.IsValid());
    Physics::Composite* composite = physicsEntity->GetComposite();
    n_assert(composite);
    n_assert(graphicsEntities.Size() > 0);
    // The graphics level must exist in the linked and single cases even when nothing is to be
    // attached.
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    if (Linked == c)
    {
        for (int i = 0; i < composite->GetNumBodies(); i++)
        {
            Physics::RigidBody* body = composite->GetBodyAt(i);
            if (body->IsLinkValid(Physics::RigidBody::ModelNode))
            {
                SetupLinkedEntity(resourceName, body, graphicsEntities[body->GetLinkIndex()], attach);
            }
        }
    }
    else
    {
        n_assert(graphicsEntities.Size() == 1);
        graphicsEntities[0]->SetResourceName(resourceName);
        graphicsEntities[0]->SetTransform(composite->GetTransform());
        if (attach)
        {
            graphicsLevel->AttachEntity(graphicsEntities[0]);
        }
    }
}

// Copies transforms only, so it can be called repeatedly after the setup. A ragdoll's entity
// follows the physics entity, a linked one its own body, and a single one the composite.
void
PhysicsGfxUtil::UpdateGraphicsTransforms(Physics::Entity* physicsEntity,
    const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities)
{
    const Case c = GetCase(physicsEntity);
    if (Ragdoll == c)
    {
        Physics::Ragdoll* ragdoll = CheckedRagdoll(physicsEntity, graphicsEntities);
        graphicsEntities[0]->SetTransform(physicsEntity->GetTransform());
        // The joints are written after the character entity has been moved to the new transform.
        ragdoll->WriteJoints();
        return;
    }
    Physics::Composite* composite = physicsEntity->GetComposite();
    n_assert(composite);
    if (Linked == c)
    {
        n_assert(graphicsEntities.Size() > 0);
        for (int i = 0; i < composite->GetNumBodies(); i++)
        {
            Physics::RigidBody* body = composite->GetBodyAt(i);
            if (body->IsLinkValid(Physics::RigidBody::ModelNode))
            {
                const int linkIndex = body->GetLinkIndex();
                // The link index is stored on the body, outside the array, so it is checked
                // against the array passed in; one from another setup could point past its end.
                n_assert(linkIndex >= 0 && linkIndex < graphicsEntities.Size());
                graphicsEntities[linkIndex]->SetTransform(body->GetTransform());
            }
        }
    }
    else
    {
        const matrix44& transform = composite->GetTransform();
        for (IndexT i = 0; i < graphicsEntities.Size(); i++)
        {
            graphicsEntities[i]->SetTransform(transform);
        }
    }
}
} // namespace Util
