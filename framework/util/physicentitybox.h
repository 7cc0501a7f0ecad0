#pragma once
//------------------------------------------------------------------------------
//  Util::PhysicEntityBox
//
//  The axis-aligned box of the static shapes of a composite, or of one
//  state of a state entity.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"
#include "util/nstring.h"

namespace Physics
{
class Composite;
class StateEntity;
} // namespace Physics

namespace Util
{
class PhysicEntityBox
{
public:
    /// the box around the composite's static shapes; the zero box without any
    static bbox3 ComputeCompositeBox(Physics::Composite* composite);
    /// the box of a state's composite; the zero box, reported, for an unknown state
    static bbox3 ComputeStateBox(Physics::StateEntity* physEntity, const nString& stateName);
};
} // namespace Util
