// Minimal: the loading of an environment object's static mesh shapes only; no composites or states yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::StateEntity
//
//  A physics entity with several composites, one per state, of which one
//  is in the world at a time. Also reads the static collide meshes of an
//  environment object from its physics file.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "physics/entity.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Physics
{
class MeshShape;

class StateEntity : public Entity
{
    FrameworkDeclareClass(StateEntity);

public:
    /// constructor
    StateEntity();

    /// append the static mesh shapes of "physics:<fileName>.xml", placed by a transform and tagged;
    /// nothing when the file cannot be opened or describes bodies or joints
    static void LoadPhysicsFile(Util::Array<Ptr<MeshShape>>& shapes, const nString& fileName,
        const matrix44& transform, int shapeTag);

protected:
    /// destructor
    virtual ~StateEntity();
};
} // namespace Physics
