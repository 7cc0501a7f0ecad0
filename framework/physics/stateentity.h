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
class Composite;
class Shape;

class StateEntity : public Entity
{
    FrameworkDeclareClass(StateEntity);

public:
    /// constructor
    StateEntity();

    using Entity::GetComposite;

    /// load the composites once, then put state 0 into the world
    void OnActivate() override;

    /// index of the first state of the name, -1 when none
    int FindStateIndex(const nString& stateName) const;
    /// true when a state of the name exists
    bool HasState(const nString& stateName) const;
    /// put the composite of a state into the world at the current transform
    void SetState(const nString& stateName);
    /// the composite of a state
    Composite* GetComposite(const nString& stateName) const;
    /// the number of states, 0 before the first activation
    int GetNumStates() const;

protected:
    /// destructor
    virtual ~StateEntity();

private:
    /// swap the composite in the world for the one of a state index, keeping the transform
    void SwitchState(int index);

    Util::Array<Ptr<Composite>> composites;
};

/// the static mesh shapes of "physics:<name>.xml", placed by a transform and tagged; none when the file
/// cannot be opened or its first composite has bodies or joints
Util::Array<Ptr<Shape>> LoadEnvironmentCollideShapes(const nString& name, const matrix44& transform, int shapeTag);

//------------------------------------------------------------------------------
inline bool
StateEntity::HasState(const nString& stateName) const
{
    return -1 != this->FindStateIndex(stateName);
}

inline int
StateEntity::GetNumStates() const
{
    return this->composites.Size();
}
} // namespace Physics
