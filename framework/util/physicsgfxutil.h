#pragma once
//------------------------------------------------------------------------------
//  Util::PhysicsGfxUtil
//
//  Makes and moves the graphics entities of an entity whose shape comes from
//  a physics composite: a character posed by a ragdoll, one entity per rigid
//  body that names a model node, or one for the whole resource.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Graphics
{
class Entity;
}

namespace Physics
{
class Entity;
class Ragdoll;
class RigidBody;
}

namespace Util
{
class PhysicsGfxUtil
{
public:
    /// new unattached graphics entities for the composite; sets the bodies' link indices
    static Util::Array<Ptr<Graphics::Entity>> CreateGraphicsEntities(Physics::Entity* physicsEntity);
    /// name and place the graphics entities, attach them to the graphics level when asked
    static void SetupGraphicsEntities(const nString& resourceName, Physics::Entity* physicsEntity,
        const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities, bool attach);
    /// move the graphics entities to the simulated transforms
    static void UpdateGraphicsTransforms(Physics::Entity* physicsEntity,
        const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities);

private:
    /// the ways a composite is shown
    enum Case
    {
        Ragdoll,
        Linked,
        Single,
    };
    /// how the physics entity's composite is shown
    static Case GetCase(Physics::Entity* physicsEntity);
    /// the physics entity's ragdoll; element 0 of the graphics entities must be a character entity
    static Physics::Ragdoll* CheckedRagdoll(Physics::Entity* physicsEntity,
        const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities);
    /// name, place and attach the character entity, then bind the ragdoll to its character
    static void SetupRagdollEntity(const nString& resourceName, Physics::Entity* physicsEntity,
        const Util::Array<Ptr<Graphics::Entity>>& graphicsEntities, bool attach);
    /// name, place and attach (or only load) the graphics entity of a body with a model link
    static void SetupLinkedEntity(const nString& resourceName, Physics::RigidBody* body, Graphics::Entity* entity,
        bool attach);
};
} // namespace Util
