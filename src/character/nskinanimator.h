// Minimal: joints and clips only; the animation resource, the characters per render context, Animate and the script commands come with the skin animators.
#pragma once
//------------------------------------------------------------------------------
//  nSkinAnimator
//
//  Animates a character's skeleton from animation clips: holds the
//  skeleton template of the character's joints and its named clips.
//------------------------------------------------------------------------------
#include "anim2/nanimclip.h"
#include "character/ncharskeletontemplate.h"
#include "scene/nanimator.h"
#include "util/dictionary.h"
#include "util/fixedarray.h"

class nSkinAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// replace the joints by a number of new joints
    void BeginJoints(int num);
    /// set a joint's parent, pose and name; parents before their children
    void SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate, const vector3& scale,
                  const nString& name);
    /// finish the joints
    void EndJoints();
    /// number of joints
    int GetNumJoints() const;
    /// the skeleton template of the joints
    const nCharSkeletonTemplate& GetSkeletonTemplate() const;
    /// replace the clips by a number of empty clips
    void BeginClips(int num);
    /// set a clip of an animation group, with three curves per joint
    void SetClip(int index, int animGroup, const nString& name);
    /// finish the clips
    void EndClips();
    /// number of clips
    int GetNumClips() const;
    /// the clip at an index
    const nAnimClip& GetClipAt(int index) const;

private:
    nString animName;
    nCharSkeletonTemplate skeletonTemplate;
    Util::FixedArray<nAnimClip> clips;
    Util::Dictionary<nString, int> clipIndexMap;
};

inline int
nSkinAnimator::GetNumJoints() const
{
    return this->skeletonTemplate.GetNumJoints();
}

inline const nCharSkeletonTemplate&
nSkinAnimator::GetSkeletonTemplate() const
{
    return this->skeletonTemplate;
}

inline int
nSkinAnimator::GetNumClips() const
{
    return this->clips.Size();
}

inline const nAnimClip&
nSkinAnimator::GetClipAt(int index) const
{
    return this->clips[index];
}
