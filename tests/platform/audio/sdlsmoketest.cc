//------------------------------------------------------------------------------
//  tests/platform/audio/sdlsmoketest.cc
//
//  The engine on SDL's default output (the dummy driver in tests): open,
//  play 100 ms, close.
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/soundbank.h"
#include "audio/testhooks.h"
#include "audio/wavebank.h"
#include "audio/wavebankwriter.h"
#include "wavemaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace PlatformAudio;

// Plays one cue through the whole chain, from the engine to the output device, and waits for it to
// stop. A wave bank is built in memory, the sound bank's text names the wave in it, and the cue
// that Play hands out is then polled. Mixing happens in the device's callback while the test
// thread keeps calling DoWork, so real time has to pass between polls.
TEST(SdlSmokeTest, PlaysACueOnTheDefaultOutputToItsEnd)
{
    TestHooks::Reset();
    Engine* engine = nullptr;
    ASSERT_EQ(XACT3CreateEngine(0, &engine), Ok);
    RuntimeParameters params = {250, nullptr, 0, 0, 0, "sdl:default"};
    ASSERT_EQ(engine->Initialize(&params), Ok);
    int16_t out[4];
    EXPECT_EQ(engine->RenderPulled(out, 2), XACTENGINE_E_INVALIDUSAGE) << "the device pulls, not the caller";

    WaveBankWriter writer;
    ASSERT_TRUE(writer.AddWave("beep", WaveMaker::Sine(48000, 4800, 0.5f, 440.0f)));
    // This vector lives to the end of the test, past ShutDown and Release, so the in-memory bank's
    // bytes outlast the engine.
    std::vector<uint8_t> bank = writer.Build();
    WaveBank* waveBank = nullptr;
    ASSERT_EQ(engine->CreateInMemoryWaveBank(bank.data(), (uint32_t)bank.size(), 0, 0, "smoke.xwb", &waveBank), Ok);
    std::string text = "<SoundBank><Cue name=\"beep\"><Variation wave=\"smoke:beep\"/></Cue></SoundBank>";
    SoundBank* soundBank = nullptr;
    ASSERT_EQ(engine->CreateSoundBank(text.data(), (uint32_t)text.size(), 0, 0, &soundBank), Ok);
    Cue* cue = nullptr;
    ASSERT_EQ(soundBank->Play(0, 0, 0, &cue), Ok);

    uint32_t state = 0;
    // The wave lasts 4800 / 48000 s = 100 ms, so five seconds merely bounds a stuck run. On a
    // timeout the last polled state fails the check after the loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline)
    {
        ASSERT_EQ(engine->DoWork(), Ok);
        ASSERT_EQ(cue->GetState(&state), Ok);
        if (StateStopped == state)
        {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(state, StateStopped) << "the device callback mixed the cue to its end";
    EXPECT_EQ(engine->ShutDown(), Ok);
    engine->Release();
}
