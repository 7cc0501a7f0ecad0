//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9meshtest.cc
//
//  Meshes on the recording device: component widths, vertex declarations,
//  usages and pools, main-memory meshes, device loss and reset, empty
//  meshes for their owners, and nvx2 files with their group boxes.
//------------------------------------------------------------------------------
#include "engine/gfx2/meshserverfixture.h"
#include "support/nvx2fixtures.h"

#include <cstdio>
#include <string>

namespace
{
/// a box as "x y z / x y z", minimum first
std::string
Corners(const bbox3& box)
{
    // Six numbers of at most 12 characters each and the separators fit well into the buffer. %g
    // prints the value 1000000 as 1e+06, which the expected strings rely on.
    char text[128];
    snprintf(text, sizeof(text), "%g %g %g / %g %g %g", box.vmin.x, box.vmin.y, box.vmin.z, box.vmax.x, box.vmax.y, box.vmax.z);
    return text;
}

struct DeclCase
{
    // The name also becomes part of the test's name, where googletest allows only letters, digits
    // and underscores.
    const char* name;
    int mask;
    // Counted in floats, not bytes: a packed component of four bytes counts as 1.
    int width;
    // Pattern for the log line, in which * stands for the varying number of the object.
    const char* declaration;
};

// MeshServerTest already brings the googletest fixture, so only the parameter interface is added;
// TestWithParam would bring a second testing::Test base.
class D3D9MeshDeclTest : public MeshServerTest, public testing::WithParamInterface<DeclCase> {};

struct UsageCase
{
    const char* name;
    // Flags of nMesh2 that may be or-ed together. They are given for the vertices only, as the
    // test keeps the index usage at Static.
    int vertexUsage;
    const char* vertexBuffer;
};

class D3D9MeshUsageTest : public MeshServerTest, public testing::WithParamInterface<UsageCase> {};

class D3D9MeshTest : public MeshServerTest {};
} // namespace

TEST(Mesh2Test, WidthIsTheSumOfTheMaskedComponents)
{
    // Coord and Normal count 3 floats each and Uv0 counts 2, which makes 8.
    EXPECT_EQ(nMesh2::GetVertexWidthFromMask(nMesh2::Coord | nMesh2::Normal | nMesh2::Uv0), 8);
    EXPECT_EQ(nMesh2::GetVertexWidthFromMask(0xFFFFFF), 51);
    // Bits above the lower 24 are no components and must not add to the width.
    EXPECT_EQ(nMesh2::GetVertexWidthFromMask(~0), 51);
}

TEST_P(D3D9MeshDeclTest, DeclarationFollowsTheComponentTable)
{
    const DeclCase& c = GetParam();
    // Each test opens the display itself, so that it can change the scripted device capabilities
    // before that.
    this->Open();
    this->Log().Clear();
    // The bits 0x7000000 lie above the component bits, and the mesh has to drop them: the mask
    // read back is c.mask alone.
    nD3D9Mesh* mesh = this->EmptyMesh("decl", c.mask | 0x7000000, 4, 0);
    EXPECT_EQ(mesh->GetVertexComponents(), c.mask);
    EXPECT_EQ(mesh->GetVertexWidth(), c.width);
    // Four vertices of four bytes per float make 16 * width bytes, for example 16 * 7 = 112 for
    // the packed case.
    EXPECT_EQ(this->Count((std::string("CreateVertexBuffer(") + std::to_string(16 * c.width) + ", 0x0, 1) -> vb*").c_str()), 1);
    EXPECT_EQ(this->Count(c.declaration), 1) << this->Log().ToString();
    // A mesh with no indices gets no index buffer at all, rather than one of size zero.
    EXPECT_EQ(this->Count("CreateIndexBuffer(*"), 0);
}

// Elements follow a fixed table, not the order in which the flags are written. Offsets add up
// without gaps: the packed case has 12 bytes of Coord and four components of 4 bytes, ending at 28
// = 7 * 4. A component added to the table in another place would shift the offsets that follow it.
INSTANTIATE_TEST_SUITE_P(Masks, D3D9MeshDeclTest, testing::Values(
    // offset:type:usage:usageIndex per element
    DeclCase{ "packed", nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N | nMesh2::BinormalUB4N, 7,
              "CreateVertexDeclaration(0:2:0:0 12:8:3:0 16:6:5:0 20:8:6:0 24:8:7:0) -> decl*" },
    DeclCase{ "skinned", nMesh2::Coord | nMesh2::Weights | nMesh2::JIndices, 11,
              "CreateVertexDeclaration(0:2:0:0 12:3:1:0 28:3:2:0) -> decl*" },
    DeclCase{ "layers", nMesh2::Uv1 | nMesh2::Uv3S2 | nMesh2::ColorUB4N | nMesh2::Color, 8,
              "CreateVertexDeclaration(0:1:5:1 8:6:5:3 12:3:10:0 28:8:10:0) -> decl*" },
    DeclCase{ "extra", nMesh2::Coord4 | nMesh2::Weights1 | nMesh2::Weights2UB4N | nMesh2::JIndicesUB4, 10,
              "CreateVertexDeclaration(0:5:2:0 4:3:0:0 20:3:1:1 36:8:1:2) -> decl*" }),
    [](const testing::TestParamInfo<DeclCase>& info) { return std::string(info.param.name); });

TEST_P(D3D9MeshUsageTest, UsageGivesDeviceUsageAndPool)
{
    const UsageCase& c = GetParam();
    this->Open();
    // Four vertices of 3 floats take 48 bytes, and six indices of 2 bytes take 12. Those are the
    // sizes in the expected calls.
    this->EmptyMesh("usage", nMesh2::Coord, 4, 6, c.vertexUsage, nMesh2::Static);
    EXPECT_EQ(this->Count(c.vertexBuffer), 1) << this->Log().ToString();
    // the index buffer follows its own usage
    EXPECT_EQ(this->Count("CreateIndexBuffer(12, 0x0, 101, 1) -> ib*"), 1);
}

// The patterns give size, device usage and pool. When both dynamic flags are set the read-write
// one decides: the result lacks the bit 0x8 that DynamicWrite has and goes to pool 2, not 0.
INSTANTIATE_TEST_SUITE_P(Usages, D3D9MeshUsageTest, testing::Values(
    UsageCase{ "static", nMesh2::Static, "CreateVertexBuffer(48, 0x0, 1) -> vb*" },
    UsageCase{ "dynamicWrite", nMesh2::DynamicWrite, "CreateVertexBuffer(48, 0x208, 0) -> vb*" },
    UsageCase{ "readWriteWins", nMesh2::DynamicWrite | nMesh2::DynamicReadWrite, "CreateVertexBuffer(48, 0x200, 2) -> vb*" },
    UsageCase{ "patchesAndPoints", nMesh2::Static | nMesh2::RtPatches | nMesh2::PointSprites, "CreateVertexBuffer(48, 0xc0, 1) -> vb*" },
    // vertex shaders run on the hardware here: the flag changes nothing
    UsageCase{ "vertexShaderOnHardware", nMesh2::DynamicWrite | nMesh2::UsesVertexShader, "CreateVertexBuffer(48, 0x208, 0) -> vb*" }),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST_F(D3D9MeshTest, EmulatedVertexShadersPutBothBuffersInSystemMemory)
{
    // The capability has to be removed before Open, as it decides how the device is set up.
    this->system.GetScript().adapters[0].caps.devCaps &= ~Gfx::DevCapsHwTransformAndLight;
    this->Open();
    // Without this check the test could run on the hardware path and fail below for a reason that
    // is hard to see.
    ASSERT_TRUE(this->gfx->AreVertexShadersEmulated());
    this->EmptyMesh("software", nMesh2::Coord, 4, 6, nMesh2::DynamicWrite | nMesh2::UsesVertexShader, nMesh2::Static);
    EXPECT_EQ(this->Count("CreateVertexBuffer(48, 0x210, 2) -> vb*"), 1) << this->Log().ToString();
    // the vertex usage decides for the index buffer too
    EXPECT_EQ(this->Count("CreateIndexBuffer(12, 0x10, 101, 2) -> ib*"), 1);
    // The reverse case: the flag on the index usage alone does not move the index buffer, even
    // though vertex shaders are emulated.
    this->EmptyMesh("hardwarePath", nMesh2::Coord, 4, 6, nMesh2::Static, nMesh2::UsesVertexShader);
    EXPECT_EQ(this->Count("CreateIndexBuffer(12, 0x0, 101, 1) -> ib*"), 1);
}

TEST_F(D3D9MeshTest, EmptyMeshIsAllocatedWithBuffersOfItsCounts)
{
    this->Open();
    nD3D9Mesh* mesh = this->EmptyMesh("owner", nMesh2::Coord, 4, 6);
    EXPECT_EQ(mesh->GetState(), nResource::Empty);
    EXPECT_EQ(mesh->GetVertexBufferByteSize(), 48);
    EXPECT_EQ(mesh->GetIndexBufferByteSize(), 12);
    EXPECT_EQ(mesh->GetEdgeBufferByteSize(), 0);
    // An Empty mesh reports no size of its own although its buffers exist; a mesh loaded from a
    // file reports what it read.
    EXPECT_EQ(mesh->GetByteSize(), 0);

    // The mesh is bound first so that the unload has bindings to remove.
    this->gfx->SetMesh(mesh, mesh);
    this->Log().Clear();
    mesh->Unload();
    // unloading any mesh unbinds the server's meshes; counts and mask stay
    EXPECT_TRUE(this->Log().Matches({ "SetStreamSource(0, null, 0, 0)", "SetIndices(null)" }));
    EXPECT_EQ(mesh->GetState(), nResource::Unloaded);
    EXPECT_EQ(mesh->GetNumVertices(), 4);
    EXPECT_EQ(mesh->GetNumIndices(), 6);
    EXPECT_EQ(mesh->GetVertexComponents(), nMesh2::Coord);
    // The sizes drop to 0 with the buffers, while the counts above remain and would allow the mesh
    // to be created again.
    EXPECT_EQ(mesh->GetVertexBufferByteSize(), 0);
    EXPECT_EQ(mesh->GetVertexBuffer(), nullptr);
}

TEST_F(D3D9MeshTest, ResetLeavesDynamicMeshesEmptyAndOthersUntouched)
{
    this->Open();
    nD3D9Mesh* dynamic = this->EmptyMesh("dynamic", nMesh2::Coord, 4, 6, nMesh2::DynamicWrite, nMesh2::DynamicWrite);
    nD3D9Mesh* cpuOnly = this->EmptyMesh("cpu", nMesh2::Coord, 4, 6, nMesh2::CpuOnly, nMesh2::CpuOnly);
    nD3D9Mesh* managed = this->EmptyMesh("managed", nMesh2::Coord, 4, 6);
    // A reset must set the state back to Empty, since the contents are gone. Starting from Valid
    // makes that change visible.
    dynamic->SetState(nResource::Valid);
    Gfx::Buffer* managedBuffer = managed->GetVertexBuffer();

    // a main-memory mesh makes no device call, also when locked
    this->Log().Clear();
    float* cpuVertices = cpuOnly->LockVertices(nMesh2::LockDiscard);
    // Four vertices of 3 floats give indices 0 to 11, so this writes the last float of the mesh.
    // It is read again after the reset.
    cpuVertices[11] = 3.5f;
    cpuOnly->UnlockVertices();
    ushort* cpuIndices = cpuOnly->LockIndices(0);
    cpuOnly->UnlockIndices();
    // Vertex 2 starts 2 * 3 = 6 floats into the block, so the range lock returns a pointer into
    // the same memory and not a copy.
    EXPECT_EQ(cpuOnly->LockVertexRange(0, 2, 2), cpuVertices + 6);
    EXPECT_TRUE(this->Log().GetLines().empty()) << this->Log().ToString();

    // A single scripted entry is enough, as the reset succeeds at the first attempt.
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    ASSERT_TRUE(this->gfx->TestResetDevice());
    EXPECT_EQ(dynamic->GetState(), nResource::Empty);
    // recreated empty with the old sizes; nothing else is recreated
    EXPECT_EQ(this->Count("CreateVertexBuffer(48, 0x208, 0) -> vb*"), 1);
    EXPECT_EQ(this->Count("CreateIndexBuffer(12, 0x208, 101, 0) -> ib*"), 1);
    // The total of one shows that neither the managed nor the main-memory mesh was created anew.
    EXPECT_EQ(this->Count("CreateVertexBuffer(*"), 1);
    EXPECT_NE(dynamic->GetVertexDeclaration(), nullptr);
    EXPECT_EQ(cpuOnly->GetState(), nResource::Empty);
    // Both the address and the contents survive, because this memory does not belong to the
    // device.
    EXPECT_EQ(cpuOnly->LockVertices(0), cpuVertices);
    EXPECT_EQ(cpuVertices[11], 3.5f);
    EXPECT_EQ(cpuOnly->LockIndices(0), cpuIndices);
    EXPECT_EQ(managed->GetVertexBuffer(), managedBuffer);
}

TEST_F(D3D9MeshTest, LockOptionsAndRangesReachTheDevice)
{
    this->Open();
    nD3D9Mesh* mesh = this->EmptyMesh("locks", nMesh2::Coord | nMesh2::Uv0, 10, 6, nMesh2::DynamicWrite);
    this->Log().Clear();
    // Both lock options are passed on together as 0x3000; an offset and size of 0 stand for the
    // whole buffer.
    float* all = mesh->LockVertices(nMesh2::LockDiscard | nMesh2::LockNoOverwrite);
    mesh->UnlockVertices();
    // A vertex has 5 floats or 20 bytes here, so first vertex 3 and count 4 become offset 60 and
    // size 80.
    float* range = mesh->LockVertexRange(nMesh2::LockNoOverwrite, 3, 4);
    mesh->UnlockVertices();
    EXPECT_TRUE(this->Log().Matches({ "Lock(vb*, 0, 0, 0x3000)", "Unlock(vb*)", "Lock(vb*, 60, 80, 0x1000)", "Unlock(vb*)" })) << this->Log().ToString();
    // Three vertices of 5 floats are 15 floats. The pointer already points at the first vertex of
    // the range, so callers index it from 0.
    EXPECT_EQ(range, all + 15);
    // Vertices 8 to 10 would pass the end of a mesh with 10 vertices, whose last index is 9.
    EXPECT_DEATH(mesh->LockVertexRange(0, 8, 3), "numVerticesToLock");
}

TEST_F(D3D9MeshTest, FileMeshIsValidWithGroupBoxesFromItsIndexedVertices)
{
    Nvx2Fixtures files;
    this->Open();
    nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(this->gfx->NewMesh("twogroup"));
    mesh->SetFilename(Nvx2Fixtures::Name("twogroup").c_str());
    ASSERT_TRUE(mesh->Load());
    EXPECT_EQ(mesh->GetState(), nResource::Valid);
    EXPECT_EQ(mesh->GetNumGroups(), 2);
    EXPECT_EQ(mesh->GetVertexWidth(), 5);
    // vertices, indices and the vertex buffer once more
    EXPECT_EQ(mesh->GetByteSize(), 140 + 18 + 140);
    EXPECT_EQ(Corners(mesh->GetGroup(0).bbox), "0 0 -1 / 1 2 0");
    EXPECT_EQ(Corners(mesh->GetGroup(1).bbox), "5 5 5 / 6 7 9");
    // The first group owns indices 0 to 5, two triangles, and the second starts right after them.
    EXPECT_EQ(mesh->GetGroup(1).firstIndex, 6);
    ASSERT_EQ(mesh->GetNumEdges(), 3);
    EXPECT_EQ(mesh->LockEdges()[2].vIndex[1], 5);
    mesh->UnlockEdges();

    // a group without indices keeps the inverted box
    mesh->GetGroup(1).numIndices = 0;
    // The boxes are computed from locked memory, so both buffers have to stay locked until the
    // call returns.
    mesh->UpdateGroupBoundingBoxes(mesh->LockVertices(0), mesh->LockIndices(0));
    mesh->UnlockIndices();
    mesh->UnlockVertices();
    EXPECT_EQ(Corners(mesh->GetGroup(1).bbox), "1e+06 1e+06 1e+06 / -1e+06 -1e+06 -1e+06");
    EXPECT_EQ(Corners(mesh->GetGroup(0).bbox), "0 0 -1 / 1 2 0");

    mesh->Unload();
    // Unloading drops the groups but keeps the vertex count, as it does for an empty mesh.
    EXPECT_EQ(mesh->GetNumGroups(), 0);
    EXPECT_EQ(mesh->GetNumVertices(), 7);
}

TEST_F(D3D9MeshTest, UnreadableFilesAreFatalForTheMesh)
{
    Nvx2Fixtures files;
    this->Open();
    // The message tells which step refused the file: opening it, or reading its contents.
    // googletest takes the text as a regular expression.
    struct { const char* fixture; const char* message; } cases[] = {
        { "missing", "nMesh2: could not open file 'meshes:missing.nvx2'" },
        { "groupvertices", "nMesh2: could not open file 'meshes:groupvertices.nvx2'" },
        { "badindex", "nMesh2: could not read file 'meshes:badindex.nvx2'" },
    };
    for (const auto& c : cases)
    {
        nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(this->gfx->NewMesh(c.fixture));
        mesh->SetFilename(Nvx2Fixtures::Name(c.fixture).c_str());
        EXPECT_DEATH(mesh->Load(), c.message);
    }
}
