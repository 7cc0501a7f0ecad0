//------------------------------------------------------------------------------
//  physics/joint.cc
//------------------------------------------------------------------------------
#include "physics/joint.h"
#include "gfx2/ngfxserver2.h"
#include "managers/debugmanager.h"

namespace
{
/// the type code of a joint without kind
const int NoKind = 7;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Joint, Foundation::RefCounted);

// Such a joint has no ODE joint of its own; Attach needs a kind that creates one first.
Joint::Joint() :
    type(NoKind),
    needsTwoBodies(false),
    odeJointId(0),
    worldBodies{ 0, 0 }
{
}

Joint::Joint(int t, bool twoBodies) :
    type(t),
    needsTwoBodies(twoBodies),
    odeJointId(0),
    worldBodies{ 0, 0 }
{
}

// Calls inside a destructor don't reach subclass overrides, so this runs the Detach of this class,
// while the references still hold both bodies.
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

dBodyID
Joint::SideBody(dWorldID worldID, RigidBody* body, int side)
{
    if (0 != body)
    {
        return body->GetOdeBodyId();
    }
    if (!this->needsTwoBodies)
    {
        return 0;
    }
    // a kinematic body at the origin never moves: the joint holds to it as to the world
    this->worldBodies[side] = dBodyCreate(worldID);
    dBodySetKinematic(this->worldBodies[side]);
    return this->worldBodies[side];
}

// A kind's override must have created its ODE joint and passed it to SetJointId before calling
// this, which is what the first assert checks.
void
Joint::Attach(dWorldID worldID, dJointGroupID /*groupID*/, const matrix44& m)
{
    n_assert(this->IsAttached());
    dBodyID bodyID1 = this->SideBody(worldID, this->rigidBody1.GetRaw(), 0);
    dBodyID bodyID2 = this->SideBody(worldID, this->rigidBody2.GetRaw(), 1);
    if (this->rigidBody1.isvalid())
    {
        // A body without its ODE body would yield 0 here and silently tie the joint to the static
        // world.
        n_assert(0 != bodyID1);
    }
    if (this->rigidBody2.isvalid())
    {
        n_assert(0 != bodyID2);
    }
    dJointAttach(this->odeJointId, bodyID1, bodyID2);
    // Placing comes after dJointAttach because ODE stores anchors and axes relative to the
    // attached bodies.
    this->UpdateTransform(m);
}

void
Joint::Detach()
{
    n_assert(this->IsAttached());
    dJointDestroy(this->odeJointId);
    this->odeJointId = 0;
    for (dBodyID& worldBody : this->worldBodies)
    {
        if (worldBody)
        {
            dBodyDestroy(worldBody);
            worldBody = 0;
        }
    }
}

void
Joint::UpdateTransform(const matrix44& /*m*/)
{
}

void
Joint::RenderDebug()
{
}

// Only the references change; a joint already attached keeps its ODE bodies until it is detached
// and attached again.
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

void
Joint::SetAxisParams(ParamSetter setter, const JointAxis& axis, int axisIndex) const
{
    // ODE numbers the parameters of further axes in blocks of dParamGroup (256), so axis index 1
    // addresses its motor speed as 256 + dParamVel.
    const int group = axisIndex * dParamGroup;
    // A disabled stop is not written, so the ODE joint keeps the limit it had, which is unlimited
    // on a new joint.
    if (axis.loStopEnabled)
    {
        setter(this->odeJointId, group + dParamLoStop, axis.loStop);
    }
    if (axis.hiStopEnabled)
    {
        setter(this->odeJointId, group + dParamHiStop, axis.hiStop);
    }
    setter(this->odeJointId, group + dParamVel, axis.velocity);
    setter(this->odeJointId, group + dParamFMax, axis.fMax);
    setter(this->odeJointId, group + dParamFudgeFactor, axis.fudgeFactor);
    setter(this->odeJointId, group + dParamBounce, axis.bounce);
    setter(this->odeJointId, group + dParamCFM, axis.cfm);
    setter(this->odeJointId, group + dParamStopERP, axis.stopErp);
    setter(this->odeJointId, group + dParamStopCFM, axis.stopCfm);
}

void
Joint::TransformPoint(const matrix44& m, const vector3& p, dVector3 result)
{
    const vector3 world = m.TransformPoint(p);
    result[0] = world.x;
    result[1] = world.y;
    result[2] = world.z;
    result[3] = 0.0;
}

void
Joint::TransformAxis(const matrix44& m, const vector3& axis, dVector3 result)
{
    for (int col = 0; col < 3; col++)
    {
        // Multiplies by the upper three rows only, so the translation in row 3 has no effect: axis
        // (0, 1, 0) yields row 1. The result is not normalized, so a scale in the matrix carries
        // over.
        result[col] = axis.x * m.m[0][col] + axis.y * m.m[1][col] + axis.z * m.m[2][col];
    }
    result[3] = 0.0;
}

void
Joint::RenderDebugAnchor(AnchorGetter getter) const
{
    if (!this->IsAttached() || !Managers::DebugManager::HasInstance() ||
        !Managers::DebugManager::Instance()->IsDebugFlagSet(2))
    {
        return;
    }
    dVector3 anchor;
    getter(this->odeJointId, anchor);
    matrix44 m;
    m.Scale(vector3(0.1f, 0.1f, 0.1f));
    m.SetPosition(OdeCompat::ToVector3(anchor));
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Sphere, m, vector4(1.0f, 0.0f, 1.0f, 1.0f));
}
} // namespace Physics
