//------------------------------------------------------------------------------
//  tests/framework/application/renderpacertest.cc
//------------------------------------------------------------------------------
#include "application/renderpacer.h"

#include <gtest/gtest.h>
#include <vector>

using Application::RenderPacer;

TEST(RenderPacerTest, OffEveryFrameDraws)
{
    RenderPacer pacer;
    EXPECT_FALSE(pacer.IsEnabled());
    pacer.NoteRendered(10.0, true);
    EXPECT_TRUE(pacer.IsRenderDue(10.0));
    EXPECT_TRUE(pacer.IsRenderDue(10.01));
}

TEST(RenderPacerTest, OnFramesDrawWhileActiveThenAtTheIdleInterval)
{
    const double active = RenderPacer::ActiveSpan;
    const double idle = RenderPacer::IdleInterval;
    RenderPacer pacer;
    pacer.SetEnabled(true);
    // the first frame after switching on draws, whatever its time
    EXPECT_TRUE(pacer.IsRenderDue(100.0));
    pacer.NoteActivity(100.0);
    pacer.NoteRendered(100.0, true);
    struct Case
    {
        double time;
        bool due;
    };
    // each case draws when due, as the game state does
    const Case cases[] = {
        { 100.0 + 0.01, true },                 // within the active span
        { 100.0 + active - 0.01, true },        // its end
        { 100.0 + active + 0.01, false },       // idle, too soon after the last drawn frame
        { 100.0 + active - 0.01 + idle + 0.001, true }, // the idle interval passed
        { 100.0 + active + idle, false },
        { 100.0 + active - 0.01 + 2.0 * idle + 0.002, true },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(pacer.IsRenderDue(c.time), c.due) << "at " << c.time;
        if (c.due)
        {
            pacer.NoteRendered(c.time, true);
        }
    }
    // new activity draws the next frame at once
    const double later = 100.0 + active + 2.0 * idle;
    pacer.NoteActivity(later);
    EXPECT_TRUE(pacer.IsRenderDue(later + 0.01));
}

TEST(RenderPacerTest, SwitchingForgetsTheLastDrawnFrameAndAClockThatWentBackDraws)
{
    RenderPacer pacer;
    pacer.SetEnabled(true);
    pacer.NoteRendered(50.0, true);
    EXPECT_FALSE(pacer.IsRenderDue(50.01));
    EXPECT_TRUE(pacer.IsRenderDue(49.0));
    pacer.SetEnabled(true);
    EXPECT_TRUE(pacer.IsRenderDue(50.01));
    // without activity since the switch only the idle interval counts
    pacer.NoteRendered(50.01, true);
    EXPECT_FALSE(pacer.IsRenderDue(50.02));
}

TEST(RenderPacerTest, WhileActiveTheSceneDrawsOnlyAtTheIdleIntervalOrWhenItChanged)
{
    const double idle = RenderPacer::IdleInterval;
    RenderPacer pacer;
    // off, every frame draws the scene
    pacer.NoteRendered(10.0, true);
    EXPECT_TRUE(pacer.IsSceneDue(10.01));
    pacer.SetEnabled(true);
    // the first frame after switching on draws the scene
    EXPECT_TRUE(pacer.IsSceneDue(100.0));
    pacer.NoteActivity(100.0);
    pacer.NoteRendered(100.0, true);
    struct Case
    {
        double time;
        bool sceneDue;
    };
    // every frame draws while the mouse moves; each draws the scene when due, as the game state does
    const Case cases[] = {
        { 100.0 + 0.02, false },
        { 100.0 + idle - 0.01, false },
        { 100.0 + idle, true },
        { 100.0 + idle + 0.02, false },
        { 100.0 + 2.0 * idle + 0.01, true },
    };
    for (const Case& c : cases)
    {
        pacer.NoteActivity(c.time);
        ASSERT_TRUE(pacer.IsRenderDue(c.time)) << "at " << c.time;
        EXPECT_EQ(pacer.IsSceneDue(c.time), c.sceneDue) << "at " << c.time;
        pacer.NoteRendered(c.time, c.sceneDue);
    }
    // a frame without the scene leaves the scene due where it was
    const double last = 100.0 + 2.0 * idle + 0.01;
    pacer.NoteRendered(last + 0.02, false);
    EXPECT_TRUE(pacer.IsSceneDue(last + idle));
    // a changed scene draws with the next frame, once
    pacer.NoteSceneChange();
    EXPECT_TRUE(pacer.IsSceneDue(last + 0.03));
    pacer.NoteRendered(last + 0.03, true);
    EXPECT_FALSE(pacer.IsSceneDue(last + 0.04));
    // a clock that went back draws the scene
    EXPECT_TRUE(pacer.IsSceneDue(last));
    // switching forgets a noted change and the last scene
    pacer.NoteSceneChange();
    pacer.SetEnabled(true);
    pacer.NoteRendered(200.0, true);
    EXPECT_FALSE(pacer.IsSceneDue(200.01));
}

TEST(RenderPacerTest, AStillPictureStretchesTheSceneIntervalAndWhatMayChangeItSetsItBack)
{
    const double idle = RenderPacer::IdleInterval;
    const double longest = RenderPacer::MaxSceneInterval;
    enum Event
    {
        Still,
        Changed,
        Activity,
        SceneChange,
        Switch,
    };
    struct Case
    {
        Event event;
        double time;
        double interval;
    };
    // the active span ends at 21.0
    const Case cases[] = {
        { Still, 10.0, 2.0 * idle },
        { Still, 10.5, 4.0 * idle },
        { Still, 11.5, 8.0 * idle },
        { Still, 13.5, longest },
        { Still, 15.5, longest },
        { Changed, 17.5, idle },
        { Still, 17.75, 2.0 * idle },
        { Activity, 20.0, idle },
        // while active a still picture does not stretch it
        { Still, 20.25, idle },
        { Still, 20.99, idle },
        { Still, 21.0, 2.0 * idle },
        { SceneChange, 21.1, idle },
        { Still, 21.5, 2.0 * idle },
        { Switch, 22.0, idle },
    };
    RenderPacer pacer;
    pacer.SetEnabled(true);
    for (const Case& c : cases)
    {
        switch (c.event)
        {
        case Still:
        case Changed:
            pacer.NoteScenePicture(c.time, Still == c.event);
            break;
        case Activity:
            pacer.NoteActivity(c.time);
            break;
        case SceneChange:
            pacer.NoteSceneChange();
            break;
        case Switch:
            pacer.SetEnabled(true);
            break;
        }
        EXPECT_EQ(pacer.GetSceneInterval(), c.interval) << "event " << c.event << " at " << c.time;
    }
    EXPECT_LT(idle, longest);
}

TEST(RenderPacerTest, AfterTheActiveSpanOnlyTheSceneDrawsAtItsStretchingIntervalAndActivityDrawsAtOnce)
{
    const double idle = RenderPacer::IdleInterval;
    const double longest = RenderPacer::MaxSceneInterval;
    const double frame = 1.0 / 64.0;
    RenderPacer pacer;
    pacer.SetEnabled(true);
    // frames at a fixed rate as the game state runs them, the scene's picture standing still: the times of
    // the frames that drew the scene, and the number of the others that drew past the active span
    std::vector<double> sceneFrames;
    int overlayFramesPastTheSpan = 0;
    auto run = [&](double from, double to) {
        for (double t = from; t < to; t += frame)
        {
            if (pacer.IsRenderDue(t))
            {
                EXPECT_EQ(pacer.IsPictureCompareDue(t), t >= RenderPacer::ActiveSpan) << "at " << t;
                const bool scene = pacer.IsSceneDue(t);
                pacer.NoteRendered(t, scene);
                if (scene)
                {
                    pacer.NoteScenePicture(t, true);
                    sceneFrames.push_back(t);
                }
                else if (t >= RenderPacer::ActiveSpan)
                {
                    overlayFramesPastTheSpan++;
                }
            }
        }
    };
    // entering the state is activity
    pacer.NoteActivity(0.0);
    run(0.0, 12.0);
    const std::vector<double> gaps = { idle, idle, idle, idle, 2.0 * idle, 4.0 * idle,
                                       longest, longest, longest, longest };
    ASSERT_EQ(sceneFrames.size(), gaps.size() + 1);
    for (size_t i = 0; i < gaps.size(); i++)
    {
        EXPECT_DOUBLE_EQ(sceneFrames[i + 1] - sceneFrames[i], gaps[i]) << "gap " << i;
    }
    EXPECT_EQ(overlayFramesPastTheSpan, 0);

    // activity draws the frame it comes in, with the scene as the idle interval has passed since the last
    const double last = sceneFrames.back();
    const double input = last + 0.5;
    pacer.NoteActivity(input);
    EXPECT_TRUE(pacer.IsRenderDue(input));
    EXPECT_TRUE(pacer.IsSceneDue(input));
    pacer.NoteRendered(input, true);
    pacer.NoteScenePicture(input, true);
    EXPECT_TRUE(pacer.IsRenderDue(input + frame));
    EXPECT_FALSE(pacer.IsSceneDue(input + frame));
    EXPECT_TRUE(pacer.IsSceneDue(input + idle));
    EXPECT_FALSE(pacer.IsPictureCompareDue(input + idle));
    // off, no picture is compared
    pacer.SetEnabled(false);
    EXPECT_FALSE(pacer.IsPictureCompareDue(input + 10.0));
}
