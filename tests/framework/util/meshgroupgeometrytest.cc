//------------------------------------------------------------------------------
//  tests/framework/util/meshgroupgeometrytest.cc
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "util/meshgroupgeometry.h"

#include <vector>

namespace
{
// Builds a small mesh with known vertices and two index groups, then checks how
// Util::MeshGroupGeometry turns one group into compact vertex and index arrays of its own. Setup
// takes the mesh and a group number, the getters are read after it, and Clear returns the object
// to the invalid state from which Setup may run again. The death tests match the assertion texts
// of broken preconditions. The tests write to the mesh only between a lock and its unlock.
class MeshGroupGeometryTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // ten vertices (i, 10 i, 100 i); group 0 uses indices 0..3, group 1 indices 4..7
        this->mesh = nGfxServer2::Instance()->NewMesh("meshgroupgeometry");
        this->mesh->SetVertexUsage(nMesh2::DynamicWrite);
        this->mesh->SetIndexUsage(nMesh2::DynamicWrite);
        this->mesh->SetVertexComponents(nMesh2::Coord);
        this->mesh->SetNumVertices(10);
        this->mesh->SetNumIndices(8);
        this->mesh->SetNumGroups(2);
        ASSERT_TRUE(this->mesh->Load());
        float* vertices = this->mesh->LockVertices(0);
        for (int i = 0; i < 10; i++)
        {
            vertices[i * 3 + 0] = (float)i;
            vertices[i * 3 + 1] = 10.0f * (float)i;
            vertices[i * 3 + 2] = 100.0f * (float)i;
        }
        this->mesh->UnlockVertices();
        // Group 1 reads 7, 3, 7, 9: descending at first and with a repeat, so sorting by vertex
        // number or failing to share vertex 7 would give a different result.
        const ushort indices[8] = { 0, 1, 2, 0, 7, 3, 7, 9 };
        ushort* dst = this->mesh->LockIndices(0);
        std::copy(indices, indices + 8, dst);
        this->mesh->UnlockIndices();
        for (int g = 0; g < 2; g++)
        {
            this->mesh->GetGroup(g).firstIndex = 4 * g;
            this->mesh->GetGroup(g).numIndices = 4;
        }
    }

    void TearDown() override
    {
        // The mesh has to go before the base class takes down the graphics environment it was
        // created in.
        this->mesh->Release();
        GraphicsTest::TearDown();
    }

    nMesh2* mesh = nullptr;
};

TEST_F(MeshGroupGeometryTest, VerticesAreRenumberedInTheOrderTheirIndicesFirstUseThem)
{
    Util::MeshGroupGeometry geometry;
    EXPECT_FALSE(geometry.IsValid());
    geometry.Setup(this->mesh, 1);
    ASSERT_TRUE(geometry.IsValid());
    EXPECT_EQ(geometry.GetVertexWidth(), 3);
    ASSERT_EQ(geometry.GetNumIndices(), 4);
    // In order of first use vertex 7 becomes 0, 3 becomes 1 and 9 becomes 2, so 7, 3, 7, 9 turns
    // into 0, 1, 0, 2.
    EXPECT_EQ(std::vector<ushort>(geometry.GetIndices(), geometry.GetIndices() + 4), (std::vector<ushort>{ 0, 1, 0, 2 }));
    ASSERT_EQ(geometry.GetNumVertices(), 3);
    EXPECT_EQ(std::vector<float>(geometry.GetVertices(), geometry.GetVertices() + 9),
              (std::vector<float>{ 7, 70, 700, 3, 30, 300, 9, 90, 900 }));

    // cleared, it can be set up again
    geometry.Clear();
    EXPECT_FALSE(geometry.IsValid());
    EXPECT_EQ(geometry.GetNumVertices(), 0);
    geometry.Setup(this->mesh, 0);
    EXPECT_EQ(geometry.GetNumVertices(), 3);
    // Group 0 meets its vertices in ascending order, so its numbers stay as they are. Numbers left
    // over from group 1 would show here.
    EXPECT_EQ(std::vector<ushort>(geometry.GetIndices(), geometry.GetIndices() + 4), (std::vector<ushort>{ 0, 1, 2, 0 }));
}

using MeshGroupGeometryDeathTest = MeshGroupGeometryTest;

TEST_F(MeshGroupGeometryDeathTest, MisuseFails)
{
    Util::MeshGroupGeometry geometry;
    // Two groups make 0 and 1 valid, so 2 is the first number out of range. The death statement
    // runs in a child process, which leaves this geometry still unset for the calls below.
    EXPECT_DEATH(geometry.Setup(this->mesh, 2), "\\(groupIndex >= 0\\) && \\(groupIndex < mesh->GetNumGroups\\(\\)\\)");
    EXPECT_DEATH(geometry.Clear(), "this->IsValid\\(\\)");
    geometry.Setup(this->mesh, 0);
    EXPECT_DEATH(geometry.Setup(this->mesh, 0), "!this->IsValid\\(\\)");
    // an index beyond the mesh's vertices is refused before it indexes the renumbering table
    this->mesh->LockIndices(0)[5] = 10;
    this->mesh->UnlockIndices();
    Util::MeshGroupGeometry broken;
    // Position 5 is the second index of group 1, and 10 equals the vertex count, the first invalid
    // value. A fresh object is needed because the other one is already set up.
    EXPECT_DEATH(broken.Setup(this->mesh, 1), "vertexIndex < numMeshVertices");
}

TEST_F(MeshGroupGeometryDeathTest, GroupUsingEveryNumberOfSixteenBitIndicesIsRefused)
{
    // 65536 distinct vertices would need 0xFFFF, the mark of an unassigned vertex
    nMesh2* full = nGfxServer2::Instance()->NewMesh("fullgroup");
    full->SetVertexUsage(nMesh2::DynamicWrite);
    full->SetIndexUsage(nMesh2::DynamicWrite);
    full->SetVertexComponents(nMesh2::Coord);
    full->SetNumVertices(65536);
    full->SetNumIndices(65536);
    full->SetNumGroups(1);
    ASSERT_TRUE(full->Load());
    ushort* dst = full->LockIndices(0);
    for (int i = 0; i < 65536; i++)
    {
        dst[i] = (ushort)i;
    }
    full->UnlockIndices();
    full->GetGroup(0).firstIndex = 0;
    full->GetGroup(0).numIndices = 65536;

    Util::MeshGroupGeometry geometry;
    EXPECT_DEATH(geometry.Setup(full, 0), "maxVertexIndex < UnusedVertex");
    // one vertex fewer still fits
    full->GetGroup(0).numIndices = 65535;
    // The indices now name vertices 0 to 65534, so the highest new number is 65534, one below the
    // mark.
    geometry.Setup(full, 0);
    EXPECT_EQ(geometry.GetNumVertices(), 65535);
    EXPECT_EQ(geometry.GetIndices()[65534], 65534);
    geometry.Clear();
    full->Release();
}
} // namespace
