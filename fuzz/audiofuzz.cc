//------------------------------------------------------------------------------
//  audiofuzz.cc
//
//  The audio banks through the cue engine on its null renderer. The input
//  is the global settings text, a zero byte, the sound bank text, a zero
//  byte and a wave bank; the wave bank is opened both in memory (as
//  "fuzz_static.xwb") and streamed from a file (as "fuzz_streaming.xwb").
//  Every cue of the sound bank is played and mixed for a while. Every input
//  must be refused or played without an assertion.
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/soundbank.h"
#include "fuzzfolder.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace PlatformAudio;

namespace
{
/// the most cues played of one sound bank
const Index MaxCues = 16;
/// frames mixed in each of the pulls
const uint32_t FramesPerPull = 2400;
/// pulls, with the engine's work between them
const int NumPulls = 8;

/// the input cut at its first zero byte: the part before it, and the rest moved behind it
std::vector<uint8_t>
TakePart(const uint8_t*& data, size_t& size)
{
    const uint8_t* zero = (const uint8_t*)memchr(data, 0, size);
    const size_t length = zero ? (size_t)(zero - data) : size;
    std::vector<uint8_t> part(data, data + length);
    const size_t used = zero ? length + 1 : length;
    data += used;
    size -= used;
    return part;
}

/// play every cue of the bank and mix
void
PlayCues(Engine* engine, SoundBank* soundBank)
{
    Index numCues = 0;
    if (Ok != soundBank->GetNumCues(&numCues))
    {
        return;
    }
    for (Index i = 0; (i < numCues) && (i < MaxCues); i++)
    {
        Cue* cue = nullptr;
        soundBank->Play(i, 0, 0, &cue);
    }
    std::vector<int16_t> mix(2 * FramesPerPull);
    for (int pull = 0; pull < NumPulls; pull++)
    {
        engine->DoWork();
        engine->RenderPulled(mix.data(), FramesPerPull);
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> settings = TakePart(data, size);
    std::vector<uint8_t> soundBankText = TakePart(data, size);
    std::vector<uint8_t> waveBankBytes(data, data + size);
    Engine* engine = nullptr;
    if (Ok != XACT3CreateEngine(0, &engine))
    {
        return 0;
    }
    RuntimeParameters params = { 250, settings.data(), (uint32_t)settings.size(), 0, 0, "null" };
    const std::string path = FuzzFolder::WriteFile("fuzz_streaming.xwb", waveBankBytes.data(), waveBankBytes.size());
    const int file = open(path.c_str(), O_RDONLY);
    if ((file >= 0) && (Ok == engine->Initialize(&params)))
    {
        WaveBank* staticBank = nullptr;
        WaveBank* streamBank = nullptr;
        engine->CreateInMemoryWaveBank(waveBankBytes.data(), (uint32_t)waveBankBytes.size(), 0, 0,
                                       "fuzz_static.xwb", &staticBank);
        StreamingParameters streaming = { file, 0, 0, 64 };
        engine->CreateStreamingWaveBank(&streaming, path.c_str(), &streamBank);
        SoundBank* soundBank = nullptr;
        if (Ok == engine->CreateSoundBank(soundBankText.data(), (uint32_t)soundBankText.size(), 0, 0, &soundBank))
        {
            PlayCues(engine, soundBank);
        }
    }
    engine->Release();
    if (file >= 0)
    {
        close(file);
    }
    return 0;
}
