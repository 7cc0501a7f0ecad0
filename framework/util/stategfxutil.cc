//------------------------------------------------------------------------------
//  util/stategfxutil.cc
//------------------------------------------------------------------------------
#include "util/stategfxutil.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "kernel/nkernelserver.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "physics/composite.h"
#include "physics/rigidbody.h"
#include "physics/stateentity.h"
#include "scene/ntransformnode.h"
#include "util/physicsgfxutil.h"
#include "util/segmentedgfxutil.h"

namespace Util
{
namespace
{
/// the root transform node of a resource; the node must exist
nTransformNode*
RootTransformNode(Graphics::Resource* resource)
{
    // A null resource is folded into a null node, so the one assertion covers both.
    nSceneNode* node = (0 != resource) ? resource->GetNode() : 0;
    n_assert2(0 != node, "Null pointer access through nRef!");
    // The cast is not checked, so callers must pass a resource whose root is a transform node.
    return static_cast<nTransformNode*>(node);
}

/// multiply an unlocked root node's matrix by the inverse of a body's initial transform (locking it)
void
CorrectUnlockedNode(nTransformNode* node, const matrix44& invInitialTransform)
{
    // The lock keeps a node shared by several entities from being corrected more than once.
    if (!node->GetNodeTransform().IsLocked())
    {
        node->SetMatrix(node->GetTransform() * invInitialTransform);
    }
}

/// the flagged transform node children of "model", in child order
Util::Array<nRef<nSceneNode>>
FindStateNodes(nRoot* modelNode)
{
    nClass* tformNodeClass = nKernelServer::Instance()->FindClass("ntransformnode");
    n_assert(tformNodeClass);
    Util::Array<nRef<nSceneNode>> stateNodes;
    for (nRoot* child = modelNode->GetHead(); 0 != child; child = child->GetSucc())
    {
        // The class test has to come first: it makes the cast valid before the attribute is read.
        if (child->IsA(tformNodeClass) && static_cast<nSceneNode*>(child)->HasAttr("olStateObject"))
        {
            stateNodes.Append(nRef<nSceneNode>(static_cast<nSceneNode*>(child)));
        }
    }
    return stateNodes;
}
} // namespace

// Builds one group of entities per state node, keyed by the node's name. Each state first tries
// CreateLinkedEntities; an empty group means the state has no linked bodies, and one entity for
// the whole state node is made instead. Nothing is attached to the graphics level here, and
// physicsEntity may be null.
Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>>
StateGfxUtil::CreateStateGraphicsEntities(Game::Entity* entity, const nString& resourceName,
    Physics::StateEntity* physicsEntity, const matrix44& transform)
{
    n_assert(resourceName.IsValid());
    Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>> result;
    Graphics::ResourceManager* resourceManager = Graphics::ResourceManager::Instance();
    Ptr<Graphics::Resource> resource = resourceManager->LoadResource(resourceName);
    nSceneNode* rootNode = resource->GetNode();
    nRoot* modelNode = (0 != rootNode) ? rootNode->Find("model") : 0;
    if (0 != modelNode)
    {
        const Util::Array<nRef<nSceneNode>> stateNodes = FindStateNodes(modelNode);
        Ptr<Message::ConfigureStates> configure = Message::ConfigureStates::Create();
        configure->SetStateNodes(stateNodes);
        // The game entity is told of the state nodes before any graphics entity is made. The
        // message is sent whenever there is a "model" node, even with an empty list.
        entity->GetDispatcher()->HandleMessage(configure);
        for (IndexT i = 0; i < stateNodes.Size(); i++)
        {
            const nString stateName(stateNodes[i]->GetName());
            Util::Array<Ptr<Graphics::Entity>> group = CreateLinkedEntities(resourceName, physicsEntity, stateName);
            if (group.IsEmpty())
            {
                Ptr<Graphics::Entity> graphicsEntity = Graphics::Entity::Create();
                graphicsEntity->SetTransform(transform);
                SetStateNodeResources(graphicsEntity, resource, resourceName, stateName);
                group.Append(graphicsEntity);
            }
            result.Add(stateName, group);
        }
    }
    // Reached with no groups when there is no "model" node or none of its children is flagged. The
    // result therefore has at least one entry, under "default" in this case.
    if (result.IsEmpty())
    {
        result.Add(nString("default"), CreateDefaultEntities(resourceName, physicsEntity, transform));
    }
    // The state nodes and SetStateNodeResources read the loaded node tree, so the resource is
    // released only after the loop.
    resourceManager->UnloadResource(resource);
    return result;
}

// An empty group is a normal answer, not an error: it is returned for a null physics entity, an
// unknown state, or a composite without model links, and tells the caller to make a plain entity.
Util::Array<Ptr<Graphics::Entity>>
StateGfxUtil::CreateLinkedEntities(const nString& resourceName, Physics::StateEntity* physicsEntity,
    const nString& stateName)
{
    Util::Array<Ptr<Graphics::Entity>> group;
    if ((0 == physicsEntity) || (-1 == physicsEntity->FindStateIndex(stateName)))
    {
        return group;
    }
    Physics::Composite* composite = physicsEntity->GetComposite(stateName);
    n_assert(0 != composite);
    if (!composite->HasLinkType(Physics::RigidBody::ModelNode))
    {
        return group;
    }
    for (int i = 0; i < composite->GetNumBodies(); i++)
    {
        Physics::RigidBody* body = composite->GetBodyAt(i);
        if (!body->IsLinkValid(Physics::RigidBody::ModelNode))
        {
            continue;
        }
        // The index counts linked bodies within this state only and starts at 0 for each state. If
        // bodies 1 and 3 have model links, they get 0 and 1. UpdateStateGraphicsTransforms uses it
        // to find the entity again.
        body->SetLinkIndex(group.Size());
        Ptr<Graphics::Entity> graphicsEntity = Graphics::Entity::Create();
        graphicsEntity->SetTransform(body->GetTransform());
        graphicsEntity->SetResourceName(SegmentedGfxUtil::ChildResourceName(resourceName, "/",
            body->GetLinkName(Physics::RigidBody::ModelNode).Get()));
        if (body->IsLinkValid(Physics::RigidBody::ShadowNode))
        {
            graphicsEntity->SetShadowResourceName(SegmentedGfxUtil::ChildResourceName(resourceName, "/",
                body->GetLinkName(Physics::RigidBody::ShadowNode).Get()));
        }
        // Must follow the setting of both resource names, because it validates the entity's
        // resources and then reads their root nodes.
        AdjustLinkNodeTransforms(body, graphicsEntity);
        group.Append(graphicsEntity);
    }
    return group;
}

Util::Array<Ptr<Graphics::Entity>>
StateGfxUtil::CreateDefaultEntities(const nString& resourceName, Physics::StateEntity* physicsEntity,
    const matrix44& transform)
{
    // With a physics entity the placement comes from its bodies or composite, and the transform
    // argument is not used. The call order matters: CreateGraphicsEntities sets the link indices
    // by which SetupGraphicsEntities finds each body's entity. Passing false leaves the entities
    // unattached.
    if (0 != physicsEntity)
    {
        Util::Array<Ptr<Graphics::Entity>> group = PhysicsGfxUtil::CreateGraphicsEntities(physicsEntity);
        PhysicsGfxUtil::SetupGraphicsEntities(resourceName, physicsEntity, group, false);
        return group;
    }
    Ptr<Graphics::Entity> graphicsEntity = Graphics::Entity::Create();
    graphicsEntity->SetTransform(transform);
    graphicsEntity->SetResourceName(resourceName);
    Util::Array<Ptr<Graphics::Entity>> group;
    group.Append(graphicsEntity);
    return group;
}

// Moves the entities of one state only; the other groups keep their transforms. The state must be
// a key of the dictionary and have a composite in the physics entity.
void
StateGfxUtil::UpdateStateGraphicsTransforms(const nString& stateName, Physics::StateEntity* physicsEntity,
    const Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>>& states)
{
    n_assert(0 != physicsEntity);
    n_assert(stateName.IsValid());
    const Util::Array<Ptr<Graphics::Entity>>& stateGraphicsEntities = states[stateName];
    Physics::Composite* stateComposite = physicsEntity->GetComposite(stateName);
    n_assert(0 != stateComposite);
    // The same test as in CreateLinkedEntities, so a group built per body is also moved per body,
    // and a plain one as a whole.
    if (stateComposite->HasLinkType(Physics::RigidBody::ModelNode))
    {
        for (int i = 0; i < stateComposite->GetNumBodies(); i++)
        {
            Physics::RigidBody* body = stateComposite->GetBodyAt(i);
            if (body->IsLinkValid(Physics::RigidBody::ModelNode))
            {
                const int linkIndex = body->GetLinkIndex();
                // The index is read back from the body, so it is checked against the size of this
                // state's group before use.
                n_assert((linkIndex >= 0) && (linkIndex < stateGraphicsEntities.Size()));
                stateGraphicsEntities[linkIndex]->SetTransform(body->GetTransform());
            }
        }
        return;
    }
    for (IndexT i = 0; i < stateGraphicsEntities.Size(); i++)
    {
        Graphics::Resource* resource = stateGraphicsEntities[i]->GetResource();
        // In the plain case an entity whose resource is not loaded is left where it is and gets
        // the transform on a later call, once loaded.
        if ((0 != resource) && resource->IsLoaded())
        {
            stateGraphicsEntities[i]->SetTransform(stateComposite->GetTransform());
        }
    }
}

// Takes the body's initial transform out of the model and shadow root nodes, since the entity
// itself is placed by the body's transform. Both pointers must be valid.
void
StateGfxUtil::AdjustLinkNodeTransforms(Physics::RigidBody* body, Graphics::Entity* graphicsEntity)
{
    n_assert(0 != body);
    n_assert(0 != graphicsEntity);
    // Comes first because the root node read next must exist; RootTransformNode asserts it.
    graphicsEntity->ValidateResource();
    nTransformNode* rootNode = RootTransformNode(graphicsEntity->GetResource());
    // A locked model root ends the work for the shadow as well, so the shadow resource is then not
    // looked at.
    if (rootNode->GetNodeTransform().IsLocked())
    {
        return;
    }
    const matrix44 invInitialTransform = body->GetInverseInitialTransform();
    CorrectUnlockedNode(rootNode, invInitialTransform);
    if (body->IsLinkValid(Physics::RigidBody::ShadowNode))
    {
        // The shadow root has a lock of its own, which is tested separately, so it stays as it is
        // if it was corrected earlier.
        CorrectUnlockedNode(RootTransformNode(graphicsEntity->GetShadowResource()), invInitialTransform);
    }
}

void
StateGfxUtil::SetStateNodeResources(Graphics::Entity* graphicsEntity, Graphics::Resource* resource,
    const nString& resourceName, const nString& stateName)
{
    graphicsEntity->SetResourceName(SegmentedGfxUtil::ChildResourceName(resourceName, "/model/", stateName.Get()));
    nSceneNode* rootNode = resource->GetNode();
    // The loaded parent resource is consulted only for whether it has a "shadow" node; without one
    // the entity gets no shadow resource name. For state "open" of "a/b" the names are
    // "a/b/model/open" and "a/b/shadow/open".
    if ((0 != rootNode) && (0 != rootNode->Find("shadow")))
    {
        graphicsEntity->SetShadowResourceName(
            SegmentedGfxUtil::ChildResourceName(resourceName, "/shadow/", stateName.Get()));
    }
}
} // namespace Util
