//------------------------------------------------------------------------------
//  tests/platform/gfx/glfixture.cc
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/program.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx/vertexdeclaration.h"

#include <cstring>

// The position stands left of the matrix, so it is a row vector. Clip planes that no test sets
// stay zero, as GLSL uniforms start that way; their distances are then 0, and as GL cuts only
// negative distances, nothing is clipped.
const char* const GLFixture::ColorVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 ModelViewProjection;
uniform vec4 ClipPlanes[6];
out float gl_ClipDistance[6];
void main()
{
    gl_Position = vec4(position, 1.0) * ModelViewProjection;
    for (int i = 0; i < 6; i++)
    {
        gl_ClipDistance[i] = dot(gl_Position, ClipPlanes[i]);
    }
}
)";

// The uniform name must stay "Color", since SetColor looks it up by that name.
const char* const GLFixture::ColorPixelShader = R"(#version 330 core
uniform vec4 Color;
out vec4 fragColor;
void main()
{
    fragColor = Color;
}
)";

//------------------------------------------------------------------------------
void
GLFixture::SetUp()
{
    Gfx::PresentParameters params{};
    params.backBufferWidth = 8;
    params.backBufferHeight = 8;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    params.windowed = 1;
    Gfx::Result r = this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device);
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, which is why
    // that checks for a null device.
    ASSERT_EQ(r, Gfx::Ok) << "cannot get an OpenGL context (EGL surfaceless, Mesa llvmpipe): " << this->system.GetLastError();
    // The single element is three floats at offset 0 of stream 0, which is where the stride of 12
    // in the draws comes from.
    const Gfx::VertexElement elements[] = {{0, 0, Gfx::DeclFloat3, 0, Gfx::UsagePosition, 0}, Gfx::DeclEnd()};
    ASSERT_EQ(this->device->CreateVertexDeclaration(elements, &this->positions), Gfx::Ok);
    this->device->SetVertexDeclaration(this->positions);
    // Without culling, tests can list triangle corners in either direction.
    this->device->SetRenderState(Gfx::RsCullMode, Gfx::CullNone);
    ASSERT_EQ(this->device->BeginScene(), Gfx::Ok);
}

//------------------------------------------------------------------------------
void
GLFixture::TearDown()
{
    if (!this->device)
    {
        return;
    }
    this->device->EndScene();
    // The programs and the declaration came from the device, so they are released before it is
    // deleted.
    for (Gfx::Program* p : this->programs)
    {
        p->Release();
    }
    this->positions->Release();
    delete this->device;
}

//------------------------------------------------------------------------------
GLFixture::Target
GLFixture::MakeTarget(uint32_t width, uint32_t height, Gfx::Format format)
{
    Target t;
    EXPECT_EQ(this->device->CreateTexture(width, height, 1, Gfx::UsageRenderTarget, format, Gfx::PoolDefault, &t.texture), Gfx::Ok) << "format " << format;
    if (t.texture)
    {
        // The surface is a second reference besides the texture, so a Target has two things to
        // release.
        t.texture->GetSurfaceLevel(0, 0, &t.surface);
        // Each call binds its result, so with several targets the last one made is drawn to until
        // a test sets another.
        EXPECT_EQ(this->device->SetRenderTarget(0, t.surface), Gfx::Ok);
    }
    return t;
}

//------------------------------------------------------------------------------
void
GLFixture::Release(Target& target)
{
    if (target.surface)
    {
        target.surface->Release();
    }
    if (target.texture)
    {
        target.texture->Release();
    }
    // Clearing both pointers makes a second Release of the same target do nothing.
    target = Target();
}

//------------------------------------------------------------------------------
Gfx::Program*
GLFixture::MakeProgram(const char* vertexSource, const char* pixelSource)
{
    Gfx::Program* program = nullptr;
    std::string log;
    EXPECT_EQ(this->device->CreateProgram(vertexSource, pixelSource, &program, &log), Gfx::Ok) << log;
    if (program)
    {
        // The fixture keeps the reference and drops it in TearDown, so tests must not release the
        // program themselves.
        this->programs.push_back(program);
        this->device->SetProgram(program);
        std::vector<float> identity = Translation(0, 0, 0);
        int mvp = program->FindUniform("ModelViewProjection");
        // A negative index means the shader has no such uniform; programs that pass positions
        // straight through are fine without the matrix.
        if (mvp >= 0)
        {
            this->device->SetUniformMatrices(mvp, identity.data(), 1);
        }
    }
    return program;
}

//------------------------------------------------------------------------------
std::vector<uint8_t>
GLFixture::Read(const Target& target, uint32_t bytesPerPixel)
{
    const Gfx::SurfaceDesc& desc = target.surface->GetDesc();
    Gfx::Surface* plain = nullptr;
    // The render target is copied into a system-memory surface of the same size and format, which
    // can then be locked for reading.
    EXPECT_EQ(this->device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    EXPECT_EQ(this->device->GetRenderTargetData(target.surface, plain), Gfx::Ok);
    Gfx::LockedRect locked;
    EXPECT_EQ(plain->LockRect(&locked, Gfx::LockReadOnly), Gfx::Ok);
    const uint8_t* bits = static_cast<const uint8_t*>(locked.bits);
    // The copy takes the rows as packed without gaps, and bytesPerPixel must fit the target's
    // format: 8 x 8 at 4 bytes gives 256.
    std::vector<uint8_t> pixels(bits, bits + desc.width * desc.height * bytesPerPixel);
    plain->UnlockRect();
    plain->Release();
    return pixels;
}

//------------------------------------------------------------------------------
void
GLFixture::DrawTriangles(const std::vector<float>& xyz)
{
    // A triangle is three vertices of three floats, so 18 floats make 2 triangles; floats that do
    // not fill a triangle are ignored by the division.
    EXPECT_EQ(this->device->DrawPrimitiveUP(Gfx::TriangleList, (uint32_t)xyz.size() / 9, xyz.data(), 12), Gfx::Ok);
}

//------------------------------------------------------------------------------
void
GLFixture::SetColor(Gfx::Program* program, float r, float g, float b, float a)
{
    const float color[4] = {r, g, b, a};
    // This check comes before the program is used, so a failed MakeProgram ends the helper instead
    // of reaching a null pointer.
    ASSERT_NE(program, nullptr);
    // The uniform call names no program, so the right one has to be current first.
    this->device->SetProgram(program);
    this->device->SetUniformFloats(program->FindUniform("Color"), color, 1);
}

//------------------------------------------------------------------------------
std::vector<float>
GLFixture::Translation(float x, float y, float z)
{
    // The offsets fill the last of four rows, at indices 12 to 14, which moves a row vector
    // multiplied from the left. With zeros it is the identity that MakeProgram uses.
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}
