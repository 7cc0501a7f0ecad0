//------------------------------------------------------------------------------
//  physics/joint.cc
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace
{
/// the type code of a joint without kind
const int NoKind = 7;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Joint, Foundation::RefCounted);

Joint::Joint() :
    type(NoKind),
    odeJointId(0)
{
}

Joint::Joint(int t) :
    type(t),
    odeJointId(0)
{
}

Joint::~Joint()
{
    if (this->IsAttached())
    {
        this->Detach();
    }
    this->linkName.Clear();
    this->rigidBody1 = nullptr;
    this->rigidBody2 = nullptr;
}

void
Joint::Attach(dWorldID /*worldID*/, dJointGroupID /*groupID*/, const matrix44& m)
{
    n_assert(this->IsAttached());
    dBodyID bodyID1 = nullptr;
    dBodyID bodyID2 = nullptr;
    if (this->rigidBody1.isvalid())
    {
        bodyID1 = this->rigidBody1->GetOdeBodyId();
        n_assert(0 != bodyID1);
    }
    if (this->rigidBody2.isvalid())
    {
        bodyID2 = this->rigidBody2->GetOdeBodyId();
        n_assert(0 != bodyID2);
    }
    dJointAttach(this->odeJointId, bodyID1, bodyID2);
    this->UpdateTransform(m);
}

void
Joint::Detach()
{
    n_assert(this->IsAttached());
    dJointDestroy(this->odeJointId);
    this->odeJointId = 0;
}

void
Joint::UpdateTransform(const matrix44& /*m*/)
{
}

void
Joint::RenderDebug()
{
}

void
Joint::SetBodies(RigidBody* body1, RigidBody* body2)
{
    this->rigidBody1 = body1;
    this->rigidBody2 = body2;
}

void
Joint::SetLinkName(const nString& name)
{
    this->linkName = name;
}

void
Joint::SetJointId(dJointID id)
{
    this->odeJointId = id;
}
} // namespace Physics
