//------------------------------------------------------------------------------
//  tests/platform/audio/waveconvertertest.cc
//
//  Wave files as sox and ffmpeg write them, put into a bank: the samples the
//  bank holds against sox's own conversion to 16 bits (without dither) or,
//  for 8-bit files, its unsigned 8-bit samples, and the formats the mixer
//  cannot play refused with the file and the format.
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
    /// the sample size the bank holds
    int bits = 16;
    /// the file is in the extensible format
    bool extensible = false;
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
    const std::string tag = TestSupport::RunCommand("od -An -tx1 -j20 -N2 '" + path + "'");
    EXPECT_EQ(tag == " fe ff\n", c.extensible) << c.name << ": format tag" << tag;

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
    EXPECT_EQ(wave.formatTag, 1) << c.name;
    EXPECT_EQ(wave.bitsPerSample, c.bits) << c.name;
    const std::string ours((const char*)bytes.data() + wave.dataOffset, wave.dataSize);

    const std::string encoding = (8 == c.bits) ? "-e unsigned -b 8" : "-e signed -b 16";
    const std::string sox = TestSupport::RunCommand("sox '" + path + "' -t raw " + encoding + " -D - 2>/dev/null");
    ASSERT_FALSE(sox.empty()) << c.name;
    ASSERT_EQ(ours.size(), sox.size()) << c.name;
    EXPECT_TRUE(ours == sox) << c.name << ": the samples differ from sox's";
}

INSTANTIATE_TEST_SUITE_P(Tools, WaveToolTest, testing::Values(
    WaveToolCase{ "sox16", "sox -n -r 22050 -c 1 -b 16 in.wav synth 0.05 sine 300 gain -1", "" },
    WaveToolCase{ "sox8", "sox -n -r 11025 -c 1 -b 8 in.wav synth 0.05 sine 300", "", 8 },
    WaveToolCase{ "sox24", "sox -n -r 44100 -c 2 -b 24 in.wav synth 0.05 sine 440 sine 660 gain -0.5", "", 16, true },
    WaveToolCase{ "soxfloat", "sox -n -r 22050 -c 1 -e floating-point -b 32 in.wav synth 0.05 sine 300 gain -0.1", "" },
    WaveToolCase{ "sox32", "sox -n -r 8000 -c 1 -e signed -b 32 in.wav synth 0.05 sine 300 gain -0.2", "", 16, true },
    WaveToolCase{ "ffmpeg24", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 2 -c:a pcm_s24le in.wav", "", 16, true },
    WaveToolCase{ "ffmpegfloat", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 6 -c:a pcm_f32le in.wav", "", 16, true },
    // extensible 8- and 16-bit PCM were passed on with their extensible header, which the bank refused
    WaveToolCase{ "sox16surround", "sox -n -r 48000 -c 6 -b 16 in.wav synth 0.05 sine 440", "", 16, true },
    WaveToolCase{ "sox8surround", "sox -n -r 22050 -c 6 -b 8 in.wav synth 0.05 sine 440", "", 8, true },
    WaveToolCase{ "ffmpeg16surround", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 6 -c:a pcm_s16le in.wav", "", 16, true },
    WaveToolCase{ "ffmpeg8surround", "ffmpeg -v quiet -f lavfi -i sine=f=500:d=0.05 -ac 6 -c:a pcm_u8 in.wav", "", 8, true },
    WaveToolCase{ "ulaw", "sox -n -r 8000 -c 1 -e u-law in.wav synth 0.05 sine 300", "u-law cannot be played" },
    WaveToolCase{ "imaadpcm", "sox -n -r 8000 -c 1 -e ima-adpcm in.wav synth 0.05 sine 300", "IMA ADPCM cannot be played" },
    WaveToolCase{ "msadpcm", "sox -n -r 8000 -c 1 -e ms-adpcm in.wav synth 0.05 sine 300", "MS ADPCM cannot be played" },
    WaveToolCase{ "float64", "sox -n -r 8000 -c 1 -e floating-point -b 64 in.wav synth 0.05 sine 300", "64-bit float cannot be played" },
    WaveToolCase{ "tenchannels", "sox -n -r 8000 -c 10 -b 16 in.wav synth 0.05 sine 300", "10 channels cannot be played", 16, true }),
    [](const testing::TestParamInfo<WaveToolCase>& info) { return std::string(info.param.name); });
} // namespace
