//------------------------------------------------------------------------------
//  physics/ragdoll.cc
//------------------------------------------------------------------------------
#include "physics/ragdoll.h"

namespace Physics
{
FrameworkImplementClass(Physics::Ragdoll, Physics::Composite);

Ragdoll::Ragdoll()
{
}

void
Ragdoll::Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace)
{
    Composite::Attach(world, dynamicSpace, staticSpace);
    for (int i = 0; i < this->GetNumBodies(); i++)
    {
        dBodyID body = this->GetBodyAt(i)->GetOdeBodyId();
        dBodySetAutoDisableFlag(body, 1);
        dBodySetAutoDisableSteps(body, 2);
        dBodySetAutoDisableLinearThreshold(body, 0.2);
        dBodySetAutoDisableAngularThreshold(body, 1.0);
    }
}

void
Ragdoll::ReadJoints()
{
}
} // namespace Physics
