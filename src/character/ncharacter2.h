#pragma once
//------------------------------------------------------------------------------
//  nCharacter2
//
//  One animated character: binds a skin animator and an animation, owns the
//  character's skeleton and a clip scheduler with one clip per animation
//  group, and once per frame samples the active clips, blends them by
//  weight and writes the result into the skeleton's joints.
//
//  Sampling and blending work in buffers shared by every character, sized
//  for MaxCurves curves; evaluation is therefore not reentrant.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "anim2/nanimclipscheduler.h"
#include "character/ncharskeleton.h"
#include "character/nskinanimator.h"
#include "kernel/nref.h"
#include "kernel/nrefcounted.h"
#include "util/array.h"

class nCharacter2 : public nRefCounted
{
public:
    /// the most curves one group may have
    static constexpr int MaxCurves = 3072;

    /// no skin animator, no animation, animation enabled, not yet evaluated
    nCharacter2();

    /// set up the skeleton from the skin animator and one clip per animation group; without an animation
    /// the skeleton keeps its rest pose
    void Setup(nSkinAnimator* skinAnim, nAnimation* anim);
    /// sample and blend the active clips at a time into the skeleton, at most once per frame id unless forced
    void EvaluateSkeleton(float time, int frameId, bool force);
    /// append the hotspot events of the active clips between two times; the number of hotspot times
    int EmitAnimEvents(double startTime, double stopTime, Util::Array<nAnimation::AnimEvent>& events);

    /// the skeleton
    nCharSkeleton& GetSkeleton();
    /// the clip scheduler
    nAnimClipScheduler& GetClipScheduler();
    /// the skin animator
    nSkinAnimator* GetSkinAnimator();
    /// the animation, null when set up without one
    nAnimation* GetAnimation();
    /// enable or disable evaluation
    void SetAnimEnabled(bool b);
    /// true when evaluation is enabled
    bool IsAnimEnabled() const;
    /// the frame id of the last unforced evaluation, -1 before it
    int GetLastEvaluationFrameId() const;
    /// the shared buffer of MaxCurves final keys, three per joint
    static const vector4* GetKeyBuffer();
    /// one of the two shared buffers of MaxCurves keys into which the mixed clips are sampled
    static const vector4* GetSampleBuffer(IndexT half);

private:
    /// give the scheduler one clip per animation group
    void SetupClipScheduler();
    /// give every joint its rest pose values
    void SetRestPose();
    /// sample and blend the active clips into the joints; a first evaluation without weights poses clip 0
    void PoseFromClips(float time);
    /// sample the active clips into the key buffer; true when one has weight
    bool SampleClips(float time);
    /// the clip's local time at a time, offset included
    float ClipTime(int clipIndex, float time) const;
    /// blend one clip's samples into the previous result
    void BlendClip(const nAnimation::Group& group, float weight, const vector4* prevKeys, const int* prevFlags,
                   const vector4* curKeys, const int* curFlags);
    /// write the key buffer into the joints
    void WriteJoints();

    nRef<nSkinAnimator> skinAnimator;
    nRef<nAnimation> animation;
    nCharSkeleton charSkeleton;
    nAnimClipScheduler clipScheduler;
    bool animEnabled;
    bool firstEvaluation;
    int lastEvaluationFrameId;
};

inline nCharSkeleton&
nCharacter2::GetSkeleton()
{
    return this->charSkeleton;
}

inline nAnimClipScheduler&
nCharacter2::GetClipScheduler()
{
    return this->clipScheduler;
}

inline nSkinAnimator*
nCharacter2::GetSkinAnimator()
{
    return this->skinAnimator.get();
}

inline nAnimation*
nCharacter2::GetAnimation()
{
    return this->animation.isvalid() ? this->animation.get() : nullptr;
}

inline void
nCharacter2::SetAnimEnabled(bool b)
{
    this->animEnabled = b;
}

inline bool
nCharacter2::IsAnimEnabled() const
{
    return this->animEnabled;
}

inline int
nCharacter2::GetLastEvaluationFrameId() const
{
    return this->lastEvaluationFrameId;
}
