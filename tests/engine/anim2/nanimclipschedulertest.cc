//------------------------------------------------------------------------------
//  tests/engine/anim2/nanimclipschedulertest.cc
//
//  Clip fades over successive updates, the automatic fade-out after the
//  play count, the order of the active clips and the clip time.
//------------------------------------------------------------------------------
#include "anim2/nanimclipscheduler.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Steps a scheduler through chosen times and compares weights, fade states and the list of active
// clips with values worked out by hand. The clips are set up first, then each Update moves the
// fades to the given time and determines which clips are active; ActiveClips copies that list in
// its order, so the tests can compare it as a whole. The clip time is computed directly, without
// an Update before it.
std::vector<int>
ActiveClips(const nAnimClipScheduler& scheduler)
{
    std::vector<int> active;
    for (int i = 0; i < scheduler.GetNumActiveClips(); i++)
    {
        active.push_back(scheduler.GetActiveClipAt(i));
    }
    return active;
}
} // namespace

TEST(AnimClipSchedulerTest, FadeInMovesTheWeightAndEndsNearItsEnd)
{
    nAnimClipScheduler scheduler;
    scheduler.SetNumClips(1);
    scheduler.SetupClip(0, 0.0f, 0, 2.0f, 0.5f, 0.5f, 0, 1);
    // Weight 0 and no fade under way, so the clip is not active.
    scheduler.Update(9.0f);
    EXPECT_EQ(scheduler.GetNumActiveClips(), 0);

    scheduler.SetClipParams(0, 10.0f, nAnimClipScheduler::FadingIn, 1.0f);
    scheduler.Update(10.0f);
    // active while fading in, even at weight 0
    EXPECT_EQ(ActiveClips(scheduler), std::vector<int>{ 0 });
    EXPECT_EQ(scheduler.GetClipAt(0).weight, 0.0f);
    // The fade began at 10.0 and lasts 0.5 s, so 0.25 s is half of it.
    scheduler.Update(10.25f);
    EXPECT_FLOAT_EQ(scheduler.GetClipAt(0).weight, 0.5f);
    EXPECT_TRUE(scheduler.IsDirty());
    // At 98 percent of the fade the weight is already exactly 1 and the fade is over, so it need
    // not be updated at its exact end.
    scheduler.Update(10.49f);
    EXPECT_EQ(scheduler.GetClipAt(0).weight, 1.0f);
    EXPECT_EQ(scheduler.GetClipAt(0).fadeState, nAnimClipScheduler::NoFade);
    // An update with nothing left to fade clears IsDirty but not IsDirtyAtUpdate; the two cannot
    // stand in for each other.
    scheduler.Update(10.6f);
    EXPECT_FALSE(scheduler.IsDirty());
    EXPECT_TRUE(scheduler.IsDirtyAtUpdate());
}

TEST(AnimClipSchedulerTest, ClipFadesOutByItselfBeforeTheEndOfItsLastPlay)
{
    nAnimClipScheduler scheduler;
    scheduler.SetNumClips(1);
    // One play of 2 s with a fade-out of 0.5 s: the fade has to begin at 1.5 to reach weight 0 at
    // 2.0.
    scheduler.SetupClip(0, 1.0f, 1, 2.0f, 0.5f, 0.5f, 0, 1);
    scheduler.Update(1.4f);
    EXPECT_EQ(scheduler.GetClipAt(0).fadeState, nAnimClipScheduler::NoFade);
    scheduler.Update(1.5f);
    EXPECT_EQ(scheduler.GetClipAt(0).fadeState, nAnimClipScheduler::FadingOut);
    EXPECT_EQ(scheduler.GetClipAt(0).fadeTargetWeight, 0.0f);
    scheduler.Update(1.75f);
    EXPECT_FLOAT_EQ(scheduler.GetClipAt(0).weight, 0.5f);
    scheduler.Update(2.0f);
    EXPECT_EQ(scheduler.GetClipAt(0).weight, 0.0f);
    EXPECT_EQ(scheduler.GetNumActiveClips(), 0);
}

TEST(AnimClipSchedulerTest, ActiveClipsAreOrderedByPriorityThenStartTime)
{
    nAnimClipScheduler scheduler;
    scheduler.SetNumClips(4);
    for (int i = 0; i < 4; i++)
    {
        scheduler.SetupClip(i, 1.0f, 0, 2.0f, 0.5f, 0.5f, i, 1);
    }
    // Clip 0 has the highest priority value and so comes last. The others tie on priority and go
    // by start time, 0.25 for clip 3 before 0.5 for clip 2.
    scheduler.GetClipAt(0).priority = 1;
    scheduler.GetClipAt(2).startTime = 0.5f;
    scheduler.GetClipAt(3).startTime = 0.25f;
    scheduler.Update(1.0f);
    EXPECT_EQ(ActiveClips(scheduler), (std::vector<int>{ 1, 3, 2, 0 }));
}

TEST(AnimClipSchedulerTest, ClipTimeStopsAtTheEndOfAClampedClipAndFixedTimeWins)
{
    struct TimeCase
    {
        float fixedTime;
        int looping;
        bool ignoreFixed;
        bool scale;
        float time;
        float expected;
    };
    // At speed 2, time 0.4 becomes 0.8, and 5.0 becomes 10.0 when looping. A fixed time of 0 means
    // none is set; 0.7 replaces the computed time unless it is ignored, and without scaling the
    // time then stays 5.0.
    const TimeCase cases[] = {
        { 0.0f, 0, false, true, 0.4f, 0.8f },
        { 0.0f, 0, false, true, 5.0f, 1.0f },
        { 0.0f, 0, false, false, 5.0f, 1.0f },
        { 0.0f, 1, false, true, 5.0f, 10.0f },
        { 0.7f, 1, false, true, 5.0f, 0.7f },
        { 0.7f, 1, true, false, 5.0f, 5.0f },
    };
    for (const TimeCase& c : cases)
    {
        nAnimClipScheduler scheduler;
        scheduler.SetNumClips(1);
        // The returned reference is the stored clip, so the changes below reach the computation.
        nAnimClipScheduler::Clip& clip = scheduler.SetupClip(0, 1.0f, 0, 2.0f, 0.5f, 0.5f, 0, c.looping);
        clip.speed = 2.0f;
        clip.fixedTime = c.fixedTime;
        EXPECT_FLOAT_EQ(scheduler.ComputeClipTime(0, c.time, c.ignoreFixed, c.scale), c.expected) << c.time;
    }
}

TEST(AnimClipSchedulerDeathTest, SetupChecksIndexAndWeight)
{
    nAnimClipScheduler scheduler;
    scheduler.SetNumClips(1);
    EXPECT_DEATH(scheduler.SetupClip(-1, 0.0f, 0, 1.0f, 0.0f, 0.0f, 0, 1), "index >= 0");
    EXPECT_DEATH(scheduler.SetupClip(0, 1.5f, 0, 1.0f, 0.0f, 0.0f, 0, 1), "weight >= 0.0f && weight <= 1.0f");
}
