#pragma once
//------------------------------------------------------------------------------
//  Util::StateGfxUtil
//
//  Builds the graphics entities of an entity with states: one group per
//  state object (a flagged transform node under "model") of its graphics
//  resource, split per linked body when the state's physics composite names
//  model nodes. Tells the entity its states on the way (ConfigureStates)
//  and later moves a state's graphics to that state's physics.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Game
{
class Entity;
}
namespace Graphics
{
class Entity;
class Resource;
} // namespace Graphics
namespace Physics
{
class RigidBody;
class StateEntity;
} // namespace Physics

namespace Util
{
class StateGfxUtil
{
public:
    /// state name -> graphics entities (unattached) of the resource's state objects; sends ConfigureStates to the entity
    static Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>> CreateStateGraphicsEntities(
        Game::Entity* entity, const nString& resourceName, Physics::StateEntity* physicsEntity,
        const matrix44& transform);
    /// move a state's graphics entities to that state's physics
    static void UpdateStateGraphicsTransforms(const nString& stateName, Physics::StateEntity* physicsEntity,
        const Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>>& states);
    /// move the root node of a linked graphics entity (and its shadow) to the body's origin, once per shared node
    static void AdjustLinkNodeTransforms(Physics::RigidBody* body, Graphics::Entity* graphicsEntity);
    /// name a state node's graphics entity after the state, with a shadow name when the resource has "shadow"
    static void SetStateNodeResources(Graphics::Entity* graphicsEntity, Graphics::Resource* resource,
        const nString& resourceName, const nString& stateName);

private:
    /// the graphics entities of a state whose composite names model nodes; empty when it has none
    static Util::Array<Ptr<Graphics::Entity>> CreateLinkedEntities(const nString& resourceName,
        Physics::StateEntity* physicsEntity, const nString& stateName);
    /// the "default" group of a resource without state objects
    static Util::Array<Ptr<Graphics::Entity>> CreateDefaultEntities(const nString& resourceName,
        Physics::StateEntity* physicsEntity, const matrix44& transform);
};
} // namespace Util
