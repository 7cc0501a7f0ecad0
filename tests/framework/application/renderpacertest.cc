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
    pacer.NoteRendered(10.0);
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
    pacer.NoteRendered(100.0);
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
            pacer.NoteRendered(c.time);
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
    pacer.NoteRendered(50.0);
    EXPECT_FALSE(pacer.IsRenderDue(50.01));
    EXPECT_TRUE(pacer.IsRenderDue(49.0));
    pacer.SetEnabled(true);
    EXPECT_TRUE(pacer.IsRenderDue(50.01));
    // without activity since the switch only the idle interval counts
    pacer.NoteRendered(50.01);
    EXPECT_FALSE(pacer.IsRenderDue(50.02));
}
