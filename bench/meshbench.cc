//------------------------------------------------------------------------------
//  bench/meshbench.cc
//
//  Meshes against their bare equivalents:
//  - an nvx2 file of 20000 vertices (position, normal, uv, tangent) and
//    20000 triangles through the nvx2 loader, with every component and
//    with positions alone, against memcpy of the same vertex and index
//    bytes;
//  - a dynamic mesh of 10000 position-and-colour vertices filled in chunks
//    of 1000 (Begin, BeginChunk, EndChunk, End) through the server on a
//    headless GL device, against glBufferSubData of the same bytes into an
//    orphaned buffer. Both sides end with glFinish;
//  - 100 shapes a frame, each SetMesh + SetTransform(Model) + DrawIndexedNS
//    of a quad through the shape effect, against a raw GL loop of one
//    uniform upload and one glDrawElements per shape with the same program
//    work. Both sides end each frame with glFinish.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nshader2.h"
#include "gfx2/ndynamicmesh.h"
#include "gfx2/nnvx2loader.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace MeshBench
{
// Measures mesh loading, dynamic vertex filling and draw submission, each beside a lower-level
// baseline that handles the same amount of data. The load benchmarks share one generated file,
// which TheFiles creates on first use and removes at exit. The GPU benchmarks each build a Server
// first, because it opens the display whose GL context the later calls use, and objects made in
// that context go away before it does. Setup stays outside the timed loops.
const int NumVertices = 20000;
const int NumTriangles = 20000;
// FileMask and FileWidth must agree: 3 position, 3 normal, 2 uv and 3 tangent floats make 11.
const int FileMask = nMesh2::Coord | nMesh2::Normal | nMesh2::Uv0 | nMesh2::Tangent;
const int FileWidth = 11;
// FillVertices must stay a multiple of FillChunk, because the glBufferSubData loop uploads whole
// chunks only: 10000 / 1000 gives 10 uploads.
const int FillVertices = 10000;
const int FillChunk = 1000;
// FillMask and FillWidth must agree: 3 position and 4 colour floats make 7.
const int FillMask = nMesh2::Coord | nMesh2::Color;
const int FillWidth = 7;
const int ShapesPerFrame = 100;

/// append a little-endian 32-bit value
void
Put32(std::vector<uint8_t>& out, uint32_t v)
{
    // Shifting makes the byte order independent of the host: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; i++)
    {
        out.push_back((uint8_t)(v >> (8 * i)));
    }
}

/// an nvx2 file of one group; blocks holds its vertex and index bytes
std::vector<uint8_t>
MakeFile(std::vector<uint8_t>& blocks)
{
    // blocks must arrive empty, since it is only appended to and then copied whole into the file.
    // It ends up with 880,000 vertex bytes and 120,000 index bytes, 1,000,000 in all.
    std::vector<uint8_t> file;
    Put32(file, 0x4E565832);
    // The header fields must follow this order: group count, vertex count, floats per vertex,
    // triangle count, a zero, component mask.
    for (uint32_t v : { 1u, (uint32_t)NumVertices, (uint32_t)FileWidth, (uint32_t)NumTriangles, 0u, (uint32_t)FileMask })
    {
        Put32(file, v);
    }
    // The one group's record, which spans all the vertices and triangles.
    for (uint32_t v : { 0u, (uint32_t)NumVertices, 0u, (uint32_t)NumTriangles, 0u, 0u })
    {
        Put32(file, v);
    }
    for (int i = 0; i < NumVertices * FileWidth; i++)
    {
        float f = 0.001f * (float)i;
        uint32_t bits;
        // Copies the bit pattern, since reading a float through an integer pointer would break the
        // aliasing rules.
        memcpy(&bits, &f, 4);
        Put32(blocks, bits);
    }
    for (int i = 0; i < NumTriangles * 3; i++)
    {
        // Stepping by 7 scatters the indices, and the modulo keeps them in range: i = 3000 gives
        // 21000 % 20000 = 1000. Every index fits in 16 bits because NumVertices is below 65536.
        uint16_t index = (uint16_t)((i * 7) % NumVertices);
        blocks.push_back((uint8_t)index);
        blocks.push_back((uint8_t)(index >> 8));
    }
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

/// the file on disk and its bytes
struct Files
{
    std::filesystem::path path;
    std::vector<uint8_t> blocks;

    Files()
    {
        this->path = std::filesystem::temp_directory_path() / "meshbench.nvx2";
        std::vector<uint8_t> file = MakeFile(this->blocks);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader can open the file.
        std::ofstream(this->path, std::ios::binary).write((const char*)file.data(), (std::streamsize)file.size());
    }

    ~Files()
    {
        std::filesystem::remove(this->path);
    }
};

Files&
TheFiles()
{
    // Built on the first call and destroyed at normal program exit, which deletes the file from
    // disk.
    static Files files;
    return files;
}

/// load the file wanting a mask of components
void
Load(benchmark::State& state, int wanted)
{
    nKernelServer kernel;
    // Fetched ahead of the timed loop, so writing the file is never part of a measurement.
    Files& files = TheFiles();
    nString uri = ("file:///" + files.path.string()).c_str();
    // Sized for the full vertex width, so the buffer also holds the narrower vertices of a
    // positions-only load.
    std::vector<float> vertices(NumVertices * FileWidth);
    std::vector<ushort> indices(NumTriangles * 3);
    for (auto _ : state)
    {
        // A new loader each time, so the result covers opening, reading and closing, not just the
        // copy.
        nNvx2Loader loader;
        loader.SetFilename(uri);
        loader.SetValidVertexComponents(wanted);
        if (!loader.Open())
        {
            // After SkipWithError the loop must be left at once, hence the return.
            state.SkipWithError("cannot open the mesh file");
            return;
        }
        // The size is in bytes and uses the loader's own vertex width, queried after Open, rather
        // than FileWidth.
        loader.ReadVertices(vertices.data(), loader.GetNumVertices() * loader.GetVertexWidth() * int(sizeof(float)));
        loader.ReadIndices(indices.data(), loader.GetNumIndices() * int(sizeof(ushort)));
        loader.Close();
        benchmark::DoNotOptimize(vertices.data());
    }
    // Counts the file's 1,000,000 block bytes whatever the mask, so the rates of both loads and of
    // the memcpy baseline share one scale.
    state.SetBytesProcessed(state.iterations() * (int64_t)files.blocks.size());
}

/// the OpenGL system rendering headless whatever window the server has
class HeadlessGLSystem : public Gfx::GLSystem
{
public:
    Gfx::Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params, Gfx::Device** device) override
    {
        // Works on a copy, so the caller's parameters keep their own window handle.
        Gfx::PresentParameters headless = *params;
        headless.deviceWindow = 0;
        return Gfx::GLSystem::CreateDevice(adapter, behaviourFlags, &headless, device);
    }
};

/// a server with an open display on a headless GL device
struct Server
{
    // system and windows are declared ahead of kernel and so outlive it: members are destroyed in
    // reverse order.
    HeadlessGLSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;

    Server()
    {
        // The system and the window backend are installed before the graphics server is created
        // and its display opened.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        // Lets the path "shaders:shape.fx" resolve to the test data directory, which is fixed at
        // compile time.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/shaders"));
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        nDisplayMode2 mode;
        mode.SetWidth(64);
        mode.SetHeight(64);
        this->gfx->SetDisplayMode(mode);
        if (!this->gfx->OpenDisplay())
        {
            std::fprintf(stderr, "meshbench: no GL context: %s\n", this->system.GetLastError().c_str());
        }
    }

    ~Server()
    {
        // The graphics server goes first, while the system and window backend it was given are
        // still installed.
        this->gfx->Release();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }
};

/// a quad of four positions and six indices
nMesh2*
MakeQuad(nD3D9Server* gfx)
{
    // The caller owns the returned mesh and must release it. Components, counts and usage are set
    // before Load, and the buffers are filled after it.
    nMesh2* mesh = gfx->NewMesh("benchquad");
    mesh->SetVertexComponents(nMesh2::Coord);
    mesh->SetNumVertices(4);
    mesh->SetNumIndices(6);
    mesh->SetVertexUsage(nMesh2::Static);
    mesh->SetIndexUsage(nMesh2::Static);
    mesh->Load();
    // Four corners of three floats, which matches a Coord-only vertex of 12 bytes.
    const float corners[12] = { -0.1f, -0.1f, 0.5f, 0.1f, -0.1f, 0.5f, 0.1f, 0.1f, 0.5f, -0.1f, 0.1f, 0.5f };
    memcpy(mesh->LockVertices(0), corners, sizeof(corners));
    mesh->UnlockVertices();
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const ushort indices[6] = { 0, 1, 2, 0, 2, 3 };
    memcpy(mesh->LockIndices(0), indices, sizeof(indices));
    mesh->UnlockIndices();
    return mesh;
}

/// the model transform of shape i
matrix44
ShapeTransform(int i)
{
    matrix44 m;
    // Lays the shapes out ten to a row, using integer division for the row: i = 37 gives x = 0.02
    // and y = -0.02.
    m.Translate(vector3(0.01f * (float)(i % 10) - 0.05f, 0.01f * (float)(i / 10) - 0.05f, 0.0f));
    return m;
}

/// a GL program that transforms positions by a row-vector matrix and writes one colour
GLuint
RawProgram()
{
    const char* vs = "#version 330 core\nlayout(location = 0) in vec4 position;\nuniform mat4 mvp;\n"
                     "void main() { gl_Position = position * mvp; }\n";
    const char* fs = "#version 330 core\nout vec4 color;\nuniform vec4 diffuse;\nvoid main() { color = diffuse; }\n";
    GLuint program = glCreateProgram();
    for (auto [type, text] : { std::pair{ GL_VERTEX_SHADER, vs }, std::pair{ GL_FRAGMENT_SHADER, fs } })
    {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; GL keeps it while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

/// the vertices one fill writes
const std::vector<float>&
FillData()
{
    // 70,000 equal floats, 280,000 bytes, shared by both fill benchmarks.
    static std::vector<float> data(FillVertices * FillWidth, 0.25f);
    return data;
}
} // namespace MeshBench

static void
BM_Nvx2LoadAllComponents(benchmark::State& state)
{
    MeshBench::Load(state, ~0);
}

static void
BM_Nvx2LoadPositionsOnly(benchmark::State& state)
{
    MeshBench::Load(state, nMesh2::Coord);
}

static void
BM_MemcpyFileBlocks(benchmark::State& state)
{
    const std::vector<uint8_t>& blocks = MeshBench::TheFiles().blocks;
    std::vector<uint8_t> copy(blocks.size());
    for (auto _ : state)
    {
        memcpy(copy.data(), blocks.data(), blocks.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)blocks.size());
}

static void
BM_DynamicMeshFill(benchmark::State& state)
{
    MeshBench::Server server;
    // Declared after server, so it is destroyed while the server still exists.
    nDynamicMesh dynMesh;
    dynMesh.Initialize(MeshBench::FillMask, MeshBench::FillVertices, "bench_");
    const std::vector<float>& data = MeshBench::FillData();
    for (auto _ : state)
    {
        dynMesh.Begin();
        int written = 0;
        while (written < MeshBench::FillVertices)
        {
            float* ptr = nullptr;
            int granted = 0;
            int first = 0;
            dynMesh.BeginChunk(MeshBench::FillChunk, ptr, granted);
            // Copies and advances by the granted count, not the requested one. With 3000 vertices
            // written, the source starts at float 21000.
            memcpy(ptr, &data[written * MeshBench::FillWidth], granted * MeshBench::FillWidth * sizeof(float));
            dynMesh.EndChunk(granted, first);
            written += granted;
        }
        dynMesh.End();
        // Waits for GL to finish, so that work still queued by the driver counts in this
        // iteration.
        glFinish();
    }
}

static void
BM_GlBufferSubDataFill(benchmark::State& state)
{
    MeshBench::Server server;
    const std::vector<float>& data = MeshBench::FillData();
    GLsizeiptr bytes = (GLsizeiptr)(data.size() * sizeof(float));
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    for (auto _ : state)
    {
        // Passing null again gives the buffer fresh storage, so the driver need not wait for
        // commands that still use the old one.
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
        for (int first = 0; first < MeshBench::FillVertices; first += MeshBench::FillChunk)
        {
            // Offsets are in bytes: vertex 3000 starts at 3000 * 7 * 4 = 84000.
            GLintptr offset = (GLintptr)first * MeshBench::FillWidth * sizeof(float);
            glBufferSubData(GL_ARRAY_BUFFER, offset, MeshBench::FillChunk * MeshBench::FillWidth * sizeof(float), &data[first * MeshBench::FillWidth]);
        }
        glFinish();
    }
    glDeleteBuffers(1, &buffer);
}

static void
BM_ShapeSubmission(benchmark::State& state)
{
    MeshBench::Server server;
    nD3D9Server* gfx = server.gfx;
    nMesh2* quad = MeshBench::MakeQuad(gfx);
    nShader2* shader = gfx->NewShader("shape");
    shader->SetFilename("shaders:shape.fx");
    shader->Load();
    for (auto _ : state)
    {
        gfx->BeginFrame();
        gfx->BeginScene();
        gfx->SetShader(shader);
        shader->Begin(false);
        // The pass stays open across all the shapes, so its cost is spread over 100 draws.
        shader->BeginPass(0);
        for (int i = 0; i < MeshBench::ShapesPerFrame; i++)
        {
            // Set again for each shape although it doesn't change, so the cost of redundant state
            // calls is measured too.
            gfx->SetMesh(quad, quad);
            gfx->SetTransform(nGfxServer2::Model, MeshBench::ShapeTransform(i));
            gfx->SetVertexRange(0, 4);
            gfx->SetIndexRange(0, 6);
            gfx->DrawIndexedNS(nGfxServer2::TriangleList);
        }
        shader->EndPass();
        shader->End();
        gfx->EndScene();
        gfx->EndFrame();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * MeshBench::ShapesPerFrame);
    // Unbinds the mesh and shader before releasing them, so the server isn't left with them as its
    // current ones.
    gfx->SetMesh(nullptr, nullptr);
    gfx->SetShader(nullptr);
    shader->Release();
    quad->Release();
}

static void
BM_RawGlShapeSubmission(benchmark::State& state)
{
    MeshBench::Server server;
    const float corners[12] = { -0.1f, -0.1f, 0.5f, 0.1f, -0.1f, 0.5f, 0.1f, 0.1f, 0.5f, -0.1f, 0.1f, 0.5f };
    const ushort indices[6] = { 0, 1, 2, 0, 2, 3 };
    GLuint vao = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vao);
    // Bound before the buffers, because the vertex array records the index buffer binding and the
    // attribute layout set below.
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Location 0 matches the shader's position input. Vertices are tightly packed at 12 bytes, and
    // GL fills the missing fourth component with 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    GLuint program = MeshBench::RawProgram();
    // glUniform calls act on the current program, so this must come before the diffuse upload.
    glUseProgram(program);
    GLint mvp = glGetUniformLocation(program, "mvp");
    glUniform4f(glGetUniformLocation(program, "diffuse"), 1.0f, 1.0f, 1.0f, 1.0f);
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < MeshBench::ShapesPerFrame; i++)
        {
            const matrix44 m = MeshBench::ShapeTransform(i);
            glUniformMatrix4fv(mvp, 1, GL_FALSE, &m.m[0][0]);
            // The null pointer is offset 0 into the bound index buffer.
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * MeshBench::ShapesPerFrame);
    glDeleteProgram(program);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
}

BENCHMARK(BM_Nvx2LoadAllComponents);
BENCHMARK(BM_Nvx2LoadPositionsOnly);
BENCHMARK(BM_MemcpyFileBlocks);

BENCHMARK(BM_DynamicMeshFill);
BENCHMARK(BM_GlBufferSubDataFill);

BENCHMARK(BM_ShapeSubmission);
BENCHMARK(BM_RawGlShapeSubmission);

BENCHMARK_MAIN();
