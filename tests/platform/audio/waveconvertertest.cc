//------------------------------------------------------------------------------
//  tests/platform/audio/waveconvertertest.cc
//
//  Wave files as sox and ffmpeg write them, put into a bank: the samples the
//  bank holds against sox's own conversion to 16 bits (without dither), and
//  the formats the mixer cannot play refused with the file and the format.
//------------------------------------------------------------------------------
#include "audio/wavebankfile.h"
#include "audio/wavebankwriter.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "wavemaker.h"

#include <gtest/gtest.h>

#include <string>

using namespace PlatformAudio;

namespace
{
/// a command that writes "in.wav" in the work folder, and what the bank writer makes of it
struct WaveToolCase
{
    const char* name;
    const char* command;
    /// empty when the wave is taken, else a text of the refusal
    const char* refusal;
};

class WaveToolTest : public testing::TestWithParam<WaveToolCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(this->folder.Enter("wavetooltest")); }

    TempFolder folder;
};

TEST_P(WaveToolTest, BankHoldsSoxsSixteenBitSamplesOrRefusesTheFormat)
{
    const WaveToolCase& c = GetParam();
    const std::string dir = this->folder.Path().string();
    const std::string path = dir + "/in.wav";
    ASSERT_EQ("ok\n", TestSupport::RunCommand("cd '" + dir + "' && " + c.command + " && echo ok")) << c.name;

    WaveBankWriter writer;
    const bool taken = writer.AddWaveFile("w", path);
    if (0 != *c.refusal)
    {
        EXPECT_FALSE(taken) << c.name;
        EXPECT_NE(writer.GetError().find("'" + path + "': " + c.refusal), std::string::npos) << writer.GetError();
        return;
    }
    ASSERT_TRUE(taken) << c.name << ": " << writer.GetError();
    const std::vector<uint8_t> bytes = writer.Build();
    WaveBankFile bank;
    ASSERT_TRUE(bank.Parse(WaveMaker::MemoryReader(bytes), bytes.size()));
    ASSERT_EQ(bank.GetEntries().size(), 1u);
    const RiffWave& wave = bank.GetEntries()[0].wave;
    EXPECT_EQ(wave.bitsPerSample, 16) << c.name;
    const std::string ours((const char*)bytes.data() + wave.dataOffset, wave.dataSize);

    const std::string sox = TestSupport::RunCommand("sox '" + path + "' -t raw -e signed -b 16 -D - 2>/dev/null");
    ASSERT_FALSE(sox.empty()) << c.name;
    ASSERT_EQ(ours.size(), sox.size()) << c.name;
    EXPECT_TRUE(ours == sox) << c.name << ": the samples differ from sox's";
}

INSTANTIATE_TEST_SUITE_P(Tools, WaveToolTest, testing::Values(
    WaveToolCase{ "sox16", "sox -n -r 22050 -c 1 -b 16 in.wav synth 0.05 sine 300 gain -1", "" },
    WaveToolCase{ "sox24", "sox -n -r 44100 -c 2 -b 24 in.wav synth 0.05 sine 440 sine 660 gain -0.5", "" },
    WaveToolCase{ "soxfloat", "sox -n -r 22050 -c 1 -e floating-point -b 32 in.wav synth 0.05 sine 300 gain -0.1", "" },
    WaveToolCase{ "sox32", "sox -n -r 8000 -c 1 -e signed -b 32 in.wav synth 0.05 sine 300 gain -0.2", "" },
    WaveToolCase{ "ffmpeg24", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 2 -c:a pcm_s24le in.wav", "" },
    WaveToolCase{ "ffmpegfloat", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 6 -c:a pcm_f32le in.wav", "" },
    WaveToolCase{ "ulaw", "sox -n -r 8000 -c 1 -e u-law in.wav synth 0.05 sine 300", "u-law cannot be played" },
    WaveToolCase{ "imaadpcm", "sox -n -r 8000 -c 1 -e ima-adpcm in.wav synth 0.05 sine 300", "IMA ADPCM cannot be played" },
    WaveToolCase{ "msadpcm", "sox -n -r 8000 -c 1 -e ms-adpcm in.wav synth 0.05 sine 300", "MS ADPCM cannot be played" },
    WaveToolCase{ "float64", "sox -n -r 8000 -c 1 -e floating-point -b 64 in.wav synth 0.05 sine 300", "64-bit float cannot be played" },
    WaveToolCase{ "tenchannels", "sox -n -r 8000 -c 10 -b 16 in.wav synth 0.05 sine 300", "10 channels cannot be played" }),
    [](const testing::TestParamInfo<WaveToolCase>& info) { return std::string(info.param.name); });
} // namespace
