//------------------------------------------------------------------------------
//  tests/framework/application/renderpacertest.cc
//------------------------------------------------------------------------------
#include "application/renderpacer.h"

#include <gtest/gtest.h>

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
