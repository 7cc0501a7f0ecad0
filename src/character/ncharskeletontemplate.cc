//------------------------------------------------------------------------------
//  character/ncharskeletontemplate.cc
//------------------------------------------------------------------------------
#include "character/ncharskeletontemplate.h"

// Builds the shared rest pose: BeginJoints sizes the records and forgets the old names, then
// SetJoint fills one record per call. A child's pose matrix is computed from its parent's record,
// hence parents first.
void
nCharSkeletonTemplate::BeginJoints(int num)
{
    n_assert(num > 0);
    this->joints.SetSize(num);
    this->jointIndexMap.Clear();
}

void
nCharSkeletonTemplate::SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate,
                                const vector3& scale, const nString& name)
{
    // Names are unique, so setting one joint twice under the same name also asserts.
    n_assert(!this->jointIndexMap.Contains(name));
    const nCharJointTemplate* parent = (-1 == parentIndex) ? nullptr : &this->joints[parentIndex];
    nCharJointTemplate& joint = this->joints[index];
    joint.SetParentAndPose(parentIndex, parent, translate, rotate, scale);
    joint.SetName(name);
    this->jointIndexMap.Add(name, index);
}

int
nCharSkeletonTemplate::GetJointIndexByName(const nString& name) const
{
    // This is a position in the dictionary; the joint index is the value stored there.
    IndexT i = this->jointIndexMap.FindIndex(name);
    return (InvalidIndex == i) ? -1 : this->jointIndexMap.ValueAtIndex(i);
}
