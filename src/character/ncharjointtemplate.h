#pragma once
//------------------------------------------------------------------------------
//  nCharJointTemplate
//
//  The rest pose of one joint of a skeleton template: pose translation,
//  rotation and scale, the pose matrix in skeleton space (the parent's pose
//  applied after the joint's own) and its inverse.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/quaternion.h"
#include "mathlib/vector3.h"
#include "util/nstring.h"

class nCharJointTemplate
{
public:
    /// a root joint in the identity pose
    nCharJointTemplate();

    /// set the parent and the pose; the parent's pose must be set already
    void SetParentAndPose(int parentIndex, const nCharJointTemplate* parent, const vector3& translate,
                          const quaternion& rotate, const vector3& scale);
    /// set the name
    void SetName(const nString& name);
    /// the name
    const nString& GetName() const;
    /// the parent's joint index, -1 for a root
    int GetParentJointIndex() const;
    /// the parent's record, null for a root
    const nCharJointTemplate* GetParentJoint() const;
    /// the pose translation
    const vector3& GetPoseTranslate() const;
    /// the pose rotation
    const quaternion& GetPoseRotate() const;
    /// the pose scale
    const vector3& GetPoseScale() const;
    /// the pose in skeleton space
    const matrix44& GetPoseMatrix() const;
    /// the inverse of the pose matrix
    const matrix44& GetInvPoseMatrix() const;

private:
    vector3 poseTranslate;
    quaternion poseRotate;
    vector3 poseScale;
    matrix44 poseMatrix;
    matrix44 invPoseMatrix;
    int parentJointIndex;
    const nCharJointTemplate* parentJoint;
    nString name;
};

inline void
nCharJointTemplate::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nCharJointTemplate::GetName() const
{
    return this->name;
}

inline int
nCharJointTemplate::GetParentJointIndex() const
{
    return this->parentJointIndex;
}

inline const nCharJointTemplate*
nCharJointTemplate::GetParentJoint() const
{
    return this->parentJoint;
}

inline const vector3&
nCharJointTemplate::GetPoseTranslate() const
{
    return this->poseTranslate;
}

inline const quaternion&
nCharJointTemplate::GetPoseRotate() const
{
    return this->poseRotate;
}

inline const vector3&
nCharJointTemplate::GetPoseScale() const
{
    return this->poseScale;
}

inline const matrix44&
nCharJointTemplate::GetPoseMatrix() const
{
    return this->poseMatrix;
}

inline const matrix44&
nCharJointTemplate::GetInvPoseMatrix() const
{
    return this->invPoseMatrix;
}
