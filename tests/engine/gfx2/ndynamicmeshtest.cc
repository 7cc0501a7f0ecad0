//------------------------------------------------------------------------------
//  tests/engine/gfx2/ndynamicmeshtest.cc
//
//  Dynamic meshes on the recording device: names, sizes, sharing, chunk
//  grants, the fill's one discarding lock, misuse and device reset.
//------------------------------------------------------------------------------
#include "engine/gfx2/meshserverfixture.h"
#include "gfx2/ndynamicmesh.h"

namespace
{
// Pairs a vertex component mask with the full mesh name expected for the base "base_".
struct NameCase
{
    int mask;
    const char* name;
};

class DynamicMeshNameTest : public testing::TestWithParam<NameCase> {};

class DynamicMeshTest : public MeshServerTest {};
} // namespace

TEST_P(DynamicMeshNameTest, LettersFollowTheComponentGroups)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(nDynamicMesh::MeshName("base_", c.mask), nString(c.name));
}

// The first mask has five bits set and yields five letters. Letters come out in a fixed order, and
// one can appear twice, as in "ffg". The components of the last case add no letter, so the base
// comes back unchanged; different masks can therefore end up with the same name.
INSTANTIATE_TEST_SUITE_P(Masks, DynamicMeshNameTest, testing::Values(
    NameCase{ 0x82B, "base_abefg" },
    NameCase{ nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::TangentUB4N | nMesh2::Binormal | nMesh2::Uv2S2 | nMesh2::Uv3, "base_abcdhi" },
    // weights and joint indices reuse the letters of the first two uv layers
    NameCase{ nMesh2::Coord | nMesh2::Weights, "base_af" },
    NameCase{ nMesh2::Uv0 | nMesh2::WeightsUB4N | nMesh2::JIndicesUB4, "base_ffg" },
    NameCase{ nMesh2::Coord4 | nMesh2::Weights1 | nMesh2::Weights2UB4N, "base_" }));

TEST_F(DynamicMeshTest, ParticlesMeshIsNamedSizedAndShared)
{
    this->Open();
    // Drops what opening the display recorded, so the counts below cover only the dynamic meshes.
    this->Log().Clear();
    nDynamicMesh first;
    EXPECT_FALSE(first.IsValid());
    ASSERT_TRUE(first.Initialize(0x82B, 45000, "particles_"));
    ASSERT_TRUE(first.IsValid());
    nMesh2* mesh = first.GetMesh();
    EXPECT_EQ(nString(mesh->GetName()), nString("particles_abefg"));
    EXPECT_EQ(mesh->GetVertexWidth(), 14);
    // 45000 vertices of 14 floats at 4 bytes each make 2520000 bytes.
    EXPECT_EQ(mesh->GetVertexBufferByteSize(), 2520000);
    // The buffer exists at this point, but the mesh stays Empty because no contents have been
    // loaded into it.
    EXPECT_EQ(mesh->GetState(), nResource::Empty);
    EXPECT_EQ(this->Count("CreateVertexBuffer(2520000, 0x208, 0) -> vb*"), 1);
    EXPECT_EQ(this->Count("CreateIndexBuffer(*"), 0);

    // another user of the name gets the same mesh unchanged, whatever its count
    nDynamicMesh second;
    // The base and the mask give the same name as before, so the existing mesh is found and the
    // count of 10 has no effect.
    ASSERT_TRUE(second.Initialize(0x82B, 10, "particles_"));
    EXPECT_EQ(second.GetMesh(), mesh);
    EXPECT_EQ(mesh->GetNumVertices(), 45000);
    EXPECT_EQ(this->Count("CreateVertexBuffer(*"), 1);
}

TEST_F(DynamicMeshTest, ChunksGrantWhatRemainsAndReturnTheirFirstVertex)
{
    this->Open();
    nDynamicMesh dynMesh;
    ASSERT_TRUE(dynMesh.Initialize(nMesh2::Coord, 100, "chunks_"));
    this->Log().Clear();
    dynMesh.Begin();
    // Begin locks the whole vertex buffer once. The chunks that follow are handed out from this
    // lock, which is why the lock count at the end is still one.
    EXPECT_EQ(this->Count("Lock(vb*, 0, 0, 0x2000)"), 1);

    float* base = nullptr;
    int granted = 0;
    // A request for 0 vertices means all that remain, here the full 100.
    dynMesh.BeginChunk(0, base, granted);
    EXPECT_EQ(granted, 100);
    int first = -1;
    // Only the 60 vertices reported as written are used up; the other 40 of the grant stay
    // available to the next chunk.
    dynMesh.EndChunk(60, first);
    EXPECT_EQ(first, 0);

    float* ptr = nullptr;
    // Asks for more than is left, so the grant is cut to 100 - 60 = 40. Callers have to respect
    // the granted count, not the one they asked for.
    dynMesh.BeginChunk(100, ptr, granted);
    EXPECT_EQ(granted, 40);
    // A Coord vertex is three floats, so the second chunk starts 180 floats after the base.
    EXPECT_EQ(ptr, base + 60 * 3);
    dynMesh.EndChunk(40, first);
    EXPECT_EQ(first, 60);

    // a full mesh grants nothing
    dynMesh.BeginChunk(5, ptr, granted);
    EXPECT_EQ(granted, 0);
    // Even a chunk with nothing granted has to be closed, since End refuses to run while one is
    // open.
    dynMesh.EndChunk(0, first);
    dynMesh.End();
    EXPECT_EQ(this->Count("Lock(*"), 1);
    EXPECT_EQ(this->Count("Unlock(vb*)"), 1);
}

TEST_F(DynamicMeshTest, MisuseOfTheOrderIsFatal)
{
    this->Open();
    nDynamicMesh dynMesh;
    // A death test runs its statement in a child process, so the fatal calls leave this object as
    // it was and the valid sequence carries on between them.
    EXPECT_DEATH(dynMesh.GetMesh(), "this->refMesh.isvalid()");
    ASSERT_TRUE(dynMesh.Initialize(nMesh2::Coord, 10, "misuse_"));
    float* ptr = nullptr;
    int granted = 0;
    int first = 0;
    EXPECT_DEATH(dynMesh.BeginChunk(1, ptr, granted), "this->inBegin");
    dynMesh.Begin();
    EXPECT_DEATH(dynMesh.Begin(), "!this->inBegin");
    dynMesh.BeginChunk(8, ptr, granted);
    EXPECT_DEATH(dynMesh.End(), "!this->inBeginChunk");
    EXPECT_DEATH(dynMesh.EndChunk(11, first), "numVerticesWritten");
    dynMesh.EndChunk(8, first);
    // 8 of the 10 vertices are used, so asking for the rest grants 2, and reporting 3 as written
    // must fail.
    dynMesh.BeginChunk(0, ptr, granted);
    EXPECT_EQ(granted, 2);
    EXPECT_DEATH(dynMesh.EndChunk(3, first), "numVerticesWritten");
    dynMesh.EndChunk(2, first);
    dynMesh.End();
}

TEST_F(DynamicMeshTest, ResetGivesAnEmptyBufferOfTheSameSizeToRefill)
{
    this->Open();
    nDynamicMesh dynMesh;
    ASSERT_TRUE(dynMesh.Initialize(nMesh2::Coord | nMesh2::Color, 50, "reset_"));
    // Scripts the device to report that it needs a reset, which makes TestResetDevice go through
    // the reset path.
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    ASSERT_TRUE(this->gfx->TestResetDevice());
    EXPECT_TRUE(dynMesh.IsValid());
    EXPECT_EQ(dynMesh.GetMesh()->GetState(), nResource::Empty);
    // Three coordinate and four colour floats make 28 bytes a vertex, times 50 is 1400. The log is
    // not cleared in this test, so the two matches are the first creation and the one after the
    // reset.
    EXPECT_EQ(this->Count("CreateVertexBuffer(1400, 0x208, 0) -> vb*"), 2);
    dynMesh.Begin();
    float* ptr = nullptr;
    int granted = 0;
    dynMesh.BeginChunk(0, ptr, granted);
    // The new buffer is filled from its start, so the whole capacity is granted again.
    EXPECT_EQ(granted, 50);
    int first = 0;
    dynMesh.EndChunk(granted, first);
    dynMesh.End();
}
