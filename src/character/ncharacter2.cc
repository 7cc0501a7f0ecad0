//------------------------------------------------------------------------------
//  character/ncharacter2.cc
//------------------------------------------------------------------------------
#include "character/ncharacter2.h"
#include "mathlib/quaternion.h"

namespace
{
/// the final sampled or blended keys
vector4 KeyArray[nCharacter2::MaxCurves];
/// the samples of the active clips, used alternately
vector4 ScratchKeyArray[2][nCharacter2::MaxCurves];
/// the animated flags of the curves in the two sample buffers
int ScratchAnimatedFlags[2][nCharacter2::MaxCurves];
/// the animated flags of the blended result
int ResultAnimatedFlags[nCharacter2::MaxCurves];
} // namespace

// Turns a character's weighted animation clips into joint values. Setup binds the skeleton and
// fills the clip scheduler, and it has to run before EvaluateSkeleton, which updates the
// scheduler, samples the active clips into the file-level buffers, blends them there and copies
// the keys to the joints. Those buffers belong to no single character, so their contents last only
// until another evaluation writes them. EmitAnimEvents walks the same active clips with the same
// time conversion, so its events line up with the sampled poses.
nCharacter2::nCharacter2() :
    animEnabled(true),
    firstEvaluation(true),
    lastEvaluationFrameId(-1)
{
}

void
nCharacter2::Setup(nSkinAnimator* skinAnim, nAnimation* anim)
{
    n_assert(0 != skinAnim);
    this->skinAnimator = skinAnim;
    this->charSkeleton.Setup(&skinAnim->GetSkeletonTemplate());
    // the joints read three keys each from the shared key buffer
    n_assert(this->charSkeleton.GetNumJoints() * 3 <= nCharacter2::MaxCurves);
    if (anim)
    {
        this->animation = anim;
        this->SetupClipScheduler();
    }
    else
    {
        // With no clips and no animation, EvaluateSkeleton skips sampling and evaluates the
        // skeleton from the joint values set here.
        this->animation.invalidate();
        this->clipScheduler.SetNumClips(0);
        this->SetRestPose();
    }
}

void
nCharacter2::SetRestPose()
{
    for (int i = 0; i < this->charSkeleton.GetNumJoints(); i++)
    {
        nCharJoint& joint = this->charSkeleton.GetJointAt(i);
        const nCharJointTemplate* pose = joint.GetTemplate();
        joint.SetTranslate(pose->GetPoseTranslate());
        joint.SetRotate(pose->GetPoseRotate());
        joint.SetScale(pose->GetPoseScale());
    }
}

void
nCharacter2::SetupClipScheduler()
{
    n_assert(this->animation.isvalid());
    const int numGroups = this->animation->GetNumGroups();
    this->clipScheduler.SetNumClips(numGroups);
    // Clip i plays group i, so a clip index can be used as a group index. A group of 50 keys with
    // a key time of 0.04 and 5 fade-in frames gets a length of 2.0 and a fade time of 0.2, passed
    // for both fade arguments.
    for (int i = 0; i < numGroups; i++)
    {
        const nAnimation::Group& group = this->animation->GetGroupAt(i);
        const float fadeTime = group.GetKeyTime() * group.GetFadeInFrames();
        this->clipScheduler.SetupClip(i, 0.0f, 0, (float)group.GetNumKeys() * group.GetKeyTime(), fadeTime, fadeTime, i,
                                      group.GetLoopType());
    }
}

void
nCharacter2::EvaluateSkeleton(float time, int frameId, bool force)
{
    if (!this->animEnabled)
    {
        return;
    }
    // A repeated call with the same frame id does nothing unless a clip change made the scheduler
    // dirty or no evaluation has finished yet.
    if (!force && (frameId == this->lastEvaluationFrameId) && !this->clipScheduler.IsDirty() && !this->firstEvaluation)
    {
        return;
    }
    // The scheduler must be current before sampling, because PoseFromClips and SampleClips read
    // its list of active clips.
    this->clipScheduler.Update(time);
    if (this->animation.isvalid())
    {
        this->PoseFromClips(time);
    }
    this->charSkeleton.Evaluate();
    this->firstEvaluation = false;
    // A forced evaluation leaves the frame id alone. After a forced call for frame 8, an unforced
    // call for frame 8 still evaluates, and only then are further calls skipped.
    if (!force)
    {
        this->lastEvaluationFrameId = frameId;
    }
}

void
nCharacter2::PoseFromClips(float time)
{
    if (this->clipScheduler.GetNumActiveClips() > 0)
    {
        // When no active clip has weight the joints are not written and keep their previous
        // values.
        if (this->SampleClips(time))
        {
            this->WriteJoints();
        }
    }
    else if (this->firstEvaluation && (this->clipScheduler.GetNumClips() > 0))
    {
        // a new character without weights shows the first clip's first pose
        this->clipScheduler.GetClipAt(0).weight = 1.0f;
        // The new weight only counts once the scheduler has been updated again; without that,
        // SampleClips would find no active clip.
        this->clipScheduler.SetDirty(true);
        this->clipScheduler.Update(time);
        if (this->SampleClips(0.0f))
        {
            this->WriteJoints();
        }
        if (this->clipScheduler.GetNumClips() > 1)
        {
            // The borrowed weight is taken back, so clip 0 does not mix into clips started later.
            // The dirty mark makes the next call evaluate again, even within the same frame. A
            // single clip keeps its weight of 1 and goes on playing.
            this->clipScheduler.GetClipAt(0).weight = 0.0f;
            this->clipScheduler.SetDirty(true);
        }
    }
}

// The offset is added after the scheduler's conversion, so it shifts the position inside the clip
// and not the clip's start.
float
nCharacter2::ClipTime(int clipIndex, float time) const
{
    return this->clipScheduler.ComputeClipTime(clipIndex, time, false, true) +
           this->clipScheduler.GetClipAt(clipIndex).timeOffset;
}

bool
nCharacter2::SampleClips(float time)
{
    n_assert(this->animation.isvalid());
    const int numActive = this->clipScheduler.GetNumActiveClips();
    bool anyWeight = false;
    for (int i = 0; i < numActive; i++)
    {
        const int clipIndex = this->clipScheduler.GetActiveClipAt(i);
        const nAnimClipScheduler::Clip& clip = this->clipScheduler.GetClipAt(clipIndex);
        const int groupIndex = clip.animGroup;
        const nAnimation::Group& group = this->animation->GetGroupAt(groupIndex);
        const int numCurves = group.GetNumCurves();
        // every sampled group goes through the shared buffers
        n_assert_text(nCharacter2::MaxCurves >= numCurves, "nCharacter2::MaxCurves >= numCurves");
        anyWeight |= (clip.weight > 0.0f);
        const float clipTime = this->ClipTime(clipIndex, time);
        // A lone clip is sampled straight into the final keys at full strength. Its weight only
        // decides the result: at 0.3 the pose is not scaled down and true is returned.
        if (1 == numActive)
        {
            this->animation->SampleCurves(clipTime, groupIndex, 0, numCurves, KeyArray);
            return anyWeight;
        }
        // Clip i uses half i % 2. Clips 0 and 1 fill both halves and are blended into KeyArray;
        // clip 2 may then overwrite half 0, since its content is already part of the result.
        vector4* keys = ScratchKeyArray[i % 2];
        int* flags = ScratchAnimatedFlags[i % 2];
        this->animation->SampleCurves(clipTime, groupIndex, 0, numCurves, keys);
        for (int c = 0; c < numCurves; c++)
        {
            flags[c] = group.GetCurveAt(c).IsAnimated() ? 1 : 0;
        }
        // Each weight is the step from the result so far towards the new clip, so order matters
        // and the weight of clip 0 is not used. With weights 0.5 for clip 1 and 0.25 for clip 2,
        // the clips end up contributing 0.375, 0.375 and 0.25.
        if (1 == i)
        {
            this->BlendClip(group, clip.weight, ScratchKeyArray[0], ScratchAnimatedFlags[0], keys, flags);
        }
        else if (i >= 2)
        {
            this->BlendClip(group, clip.weight, KeyArray, ResultAnimatedFlags, keys, flags);
        }
    }
    return anyWeight;
}

void
nCharacter2::BlendClip(const nAnimation::Group& group, float weight, const vector4* prevKeys, const int* prevFlags,
                       const vector4* curKeys, const int* curFlags)
{
    const int numCurves = group.GetNumCurves();
    for (int j = 0; j < numCurves; j++)
    {
        // From the third clip on, prevKeys and prevFlags are the result arrays themselves, so both
        // flags must be read before the sum is stored.
        const int a = prevFlags[j];
        const int b = curFlags[j];
        // The sum is only tested for being above zero: a curve counts as animated in the result
        // once one of the clips animates it.
        ResultAnimatedFlags[j] = a + b;
        if ((a > 0) && (b > 0))
        {
            // Rotations need a spherical blend; a plain lerp of the components would not keep the
            // quaternion at unit length.
            if (nAnimation::Curve::Quat == group.GetCurveAt(j).GetIpolType())
            {
                const vector4& p = prevKeys[j];
                const vector4& q = curKeys[j];
                const quaternion r = quaternion::Slerp(quaternion(p.x, p.y, p.z, p.w), quaternion(q.x, q.y, q.z, q.w), weight);
                KeyArray[j].Set(r.x, r.y, r.z, r.w);
            }
            else
            {
                KeyArray[j] = vector4::Lerp(prevKeys[j], curKeys[j], weight);
            }
        }
        else if (a > 0)
        {
            // When only one side animates the curve, its key is taken whole and the weight is
            // ignored.
            KeyArray[j] = prevKeys[j];
        }
        else if (b > 0)
        {
            KeyArray[j] = curKeys[j];
        }
    }
}

void
nCharacter2::WriteJoints()
{
    const int numJoints = this->charSkeleton.GetNumJoints();
    for (int i = 0; i < numJoints; i++)
    {
        // A group's curves must be ordered translate, rotate, scale for each joint in turn: joint
        // 2 reads keys 6, 7 and 8. The assertion in Setup keeps the highest index inside the
        // buffer.
        nCharJoint& joint = this->charSkeleton.GetJointAt(i);
        const vector4& translate = KeyArray[3 * i];
        const vector4& rotate = KeyArray[3 * i + 1];
        const vector4& scale = KeyArray[3 * i + 2];
        joint.SetTranslate(vector3(translate.x, translate.y, translate.z));
        joint.SetRotate(quaternion(rotate.x, rotate.y, rotate.z, rotate.w));
        joint.SetScale(vector3(scale.x, scale.y, scale.z));
    }
}

int
nCharacter2::EmitAnimEvents(double startTime, double stopTime, Util::Array<nAnimation::AnimEvent>& events)
{
    int numEvents = 0;
    for (int i = 0; i < this->clipScheduler.GetNumActiveClips(); i++)
    {
        const int clipIndex = this->clipScheduler.GetActiveClipAt(i);
        const nAnimClipScheduler::Clip& clip = this->clipScheduler.GetClipAt(clipIndex);
        const double start = this->ClipTime(clipIndex, (float)startTime);
        const double stop = this->ClipTime(clipIndex, (float)stopTime);
        // Only the records added by this clip get its weight. If the array held 4 events and the
        // group appends 2, entries 4 and 5 are written and the caller's earlier ones stay as they
        // are.
        const int firstRecord = events.Size();
        numEvents += this->animation->GetGroupAt(clip.animGroup).EmitAnimEvents(start, stop, events);
        for (int r = firstRecord; r < events.Size(); r++)
        {
            events[r].weight = clip.weight;
        }
    }
    return numEvents;
}

const vector4*
nCharacter2::GetKeyBuffer()
{
    return KeyArray;
}

// The halves are written only when at least two clips are active; with one clip they still hold
// samples of an earlier evaluation.
const vector4*
nCharacter2::GetSampleBuffer(IndexT half)
{
    n_assert((0 == half) || (1 == half));
    return ScratchKeyArray[half];
}
