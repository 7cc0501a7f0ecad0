//------------------------------------------------------------------------------
//  tests/towergame/splashtest.cc
//
//  The splash state of the started game on a settable engine time: the two
//  pictures' steps, the keys that shorten them and the hand-over to the menu.
//------------------------------------------------------------------------------
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "kernel/ntimeserver.h"
#include "tarnholdproject.h"
#include "ui/server.h"
#include "ui/window.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using Input2::Key;

class SplashTest : public TarnholdProjectTest
{
protected:
    void SetUp() override
    {
        TarnholdProjectTest::SetUp();
        this->app = std::make_unique<TarnholdProjectApp>(this->renderPath);
        ASSERT_TRUE(this->app->Open());
        // enter the splash again with the engine time stopped at 0
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(0.0);
        this->app->SetState("GameState_Splash");
    }

    void TearDown() override
    {
        if (this->app && this->app->IsOpen())
        {
            this->app->SetState("Exit");
            this->app->Close();
        }
        this->app.reset();
        TarnholdProjectTest::TearDown();
    }

    /// a key going down and up before the next frame
    static void Press(Key::Code key)
    {
        for (Input2::InputEvent::Type type : { Input2::InputEvent::KeyDown, Input2::InputEvent::KeyUp })
        {
            Input2::InputEvent event;
            event.SetType(type);
            event.SetKey(key);
            Input2::InputServer::Instance()->PutEvent(event);
        }
    }

    /// one frame of the splash at an engine time; the state it returns
    std::string Frame(double t) const
    {
        nTimeServer::Instance()->SetTime(t);
        return this->app->GetCurrentStateHandler()->OnFrame().Get();
    }

    /// the resource of the open splash window, empty when none is open
    static std::string Shown()
    {
        const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
        for (IndexT i = 0; i < windows.Size(); i++)
        {
            if (windows[i]->IsOpen())
            {
                return windows[i]->GetResource().Get();
            }
        }
        return std::string();
    }

    /// frames of 50 ms from a time up to the first that leaves the splash or passes an end; the time of the last
    double RunUntilMenu(double from, double end)
    {
        double t = from;
        for (; t <= end; t += 0.05)
        {
            if (this->Frame(t) != "GameState_Splash")
            {
                break;
            }
        }
        return t;
    }

    std::unique_ptr<TarnholdProjectApp> app;
};
} // namespace

TEST_F(SplashTest, PicturesFollowInTwoSecondStepsAndTheMenuComesAtAboutSixPointSevenSeconds)
{
    struct Step
    {
        double time;
        const char* shown;
    };
    // picture 1 fades out after the step just past 2 s and is gone 0.7 s later; picture 2 opens at the next step
    const Step steps[] = { { 0.0, "gui/splash1" }, { 2.0, "gui/splash1" }, { 2.5, "gui/splash1" },
                           { 2.9, "" },           { 4.0, "" },            { 4.1, "gui/splash2" },
                           { 6.1, "gui/splash2" } };
    double t = 0.0;
    for (const Step& step : steps)
    {
        for (; t < step.time - 1e-9; t += 0.05)
        {
            ASSERT_EQ(this->Frame(t), "GameState_Splash") << t;
        }
        EXPECT_EQ(this->Frame(step.time), "GameState_Splash") << step.time;
        EXPECT_EQ(Shown(), step.shown) << step.time;
        t = step.time + 0.05;
    }
    const double menuTime = this->RunUntilMenu(t, 10.0);
    EXPECT_GT(menuTime, 6.7);
    EXPECT_LT(menuTime, 7.0);
}

TEST_F(SplashTest, EscapeLeavesForTheMenuInTheFirstFrame)
{
    Press(Key::Escape);
    EXPECT_EQ(this->Frame(0.0), "GameState_Menu");
}

TEST_F(SplashTest, ReturnWhileFadingInClosesThePictureAndTheNextOpensAtTheNextStep)
{
    this->Frame(0.0);
    this->Frame(0.3);
    Press(Key::Return);
    this->Frame(0.35);
    // the fade reverses from the level reached: closed well before the full 0.7 s
    for (double t = 0.4; t < 1.2; t += 0.05)
    {
        this->Frame(t);
    }
    EXPECT_EQ(Shown(), "");
    for (double t = 1.2; t <= 2.0; t += 0.05)
    {
        this->Frame(t);
    }
    EXPECT_EQ(Shown(), "");
    this->Frame(2.05);
    EXPECT_EQ(Shown(), "gui/splash2");
}

TEST_F(SplashTest, SpaceTwiceOnOnePictureStartsOneFadeOut)
{
    for (double t = 0.0; t <= 1.0; t += 0.05)
    {
        this->Frame(t);
    }
    Press(Key::Space);
    this->Frame(1.05);
    this->Frame(1.4);
    Press(Key::Space);
    this->Frame(1.45);
    // a second fade-out would have restarted at 1.45 and kept the picture until 2.15
    for (double t = 1.5; t <= 1.9; t += 0.05)
    {
        this->Frame(t);
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(SplashTest, AFrameGapMakesOneStepOnlyAndTheStepsCountFromIt)
{
    for (double t = 0.0; t <= 1.0; t += 0.05)
    {
        this->Frame(t);
    }
    // eleven seconds: the first picture only starts fading out
    EXPECT_EQ(this->Frame(11.0), "GameState_Splash");
    EXPECT_EQ(Shown(), "gui/splash1");
    // the next step is two seconds after the gap's frame, not at once
    for (double t = 11.05; t < 12.95; t += 0.05)
    {
        ASSERT_EQ(this->Frame(t), "GameState_Splash") << t;
    }
    EXPECT_EQ(Shown(), "");
    this->Frame(13.05);
    EXPECT_EQ(Shown(), "gui/splash2");
}
