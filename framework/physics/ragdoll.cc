//------------------------------------------------------------------------------
//  physics/ragdoll.cc
//------------------------------------------------------------------------------
#include "physics/ragdoll.h"
#include "character/ncharacter2.h"

#include <numbers>

namespace Physics
{
// Lets simulated bodies pose a character's skeleton. SetCharacter comes first, then Bind, which
// turns each body's joint name into a joint index. WriteJoints and Detach use those indices to
// reach the joints. WriteJoints switches the character's animation off, and Detach switches it on
// again.
FrameworkImplementClass(Physics::Ragdoll, Physics::Composite);

Ragdoll::Ragdoll() :
    halCharacter(nullptr)
{
}

Ragdoll::~Ragdoll()
{
    this->SetCharacter(nullptr);
}

void
Ragdoll::Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace)
{
    Composite::Attach(world, dynamicSpace, staticSpace);
    for (int i = 0; i < this->GetNumBodies(); i++)
    {
        dBodyID body = this->GetBodyAt(i)->GetOdeBodyId();
        // Set after Composite::Attach, once the bodies exist in the world. ODE puts a body to
        // sleep after two steps in a row below both speeds, 0.2 linear and 1.0 angular.
        dBodySetAutoDisableFlag(body, 1);
        dBodySetAutoDisableSteps(body, 2);
        dBodySetAutoDisableLinearThreshold(body, 0.2);
        dBodySetAutoDisableAngularThreshold(body, 1.0);
    }
}

void
Ragdoll::Detach()
{
    n_assert(this->halCharacter);
    Composite::Detach();
    nCharSkeleton& skeleton = this->halCharacter->GetSkeleton();
    for (int i = 0; i < this->GetNumBodies(); i++)
    {
        RigidBody* body = this->GetBodyAt(i);
        if (body->IsLinkValid(RigidBody::JointNode))
        {
            skeleton.GetJointAt(body->GetLinkIndex()).Unlock();
        }
    }
    this->halCharacter->SetAnimEnabled(true);
}

void
Ragdoll::SetCharacter(nCharacter2* character)
{
    // The new reference is taken before the old one is released. If the same character is passed
    // again and this is its last reference, the other order would destroy it.
    if (character)
    {
        character->AddRef();
    }
    if (this->halCharacter)
    {
        this->halCharacter->Release();
    }
    this->halCharacter = character;
}

void
Ragdoll::Bind()
{
    n_assert(this->halCharacter);
    const nCharSkeletonTemplate* skeleton = this->halCharacter->GetSkeleton().GetTemplate();
    for (int i = 0; i < this->GetNumBodies(); i++)
    {
        RigidBody* body = this->GetBodyAt(i);
        // Stricter than WriteJoints, which skips a body without a joint link: here each body must
        // have one.
        n_assert(body->IsLinkValid(RigidBody::JointNode));
        const nString& jointName = body->GetLinkName(RigidBody::JointNode);
        // a character without a skeleton knows no joint names
        const int jointIndex = skeleton ? skeleton->GetJointIndexByName(jointName) : -1;
        if (-1 == jointIndex)
        {
            n_error("Ragdoll::Bind(): invalid joint name '%s'!", jointName.Get());
        }
        body->SetLinkIndex(jointIndex);
    }
}

void
Ragdoll::WriteJoints()
{
    n_assert(this->halCharacter);
    this->halCharacter->SetAnimEnabled(false);
    matrix44 inv = this->GetTransform();
    // The inverse takes world space into the ragdoll's own space. With an unrotated ragdoll at x =
    // 10, a body at x = 12 ends up at x = 2.
    inv.InvertSimple();
    nCharSkeleton& skeleton = this->halCharacter->GetSkeleton();
    for (int i = 0; i < this->GetNumBodies(); i++)
    {
        RigidBody* body = this->GetBodyAt(i);
        if (!body->IsLinkValid(RigidBody::JointNode))
        {
            continue;
        }
        nCharJoint& joint = skeleton.GetJointAt(body->GetLinkIndex());
        matrix44 local = body->GetTransform() * inv;
        local.RotateY(std::numbers::pi_v<float>);
        // Read from left to right: the joint's pose, then into the frame the body had at the
        // start, then to where the body is now relative to the ragdoll. The joint thereby keeps
        // its initial offset from the body.
        joint.SetLocalMatrix(joint.GetTemplate()->GetPoseMatrix() * body->GetInverseInitialTransform() * local);
    }
}

void
Ragdoll::ReadJoints()
{
}
} // namespace Physics
