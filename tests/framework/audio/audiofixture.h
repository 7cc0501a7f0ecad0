#pragma once
//------------------------------------------------------------------------------
//  tests/framework/audio/audiofixture.h
//
//  The framework audio server open on a scripted device with the Effect
//  cues "short" and "other" (100 ms tones) and the looping Ambient cue
//  "loop"; the test pulls the mix in 10 ms blocks.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "audio/engine.h"
#include "audio3/nsound3.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nkernelserver.h"
#include "support/audiobanks.h"
#include "support/audioworld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

class AudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        ASSERT_TRUE(this->audio.Enter(this->kernel,
                          AudioBanks::EffectCues({ "short", "other" },
                                                 "<Cue name=\"loop\" category=\"Ambient\" loopCount=\"255\">"
                                                 "<Variation wave=\"tones_static:short\"/></Cue>")));
        this->server = this->audio.server.get();
    }

    void TearDown() override
    {
        this->server = nullptr;
        this->audio.Leave();
        delete this->kernel;
    }

    /// 10 ms of the mix, left and right interleaved
    std::vector<int16_t> Pull() const
    {
        std::vector<int16_t> mix(2 * 480);
        EXPECT_EQ(this->audio.engine->GetXACTEngine()->RenderPulled(mix.data(), 480), PlatformAudio::Ok);
        return mix;
    }

    /// run audio frames, pulling the mix, until a condition holds; false after a time-out
    template <class F> bool RunFramesUntil(F condition)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline)
        {
            this->Pull();
            this->audio.Frame();
            if (condition())
            {
                return true;
            }
        }
        return false;
    }

    nKernelServer* kernel = nullptr;
    AudioWorld audio;
    Audio::AudioServer* server = nullptr;
};
