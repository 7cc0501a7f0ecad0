//------------------------------------------------------------------------------
//  anim2/nanimclipscheduler.cc
//------------------------------------------------------------------------------
#include "anim2/nanimclipscheduler.h"

namespace
{
/// a fade with less than this many seconds left ends at once
const float FadeEndMargin = 0.02f;
} // namespace

// Runs the weights and fades of a set of clip records against a clock supplied by the owner. The
// owner sizes the set with SetNumClips, fills records with SetupClip, starts fades with
// SetClipParams and then calls Update regularly. Update and ComputeClipTime must get times from
// the same clock as the start times in the records. Both change flags begin as true, so the first
// weights count as changed.
nAnimClipScheduler::nAnimClipScheduler() :
    numActiveClips(0),
    dirtyAtUpdate(true),
    dirty(true)
{
}

void
nAnimClipScheduler::SetNumClips(int num)
{
    this->clips.SetSize(num);
    // The list holds indices into the replaced records, so it has to go with them.
    this->activeClips.Clear();
    this->numActiveClips = 0;
}

nAnimClipScheduler::Clip&
nAnimClipScheduler::SetupClip(int index, float weight, int playCount, float duration, float fadeOutTime,
                              float fadeInTime, int animGroup, int looping)
{
    n_assert(index >= 0);
    n_assert(weight >= 0.0f && weight <= 1.0f);
    Clip& clip = this->clips[index];
    clip.weight = weight;
    clip.playCount = playCount;
    clip.duration = duration;
    clip.fadeOutTime = fadeOutTime;
    clip.fadeInTime = fadeInTime;
    clip.fadeStartTime = 0.0f;
    clip.fadeStartWeight = 0.0f;
    clip.fadeTargetWeight = 1.0f;
    clip.fixedTime = 0.0f;
    clip.startTime = 0.0f;
    // Speed, start time and fixed time are reset, so an owner sets its own values after this call.
    // Priority is not touched and keeps its earlier value.
    clip.speed = 1.0f;
    clip.timeOffset = 0.0f;
    clip.animGroup = animGroup;
    clip.looping = looping;
    clip.fadeState = NoFade;
    return clip;
}

void
nAnimClipScheduler::SetClipParams(int clipIndex, float time, int fadeState, float targetWeight)
{
    n_assert(clipIndex >= 0 && clipIndex < this->GetNumClips());
    Clip& clip = this->clips[clipIndex];
    clip.fadeStartTime = time;
    // Fading from the current weight lets a new fade take over from an unfinished one without a
    // jump.
    clip.fadeStartWeight = clip.weight;
    clip.fadeTargetWeight = targetWeight;
    clip.fadeState = fadeState;
    if (this->IsClipActive(clipIndex) && (InvalidIndex == this->activeClips.FindIndex(clipIndex)))
    {
        this->activeClips.Append(clipIndex);
    }
}

void
nAnimClipScheduler::Update(float time)
{
    // The flag is saved before it is cleared, so changes made since the last Update stay visible
    // through IsDirtyAtUpdate, while IsDirty starts afresh.
    this->dirtyAtUpdate = this->dirty;
    this->dirty = false;
    this->numActiveClips = 0;
    this->activeClips.Clear();
    for (int i = 0; i < this->clips.Size(); i++)
    {
        if (!this->IsClipActive(i))
        {
            continue;
        }
        Clip& clip = this->clips[i];
        if (clip.playCount > 0)
        {
            const float length = clip.duration / clip.speed;
            // The margin is at most one play length, so a long fade-out cannot begin more than one
            // play before the end.
            const float margin = (clip.fadeOutTime < length) ? clip.fadeOutTime : length;
            // A looping clip of 2 seconds at speed 1 with play count 3 and a 0.5 second fade-out
            // meets this at 5.5 seconds, since (5.5 + 0.5) / 2 = 3. The fade thus ends with the
            // third play.
            if ((FadingOut != clip.fadeState) &&
                ((float)clip.playCount <= (this->ComputeClipTime(i, time, true, false) + margin) / length))
            {
                this->SetClipParams(i, time, FadingOut, 0.0f);
                this->dirty = true;
            }
        }
        if (NoFade != clip.fadeState)
        {
            this->UpdateClipWeight(i, time, clip.fadeState);
        }
        // Tested again because the fade step may just have brought the weight to 0.
        if (this->IsClipActive(i))
        {
            this->numActiveClips++;
            this->InsertActiveClip(i);
        }
    }
}

float
nAnimClipScheduler::ComputeClipTime(int clipIndex, float time, bool ignoreFixedTime, bool scaleBySpeed) const
{
    const Clip& clip = this->clips[clipIndex];
    float clipTime;
    // A fixed time of 0 means none is set; only a positive one replaces the running time.
    if ((clip.fixedTime > 0.0f) && !ignoreFixedTime)
    {
        clipTime = clip.fixedTime;
    }
    else
    {
        clipTime = time - clip.startTime;
        if (scaleBySpeed)
        {
            clipTime *= clip.speed;
        }
    }
    const float length = clip.duration / clip.speed;
    if ((0 == clip.looping) && (length <= clipTime))
    {
        clipTime = length;
    }
    return clipTime;
}

void
nAnimClipScheduler::UpdateClipWeight(int clipIndex, float time, int fadeState)
{
    Clip& clip = this->clips[clipIndex];
    float elapsed = time - clip.fadeStartTime;
    // A fade that starts later than the given time counts as not yet begun.
    elapsed = (elapsed < 0.0f) ? 0.0f : elapsed;
    const float fadeTime = (FadingOut == fadeState) ? clip.fadeOutTime : clip.fadeInTime;
    // A fade also ends once it has lasted one full play of the clip. Taking the target weight
    // exactly lets a fade to 0 make the clip inactive. Fade times under the margin end here, so
    // the division below never sees zero.
    if (((fadeTime - elapsed) < FadeEndMargin) || ((clip.duration / clip.speed) <= elapsed))
    {
        clip.weight = clip.fadeTargetWeight;
        clip.fadeState = NoFade;
        this->dirty = true;
    }
    else if (elapsed > 0.0f)
    {
        // Linear blend: from 0.2 to 1.0 over 0.5 seconds, 0.25 seconds in, gives 0.2 + 0.25 * 0.8
        // / 0.5 = 0.6.
        clip.weight = clip.fadeStartWeight + elapsed * (clip.fadeTargetWeight - clip.fadeStartWeight) / fadeTime;
        this->dirty = true;
    }
}

void
nAnimClipScheduler::InsertActiveClip(int clipIndex)
{
    const Clip& clip = this->clips[clipIndex];
    IndexT at = 0;
    for (; at < this->activeClips.Size(); at++)
    {
        const Clip& other = this->clips[this->activeClips[at]];
        // Lower priorities and earlier starts come first. Full ties do not stop the search, so the
        // new clip goes behind its equals.
        if ((other.priority > clip.priority) ||
            ((other.priority == clip.priority) && (other.startTime > clip.startTime)))
        {
            break;
        }
    }
    this->activeClips.Insert(at, clipIndex);
}
