//------------------------------------------------------------------------------
//  bench/audiobench.cc
//
//  Mixing 32 voices into 10 ms of 48 kHz stereo with volume and matrix,
//  against a plain saturating int16 sum of the same samples; and the sound
//  server's cue lookup over 2,000 cues against std::unordered_map.
//------------------------------------------------------------------------------
#include "audio/mixer.h"
#include "audio/riffwave.h"
#include "audio/testhooks.h"
#include "audio/voice.h"
#include "audio/wavebankwriter.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nkernelserver.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace PlatformAudio;

namespace
{
constexpr int NumVoices = 32;
// 480 frames at 48,000 per second are the 10 ms block; WaveFrames is one second, or 100 such
// blocks.
constexpr uint32_t BlockFrames = 480;
constexpr uint32_t WaveFrames = 48000;
constexpr int NumCues = 2000;

/// a mono or stereo 16-bit wave file in memory
std::vector<uint8_t>
MakeWave(uint16_t channels, int seed)
{
    // Two bytes per sample: 96,000 bytes for mono, 192,000 for stereo. The samples follow a
    // 44-byte header.
    uint32_t dataSize = WaveFrames * channels * 2;
    std::vector<uint8_t> w(44 + dataSize);
    // Writes through memcpy in the host's byte order, which matches the little-endian RIFF layout
    // on a little-endian machine.
    auto put32 = [&w](size_t at, uint32_t v) { memcpy(&w[at], &v, 4); };
    auto put16 = [&w](size_t at, uint16_t v) { memcpy(&w[at], &v, 2); };
    memcpy(&w[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file, so it is 44 + dataSize - 8.
    put32(4, 36 + dataSize);
    memcpy(&w[8], "WAVEfmt ", 8);
    // A 16-byte format chunk with format tag 1 is plain PCM. The fields after it must agree: for
    // mono, 2 bytes per frame and 96,000 bytes per second.
    put32(16, 16);
    put16(20, 1);
    put16(22, channels);
    put32(24, 48000);
    put32(28, 48000 * channels * 2);
    put16(32, (uint16_t)(channels * 2));
    put16(34, 16);
    memcpy(&w[36], "data", 4);
    put32(40, dataSize);
    for (uint32_t i = 0; i < WaveFrames * channels; i++)
    {
        // The seed shifts the sine by 97 samples per step, so the voices differ. The cast goes
        // through int16_t first because converting a negative double straight to an unsigned type
        // is undefined.
        put16(44 + 2 * i, (uint16_t)(int16_t)(8000.0 * std::sin(0.01 * (i + seed * 97))));
    }
    return w;
}

/// 32 playing voices with gains and matrices, and the same samples as stereo int16 blocks
struct MixSetup
{
    MixSetup()
    {
        for (int v = 0; v < NumVoices; v++)
        {
            // The voice is given a pointer into this buffer. When waves grows, its inner vectors
            // are moved and keep their heap buffers, so pointers handed out earlier stay valid.
            // The reference bytes does not survive that growth and is used within this pass alone.
            waves.push_back(MakeWave(1, v));
            RiffWave format;
            const std::vector<uint8_t>& bytes = waves.back();
            format.Parse([&bytes](uint64_t off, void* dst, uint32_t n) {
                memcpy(dst, bytes.data() + off, n);
                return true;
            }, 0, (uint32_t)bytes.size());
            Voice* voice = new Voice;
            // Looped because the benchmark mixes far more than the one second of samples in the
            // wave.
            voice->SetMemorySource(bytes.data(), format, LoopInfinite);
            voice->SetGain(0.5f);
            float matrix[2] = {0.8f, 0.6f};
            voice->SetMatrix(1, 2, matrix);
            voice->state = StatePlaying;
            voices.push_back(voice);
            std::vector<int16_t> plain(WaveFrames * 2);
            for (uint32_t f = 0; f < WaveFrames; f++)
            {
                int16_t s;
                memcpy(&s, bytes.data() + 44 + 2 * f, 2);
                // Duplicates the mono sample into the left and right slots, so the baseline can
                // add interleaved stereo without a matrix.
                plain[2 * f] = plain[2 * f + 1] = s;
            }
            plainSamples.push_back(plain);
        }
    }

    ~MixSetup()
    {
        // The destructor body runs before the members are destroyed, so the voices are deleted
        // while their wave buffers still exist.
        for (Voice* voice : voices)
        {
            delete voice;
        }
    }

    std::vector<std::vector<uint8_t>> waves;
    std::vector<Voice*> voices;
    std::vector<std::vector<int16_t>> plainSamples;
};

MixSetup&
Mixing()
{
    // Built on the first call and shared by both mixing benchmarks.
    static MixSetup setup;
    return setup;
}

void
BM_MixVoicesWithMatrixAndVolume(benchmark::State& state)
{
    Mixer mixer;
    std::vector<int16_t> out(BlockFrames * 2);
    for (auto _ : state)
    {
        mixer.Mix(Mixing().voices, out.data(), BlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
}

void
BM_PlainInt16Sum(benchmark::State& state)
{
    std::vector<int16_t> out(BlockFrames * 2);
    // 32 bits hold the unclamped sum: even 32 samples of 32767 add up to just 1,048,544.
    std::vector<int32_t> sum(BlockFrames * 2);
    uint32_t position = 0;
    for (auto _ : state)
    {
        std::fill(sum.begin(), sum.end(), 0);
        for (const std::vector<int16_t>& samples : Mixing().plainSamples)
        {
            const int16_t* src = &samples[position * 2];
            for (uint32_t i = 0; i < BlockFrames * 2; i++)
            {
                sum[i] += src[i];
            }
        }
        for (uint32_t i = 0; i < BlockFrames * 2; i++)
        {
            out[i] = (int16_t)std::clamp(sum[i], -32768, 32767);
        }
        // Wraps at 47,520: the position runs 0, 480, up to 47,040 and then returns to 0. The last
        // block read ends at frame 47,520, inside the 48,000 available.
        position = (position + BlockFrames) % (WaveFrames - BlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
}

/// a sound server on a scripted renderer with one sound bank of 2,000 cues
struct CueSetup
{
    CueSetup()
    {
        char pattern[] = "/tmp/audiobenchXXXXXX";
        folder = mkdtemp(pattern);
        // The banks are written to this folder and loaded through temp: names, so the variable is
        // set before the kernel server exists.
        setenv("TMPDIR", folder.c_str(), 1);
        // The scripted renderer list is in place before the sound server is created and opened.
        TestHooks::SetRendererList({{"bench", true, Ok}});
        kernel = new nKernelServer;
        kernel->New("nresourceserver", "/sys/servers/resource");
        server = static_cast<nXACTSoundServer3*>(kernel->New("nxactsoundserver3", "/sys/servers/audio"));
        server->Open();
        WaveBankWriter writer;
        writer.AddWave("w", MakeWave(1, 0));
        // The file name and the wave name w together form the reference bench_static:w that the
        // cues below use.
        writer.Write(folder + "/bench_static.xwb");
        std::string text = "<SoundBank>";
        for (int i = 0; i < NumCues; i++)
        {
            // Scatters the numbers: i = 13 gives 102947 % 100000 = 2947. The constants share no
            // factor, so the 2,000 names are distinct and the map keeps an entry for each.
            std::string name = "cue_" + std::to_string(i * 7919 % 100000);
            names.push_back(name);
            text += "<Cue name=\"" + name + "\"><Variation wave=\"bench_static:w\"/></Cue>";
            map.emplace(name, i);
        }
        text += "</SoundBank>";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadSoundBank reads it.
        std::ofstream(folder + "/bench.xsb") << text;
        // Loaded ahead of the sound bank, whose cues refer to its wave.
        server->LoadWaveBank("temp:bench_static.xwb", false);
        server->LoadSoundBank("temp:bench.xsb");
        // Converts the names up front, so the timed lookup does not construct an nString.
        for (const std::string& n : names)
        {
            lookups.push_back(nString(n.c_str()));
        }
    }

    std::string folder;
    nKernelServer* kernel = nullptr;
    nXACTSoundServer3* server = nullptr;
    std::vector<std::string> names;
    std::vector<nString> lookups;
    std::unordered_map<std::string, int> map;
};

CueSetup&
Cues()
{
    static CueSetup setup;
    return setup;
}

void
BM_FindCueOver2000Cues(benchmark::State& state)
{
    CueSetup& setup = Cues();
    size_t i = 0;
    for (auto _ : state)
    {
        nXACTSoundBank* bank = nullptr;
        Index index = IndexNone;
        bool found = setup.server->FindCue(setup.lookups[i], bank, index);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(index);
        // Steps to the next cue and wraps, so the run covers the whole bank and not one repeated
        // name.
        i = (i + 1) % setup.lookups.size();
    }
}

void
BM_UnorderedMapOver2000Cues(benchmark::State& state)
{
    CueSetup& setup = Cues();
    size_t i = 0;
    for (auto _ : state)
    {
        auto it = setup.map.find(setup.names[i]);
        // No end check is needed, since setup put each of these names into the map.
        benchmark::DoNotOptimize(it->second);
        i = (i + 1) % setup.names.size();
    }
}
} // namespace

BENCHMARK(BM_MixVoicesWithMatrixAndVolume);
BENCHMARK(BM_PlainInt16Sum);
BENCHMARK(BM_FindCueOver2000Cues);
BENCHMARK(BM_UnorderedMapOver2000Cues);
BENCHMARK_MAIN();
