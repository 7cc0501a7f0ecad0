#pragma once
//------------------------------------------------------------------------------
//  nCharSkeleton
//
//  A character's own skeleton: one animated joint per joint of the shared
//  skeleton template, linked to its parent joint. The template must outlive
//  the skeleton.
//------------------------------------------------------------------------------
#include "character/ncharjoint.h"
#include "character/ncharskeletontemplate.h"
#include "util/fixedarray.h"

class nCharSkeleton
{
public:
    /// no template, no joints
    nCharSkeleton();

    /// replace the joints by one per template joint, each linked to its parent
    void Setup(const nCharSkeletonTemplate* templ);
    /// the template set up from, null before Setup
    const nCharSkeletonTemplate* GetTemplate() const;
    /// evaluate every joint
    void Evaluate();
    /// number of joints
    int GetNumJoints() const;
    /// the joint at an index
    nCharJoint& GetJointAt(int index) const;

private:
    const nCharSkeletonTemplate* templ;
    Util::FixedArray<nCharJoint> joints;
};

inline const nCharSkeletonTemplate*
nCharSkeleton::GetTemplate() const
{
    return this->templ;
}

inline int
nCharSkeleton::GetNumJoints() const
{
    return this->joints.Size();
}

inline nCharJoint&
nCharSkeleton::GetJointAt(int index) const
{
    return this->joints[index];
}
