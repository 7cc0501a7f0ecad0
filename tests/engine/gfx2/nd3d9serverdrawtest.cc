//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9serverdrawtest.cc
//
//  The server's draw side: mesh binding and primitive counts on the
//  recording device, the shader pass loops, and an nvx2 mesh drawn through
//  the server on the OpenGL device.
//------------------------------------------------------------------------------
#include "engine/gfx2/meshserverfixture.h"
#include "gfx/surface.h"
#include "gfx2/nshader2.h"
#include "mathlib/matrix44.h"
#include "support/headlessglsystem.h"
#include "support/nvx2fixtures.h"
#include "support/tempfolder.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{
struct PrimCase
{
    nGfxServer2::PrimitiveType type;
    // Length of the vertex or index range, not a number of primitives.
    int n;
    Gfx::PrimitiveType d3dType;
    // Unsigned, so a count computed as n - 2 for a range that is too short would turn into a huge
    // number.
    uint32_t count;
};

class D3D9PrimCountTest : public testing::TestWithParam<PrimCase> {};

class D3D9DrawTest : public MeshServerTest
{
protected:
    /// the server's shader from a test effect
    nShader2* LoadShader(const char* name)
    {
        nShader2* shader = this->gfx->NewShader(name);
        shader->SetFilename((std::string("shaders:") + name + ".fx").c_str());
        // Reported without leaving the function, since a fatal assertion cannot be used where a
        // value is returned.
        EXPECT_TRUE(shader->Load());
        // The draw calls take the shader from the server, so it has to be set before them and not
        // just loaded.
        this->gfx->SetShader(shader);
        return shader;
    }

    /// begin a frame and a scene
    void BeginScene()
    {
        // A fatal assertion only leaves this helper; the calling test goes on but is marked as
        // failed.
        ASSERT_TRUE(this->gfx->BeginFrame());
        ASSERT_TRUE(this->gfx->BeginScene());
    }
};

class D3D9DrawPixelTest : public testing::Test
{
protected:
    // A small square target keeps the check of every pixel cheap and gives simple numbers for the
    // diagonal.
    enum { Size = 16 };

    void SetUp() override
    {
        AssignTestShaders();
        // The graphics system and window backend are static settings and must be in place before
        // the server is created and opens its display.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        // The resource server is created before the graphics server, whose meshes and shaders are
        // resources.
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        nDisplayMode2 mode;
        mode.SetWidth(Size);
        mode.SetHeight(Size);
        this->gfx->SetDisplayMode(mode);
        ASSERT_TRUE(this->gfx->OpenDisplay()) << "cannot get an OpenGL context (EGL surfaceless, Mesa llvmpipe): " << this->system.GetLastError();
    }

    void TearDown() override
    {
        // The server goes first, while the system and the windows it uses still exist. The static
        // pointers are cleared afterwards because they point to members of this fixture, which are
        // about to be destroyed.
        this->gfx->Release();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// the back buffer's pixels as B, G, R, A bytes, top row first
    std::vector<uint8_t> ReadBackBuffer()
    {
        Gfx::Device* device = this->gfx->GetD3D9Device();
        Gfx::Surface* backBuffer = nullptr;
        Gfx::Surface* plain = nullptr;
        std::vector<uint8_t> pixels;
        EXPECT_EQ(device->GetBackBuffer(&backBuffer), Gfx::Ok);
        // The back buffer is copied to a plain surface in system memory, which can be locked. Size
        // and format have to match for GetRenderTargetData.
        EXPECT_EQ(device->CreateOffscreenPlainSurface(Size, Size, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
        EXPECT_EQ(device->GetRenderTargetData(backBuffer, plain), Gfx::Ok);
        Gfx::LockedRect locked;
        // If the lock fails the result stays empty, which the caller notices by its size.
        if (Gfx::Succeeded(plain->LockRect(&locked, Gfx::LockReadOnly)))
        {
            for (int row = 0; row < Size; row++)
            {
                // The pitch may be larger than 4 * Size, so rows are copied one by one and any
                // padding is left out.
                const uint8_t* line = (const uint8_t*)locked.bits + row * locked.pitch;
                pixels.insert(pixels.end(), line, line + 4 * Size);
            }
            plain->UnlockRect();
        }
        // Both surfaces were handed out with a reference, which has to be given back.
        plain->Release();
        backBuffer->Release();
        return pixels;
    }

    // Declared before the kernel so that the system and windows outlive everything the kernel
    // holds.
    HeadlessGLSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
};
} // namespace

TEST_P(D3D9PrimCountTest, CountComesFromTheRangeLength)
{
    const PrimCase& c = GetParam();
    // Any start value will do, as the call has to overwrite it with the device type.
    Gfx::PrimitiveType d3dType = Gfx::PointList;
    EXPECT_EQ(nD3D9Server::GetD3DPrimTypeAndCount(c.type, c.n, d3dType), c.count);
    EXPECT_EQ(d3dType, c.d3dType);
}

// Lists divide and drop an incomplete rest: 5 / 2 gives 2 lines, 7 / 3 gives 2 triangles. A line
// strip has n - 1 primitives, triangle strips and fans n - 2, so 6 vertices make a fan of 4.
// Strips that are too short stop at 0.
INSTANTIATE_TEST_SUITE_P(Types, D3D9PrimCountTest, testing::Values(
    PrimCase{ nGfxServer2::PointList, 5, Gfx::PointList, 5 },
    PrimCase{ nGfxServer2::LineList, 5, Gfx::LineList, 2 },
    PrimCase{ nGfxServer2::LineStrip, 5, Gfx::LineStrip, 4 },
    PrimCase{ nGfxServer2::TriangleList, 7, Gfx::TriangleList, 2 },
    PrimCase{ nGfxServer2::TriangleStrip, 2, Gfx::TriangleStrip, 0 },
    PrimCase{ nGfxServer2::TriangleFan, 6, Gfx::TriangleFan, 4 },
    // too short for one primitive: none, not a wrapped-around count
    PrimCase{ nGfxServer2::TriangleStrip, 1, Gfx::TriangleStrip, 0 },
    PrimCase{ nGfxServer2::LineStrip, 0, Gfx::LineStrip, 0 }));

TEST_F(D3D9DrawTest, SetMeshBindsOnlyWhenAMeshChanges)
{
    this->Open();
    // Coord and Uv0 take 5 floats, hence the stride of 20 in the expected calls.
    nD3D9Mesh* vertices = this->EmptyMesh("vertices", nMesh2::Coord | nMesh2::Uv0, 4, 6);
    nD3D9Mesh* indices = this->EmptyMesh("indices", nMesh2::Coord, 3, 3);
    nD3D9Mesh* noIndices = this->EmptyMesh("noIndices", nMesh2::Coord, 3, 0);
    this->BeginScene();
    this->Log().Clear();
    this->gfx->SetMesh(vertices, vertices);
    // The repeated call must not reach the device; the counts of one below prove it.
    this->gfx->SetMesh(vertices, vertices);
    EXPECT_TRUE(this->Log().Matches({ "SetStreamSource(0, vb*, 0, 20)", "SetVertexDeclaration(decl*)", "SetIndices(ib*)" })) << this->Log().ToString();
    EXPECT_EQ(this->Count("SetStreamSource(*"), 1);
    EXPECT_EQ(this->Count("SetIndices(*"), 1);

    // another index mesh binds again; one without indices unbinds the indices
    this->gfx->SetMesh(vertices, indices);
    EXPECT_EQ(this->Count("SetStreamSource(*"), 2);
    this->Log().Clear();
    // The old index buffer must not stay bound, or an indexed draw could read indices of another
    // mesh.
    this->gfx->SetMesh(vertices, noIndices);
    EXPECT_TRUE(this->Log().Matches({ "SetStreamSource(0, vb*, 0, 20)", "SetIndices(null)" })) << this->Log().ToString();

    // no vertex mesh unbinds both, and the next mesh binds again
    this->Log().Clear();
    // Null also has to clear what the server remembers. Otherwise the next call would take the
    // same meshes for bound and skip them.
    this->gfx->SetMesh(nullptr, nullptr);
    this->gfx->SetMesh(vertices, noIndices);
    EXPECT_TRUE(this->Log().Matches({ "SetStreamSource(0, null, 0, 0)", "SetIndices(null)", "SetStreamSource(0, vb*, 0, 20)" }));
    this->gfx->EndScene();
    this->gfx->EndFrame();

    // a new scene starts without bindings: the same meshes bind again
    this->BeginScene();
    this->Log().Clear();
    this->gfx->SetMesh(vertices, noIndices);
    EXPECT_EQ(this->Count("SetStreamSource(0, vb*"), 1) << this->Log().ToString();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(D3D9DrawTest, DrawsLoopOverPassesAndNoShaderDrawsCommitOnce)
{
    this->Open();
    nD3D9Mesh* mesh = this->EmptyMesh("quad", nMesh2::Coord, 4, 6);
    nShader2* shader = this->LoadShader("twopass");
    this->BeginScene();
    this->gfx->SetMesh(mesh, mesh);
    // The arguments are first element and count. Vertices start at 1 with 3 of them, indices at 2
    // with 7, and all draws below use these ranges.
    this->gfx->SetVertexRange(1, 3);
    this->gfx->SetIndexRange(2, 7);
    this->Log().Clear();
    this->gfx->DrawIndexed(nGfxServer2::TriangleList);
    // Seven indices give 7 / 3 = 2 triangles, drawn once in each of the two passes. The numbers
    // after the type are base vertex, first vertex, vertex count, first index and primitive count.
    EXPECT_TRUE(this->Log().Matches({ "EffectBegin(*)", "EffectBeginPass(0)", "DrawIndexedPrimitive(4, 0, 1, 3, 2, 2)", "EffectEndPass()",
                                      "EffectBeginPass(1)", "DrawIndexedPrimitive(4, 0, 1, 3, 2, 2)", "EffectEndPass()", "EffectEnd()" }))
        << this->Log().ToString();
    this->Log().Clear();
    this->gfx->Draw(nGfxServer2::TriangleStrip);
    // Three vertices from vertex 1 form one strip triangle, and the count of two comes from the
    // two passes.
    EXPECT_EQ(this->Count("DrawPrimitive(5, 1, 1)"), 2);

    // The NS draws do not open a pass themselves, so the caller must have one open around them.
    shader->Begin(false);
    shader->BeginPass(0);
    this->Log().Clear();
    this->gfx->DrawIndexedNS(nGfxServer2::LineList);
    this->gfx->DrawNS(nGfxServer2::PointList);
    // The seven indices now make 7 / 2 = 3 lines and the three vertices 3 points. Each draw
    // commits pending parameters first, since changes made inside an open pass do not reach the
    // device otherwise.
    EXPECT_TRUE(this->Log().Matches({ "EffectCommitChanges()", "DrawIndexedPrimitive(2, 0, 1, 3, 2, 3)", "EffectCommitChanges()", "DrawPrimitive(1, 1, 3)" }))
        << this->Log().ToString();
    EXPECT_EQ(this->Count("EffectBeginPass(*)"), 0);
    shader->EndPass();
    shader->End();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(D3D9DrawTest, DrawingNeedsAShaderAndAScene)
{
    this->Open();
    // No scene has been begun yet, and that is checked even though a shader is missing too.
    EXPECT_DEATH(this->gfx->DrawIndexed(nGfxServer2::TriangleList), "this->inBeginScene");
    this->BeginScene();
    // Inside a scene the missing shader is what stops both the looping draw and the NS draw.
    EXPECT_DEATH(this->gfx->Draw(nGfxServer2::TriangleList), "shader");
    EXPECT_DEATH(this->gfx->DrawNS(nGfxServer2::TriangleList), "refShader");
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(D3D9DrawPixelTest, Nvx2TriangleIsDrawnThroughEveryPassOfTheShader)
{
    Nvx2Fixtures files;
    nMesh2* mesh = this->gfx->NewMesh("twogroup");
    mesh->SetFilename(Nvx2Fixtures::Name("twogroup").c_str());
    ASSERT_TRUE(mesh->Load());
    nShader2* shader = this->gfx->NewShader("twopass");
    shader->SetFilename("shaders:twopass.fx");
    ASSERT_TRUE(shader->Load());
    // x 0..1 and y 0..2 of the first group fill the target; z flattened to 0.5
    matrix44 mvp(2, 0, 0, 0,
                 0, 1, 0, 0,
                 0, 0, 0, 0,
                 -1, -1, 0.5f, 1);
    shader->SetMatrix(nShaderState::ModelViewProjection, mvp);

    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    // The black background has no red, so a pixel that neither triangle covers fails the red check
    // below.
    this->gfx->Clear(nGfxServer2::ColorBuffer, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
    this->gfx->SetShader(shader);
    this->gfx->SetMesh(mesh, mesh);
    this->gfx->SetVertexRange(0, 4);
    // triangle (0,0) (1,0) (1,2): the bottom right half, through both passes
    this->gfx->SetIndexRange(0, 3);
    this->gfx->DrawIndexed(nGfxServer2::TriangleList);
    // triangle (0,0) (1,2) (0,2): the top left half, in the caller's first pass only
    this->gfx->SetIndexRange(3, 3);
    // Only pass 0 is opened, so the second triangle misses what pass 1 adds. That makes the two
    // ways of drawing distinguishable by colour.
    shader->Begin(false);
    shader->BeginPass(0);
    this->gfx->DrawIndexedNS(nGfxServer2::TriangleList);
    shader->EndPass();
    shader->End();
    this->gfx->EndScene();
    this->gfx->PresentScene();
    this->gfx->EndFrame();

    std::vector<uint8_t> pixels = this->ReadBackBuffer();
    // Must be fatal: the loops below index the vector without checking, and a failed read back
    // leaves it empty.
    ASSERT_EQ(pixels.size(), (size_t)(Size * Size * 4));
    int yellow = 0;
    int red = 0;
    for (int row = 0; row < Size; row++)
    {
        for (int col = 0; col < Size; col++)
        {
            const uint8_t* p = &pixels[(row * Size + col) * 4];
            ASSERT_EQ(p[0], 0) << row << "," << col;
            // The first pass covers both triangles with red; the second adds green and so turns
            // the first triangle yellow.
            ASSERT_EQ(p[2], 255) << row << "," << col;
            // away from the diagonal the half is known: bottom right yellow, top left red
            if (row + col > Size)
            {
                EXPECT_EQ(p[1], 255) << row << "," << col;
            }
            if (row + col < Size - 2)
            {
                EXPECT_EQ(p[1], 0) << row << "," << col;
            }
            yellow += (255 == p[1]) ? 1 : 0;
            red += (0 == p[1]) ? 1 : 0;
        }
    }
    // Green is either 0 or 255 in every pixel, so along the diagonal there is no blend of the two
    // colours either.
    EXPECT_EQ(yellow + red, Size * Size);
}

TEST_F(D3D9DrawPixelTest, ShaderWhoseProgramDoesNotCompileEndsAtItsFirstPassAsAFailedLoad)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("nd3d9serverdraw"));
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // written and closed before the shader is loaded. The effect itself parses; only the pixel
    // program uses a name that does not exist.
    std::ofstream((folder.Path() / "undeclared_vs_3_0_ps_3_0").string())
        << "vertexshader vs { in vec4 position : POSITION; void main() { gl_Position = position; } }\n"
           "pixelshader ps { out vec4 color; void main() { color = vec4(undeclared); } }\n"
           "technique t { pass p { VertexShader = vs; PixelShader = ps; } }\n";
    nShader2* shader = this->gfx->NewShader("undeclared");
    // The shader is asked for by its .fx name, while the file on disk carries the shader profiles
    // in its name. The error message below names the latter.
    shader->SetFilename(("file:///" + (folder.Path() / "undeclared.fx").string()).c_str());
    ASSERT_TRUE(shader->Load()) << "the program is compiled when a pass first needs it";
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    // Begin only reports the number of passes and does not compile the program yet.
    EXPECT_EQ(shader->Begin(false), 1);
    // The failing pass is begun in the child process only. Here no pass is open, so End follows
    // Begin directly and the frame can be closed in the normal order.
    EXPECT_DEATH(shader->BeginPass(0), "nD3D9Shader: failed to create effect from file '.*undeclared_vs_3_0_ps_3_0'");
    shader->End();
    this->gfx->EndScene();
    this->gfx->EndFrame();
    shader->Release();
}
