//------------------------------------------------------------------------------
//  bench/particlebench.cc
//
//  One emitter frame (Trigger, then Render into the particle server's shared
//  mesh between BeginParticles and EndParticles) on the recording device,
//  with 1,000 and 7,500 living particles, against a plain struct-of-arrays
//  loop that integrates as many particles (age, gravity, velocity, position)
//  and writes 6 vertices of 14 floats each into a buffer. Items are the
//  particles of a frame, so items per second / 1000 gives particles per ms.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "gfx2/nmeshgroup.h"
#include "kernel/nkernelserver.h"
#include "particle/nparticle2emitter.h"
#include "particle/nparticleserver2.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Times one emitter frame driven through the particle server against PlainParticles, a bare loop
// that moves a given number of particles and writes their vertices. ParticleScene brings up the
// servers and an emitter mesh, and its Emitter() runs the new emitter until births and deaths
// balance, all before timing starts. Both benchmarks then repeat a Frame() method, and report
// particles as items so that the rates can be compared. The scene's time only moves forward
// through Frame(), which the warm-up and the timed loop share.
const float FrameTime = 1.0f / 60.0f;
const int EmitterVertices = 64;

/// the servers, the open particle server and a CPU-only emitter mesh of 64 upward points
struct ParticleScene
{
    ParticleScene()
    {
        AssignTestShaders();
        // Set before the graphics server is created and its display opened. The handler gets a
        // pointer to a member, which the destructor takes back.
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->gfx->OpenDisplay();
        this->server = static_cast<nParticleServer2*>(this->kernel.New("nparticleserver2", "/sys/servers/particle2"));
        this->server->Open();
        this->mesh = this->gfx->NewMesh("benchemitter");
        this->mesh->SetVertexUsage(nMesh2::CpuOnly);
        this->mesh->SetIndexUsage(nMesh2::CpuOnly);
        // Three floats for the position and four bytes for the packed normal make 16 bytes per
        // vertex, hence the stride of 4 floats in the loop below. Format, usage and counts are all
        // set before Load, and the buffers are locked after it.
        this->mesh->SetVertexComponents(nMesh2::Coord | nMesh2::NormalUB4N);
        this->mesh->SetNumVertices(EmitterVertices);
        this->mesh->SetNumIndices(EmitterVertices);
        this->mesh->SetNumGroups(1);
        this->mesh->GetGroup(0).numIndices = EmitterVertices;
        this->mesh->Load();
        float* v = this->mesh->LockVertices(0);
        ushort* indices = this->mesh->LockIndices(0);
        const uint8_t up[4] = { 127, 255, 127, 0 };
        for (int i = 0; i < EmitterVertices; i++)
        {
            // The points lie in a row along x, 0.01 apart, from 0 to 0.63.
            v[i * 4 + 0] = 0.01f * (float)i;
            v[i * 4 + 1] = 0.0f;
            v[i * 4 + 2] = 0.0f;
            // Copies the four normal bytes unchanged into the space of the fourth float; an
            // assignment would convert them to a number instead.
            std::memcpy(&v[i * 4 + 3], up, 4);
            indices[i] = (ushort)i;
        }
        this->mesh->UnlockVertices();
        this->mesh->UnlockIndices();
    }

    ~ParticleScene()
    {
        // Takes things down in reverse: the particle server is closed before the mesh goes, and
        // the graphics server is released after both.
        this->server->Close();
        this->mesh->Release();
        this->server->Release();
        this->gfx->CloseDisplay();
        this->gfx->Release();
        // Done while the backend member still exists, so the handler isn't left with a pointer to
        // a destroyed object.
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// an emitter holding count particles of one second, run until full
    nParticle2Emitter* Emitter(int count)
    {
        // Every row gets the same values, so the curves are flat and the emitter behaves the same
        // at any point of its cycle.
        for (int row = 0; row < nParticle2Emitter::NumCurveRows; row++)
        {
            float* curves = this->table + row * nParticle2Emitter::CurveTypeCount;
            // With a lifetime of one second, count particles per second means about count alive at
            // once, for example 1000/s * 1 s = 1000.
            curves[nParticle2Emitter::EmissionFrequency] = (float)count;
            curves[nParticle2Emitter::ParticleLifeTime] = 1.0f;
            curves[nParticle2Emitter::ParticleStartVelocity] = 3.0f;
            curves[nParticle2Emitter::ParticleSpreadMax] = 20.0f;
            curves[nParticle2Emitter::ParticleSize] = 0.2f;
            curves[nParticle2Emitter::ParticleAlpha] = 255.0f;
            curves[nParticle2Emitter::ParticleVelocityFactor] = 1.0f;
            curves[nParticle2Emitter::ParticleMass] = 1.0f;
        }
        nParticle2Emitter* emitter = this->server->NewParticleEmitter();
        // The table is a member of the scene, so the pointer stays valid as long as the scene
        // does. A second call to Emitter() rewrites the same table.
        emitter->SetStaticCurvePtr(this->table);
        emitter->SetEmitterMesh(this->mesh);
        emitter->SetGravity(-9.81f);
        emitter->SetIsSetUp(true);
        // 90 frames of 1/60 s are 1.5 s, longer than the one-second lifetime, so the first
        // particles have already expired and the number alive has levelled off.
        for (int i = 0; i < 90; i++)
        {
            this->Frame(emitter);
        }
        return emitter;
    }

    /// one frame of an emitter
    void Frame(nParticle2Emitter* emitter)
    {
        // Advanced first, so that Trigger and Render see the same new time.
        this->time += FrameTime;
        emitter->Trigger(this->time);
        this->server->BeginParticles();
        emitter->Render(this->time);
        this->server->EndParticles();
    }

    // Declared before the kernel, so it is destroyed after it.
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    nParticleServer2* server = nullptr;
    nMesh2* mesh = nullptr;
    float table[nParticle2Emitter::NumCurveRows * nParticle2Emitter::CurveTypeCount] = {};
    float time = 0.0f;
};

/// the plain baseline: particles as separate arrays
struct PlainParticles
{
    explicit PlainParticles(int count) :
        px(count), py(count), pz(count), vx(count), vy(count), vz(count), age(count), vertices((size_t)count * 6 * 14)
    {
        for (int i = 0; i < count; i++)
        {
            vx[i] = 0.001f * (float)(i % 100);
            vy[i] = 3.0f;
            vz[i] = 0.0f;
            // Spreads the ages evenly over 0 to 1, so expiries are spread too: with 1000 particles
            // about 17 wrap in each frame, not all in one.
            age[i] = (float)i / (float)count;
        }
    }

    void Frame()
    {
        const int count = (int)this->age.size();
        float* out = this->vertices.data();
        for (int i = 0; i < count; i++)
        {
            this->age[i] += FrameTime;
            if (this->age[i] >= 1.0f)
            {
                // Subtracting the lifetime keeps the remainder, so the even spread of ages lasts.
                // Only the age wraps; position and velocity run on.
                this->age[i] -= 1.0f;
            }
            // Velocity is updated before position, so the new speed moves the particle: in the
            // first frame vy goes from 3 to 2.8365 and py from 0 to about 0.047.
            this->vy[i] += -9.81f * FrameTime;
            this->px[i] += this->vx[i] * FrameTime;
            this->py[i] += this->vy[i] * FrameTime;
            this->pz[i] += this->vz[i] * FrameTime;
            for (int k = 0; k < 6; k++)
            {
                // The six vertices of a particle differ only in the two values taken from k and in
                // the angle; k = 5 gives 1, 2 and 3.925.
                const float corner[14] = { this->px[i], this->py[i], this->pz[i], 1.0f, 0.0f, 0.0f, (float)(k & 1), (float)(k >> 1),
                                           0.0f, 0.0f, 255.0f, 0.785f * (float)k, 0.2f, 16777215.0f };
                std::memcpy(out, corner, sizeof(corner));
                // After all particles out has moved over count * 6 * 14 floats, exactly the size
                // the constructor gave the buffer; 1000 particles fill 84,000.
                out += 14;
            }
        }
    }

    std::vector<float> px, py, pz, vx, vy, vz, age;
    std::vector<float> vertices;
};
} // namespace

static void
BM_EmitterFrame(benchmark::State& state)
{
    ParticleScene scene;
    nParticle2Emitter* emitter = scene.Emitter((int)state.range(0));
    int64_t particles = 0;
    for (auto _ : state)
    {
        scene.Frame(emitter);
        // Added up frame by frame because the number alive can vary, while the plain loop can
        // multiply its fixed count by the iterations.
        particles += emitter->GetNumParticles();
    }
    state.SetItemsProcessed(particles);
    state.counters["alive"] = (double)emitter->GetNumParticles();
}

static void
BM_PlainSoAFrame(benchmark::State& state)
{
    PlainParticles particles((int)state.range(0));
    for (auto _ : state)
    {
        particles.Frame();
        benchmark::DoNotOptimize(particles.vertices.data());
        // Together with the escaped pointer above, this makes the compiler treat the written
        // vertices as read, so the stores can't be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EmitterFrame)->Arg(1000)->Arg(7500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSoAFrame)->Arg(1000)->Arg(7500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
