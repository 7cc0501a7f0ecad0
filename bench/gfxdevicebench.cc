//------------------------------------------------------------------------------
//  bench/gfxdevicebench.cc
//
//  The GL graphics device against the same work in raw OpenGL, each on its
//  own headless context: a frame of 1,000 small indexed draws that change
//  render states, the vertex buffer and a uniform before every draw; and a
//  discarding lock, 64 KiB write and unlock of a dynamic vertex buffer
//  against glBufferSubData of the same bytes. Frames end with glFinish on
//  both sides, so the rasteriser's work counts alike. The two sides run in
//  turns within each iteration; "ratio" is ours over raw, measured alike.
//------------------------------------------------------------------------------
#include "gfx/buffer.h"
#include "gfx/device.h"
#include "gfx/gl/glcontext.h"
#include "gfx/gl/gldevice.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsystem.h"
#include "gfx/program.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx/vertexdeclaration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace GfxDeviceBench
{
// 1000 is a multiple of the 8 buffers, so each buffer is drawn 125 times a frame.
constexpr int DrawsPerFrame = 1000;
constexpr int NumBuffers = 8;
constexpr uint32_t UploadBytes = 64 * 1024;

const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); }
)";
const char* const PixelShader = R"(#version 330 core
uniform vec4 Color;
out vec4 fragColor;
void main() { fragColor = Color; }
)";

/// a small quad per buffer, each somewhere else on a 64 × 64 target
std::vector<float>
QuadVertices(int buffer)
{
    // Buffer 0 starts at x = -1.0 and buffer 7 at 0.4, with gaps of 0.1 between quads, so none
    // overlap. Positions are already in clip space; from buffer 10 on, quads would start at the
    // right edge or beyond it.
    float x = -1.0f + 0.2f * (float)buffer, y = -0.5f;
    // The corners run counter-clockwise with y up: 4 vertices of 3 floats, 12 floats or 48 bytes.
    // The stride of 12 in both frame functions depends on this layout.
    return {x, y, 0, x + 0.1f, y, 0, x + 0.1f, y + 0.1f, 0, x, y + 0.1f, 0};
}

// Two triangles share the diagonal from corner 0 to corner 2. The 16-bit type has to agree with
// FmtIndex16 on the device side and GL_UNSIGNED_SHORT on the raw side.
const uint16_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};

/// a headless device with a 64 × 64 target, eight quads, their indices and a program
struct DeviceScene
{
    Gfx::GLSystem system;
    // Stays null until Open succeeds in creating the device, which is how the destructor knows
    // whether there is anything to release.
    Gfx::Device* device = nullptr;
    Gfx::Buffer* vertexBuffers[NumBuffers] = {};
    Gfx::Buffer* indexBuffer = nullptr;
    Gfx::VertexDeclaration* declaration = nullptr;
    Gfx::Program* program = nullptr;
    int colorLocation = -1;

    // A false return may leave some objects created and others null; the destructor copes with
    // both.
    bool Open()
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = 64;
        params.backBufferHeight = 64;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        if (Gfx::Ok != this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device))
        {
            return false;
        }
        for (int i = 0; i < NumBuffers; i++)
        {
            std::vector<float> v = QuadVertices(i);
            this->device->CreateVertexBuffer((uint32_t)(v.size() * 4), 0, Gfx::PoolManaged, &this->vertexBuffers[i]);
            void* data = nullptr;
            this->vertexBuffers[i]->Lock(0, 0, &data, 0);
            // The pointer from Lock is written before Unlock, and all 48 bytes are filled.
            std::memcpy(data, v.data(), v.size() * 4);
            this->vertexBuffers[i]->Unlock();
        }
        this->device->CreateIndexBuffer(sizeof(QuadIndices), 0, Gfx::FmtIndex16, Gfx::PoolManaged, &this->indexBuffer);
        void* data = nullptr;
        this->indexBuffer->Lock(0, 0, &data, 0);
        std::memcpy(data, QuadIndices, sizeof(QuadIndices));
        this->indexBuffer->Unlock();
        // One element: three floats at offset 0 of stream 0, matching the 12-byte vertices and the
        // vec3 position input of the vertex shader.
        const Gfx::VertexElement elements[] = {{0, 0, Gfx::DeclFloat3, 0, Gfx::UsagePosition, 0}, Gfx::DeclEnd()};
        this->device->CreateVertexDeclaration(elements, &this->declaration);
        std::string log;
        if (Gfx::Ok != this->device->CreateProgram(VertexShader, PixelShader, &this->program, &log))
        {
            return false;
        }
        // Looked up once here, so that the frame loop pays only for setting the uniform and not
        // for finding it by name.
        this->colorLocation = this->program->FindUniform("Color");
        return true;
    }

    ~DeviceScene()
    {
        if (!this->device)
        {
            return;
        }
        // GL deletes act on the current context, and another scene's context may have been current
        // last. The objects go before the device, and the device before the system member, which
        // is destroyed only after this body ends.
        static_cast<Gfx::GLDevice*>(this->device)->MakeCurrent();
        Gfx::Resource* objects[] = {this->indexBuffer, this->declaration, this->program};
        for (Gfx::Resource* r : objects)
        {
            // Entries are null when Open stopped early, for example at the program.
            if (r)
            {
                r->Release();
            }
        }
        for (Gfx::Buffer* b : this->vertexBuffers)
        {
            if (b)
            {
                b->Release();
            }
        }
        delete this->device;
    }
};

/// the same scene in raw GL objects on a context of its own
struct RawScene
{
    Gfx::GLContext* context = nullptr;
    // Zero names are harmless at clean-up, because the glDelete functions for these objects ignore
    // 0.
    GLuint framebuffer = 0, colorBuffer = 0, vertexArray = 0, indexBuffer = 0, program = 0;
    GLuint vertexBuffers[NumBuffers] = {};
    GLint colorLocation = -1;

    bool Open()
    {
        std::string error;
        // No MakeCurrent follows, so the GL calls below rely on the new context being current
        // after Create.
        this->context = Gfx::GLContext::Create(0, &error);
        if (!this->context)
        {
            return false;
        }
        // A renderbuffer in a framebuffer object serves as the render target. RGB8 stores no
        // alpha, like the X8R8G8B8 back buffer of the device.
        glGenRenderbuffers(1, &this->colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, this->colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, 64, 64);
        glGenFramebuffers(1, &this->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, this->framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, this->colorBuffer);
        glViewport(0, 0, 64, 64);
        glGenVertexArrays(1, &this->vertexArray);
        // Must be bound before the index buffer and the attribute enable below, since the vertex
        // array object records both. That is why RawFrame never binds the index buffer.
        glBindVertexArray(this->vertexArray);
        glGenBuffers(NumBuffers, this->vertexBuffers);
        for (int i = 0; i < NumBuffers; i++)
        {
            std::vector<float> v = QuadVertices(i);
            glBindBuffer(GL_ARRAY_BUFFER, this->vertexBuffers[i]);
            glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(v.size() * 4), v.data(), GL_STATIC_DRAW);
        }
        glGenBuffers(1, &this->indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, this->indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(QuadIndices), QuadIndices, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        GLuint vs = glCreateShader(GL_VERTEX_SHADER), ps = glCreateShader(GL_FRAGMENT_SHADER);
        glShaderSource(vs, 1, &VertexShader, nullptr);
        glShaderSource(ps, 1, &PixelShader, nullptr);
        glCompileShader(vs);
        glCompileShader(ps);
        this->program = glCreateProgram();
        glAttachShader(this->program, vs);
        glAttachShader(this->program, ps);
        glLinkProgram(this->program);
        // An attached shader is only marked for deletion here; it goes away with the program.
        glDeleteShader(vs);
        glDeleteShader(ps);
        glUseProgram(this->program);
        this->colorLocation = glGetUniformLocation(this->program, "Color");
        return true;
    }

    ~RawScene()
    {
        if (!this->context)
        {
            return;
        }
        // Both benchmarks end with the device's context current, so without this the deletes would
        // hit the device's objects instead.
        this->context->MakeCurrent();
        glDeleteProgram(this->program);
        glDeleteBuffers(NumBuffers, this->vertexBuffers);
        glDeleteBuffers(1, &this->indexBuffer);
        glDeleteVertexArrays(1, &this->vertexArray);
        glDeleteFramebuffers(1, &this->framebuffer);
        glDeleteRenderbuffers(1, &this->colorBuffer);
        delete this->context;
    }
};

/// one frame of the device's draws
void
DeviceFrame(DeviceScene& scene)
{
    Gfx::Device* d = scene.device;
    d->BeginScene();
    // Opaque black, the same as glClearColor(0, 0, 0, 1) in RawFrame.
    d->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    for (int i = 0; i < DrawsPerFrame; i++)
    {
        // The colour differs between successive draws: draw 5 gives (1, 0.5, 5/7, 1), draw 6 gives
        // (0, 0.5, 6/7, 1).
        const float color[4] = {(float)(i & 1), 0.5f, (float)(i & 7) / 7.0f, 1.0f};
        d->SetStreamSource(0, scene.vertexBuffers[i % NumBuffers], 0, 12);
        // Culling flips on every draw and blending on every second one: draws 0 to 3 use cull,
        // none, cull, none and blend 0, 0, 1, 1. Changes here need the same change in RawFrame, or
        // the ratio compares different work.
        d->SetRenderState(Gfx::RsCullMode, (i & 1) ? Gfx::CullNone : Gfx::CullCCW);
        d->SetRenderState(Gfx::RsAlphaBlendEnable, (i >> 1) & 1);
        d->SetUniformFloats(scene.colorLocation, color, 1);
        // 4 vertices and 2 triangles, the equivalent of the 6 indices drawn by RawFrame.
        d->DrawIndexedPrimitive(Gfx::TriangleList, 0, 0, 4, 0, 2);
    }
    d->EndScene();
    glFinish();
}

/// the same frame in raw GL
void
RawFrame(RawScene& scene)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < DrawsPerFrame; i++)
    {
        const float color[4] = {(float)(i & 1), 0.5f, (float)(i & 7) / 7.0f, 1.0f};
        glBindBuffer(GL_ARRAY_BUFFER, scene.vertexBuffers[i % NumBuffers]);
        // The attribute captures the buffer bound to GL_ARRAY_BUFFER at this call, so it has to
        // follow the bind and be repeated for each buffer. The null pointer means offset 0.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
        (i & 1) ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        ((i >> 1) & 1) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glUniform4fv(scene.colorLocation, 1, color);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }
    glFinish();
}

/// seconds a piece of work takes
template<class WORK> double
Seconds(WORK work)
{
    // A steady clock never jumps backwards, so clock adjustments can't distort the sums.
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// the two sides of a comparison as counters, each per unit of work
void
ReportRatio(benchmark::State& state, double ours, double raw, double units)
{
    // Seconds become microseconds per unit: 0.5 s over 100 frames is reported as 5000.
    state.counters["ours_us"] = ours * 1e6 / units;
    state.counters["raw_us"] = raw * 1e6 / units;
    // Without any measured raw time the ratio is 0 instead of a division by zero.
    state.counters["ratio"] = raw > 0 ? ours / raw : 0;
}

/// both scenes open, the device's context current; false with a skip reason
bool
OpenBoth(benchmark::State& state, DeviceScene& ours, RawScene& raw)
{
    // If the device scene fails, the raw one isn't opened at all; its destructor then returns at
    // once.
    if (!ours.Open() || !raw.Open())
    {
        state.SkipWithError(("no OpenGL context: " + ours.system.GetLastError()).c_str());
        return false;
    }
    // the raw side culls the same triangles as the device: clockwise is front on both
    glFrontFace(GL_CW);
    // One and zero replace the target colour, so switching blending on costs a state change but
    // leaves the pixels as they would be without it. This call is meant for the raw context,
    // current since raw.Open, so it must come before the switch below.
    glBlendFunc(GL_ONE, GL_ZERO);
    static_cast<Gfx::GLDevice*>(ours.device)->MakeCurrent();
    // Set once, as the frames change none of these three.
    ours.device->SetProgram(ours.program);
    ours.device->SetVertexDeclaration(ours.declaration);
    ours.device->SetIndices(ours.indexBuffer);
    return true;
}

/// frames of the device and of raw GL taken in turns, so both see the same machine load
static void
BM_IndexedDrawFrames(benchmark::State& state)
{
    DeviceScene ours;
    RawScene raw;
    if (!OpenBoth(state, ours, raw))
    {
        return;
    }
    Gfx::GLDevice* device = static_cast<Gfx::GLDevice*>(ours.device);
    double oursSeconds = 0, rawSeconds = 0;
    for (auto _ : state)
    {
        // Contexts are switched outside the timed lambdas, so the counters leave out the switch.
        // The time the benchmark library itself reports covers both sides and the switches.
        device->MakeCurrent();
        oursSeconds += Seconds([&] { DeviceFrame(ours); });
        raw.context->MakeCurrent();
        rawSeconds += Seconds([&] { RawFrame(raw); });
    }
    device->MakeCurrent();
    ReportRatio(state, oursSeconds, rawSeconds, (double)state.iterations());
}

/// 64 discarding locks of 64 KiB against 64 glBufferSubData calls, in turns
static void
BM_Upload64K(benchmark::State& state)
{
    DeviceScene ours;
    RawScene raw;
    if (!OpenBoth(state, ours, raw))
    {
        return;
    }
    Gfx::GLDevice* device = static_cast<Gfx::GLDevice*>(ours.device);
    Gfx::Buffer* buffer = nullptr;
    // Created while the device's context is still current from OpenBoth, hence before the switch
    // to the raw one.
    device->CreateVertexBuffer(UploadBytes, Gfx::UsageDynamic | Gfx::UsageWriteOnly, Gfx::PoolDefault, &buffer);
    raw.context->MakeCurrent();
    GLuint rawBuffer = 0;
    glGenBuffers(1, &rawBuffer);
    // This binding belongs to the raw context and nothing else changes it during the loop, so each
    // glBufferSubData below reaches this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, rawBuffer);
    glBufferData(GL_ARRAY_BUFFER, UploadBytes, nullptr, GL_DYNAMIC_DRAW);
    std::vector<uint8_t> source(UploadBytes, 0x5A);
    constexpr int Batch = 64;
    double oursSeconds = 0, rawSeconds = 0;
    for (auto _ : state)
    {
        device->MakeCurrent();
        oursSeconds += Seconds([&] {
            for (int i = 0; i < Batch; i++)
            {
                void* data = nullptr;
                // Discarding gives up the old contents, so the copy has to fill the whole 64 KiB.
                buffer->Lock(0, 0, &data, Gfx::LockDiscard);
                std::memcpy(data, source.data(), UploadBytes);
                buffer->Unlock();
            }
        });
        raw.context->MakeCurrent();
        rawSeconds += Seconds([&] {
            for (int i = 0; i < Batch; i++)
            {
                glBufferSubData(GL_ARRAY_BUFFER, 0, UploadBytes, source.data());
            }
        });
    }
    // The raw context is current here even if the loop ran zero times, because it was made current
    // before the loop.
    glDeleteBuffers(1, &rawBuffer);
    device->MakeCurrent();
    // Released under its own context and before the scene's destructor deletes the device.
    buffer->Release();
    // Counted per upload: 10 iterations make 640 units.
    ReportRatio(state, oursSeconds, rawSeconds, (double)state.iterations() * Batch);
}

BENCHMARK(BM_IndexedDrawFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Upload64K)->Unit(benchmark::kMillisecond);
} // namespace GfxDeviceBench

BENCHMARK_MAIN();
