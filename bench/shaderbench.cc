//------------------------------------------------------------------------------
//  bench/shaderbench.cc
//
//  Shader parameter traffic on the GL device (headless Mesa):
//  - a steady parameter set filtered through the nShaderParams cache,
//    against forwarding every value to the effect and against a cache in
//    std::unordered_map<int, nShaderArg>;
//  - one draw's traffic (SetMatrix + CommitChanges + draw) against a raw
//    matrix upload and draw.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/effect.h"
#include "gfx/gl/glheaders.h"
#include "gfx/vertexdeclaration.h"
#include "gfx/gl/glsystem.h"
#include "gfx2/nshaderparams.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <unordered_map>

namespace
{
// The parameter names are a contract. Scene looks them up through nShaderState::ParamToString, and
// the two draw benchmarks ask for ModelViewProjection by name. The pass also takes its cull mode
// from the CullMode parameter.
const char* const effectText =
    "float4x4 ModelViewProjection;\nfloat4 MatDiffuse;\nfloat4 MatSpecular;\nfloat4 MatAmbient;\nfloat4 LightPos;\n"
    "float4 LightDiffuse;\nfloat4 LightAmbient;\nfloat4x4 Model;\nfloat4x4 View;\nint CullMode = 1;\nfloat Time;\nfloat Scale;\n"
    "vertexshader v { in vec4 p : POSITION; void main() { gl_Position = p * Model * View * ModelViewProjection * Scale + LightPos * Time; } }\n"
    "pixelshader f { out vec4 c; void main() { c = MatDiffuse + MatSpecular + MatAmbient + LightDiffuse + LightAmbient; } }\n"
    "technique t { pass p { VertexShader = v; PixelShader = f; CullMode = <CullMode>; } }\n";

/// the GL device, the effect and a steady parameter set
struct Scene
{
    Scene()
    {
        // The braces zero all fields, so those not assigned below have a defined value.
        Gfx::PresentParameters params{};
        params.backBufferWidth = 8;
        params.backBufferHeight = 8;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        params.windowed = 1;
        if (!Gfx::Succeeded(this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device)))
        {
            return;
        }
        // One position of three floats at offset 0 makes a vertex of 12 bytes. That is the stride
        // given to DrawPrimitiveUP and the layout of the triangle array. DeclEnd closes the list.
        const Gfx::VertexElement elements[] = {{0, 0, Gfx::DeclFloat3, 0, Gfx::UsagePosition, 0}, Gfx::DeclEnd()};
        this->device->CreateVertexDeclaration(elements, &this->decl);
        this->device->SetVertexDeclaration(this->decl);
        std::string errors;
        this->effect = Gfx::Effect::Create(this->device, nullptr, effectText, strlen(effectText), &errors);
        this->device->BeginScene();
        const nShaderState::ParamId vectors[] = {nShaderState::MatDiffuse, nShaderState::MatSpecular, nShaderState::MatAmbient,
                                                 nShaderState::LightPos, nShaderState::LightDiffuse, nShaderState::LightAmbient};
        for (nShaderState::ParamId p : vectors)
        {
            // The six vectors share one value. What matters to the caches is that it stays the
            // same from frame to frame.
            this->params.SetArg(p, nShaderArg(nFloat4{0.1f, 0.2f, 0.3f, 1.0f}));
        }
        this->params.SetArg(nShaderState::Model, nShaderArg(matrix44()));
        this->params.SetArg(nShaderState::View, nShaderArg(matrix44()));
        this->params.SetArg(nShaderState::CullMode, nShaderArg(1));
        this->params.SetArg(nShaderState::Time, nShaderArg(0.5f));
        this->params.SetArg(nShaderState::Scale, nShaderArg(1.0f));
        for (int i = 0; i < nShaderState::NumParameters; i++)
        {
            // The handle is -1 when there is no effect, and the caching benchmarks skip negative
            // handles before they touch the effect.
            this->handles[i] = this->effect ? this->effect->FindParameter(nShaderState::ParamToString((nShaderState::ParamId)i)) : -1;
        }
    }

    ~Scene()
    {
        // The effect and the declaration were made from the device, so they go before it. The
        // declaration is counted and therefore released, not deleted.
        delete this->effect;
        if (this->decl)
        {
            this->decl->Release();
        }
        delete this->device;
    }

    /// one value to the effect by type
    void Forward(int h, const nShaderArg& arg)
    {
        switch (arg.GetType())
        {
        case nShaderArg::Int: this->effect->SetInt(h, arg.GetInt()); break;
        case nShaderArg::Float: this->effect->SetFloat(h, arg.GetFloat()); break;
        case nShaderArg::Float4: this->effect->SetVector(h, &arg.GetFloat4().x); break;
        // The setter gets the address of the first element and reads the matrix from there as
        // consecutive floats.
        case nShaderArg::Matrix44: this->effect->SetMatrix(h, &arg.GetMatrix44().m[0][0]); break;
        default: break;
        }
    }

    /// the steady set's values set again, as a scene node does each frame
    void Refill()
    {
        for (int i = 0; i < this->params.GetNumValidParams(); i++)
        {
            // Every argument is written back over itself, so neither the values nor the number of
            // valid parameters change during the loop. All three parameter benchmarks call this
            // first and so share its cost.
            this->params.SetArg(this->params.GetStateAt(i), this->params.GetArgAt(i));
        }
    }

    // Declared first, so it is destroyed last, after the destructor body has deleted the device it
    // created.
    Gfx::GLSystem system;
    Gfx::Device* device = nullptr;
    Gfx::VertexDeclaration* decl = nullptr;
    Gfx::Effect* effect = nullptr;
    nShaderParams params;
    // The index is the ParamId, not the position among the valid parameters, which is why the
    // loops read handles[p] and not handles[i].
    int handles[nShaderState::NumParameters];
};

Scene&
TheScene()
{
    // The static is built on the first call and then shared by all benchmarks in the program.
    // Device state left behind by one is seen by the next.
    static Scene scene;
    return scene;
}

//------------------------------------------------------------------------------
void
BM_SetParamsCached(benchmark::State& state)
{
    Scene& s = TheScene();
    // The cache starts empty, so the first iteration forwards all the values. Later ones find them
    // equal and measure filtering alone.
    nShaderParams cache;
    for (auto _ : state)
    {
        s.Refill();
        for (int i = 0; i < s.params.GetNumValidParams(); i++)
        {
            nShaderState::ParamId p = s.params.GetStateAt(i);
            const nShaderArg& arg = s.params.GetArgAt(i);
            // Validity is tested before GetArg, so a parameter that was never cached is not
            // compared.
            if ((s.handles[p] < 0) || (cache.IsParameterValid(p) && (cache.GetArg(p) == arg)))
            {
                continue;
            }
            // Storing and forwarding go together; the cache is only right as long as it mirrors
            // what the effect was last given.
            cache.SetArg(p, arg);
            s.Forward(s.handles[p], arg);
        }
    }
}
BENCHMARK(BM_SetParamsCached);

//------------------------------------------------------------------------------
void
BM_SetParamsForwardEvery(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.Refill();
        for (int i = 0; i < s.params.GetNumValidParams(); i++)
        {
            nShaderState::ParamId p = s.params.GetStateAt(i);
            // Nothing is compared here, so each iteration makes a setter call for all eleven
            // parameters of the steady set.
            s.Forward(s.handles[p], s.params.GetArgAt(i));
        }
    }
}
BENCHMARK(BM_SetParamsForwardEvery);

//------------------------------------------------------------------------------
void
BM_SetParamsUnorderedMapCache(benchmark::State& state)
{
    Scene& s = TheScene();
    std::unordered_map<int, nShaderArg> cache;
    for (auto _ : state)
    {
        s.Refill();
        for (int i = 0; i < s.params.GetNumValidParams(); i++)
        {
            nShaderState::ParamId p = s.params.GetStateAt(i);
            const nShaderArg& arg = s.params.GetArgAt(i);
            // The lookup comes before the handle test, so every parameter costs one hash search
            // even if it is then skipped.
            auto it = cache.find(p);
            if ((s.handles[p] < 0) || ((it != cache.end()) && (it->second == arg)))
            {
                continue;
            }
            // This searches the map a second time, but only when a value is new or has changed,
            // which with steady values means the first iteration.
            cache[p] = arg;
            s.Forward(s.handles[p], arg);
        }
    }
}
BENCHMARK(BM_SetParamsUnorderedMapCache);

// Three corners of three floats each, covering the lower left half of the square from -1 to 1.
const float triangle[] = {-1, -1, 0, -1, 1, 0, 1, -1, 0};

//------------------------------------------------------------------------------
void
BM_DrawThroughEffect(benchmark::State& state)
{
    Scene& s = TheScene();
    matrix44 m;
    uint32_t passes = 0;
    // The effect and its pass are opened once around the loop, so the loop times only what is
    // repeated for each draw.
    s.effect->Begin(Gfx::Effect::DoNotSaveState, &passes);
    s.effect->BeginPass(0);
    int h = s.effect->FindParameter("ModelViewProjection");
    for (auto _ : state)
    {
        // A tiny shift gives the matrix a new value for each draw, so comparing with the previous
        // one would not save the upload.
        m.m[3][0] += 1e-6f;
        s.effect->SetMatrix(h, &m.m[0][0]);
        // The matrix was changed inside an open pass, so it has to be committed before the draw
        // that uses it.
        s.effect->CommitChanges();
        s.device->DrawPrimitiveUP(Gfx::TriangleList, 1, triangle, 12);
    }
    s.effect->EndPass();
    s.effect->End();
    // glFinish waits for the queued commands, so leftover work does not run into the next
    // benchmark. It stands after the loop, which therefore times mainly the submission.
    glFinish();
}
BENCHMARK(BM_DrawThroughEffect);

//------------------------------------------------------------------------------
void
BM_DrawRawUniform(benchmark::State& state)
{
    Scene& s = TheScene();
    uint32_t passes = 0;
    s.effect->Begin(Gfx::Effect::DoNotSaveState, &passes);
    s.effect->BeginPass(0);
    GLint program = 0;
    // BeginPass has made the effect's program current by now, so the query has to come after it.
    // The program is then addressed directly, past the effect.
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    GLint location = glGetUniformLocation((GLuint)program, "ModelViewProjection");
    matrix44 m;
    for (auto _ : state)
    {
        m.m[3][0] += 1e-6f;
        // GL_TRUE tells GL that the floats are stored row by row, as in matrix44, where the
        // element moved above sits in the fourth row.
        glUniformMatrix4fv(location, 1, GL_TRUE, &m.m[0][0]);
        s.device->DrawPrimitiveUP(Gfx::TriangleList, 1, triangle, 12);
    }
    s.effect->EndPass();
    s.effect->End();
    glFinish();
}
BENCHMARK(BM_DrawRawUniform);
} // namespace

BENCHMARK_MAIN();
