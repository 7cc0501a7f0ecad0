#pragma once
//------------------------------------------------------------------------------
//  nAnimClipScheduler
//
//  Decides for one character which animation clips play and with what
//  weight. Each clip record carries its weight, timing and a fade in
//  progress; Update moves the fades, starts the automatic fade-out of clips
//  that have played their count, and lists the active clips (weight above 0
//  or fading in) by priority, then start time. The owner samples the active
//  clips at ComputeClipTime and blends them by weight.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/fixedarray.h"

class nAnimClipScheduler
{
public:
    /// fade states of a clip
    enum FadeState
    {
        NoFade = 0,
        FadingIn = 1,
        FadingOut = 2,
    };

    /// one clip record; owners write the timing fields before SetClipParams
    struct Clip
    {
        float weight = 0.0f;
        int playCount = 0;
        float duration = 0.0f;
        float fadeOutTime = 0.0f;
        float fadeInTime = 0.0f;
        float fadeStartTime = 0.0f;
        float fadeStartWeight = 0.0f;
        float fadeTargetWeight = 1.0f;
        float fixedTime = 0.0f;
        float startTime = 0.0f;
        float speed = 1.0f;
        float timeOffset = 0.0f;
        int animGroup = 0;
        int priority = 0;
        int looping = 1;
        int fadeState = NoFade;
    };

    /// no clips, both change flags set
    nAnimClipScheduler();

    /// replace the clips by a number of default records
    void SetNumClips(int num);
    /// number of clips
    int GetNumClips() const;
    /// the clip record at an index
    Clip& GetClipAt(int index) const;
    /// fill a clip record; the fade-out time comes before the fade-in time
    Clip& SetupClip(int index, float weight, int playCount, float duration, float fadeOutTime, float fadeInTime,
                    int animGroup, int looping);
    /// start a fade of a clip at a time towards a weight
    void SetClipParams(int clipIndex, float time, int fadeState, float targetWeight);
    /// a clip's start time
    float GetClipStartTime(int clipIndex) const;
    /// a clip's priority
    int GetClipPriority(int clipIndex) const;

    /// advance the fades to a time and rebuild the list of active clips
    void Update(float time);
    /// a clip's local time at a time: its fixed time unless ignored, else the time since its start (times speed when scaled)
    float ComputeClipTime(int clipIndex, float time, bool ignoreFixedTime, bool scaleBySpeed) const;
    /// true when a clip has weight or is fading in
    bool IsClipActive(int clipIndex) const;

    /// number of active clips after the last Update
    int GetNumActiveClips() const;
    /// the clip index of an active clip, in blending order
    int GetActiveClipAt(int index) const;
    /// mark the weights as changed by the owner
    void SetDirty(bool b);
    /// true when a fade or the owner changed weights since the last Update began
    bool IsDirty() const;
    /// the changed flag as it was when the last Update began
    bool IsDirtyAtUpdate() const;

private:
    /// move the weight of a fading clip
    void UpdateClipWeight(int clipIndex, float time, int fadeState);
    /// insert a clip into the active list by priority, then start time
    void InsertActiveClip(int clipIndex);

    Util::FixedArray<Clip> clips;
    Util::Array<int> activeClips;
    int numActiveClips;
    bool dirtyAtUpdate;
    bool dirty;
};

inline int
nAnimClipScheduler::GetNumClips() const
{
    return this->clips.Size();
}

inline nAnimClipScheduler::Clip&
nAnimClipScheduler::GetClipAt(int index) const
{
    return this->clips[index];
}

inline float
nAnimClipScheduler::GetClipStartTime(int clipIndex) const
{
    return this->clips[clipIndex].startTime;
}

inline int
nAnimClipScheduler::GetClipPriority(int clipIndex) const
{
    return this->clips[clipIndex].priority;
}

inline bool
nAnimClipScheduler::IsClipActive(int clipIndex) const
{
    const Clip& clip = this->clips[clipIndex];
    return (clip.weight > 0.0f) || (FadingIn == clip.fadeState);
}

inline int
nAnimClipScheduler::GetNumActiveClips() const
{
    return this->numActiveClips;
}

inline int
nAnimClipScheduler::GetActiveClipAt(int index) const
{
    return this->activeClips[index];
}

inline void
nAnimClipScheduler::SetDirty(bool b)
{
    this->dirty = b;
}

inline bool
nAnimClipScheduler::IsDirty() const
{
    return this->dirty;
}

inline bool
nAnimClipScheduler::IsDirtyAtUpdate() const
{
    return this->dirtyAtUpdate;
}
