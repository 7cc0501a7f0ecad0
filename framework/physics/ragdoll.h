// Minimal: no character binding yet (SetCharacter, Bind, WriteJoints, and Detach switching the character's animation back on).
#pragma once
//------------------------------------------------------------------------------
//  Physics::Ragdoll
//
//  A composite whose rigid bodies stand for the joints of an animated
//  character. Its bodies let the library put them to sleep on their own.
//------------------------------------------------------------------------------
#include "physics/composite.h"

namespace Physics
{
class Ragdoll : public Composite
{
    FrameworkDeclareClass(Ragdoll);

public:
    /// constructor
    Ragdoll();

    /// attach as a composite, then give every body automatic disabling
    void Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace) override;
    /// read the character's joints into the bodies (nothing to do)
    void ReadJoints();
};
} // namespace Physics
