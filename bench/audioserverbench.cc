//------------------------------------------------------------------------------
//  bench/audioserverbench.cc
//
//  The framework audio server's frame with 200 fire-and-forget effects
//  alive, against the same frame with none; and the 3D update of
//  200 playing sounds after one listener change, against copying their
//  transforms.
//------------------------------------------------------------------------------
#include "audio3/nlistener3.h"
#include "audio3/nsound3.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nkernelserver.h"
#include "smokerun.h"
#include "support/audiobanks.h"
#include "support/audioworld.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace
{
/// every playing sound's release waits a little for the device: the brief test run plays a few
const int NumSounds = SmokeRun::IsSmokeRun() ? 8 : 200;

/// the audio servers on a scripted device with the cue "short"
class BenchAudio
{
public:
    BenchAudio()
    {
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        if (!this->audio.Enter(&this->kernel, AudioBanks::EffectCues({ "short" })))
        {
            std::abort();
        }
    }

    ~BenchAudio()
    {
        this->audio.Leave();
    }

    /// start 200 effects spread around the listener
    void PlayEffects()
    {
        for (int i = 0; i < NumSounds; i++)
        {
            this->audio.server->PlaySoundEffect("short", vector3((float)(i % 20) - 10.0f, 0.0f, (float)(i / 20)),
                                                vector3(), 1.0f);
        }
    }

    nKernelServer kernel;
    AudioWorld audio;
};

void
BM_EndSceneWith200Effects(benchmark::State& state)
{
    BenchAudio bench;
    bench.PlayEffects();
    for (auto _ : state)
    {
        bench.audio.Frame();
    }
    if (bench.audio.server->GetSoundEffects().Size() != NumSounds)
    {
        state.SkipWithError("the effects ended while measured");
    }
}

void
BM_EndSceneWithoutEffects(benchmark::State& state)
{
    BenchAudio bench;
    for (auto _ : state)
    {
        bench.audio.Frame();
    }
}

void
BM_Update3DAfterListenerChange(benchmark::State& state)
{
    BenchAudio bench;
    bench.PlayEffects();
    nXACTSoundServer3* engine = bench.audio.engine;
    nListener3 listener;
    for (auto _ : state)
    {
        listener.transform.m[3][0] += 0.001f;
        engine->UpdateListener(listener);
        engine->UpdateAllSounds();
    }
}

void
BM_CopySoundTransforms(benchmark::State& state)
{
    BenchAudio bench;
    bench.PlayEffects();
    const Util::Array<nSound3*>& sounds = bench.audio.server->GetSoundEffects();
    matrix44 m;
    for (auto _ : state)
    {
        m.m[3][0] += 0.001f;
        for (IndexT i = 0; i < sounds.Size(); i++)
        {
            sounds[i]->SetTransform(m);
        }
        benchmark::DoNotOptimize(sounds[0]->GetTransform());
    }
}
} // namespace

BENCHMARK(BM_EndSceneWith200Effects);
BENCHMARK(BM_EndSceneWithoutEffects);
BENCHMARK(BM_Update3DAfterListenerChange);
BENCHMARK(BM_CopySoundTransforms);
BENCHMARK_MAIN();
