//------------------------------------------------------------------------------
//  bench/vfxbench.cc
//
//  The visual-effects frame: EndScene plus ComputeShakeIntensity with 256
//  running effects (graphics, sound and shake effects in thirds, none
//  finishing) on the recording device, against a plain std::vector loop
//  doing the same timing tests and distance sums. And the post-effects
//  server's OnFrame while it blends, against writing the same shader
//  variables and fog layers directly.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "gfx2/nfogserver.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "posteffects/posteffectsserver.h"
#include "scene/ntransformnode.h"
#include "support/graphicsworld.h"
#include "variable/nvariableserver.h"
#include "vfx/graphicseffect.h"
#include "vfx/soundeffect.h"
#include "vfx/vfxserver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Four benchmarks form two pairs, each setting engine servers against a plain loop with comparable
// work. EffectWorld stacks the audio, effects and post-effects servers on the base class's
// servers. Three of the benchmarks build their own instance before the timed loop, so setup is not
// measured, while the plain effects loop borrows only its Position function. No clock is read:
// three of the loops advance a local time by 0.001 per pass and hand it to the code under test, so
// the simulated time depends on the iteration count alone.
const int NumEffects = 256;

/// the engine and framework servers the effects play on
class EffectWorld : public GraphicsWorld::Servers
{
public:
    EffectWorld()
    {
        // The base class has to be open first: the lines below use its server and kernel to set
        // the level and create objects.
        this->Open();
        int numCells = 0;
        bbox3 box;
        box.vmin = vector3(-1000.0f, -100.0f, -1000.0f);
        box.vmax = vector3(1000.0f, 100.0f, 1000.0f);
        this->level = Graphics::Level::Create();
        this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(3, box, numCells));
        this->server->SetLevel(this->level);
        // The end of this path, bench/boom, is the resource name that AttachEffects gives its
        // graphics effects, so the node is created before any effect is attached.
        this->kernel->New("ntransformnode", "/res/gfx/bench/boom");
        this->soundServer = this->kernel->New("nxactsoundserver3", "/sys/servers/audio");
        this->audioServer = Audio::AudioServer::Create();
        this->audioServer->Open();
        this->vfxServer = VFX::VfxServer::Create();
        this->vfxServer->Open();
        this->postEffectsServer = PostEffects::PostEffectsServer::Create();
        this->postEffectsServer->Open();
    }

    ~EffectWorld()
    {
        // Teardown runs in reverse order of setup, closing each server before its reference is
        // dropped. The sound server is a raw pointer, so it needs an explicit Release, and it goes
        // last because the audio server was opened after it. The base class destructor runs after
        // this body, so its servers outlive these.
        this->postEffectsServer->Close();
        this->postEffectsServer = nullptr;
        this->vfxServer->Close();
        this->vfxServer = nullptr;
        this->audioServer->Close();
        this->audioServer = nullptr;
        this->soundServer->Release();
    }

    /// the position of effect i
    static vector3 Position(int i)
    {
        // Lays the effects out in rows of 16, ten units apart, from (-80, 0, -80) for effect 0 to
        // (70, 0, 70) for effect 255. Effect 37 is in column 5 of row 2 and lands at (-30, 0,
        // -60).
        return vector3((float)(i % 16) * 10.0f - 80.0f, 0.0f, (float)(i / 16) * 10.0f - 80.0f);
    }

    /// attach 256 effects that never finish
    void AttachEffects()
    {
        for (int i = 0; i < NumEffects; i++)
        {
            matrix44 m;
            m.SetPosition(Position(i));
            Ptr<VFX::Effect> effect;
            switch (i % 3)
            {
                case 0:
                {
                    Ptr<VFX::GraphicsEffect> graphics = VFX::GraphicsEffect::Create();
                    graphics->SetResourceName("bench/boom");
                    effect = graphics.GetRaw();
                    break;
                }
                case 1:
                {
                    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
                    sound->SetSoundName("Boom");
                    // A duration far beyond the simulated time: at 0.001 per pass it would take
                    // about 1e12 passes to run out.
                    sound->SetDuration(1.0e9);
                    effect = sound.GetRaw();
                    break;
                }
                default:
                    // The plain records repeat the 50, 0 and 1 given here, so a change on one side
                    // has to be made on the other too.
                    effect = this->vfxServer->CreateShakeEffect(m, 50.0f, 0.0f, 1.0f).GetRaw();
                    break;
            }
            effect->SetTransform(m);
            // Even effects wait half a time unit and odd ones have no delay. With steps of 0.001
            // the first 500 or so passes therefore still contain waiting effects.
            effect->SetStartDelay(i % 2 ? 0.0 : 0.5);
            this->vfxServer->AttachEffect(effect);
        }
    }

    nRoot* soundServer;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<VFX::VfxServer> vfxServer;
    Ptr<PostEffects::PostEffectsServer> postEffectsServer;
};

// Each pass sets the new time before EndScene, and asks for the shake intensity only after it. The
// camera point (5, 2, 5) lies near the middle of the effect grid, within range of some shake
// effects and out of range of others.
void
BM_VfxEndSceneAndShake(benchmark::State& state)
{
    EffectWorld world;
    world.AttachEffects();
    double t = 0.0;
    for (auto _ : state)
    {
        t += 0.001;
        world.vfxServer->SetTime(t);
        world.vfxServer->EndScene();
        benchmark::DoNotOptimize(world.vfxServer->ComputeShakeIntensity(vector3(5.0f, 2.0f, 5.0f)));
    }
}

/// the same timing and shake sum over plain records
struct PlainEffect
{
    // The state flags are separate booleans; the loop below moves a record from waiting to playing
    // to finished, with one of the three set at a time.
    bool waiting;
    bool playing;
    bool finished;
    bool isShake;
    double startTime;
    double playStartTime;
    double delay;
    double hotspot;
    double duration;
    vector3 position;
    float range;
    float intensity;
};

void
BM_PlainVectorEffects(benchmark::State& state)
{
    std::vector<PlainEffect> effects;
    for (int i = 0; i < NumEffects; i++)
    {
        // Mirrors AttachEffects by index. Record 4 is even and 4 % 3 is 1, so it waits 0.5 and has
        // the duration 1e9; record 5 is odd and 5 % 3 is 2, so it is a shake that plays from the
        // start with duration 0.
        PlainEffect e{ i % 2 == 0, i % 2 != 0, false, i % 3 == 2, 0.0, 0.0, i % 2 ? 0.0 : 0.5, 0.0,
                       i % 3 == 1 ? 1.0e9 : 0.0, EffectWorld::Position(i), 50.0f, 1.0f };
        effects.push_back(e);
    }
    double t = 0.0;
    for (auto _ : state)
    {
        t += 0.001;
        for (PlainEffect& e : effects)
        {
            if (e.waiting)
            {
                double d = t - e.startTime;
                // The hotspot shortens the wait, and a time before the start time ends it at once.
                // With delay 0.5 and hotspot 0, a record still waits at 0.4 and starts at 0.501.
                if ((d < 0.0) || (d > e.delay - e.hotspot))
                {
                    e.waiting = false;
                    e.playing = true;
                    e.playStartTime = t;
                }
            }
            // A duration of 0 means endless, hence the last test; without it, graphics and shake
            // records would finish one pass after they start.
            if (e.playing && (e.duration < t - e.playStartTime) && (0.0 != e.duration))
            {
                e.playing = false;
                e.finished = true;
            }
        }
        float sum = 0.0f;
        const vector3 camera(5.0f, 2.0f, 5.0f);
        for (const PlainEffect& e : effects)
        {
            if (e.isShake && e.playing)
            {
                float d = vector3(camera - e.position).Length();
                if (e.range > d)
                {
                    // The weight falls linearly from full intensity at the camera to nothing at
                    // the range. Record 137 sits at (10, 0, 0), about 7.35 from the camera, and
                    // adds 1 - 7.35 / 50, or roughly 0.85.
                    sum += (1.0f - d / e.range) * e.intensity;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void
BM_PostEffectsOnFrameBlending(benchmark::State& state)
{
    EffectWorld world;
    PostEffects::PostEffectsServer* server = world.postEffectsServer;
    Ptr<PostEffects::PostEffectsEntity> fallback = PostEffects::PostEffectsEntity::Create();
    fallback->SetDefaultEntity(true);
    server->AttachEntity(fallback);
    // Runs one frame with only the default entity attached, so that the target joins a server
    // which has already processed a frame.
    server->OnFrame();
    Ptr<PostEffects::PostEffectsEntity> target = PostEffects::PostEffectsEntity::Create();
    matrix44 m;
    m.Scale(vector3(10.0f, 10.0f, 10.0f));
    target->SetTransform(m);
    // Keeps the blend from completing while it is measured: after a million passes t is 1000, a
    // millionth of this fade time.
    target->SetFadeTime(1.0e9f);
    target->GetParams().saturation = 0.0f;
    server->AttachEntity(target);
    double t = 0.0;
    for (auto _ : state)
    {
        t += 0.001;
        server->SetTime(t);
        server->OnFrame();
    }
    // Both entities are removed while the server is still open; the destructor of world closes it
    // afterwards.
    server->RemoveEntity(target);
    server->RemoveEntity(fallback);
}

void
BM_PostEffectsDirectWrites(benchmark::State& state)
{
    EffectWorld world;
    nVariableServer* vars = nVariableServer::Instance();
    nFogServer* fog = nFogServer::Instance();
    const char* floats[] = { "Saturation", "HdrBloomScale", "HdrBrightPassThreshold", "SkyHdrBloomScale",
                             "SkyHdrBloomFade", "SkyHdrBrightPassThreshold" };
    // The size has to match the number of names above, since both the lookup and the write loop
    // run over all six entries.
    nVariable::Handle floatHandles[6];
    for (int i = 0; i < 6; i++)
    {
        // Handles are resolved by name once, ahead of the timed loop, so the loop measures the
        // writes and not the lookups.
        floatHandles[i] = vars->GetVariableHandleByName(floats[i]);
    }
    nVariable::Handle balance = vars->GetVariableHandleByName("Balance");
    nVariable::Handle bloomColor = vars->GetVariableHandleByName("HdrBloomColor");
    nVariable::Handle dof = vars->GetVariableHandleByName("DOFDistances");
    nFogParams layer;
    float value = 1.0f;
    for (auto _ : state)
    {
        // Starts from 1 and shrinks by a thousandth per pass, so the first pass writes 0.999 and
        // the second about 0.998 rather than one constant.
        value *= 0.999f;
        for (nVariable::Handle h : floatHandles)
        {
            vars->SetFloatVariable(h, value);
        }
        vars->SetVectorVariable(balance, vector4(value, value, value, 1.0f));
        vars->SetVectorVariable(bloomColor, vector4(value, value, value, 1.0f));
        layer.nearDist = value;
        fog->SetFogParams(0, layer);
        fog->SetFogParams(1, layer);
        fog->SetFogDirection(vector4(0.0f, 0.0f, -1.0f, 0.0f));
        fog->SetConeAngle(value);
        vars->SetVectorVariable(dof, vector4(0.0f, 100.0f, 10.0f, 0.0f));
    }
}
} // namespace

BENCHMARK(BM_VfxEndSceneAndShake);
BENCHMARK(BM_PlainVectorEffects);
BENCHMARK(BM_PostEffectsOnFrameBlending);
BENCHMARK(BM_PostEffectsDirectWrites);
BENCHMARK_MAIN();
