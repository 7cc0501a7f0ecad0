//------------------------------------------------------------------------------
//  character/nskinanimator.cc
//------------------------------------------------------------------------------
#include "character/nskinanimator.h"
#include "kernel/nclassmodule.h"

// Registers the class under its parent "nanimator" and fills the joint and clip tables. Joint
// calls pass through to the skeleton template, while clips are kept here with a map from name to
// index. Joints come before clips, because a clip's size depends on the joint count.
nImplementEngineClass(nSkinAnimator, "nanimator");

bool
nSkinAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}

void
nSkinAnimator::BeginJoints(int num)
{
    this->skeletonTemplate.BeginJoints(num);
}

void
nSkinAnimator::SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate,
                        const vector3& scale, const nString& name)
{
    if (name.IsEmpty())
    {
        n_error("nSkinAnimator: Empty joint name in skin animator (anim=%s)!", this->animName.Get());
    }
    this->skeletonTemplate.SetJoint(index, parentIndex, translate, rotate, scale, name);
}

void
nSkinAnimator::EndJoints()
{
}

void
nSkinAnimator::BeginClips(int num)
{
    this->clips.SetSize(num);
    // The old names would otherwise lead to indices in the replaced array.
    this->clipIndexMap.Clear();
}

void
nSkinAnimator::SetClip(int index, int animGroup, const nString& name)
{
    // 20 joints give 60 curves; zero joints trip the assert below.
    const int numCurves = this->GetNumJoints() * 3;
    n_assert(numCurves > 0);
    this->clips[index] = nAnimClip(name, animGroup, numCurves);
    this->clipIndexMap.Add(name, index);
}

void
nSkinAnimator::EndClips()
{
}
