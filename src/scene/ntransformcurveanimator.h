#pragma once
//------------------------------------------------------------------------------
//  nTransformCurveAnimator
//
//  Drives a transform node from curves 0 to 2 (translation, rotation
//  quaternion, scale) of one group of a shared animation resource, named
//  by its file. The animation loads with the node's resources; without a
//  loaded animation, or with a group it lacks, the node is left unchanged.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "scene/nanimator.h"
#include "util/nstring.h"

class nAnimation;

class nTransformCurveAnimator : public nAnimator
{
public:
    /// group 0, no animation
    nTransformCurveAnimator();
    /// releases the animation
    virtual ~nTransformCurveAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the animation (a failure only prints); resources become valid
    virtual bool LoadResources() override;
    /// resources become invalid; release the animation
    virtual void UnloadResources() override;
    /// Transform
    virtual Type GetAnimatorType() const override;
    /// write the sampled curves into the transform node
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// release the current animation and name the next one
    void SetAnimation(const char* name);
    /// the animation's name
    const char* GetAnimation() const;
    /// set the index of the sampled group
    void SetAnimationGroup(int index);
    /// the index of the sampled group
    int GetAnimationGroup() const;

private:
    /// get the shared animation of the name, loading it when nobody has
    bool LoadAnimation();
    /// release the animation
    void UnloadAnimation();
    /// true when the loaded animation has the group with the three curves, else a warning
    bool HasCurves() const;

    int animationGroup;
    nString animationName;
    nRef<nAnimation> refAnimation;
};

inline const char*
nTransformCurveAnimator::GetAnimation() const
{
    return this->animationName.Get();
}

inline void
nTransformCurveAnimator::SetAnimationGroup(int index)
{
    this->animationGroup = index;
}

inline int
nTransformCurveAnimator::GetAnimationGroup() const
{
    return this->animationGroup;
}
