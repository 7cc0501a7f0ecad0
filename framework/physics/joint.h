#pragma once
//------------------------------------------------------------------------------
//  Physics::Joint
//
//  Links two rigid bodies of one composite, or one body to the static world,
//  through an ODE joint. A joint kind creates its ODE joint in Attach and then
//  lets the base tie it to the bodies and place it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "physics/jointaxis.h"
#include "physics/odecompat.h"
#include "physics/rigidbody.h"
#include "util/nstring.h"

namespace Physics
{
class Joint : public Foundation::RefCounted
{
    FrameworkDeclareClass(Joint);

public:
    /// constructor: a joint without kind, detached
    Joint();

    /// tie the joint kind's ODE joint to the bodies, then place it by the composite's transform
    virtual void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m);
    /// destroy the ODE joint
    virtual void Detach();
    /// place anchors and axes by the composite's transform
    virtual void UpdateTransform(const matrix44& m);
    /// debug drawing (nothing for the base)
    virtual void RenderDebug();

    /// set both bodies; an empty side is the static world
    void SetBodies(RigidBody* body1, RigidBody* body2);
    /// the first body, null for the static world
    RigidBody* GetBody1() const;
    /// the second body, null for the static world
    RigidBody* GetBody2() const;
    /// set the name of the character joint this joint belongs to
    void SetLinkName(const nString& name);
    /// the name of the character joint this joint belongs to
    const nString& GetLinkName() const;
    /// the joint type code
    int GetType() const;
    /// true while the ODE joint exists
    bool IsAttached() const;
    /// the ODE joint, null while detached
    dJointID GetJointId() const;

protected:
    /// constructor of a joint kind; a kind the library attaches only to two bodies gets a fixed
    /// world body for each empty side
    explicit Joint(int t, bool needsTwoBodies = false);
    /// destructor: detaches an attached joint
    virtual ~Joint();
    /// keep the ODE joint a kind created in its Attach
    void SetJointId(dJointID id);

    /// a kind's parameter setter of the library
    typedef void (*ParamSetter)(dJointID, int, dReal);
    /// a kind's anchor getter of the library
    typedef void (*AnchorGetter)(dJointID, dVector3);
    /// hand an axis record's parameters to the ODE joint as the parameters of an axis number
    void SetAxisParams(ParamSetter setter, const JointAxis& axis, int axisIndex) const;
    /// a point of the composite's space in the world
    static void TransformPoint(const matrix44& m, const vector3& p, dVector3 result);
    /// a direction of the composite's space in the world
    static void TransformAxis(const matrix44& m, const vector3& axis, dVector3 result);
    /// draw the world anchor read back from the ODE joint while physics shapes are asked for
    void RenderDebugAnchor(AnchorGetter getter) const;

private:
    /// the body of a side, or for an empty side of a two-body kind a new body standing for the static world
    dBodyID SideBody(dWorldID worldID, RigidBody* body, int side);

    int type;
    bool needsTwoBodies;
    dJointID odeJointId;
    dBodyID worldBodies[2];
    Ptr<RigidBody> rigidBody1;
    Ptr<RigidBody> rigidBody2;
    nString linkName;
};

//------------------------------------------------------------------------------
inline RigidBody*
Joint::GetBody1() const
{
    return this->rigidBody1.GetRaw();
}

inline RigidBody*
Joint::GetBody2() const
{
    return this->rigidBody2.GetRaw();
}

inline const nString&
Joint::GetLinkName() const
{
    return this->linkName;
}

inline int
Joint::GetType() const
{
    return this->type;
}

inline bool
Joint::IsAttached() const
{
    return 0 != this->odeJointId;
}

inline dJointID
Joint::GetJointId() const
{
    return this->odeJointId;
}
} // namespace Physics
