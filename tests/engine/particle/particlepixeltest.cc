//------------------------------------------------------------------------------
//  tests/engine/particle/particlepixeltest.cc
//
//  Particles on the OpenGL device (EGL surfaceless, Mesa), drawn from the
//  shared particle mesh through the test particle effects, which implement
//  the particle vertex contract. View and projection are the identity, so
//  world x and y are clip coordinates of the 16 × 16 back buffer.
//------------------------------------------------------------------------------
#include "engine/kernel/testnode.h"
#include "gfx2/nshader2.h"
#include "particle/nparticle2emitter.h"
#include "particle/nparticleserver2.h"
#include "particlecoverage.h"
#include "support/glgfx.h"
#include "support/nvx2fixtures.h"

#include <cmath>
#include <cstdlib>
#include <memory>

using P = nParticle2Emitter;

namespace
{
// Renders a single particle through the real OpenGL device and compares the back buffer, pixel by
// pixel, with a shape worked out by hand. The fixture fills a curve table with constants,
// Emitter() binds it to an emitter that stops after one particle, and Draw() triggers, renders and
// draws that emitter and returns the pixels. A test may edit the table, but does so before
// Emitter() hands over its pointer. The coverage helper then checks the colours and returns the
// lit count, so a predicate that lights too few or too many pixels fails as well.
const int TargetSize = 16;

// Owns the device, server and emitter mesh for one test. The raw pointers start as null so that
// TearDown can tell how far SetUp came.
class ParticlePixelTest : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        this->meshes = std::make_unique<Nvx2Fixtures>();
        this->gl = std::make_unique<GLGfx>(this->kernel);
        // A failed ASSERT returns from SetUp only; TearDown still runs, with server and mesh left
        // null.
        ASSERT_TRUE(this->gl->Open(TargetSize, TargetSize)) << "no GL device: " << this->gl->LastError();
        this->gfx = this->gl->Get();
        this->server = static_cast<nParticleServer2*>(this->kernel->New("nparticleserver2", "/sys/servers/particle2"));
        this->server->Open();
        this->mesh = this->gfx->NewMesh("emitter");
        this->mesh->SetFilename(Nvx2Fixtures::Name("emitter").c_str());
        this->mesh->SetVertexUsage(nMesh2::CpuOnly);
        this->mesh->SetIndexUsage(nMesh2::CpuOnly);
        ASSERT_TRUE(this->mesh->Load());
        // Equal rows make the curves constant, so a particle looks the same at whatever age it is
        // drawn.
        for (int row = 0; row < P::NumCurveRows; row++)
        {
            // The table is row-major: column c of a row lies at row * CurveTypeCount + c. The
            // colour packs red, green and blue into one number, 16744255, which is below 2^24 and
            // so is held exactly by a float; it reads back as the bytes 63, 127, 255.
            float* curves = this->table + row * P::CurveTypeCount;
            curves[P::EmissionFrequency] = 10.0f;
            curves[P::ParticleLifeTime] = 10.0f;
            curves[P::ParticleVelocityFactor] = 1.0f;
            curves[P::ParticleSize] = 0.5f;
            curves[P::ParticleAlpha] = 255.0f;
            // (1, 0.5, 0.25)
            curves[P::ParticleRGB] = (float)(255 << 16 | 127 << 8 | 63);
        }
        // A fixed seed makes std::rand() give the same sequence in each run.
        std::srand(1);
    }

    // Gives things back before the device they came from: server and mesh first, then gl. The null
    // checks cover a SetUp that stopped early.
    void TearDown() override
    {
        if (this->server)
        {
            this->server->Close();
            this->server->Release();
        }
        if (this->mesh)
        {
            this->mesh->Release();
        }
        this->gl.reset();
        this->meshes.reset();
        KernelTest::TearDown();
    }

    /// an emitter at a point that emits one particle at 0.1 s and lets it live until 1 s
    nParticle2Emitter* Emitter(const vector3& pos)
    {
        // At frequency 10, a duration of 0.1 s leaves room for one emission (10 × 0.1 = 1), and
        // without looping no second one follows. Setting both transforms to the same matrix keeps
        // the emitter itself from moving.
        nParticle2Emitter* emitter = this->server->NewParticleEmitter();
        emitter->SetStaticCurvePtr(this->table);
        emitter->SetEmitterMesh(this->mesh);
        emitter->SetEmissionDuration(0.1f);
        emitter->SetLoop(false);
        matrix44 world;
        world.Translate(pos);
        emitter->SetTransform(world);
        emitter->SetPrevTransform(world);
        emitter->SetIsSetUp(true);
        return emitter;
    }

    /// simulate to 1 s, write the quads and draw them with an effect; the back buffer's pixels
    std::vector<uint8_t> Draw(nParticle2Emitter* emitter, const char* effect)
    {
        // Eleven triggers, at 0, 0.1 and so on to 1.0. Multiplying the index avoids the rounding
        // error that repeated adding would build up.
        for (int i = 0; i <= 10; i++)
        {
            emitter->Trigger(0.1f * (float)i);
        }
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(emitter->GetNumParticles(), 1);
        // Render() writes the quads into the shared mesh between these two calls; emitter->Draw()
        // below then draws what was written.
        this->server->BeginParticles();
        emitter->Render(1.0f);
        this->server->EndParticles();

        nShader2* shader = this->gfx->NewShader(effect);
        shader->SetFilename(effect);
        EXPECT_TRUE(shader->Load()) << effect;
        EXPECT_TRUE(this->gfx->BeginFrame());
        EXPECT_TRUE(this->gfx->BeginScene());
        // Opaque black is what the coverage check expects outside the particle, and depth 1 lets
        // the quad at z 0.5 pass.
        EXPECT_EQ(this->gl->Device()->Clear(Gfx::ClearTarget | Gfx::ClearZBuffer, 0xFF000000, 1.0f, 0), Gfx::Ok);
        this->gfx->SetShader(shader);
        this->gfx->SetTransform(nGfxServer2::Model, matrix44());
        this->gfx->SetTransform(nGfxServer2::View, matrix44());
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
        // Only pass 0 is drawn, so an effect with more passes has to fail here.
        const int passes = shader->Begin(false);
        EXPECT_EQ(passes, 1);
        shader->BeginPass(0);
        emitter->Draw();
        shader->EndPass();
        shader->End();
        // The shader is unset before its count is released, so the server is not left with it as
        // the current one.
        this->gfx->SetShader(nullptr);
        shader->Release();
        this->gfx->EndScene();
        std::vector<uint8_t> pixels = this->gl->Read();
        this->gfx->EndFrame();
        return pixels;
    }

    std::unique_ptr<Nvx2Fixtures> meshes;
    std::unique_ptr<GLGfx> gl;
    nD3D9Server* gfx = nullptr;
    nParticleServer2* server = nullptr;
    nMesh2* mesh = nullptr;
    float table[P::NumCurveRows * P::CurveTypeCount] = {};
};
} // namespace

TEST_F(ParticlePixelTest, ABillboardCoversItsSquareInTheCurvesColour)
{
    // at rest at (0.25, 0.25); corners at 45° + k × 90° and 0.5 away: a square of half side 0.5 × cos 45°
    nParticle2Emitter* emitter = this->Emitter(vector3(0.25f, 0.25f, 0.5f));
    const std::vector<uint8_t> pixels = this->Draw(emitter, "shaders:particle.fx");
    const float half = 0.5f * std::cos(3.1415927f / 4.0f);
    const int lit =
        ExpectParticleCoverage(pixels, TargetSize, [half](float x, float y) { return std::fabs(x - 0.25f) < half && std::fabs(y - 0.25f) < half; });
    // half is about 0.354, so the square runs from -0.104 to 0.604. Pixel centres lie 0.125 apart,
    // and those from -0.0625 to 0.5625 fall inside: 6 per axis, 36 in all.
    EXPECT_EQ(lit, 36);
}

TEST_F(ParticlePixelTest, AStretchedParticleSpansFromItsStretchStartToItsPosition)
{
    // Both columns are changed on all rows before Emitter() is called, so the particle is born
    // with this speed and size.
    for (int row = 0; row < P::NumCurveRows; row++)
    {
        this->table[row * P::CurveTypeCount + P::ParticleStartVelocity] = 1.0f;
        this->table[row * P::CurveTypeCount + P::ParticleSize] = 0.25f;
    }
    // leaves along +x from -0.5 and has flown for 1 s: from its start (-0.5, 0) to (0.5, 0), 0.25 to either side
    nParticle2Emitter* emitter = this->Emitter(vector3(-0.5f, 0.0f, 0.5f));
    emitter->SetStretchToStart(true);
    const std::vector<uint8_t> pixels = this->Draw(emitter, "shaders:particlestretch.fx");
    const int lit = ExpectParticleCoverage(pixels, TargetSize, [](float x, float y) { return x > -0.5f && x < 0.5f && std::fabs(y) < 0.25f; });
    // Centres from -0.4375 to 0.4375 give 8 columns and those from -0.1875 to 0.1875 give 4 rows:
    // 8 × 4 = 32.
    EXPECT_EQ(lit, 32);
}
