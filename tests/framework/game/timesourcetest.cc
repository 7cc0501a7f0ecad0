//------------------------------------------------------------------------------
//  tests/framework/game/timesourcetest.cc
//
//  The time sources on their own: scaled and paused updates, nested pauses,
//  the GUI source that cannot be paused, and the hand-over of the time to
//  the servers.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "foundation/factory.h"
#include "game/gametimesource.h"
#include "game/guitimesource.h"
#include "game/inputtimesource.h"
#include "game/systemtimesource.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "particle/nparticleserver2.h"
#include "physics/server.h"
#include "posteffects/posteffectsserver.h"
#include "ui/server.h"
#include "vfx/vfxserver.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The expected time is factor times the sum of frameTimes when pauses is 0, and 0 otherwise: 0.5 *
// (0.2 + 0.1) = 0.15. The frame times must not be empty, because the test reads the last one with
// back().
struct UpdateCase
{
    float factor;
    int pauses;
    std::vector<double> frameTimes;
    double expectedTime;
};

class TimeSourceUpdateTest : public testing::TestWithParam<UpdateCase>
{
};

TEST_P(TimeSourceUpdateTest, AdvancesByScaledFrameTimeUnlessPaused)
{
    const UpdateCase& c = GetParam();
    Ptr<Game::GameTimeSource> source = Game::GameTimeSource::Create();
    source->SetTimeFactor(c.factor);
    // The pauses are all taken before the first update, so a paused case must not gain any time at
    // all.
    for (int i = 0; i < c.pauses; i++)
    {
        source->Pause();
    }
    for (double frameTime : c.frameTimes)
    {
        source->UpdateTime(frameTime);
    }
    // The source adds up its time update by update, so the sum can differ from the literal in the
    // last bits; the comparison allows for that rounding.
    EXPECT_DOUBLE_EQ(source->GetTime(), c.expectedTime);
    // the frame time is the last one handed in, unscaled, paused or not
    EXPECT_DOUBLE_EQ(source->GetFrameTime(), c.frameTimes.back());
    EXPECT_EQ(source->IsPaused(), c.pauses > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeSourceUpdateTest, testing::Values(
    UpdateCase{ 1.0f, 0, { 0.1, 0.25 }, 0.35 },
    UpdateCase{ 0.5f, 0, { 0.2, 0.1 }, 0.15 },
    UpdateCase{ 2.0f, 0, { 0.125 }, 0.25 },
    UpdateCase{ 1.0f, 1, { 0.1, 0.2 }, 0.0 },
    UpdateCase{ 0.5f, 2, { 0.2 }, 0.0 }));

TEST(TimeSourceTest, StartsAtZeroWithFrameTimeOfOneMillisecond)
{
    Ptr<Game::InputTimeSource> source = Game::InputTimeSource::Create();
    EXPECT_EQ(source->GetTime(), 0.0);
    EXPECT_EQ(source->GetFrameTime(), 0.001);
    EXPECT_EQ(source->GetTimeFactor(), 1.0f);
    EXPECT_FALSE(source->IsPaused());
}

TEST(TimeSourceTest, PausesNestAndSurplusContinueIsIgnored)
{
    Ptr<Game::GameTimeSource> source = Game::GameTimeSource::Create();
    source->Pause();
    source->Pause();
    source->Continue();
    // Two pauses less one Continue leave one outstanding, so this update must not add to the time.
    source->UpdateTime(0.1);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_EQ(source->GetTime(), 0.0);

    // The first Continue lifts the last pause, the second finds none left to lift.
    source->Continue();
    source->Continue();
    source->UpdateTime(0.1);
    EXPECT_FALSE(source->IsPaused());
    // Only the update after the pauses ended counts, which gives 0.1 and not 0.2.
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.1);

    // the surplus Continue left no credit behind: one Pause pauses again
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
}

TEST(TimeSourceTest, ActivateAndResetClearTimeAndPausesButKeepFactor)
{
    Ptr<Game::GameTimeSource> source = Game::GameTimeSource::Create();
    source->SetTimeFactor(0.5f);
    source->UpdateTime(0.2);
    source->Pause();
    // At this point the source stands at 0.5 * 0.2 = 0.1 and is paused, so Reset has both a time
    // and a pause to clear.
    source->Reset();
    EXPECT_EQ(source->GetTime(), 0.0);
    EXPECT_FALSE(source->IsPaused());
    EXPECT_EQ(source->GetTimeFactor(), 0.5f);

    // Time and pause are built up again, so that OnActivate has something of its own to clear and
    // does not merely find what Reset left.
    source->UpdateTime(0.2);
    source->Pause();
    source->OnActivate();
    EXPECT_EQ(source->GetTime(), 0.0);
    EXPECT_FALSE(source->IsPaused());
}

TEST(TimeSourceTest, GuiSourceCannotBePausedAndFeedsTheGuiServer)
{
    // The server is made before the source and held to the end of the test, so that each update
    // finds it and its values can be read afterwards.
    Ptr<UI::Server> uiServer = UI::Server::Create();
    Ptr<Game::GuiTimeSource> source = Game::GuiTimeSource::Create();
    source->SetTimeFactor(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPaused());
    source->UpdateTime(0.2);
    source->UpdateTime(0.1);
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.15);
    // The server receives the scaled sum, 0.5 * 0.2 + 0.5 * 0.1 = 0.15, but the unscaled length of
    // the last frame, 0.1.
    EXPECT_DOUBLE_EQ(uiServer->GetTime(), 0.15);
    EXPECT_DOUBLE_EQ(uiServer->GetFrameTime(), 0.1);
}

TEST(TimeSourceTest, SystemSourceHandsTheTimeToTheServers)
{
    // Locals are destroyed in reverse order, so the kernel, declared first, outlives every server
    // pointer and the source below.
    nKernelServer kernel;
    // The kernel makes this object by class name and returns a base pointer. The cast is
    // unchecked, so the name and the type must be kept in step.
    nParticleServer2* particleServer = static_cast<nParticleServer2*>(kernel.New("nparticleserver2", "/sys/servers/particle2"));
    Ptr<Physics::Server> physicsServer = Physics::Server::Create();
    Ptr<VFX::VfxServer> vfxServer = VFX::VfxServer::Create();
    Ptr<Audio::AudioServer> audioServer = Audio::AudioServer::Create();
    // the graphics server takes a variable handle when it is made
    kernel.New("nvariableserver", "/sys/servers/variable");
    Ptr<Graphics::Server> graphicsServer = Graphics::Server::Create();
    Ptr<Game::SystemTimeSource> source = Game::SystemTimeSource::Create();
    // Factor 2 makes 0.25 out of a frame of 0.125, so a server that was handed the frame time in
    // place of the source's time would show up.
    source->SetTimeFactor(2.0f);

    // without a post-effects server the others are served all the same
    source->UpdateTime(0.125);
    EXPECT_DOUBLE_EQ(physicsServer->GetTime(), 0.25);
    EXPECT_DOUBLE_EQ(vfxServer->GetTime(), 0.25);
    EXPECT_DOUBLE_EQ(audioServer->GetTime(), 0.25);
    EXPECT_DOUBLE_EQ(graphicsServer->GetTime(), 0.25);
    EXPECT_DOUBLE_EQ(graphicsServer->GetFrameTime(), 0.125);
    EXPECT_DOUBLE_EQ(particleServer->GetTime(), 0.25);

    // This server joins only after the first update. It must then read 0.5, the source's whole
    // time, and not just the 0.25 added since it was made.
    Ptr<PostEffects::PostEffectsServer> postEffectsServer = PostEffects::PostEffectsServer::Create();
    source->UpdateTime(0.125);
    EXPECT_DOUBLE_EQ(postEffectsServer->GetTime(), 0.5);
    EXPECT_DOUBLE_EQ(physicsServer->GetTime(), 0.5);
}

TEST(TimeSourceDeathTest, LoadAndSaveNeedReaderAndWriter)
{
    Ptr<Game::GameTimeSource> source = Game::GameTimeSource::Create();
    // A death test runs its statement in a child process, so the source here survives for the
    // second check. The text is a pattern searched for in the child's error output.
    EXPECT_DEATH(source->OnLoad(nullptr), "0 != dbReader");
    EXPECT_DEATH(source->OnSave(nullptr), "0 != dbWriter");
}

TEST(TimeSourceDeathTest, SecondInstanceOfASourceFails)
{
    // The first source must stay referenced while the second is made, since the clash exists only
    // as long as an instance lives.
    Ptr<Game::GameTimeSource> source = Game::GameTimeSource::Create();
    EXPECT_DEATH(Game::GameTimeSource::Create(), "0 == Singleton");
}

TEST(TimeSourceTest, TypeRecordsNameTheirParentsAndAreNotMadeByName)
{
    // The type records are held by reference because the parent check below compares addresses; a
    // copied record would never be equal.
    struct Record
    {
        const Foundation::Rtti& rtti;
        const char* name;
        const Foundation::Rtti& parent;
    };
    for (const Record& r : { Record{ Game::TimeSource::RTTI, "Game::TimeSource", Foundation::RefCounted::RTTI },
                             Record{ Game::SystemTimeSource::RTTI, "Game::SystemTimeSource", Game::TimeSource::RTTI },
                             Record{ Game::GameTimeSource::RTTI, "Game::GameTimeSource", Game::TimeSource::RTTI },
                             Record{ Game::InputTimeSource::RTTI, "Game::InputTimeSource", Game::TimeSource::RTTI },
                             Record{ Game::GuiTimeSource::RTTI, "Game::GuiTimeSource", Game::TimeSource::RTTI } })
    {
        EXPECT_STREQ(r.rtti.GetName().Get(), r.name);
        EXPECT_EQ(r.rtti.GetParent(), &r.parent) << r.name;
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(r.name)) << r.name;
    }
}
} // namespace
