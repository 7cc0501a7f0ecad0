#pragma once
//------------------------------------------------------------------------------
//  tests/engine/audio3/soundserverfixture.h
//
//  A sound server on a scripted device with global settings, an in-memory
//  and a streamed wave bank of constant tones, and a sound bank of cues.
//------------------------------------------------------------------------------
#include "audio/engine.h"
#include "audio/testhooks.h"
#include "audio3/nxactsoundbank.h"
#include "audio3/nxactsoundserver3.h"
#include "audio3/nxactwavebank.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/audiobanks.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

inline const char* const Cues =
    "<SoundBank>"
    "<Cue name=\"short\" category=\"Effect\"><Variation wave=\"tones_static:short\"/></Cue>"
    "<Cue name=\"music\" category=\"Music\"><Variation wave=\"tones_streaming:music\"/></Cue>"
    "<Cue name=\"music_stream\" category=\"Music\"><Variation wave=\"tones_streaming:music\"/></Cue>"
    "<Cue name=\"loop\" category=\"Ambient\" loopCount=\"255\"><Variation wave=\"tones_static:short\"/></Cue>"
    "</SoundBank>";

class SoundServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PlatformAudio::TestHooks::Reset();
        PlatformAudio::TestHooks::SetRendererList({{"device", true, PlatformAudio::Ok}});
        ASSERT_TRUE(this->folder.Enter("soundservertest"));
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->server = static_cast<nXACTSoundServer3*>(this->kernel->New("nxactsoundserver3", "/sys/servers/audio"));
    }

    void TearDown() override
    {
        if (this->server)
        {
            this->server->Release();
        }
        delete this->kernel;
        this->folder.Leave();
        PlatformAudio::TestHooks::Reset();
    }

    /// write a file into the temp folder, named under the "temp" assign
    nString WriteTemp(const std::string& name, const std::string& content) const
    {
        std::ofstream(this->folder.Path() / "tmp" / name, std::ios::binary) << content;
        return nString(("temp:" + name).c_str());
    }

    /// write the settings, the two wave banks and the sound bank into the temp folder
    void WriteBanks()
    {
        ASSERT_TRUE(AudioBanks::Write(this->folder.Path() / "tmp", Cues));
    }

    /// open with the settings and the banks loaded
    void OpenWithBanks()
    {
        this->WriteBanks();
        ASSERT_TRUE(this->server->LoadGlobalSettings("temp:global.xgs"));
        ASSERT_TRUE(this->server->Open());
        ASSERT_FALSE(this->server->no3DSupport);
        ASSERT_NE(this->server->LoadWaveBank("temp:tones_static.xwb", false), nullptr);
        ASSERT_NE(this->server->LoadWaveBank("temp:tones_streaming.xwb", true), nullptr);
        this->soundBank = this->server->LoadSoundBank("temp:tones.xsb");
        ASSERT_NE(this->soundBank, nullptr);
    }

    /// the engine's volume of a category table entry
    float EngineVolume(int entry) const
    {
        float volume = -1.0f;
        EXPECT_EQ(this->server->GetXACTEngine()->GetVolume(this->server->GetXACTCategoryIndex(entry), &volume), PlatformAudio::Ok);
        return volume;
    }

    /// pull 10 ms blocks until one starts with a sample value; false after a time-out
    bool WaitForSample(int16_t value) const
    {
        std::vector<int16_t> mix(2 * 480);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline)
        {
            EXPECT_EQ(this->server->GetXACTEngine()->RenderPulled(mix.data(), 480), PlatformAudio::Ok);
            if (mix[0] == value)
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    TempFolder folder;
    nKernelServer* kernel = nullptr;
    nXACTSoundServer3* server = nullptr;
    nXACTSoundBank* soundBank = nullptr;
};
