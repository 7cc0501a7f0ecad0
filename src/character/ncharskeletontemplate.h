#pragma once
//------------------------------------------------------------------------------
//  nCharSkeletonTemplate
//
//  The shared rest pose of a character's skeleton: its joint records by
//  index and their indices by name. Parents are set before their children.
//  The joints point at their parents inside the template, so it is not
//  copied.
//------------------------------------------------------------------------------
#include "character/ncharjointtemplate.h"
#include "util/dictionary.h"
#include "util/fixedarray.h"

class nCharSkeletonTemplate
{
public:
    /// no joints
    nCharSkeletonTemplate() = default;
    nCharSkeletonTemplate(const nCharSkeletonTemplate&) = delete;
    nCharSkeletonTemplate& operator=(const nCharSkeletonTemplate&) = delete;

    /// replace the joints by a number of root joints in the identity pose
    void BeginJoints(int num);
    /// set a joint's parent, pose and name; a parent index of -1 makes a root
    void SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate,
                  const vector3& scale, const nString& name);
    /// number of joints
    int GetNumJoints() const;
    /// the joint at an index
    const nCharJointTemplate& GetJointAt(int index) const;
    /// the index of a named joint, -1 when there is none
    int GetJointIndexByName(const nString& name) const;

private:
    Util::FixedArray<nCharJointTemplate> joints;
    Util::Dictionary<nString, int> jointIndexMap;
};

inline int
nCharSkeletonTemplate::GetNumJoints() const
{
    return this->joints.Size();
}

inline const nCharJointTemplate&
nCharSkeletonTemplate::GetJointAt(int index) const
{
    return this->joints[index];
}
