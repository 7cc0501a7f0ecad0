#pragma once
//------------------------------------------------------------------------------
//  nSkinAnimator
//
//  Animates a character's skeleton from animation clips: holds the
//  skeleton template of the character's joints, the shared animation
//  resource and its named clips, and keeps one character per render
//  context in the object variable "charPointer". Animate evaluates the
//  render context's character at the channel time, once per frame id, and
//  hands its skeleton to the skinned node that asked.
//------------------------------------------------------------------------------
#include "anim2/nanimclip.h"
#include "character/ncharskeletontemplate.h"
#include "kernel/nref.h"
#include "scene/nanimator.h"
#include "util/dictionary.h"
#include "util/fixedarray.h"

class nAnimation;
class nAnimClipScheduler;
class nCharacter2;
class nClass;

class nSkinAnimator : public nAnimator
{
public:
    /// no joints, clips or animation; animation enabled
    nSkinAnimator();
    /// releases the animation
    virtual ~nSkinAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// resources become valid; load the animation (a failure only prints)
    virtual bool LoadResources() override;
    /// resources become invalid; release the animation
    virtual void UnloadResources() override;
    /// give the render context a character of its own
    virtual void RenderContextCreated(nRenderContext* renderContext) override;
    /// release the render context's character
    virtual void RenderContextDestroyed(nRenderContext* renderContext) override;
    /// evaluate the render context's character and hand its skeleton to the skinned node
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// release the animation and name the next one
    void SetAnim(const nString& name);
    /// the animation's name
    const nString& GetAnim() const;
    /// the loaded animation; asserts that one is loaded
    nAnimation* GetAnimation() const;
    /// replace the joints by a number of new joints
    void BeginJoints(int num);
    /// set a joint's parent, pose and name; parents before their children
    void SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate, const vector3& scale,
                  const nString& name);
    /// finish the joints
    void EndJoints();
    /// number of joints
    int GetNumJoints() const;
    /// a joint's parent index, pose and name
    void GetJoint(int index, int& parentIndex, vector3& translate, quaternion& rotate, vector3& scale,
                  nString& name) const;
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
    /// the index of a named clip, -1 when there is none
    int GetClipIndexByName(const nString& name) const;
    /// key count times key time of the clip's group, in seconds; the animation must be loaded
    float GetClipDuration(int index) const;
    /// set whether the characters animate
    void SetAnimEnabled(bool b);
    /// true when the characters animate
    bool IsAnimEnabled() const;
    /// the clip scheduler of a render context's character
    nAnimClipScheduler* GetClipScheduler(nRenderContext* renderContext);

protected:
    /// get the shared animation of the name, loading it when nobody has; false when loading fails
    bool LoadAnim();
    /// release the animation
    void UnloadAnim();
    /// the character a render context holds under a variable handle
    nCharacter2* GetCharacter(nRenderContext* renderContext) const;
    /// the channel time of a render context, 0 without the variable
    float GetTime(nRenderContext* renderContext) const;
    /// give the skinned node the character's skeleton; other node classes are fatal
    void HandSkeleton(nSceneNode* sceneNode, nCharacter2* character) const;
    /// write the joint commands, none without joints
    void SaveJoints(nPersistServer* ps);
    /// write the clip commands, none without clips
    void SaveClips(nPersistServer* ps);

    nCharSkeletonTemplate skeletonTemplate;
    nRef<nAnimation> refAnim;
    nString animName;
    Util::FixedArray<nAnimClip> clips;
    Util::Dictionary<nString, int> clipIndexMap;
    bool animEnabled;
    nClass* skinShapeNodeClass;
    nClass* shadowSkinShapeNodeClass;
    nVariable::Handle characterVarHandle;
};

inline const nString&
nSkinAnimator::GetAnim() const
{
    return this->animName;
}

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

inline void
nSkinAnimator::SetAnimEnabled(bool b)
{
    this->animEnabled = b;
}

inline bool
nSkinAnimator::IsAnimEnabled() const
{
    return this->animEnabled;
}
