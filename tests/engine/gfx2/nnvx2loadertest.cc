//------------------------------------------------------------------------------
//  tests/engine/gfx2/nnvx2loadertest.cc
//
//  The nvx2 loader on files written by an independent Python writer:
//  header, groups, vertices with components dropped, 16- and 32-bit
//  indices, edges, and the corrupt files it refuses.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "gfx2/nnvx2loader.h"
#include "kernel/nkernelserver.h"
#include "support/nvx2fixtures.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Opens mesh files through nNvx2Loader and compares what it delivers with known values. A test
// opens a fixture with a mask of wanted vertex components, then reads vertices, indices and edges
// in that order into buffers sized from the loader's own counts or from the known contents. Two
// parameterized suites repeat this for several masks and for a list of damaged files. The table
// below holds the expected x, y and z of the seven vertices in the "twogroup" fixture.
const float Positions[7][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 2, 0 }, { 0, 2, -1 }, { 5, 5, 5 }, { 6, 5, 5 }, { 5, 7, 9 } };

class Nvx2LoaderTest : public testing::Test
{
protected:
    /// open a fixture, wanting a mask of components
    bool Open(const char* fixture, int wanted = ~0)
    {
        // The name and the mask go in before Open, because the component set and the vertex width
        // are asked for straight after it. The default mask ~0 has every bit set and so wants all
        // components.
        this->loader.SetFilename(Nvx2Fixtures::Name(fixture).c_str());
        this->loader.SetValidVertexComponents(wanted);
        return this->loader.Open();
    }

    /// read all vertices of the open loader
    std::vector<float> ReadVertices()
    {
        // The vertex width counts floats, while ReadVertices takes a size in bytes: 7 vertices of
        // width 5 give 35 floats and a size of 140.
        std::vector<float> v(this->loader.GetNumVertices() * this->loader.GetVertexWidth());
        EXPECT_TRUE(this->loader.ReadVertices(v.data(), int(v.size() * sizeof(float))));
        return v;
    }

    // Declared first, so that the kernel exists before the fixtures and the loader and outlives
    // both.
    nKernelServer kernel;
    Nvx2Fixtures files;
    nNvx2Loader loader;
};

struct DropCase
{
    int wanted;
    // The part of the wanted mask that the file really has.
    int components;
    // Counted in 32-bit words per vertex, not in bytes.
    int width;
};

class Nvx2DropTest : public Nvx2LoaderTest, public testing::WithParamInterface<DropCase> {};

class Nvx2CorruptTest : public Nvx2LoaderTest, public testing::WithParamInterface<const char*> {};
} // namespace

TEST_F(Nvx2LoaderTest, TwoGroupFileGivesGroupsVerticesIndicesAndEdges)
{
    ASSERT_TRUE(this->Open("twogroup"));
    EXPECT_EQ(this->loader.GetNumGroups(), 2);
    EXPECT_EQ(this->loader.GetNumVertices(), 7);
    // Three words of position, one of packed normal and one of packed uv.
    EXPECT_EQ(this->loader.GetVertexWidth(), 5);
    EXPECT_EQ(this->loader.GetNumIndices(), 9);
    EXPECT_EQ(this->loader.GetNumEdges(), 3);
    EXPECT_EQ(this->loader.GetVertexComponents(), nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2);
    // triangles become index runs
    const nMeshGroup& g1 = this->loader.GetGroupAt(1);
    // The second group starts behind the 4 vertices and 2 triangles of the first. Its first index
    // is therefore 2 * 3 = 6, and its one triangle brings the total to 9.
    EXPECT_EQ(g1.firstVertex, 4);
    EXPECT_EQ(g1.numVertices, 3);
    EXPECT_EQ(g1.firstIndex, 6);
    EXPECT_EQ(g1.numIndices, 3);
    EXPECT_EQ(g1.firstEdge, 2);
    EXPECT_EQ(g1.numEdges, 1);

    std::vector<float> v = this->ReadVertices();
    for (int i = 0; i < 7; i++)
    {
        EXPECT_EQ(v[i * 5 + 0], Positions[i][0]) << i;
        EXPECT_EQ(v[i * 5 + 2], Positions[i][2]) << i;
        // packed words stay packed: normal bytes, then u, v as 16-bit values
        uint8_t normal[4];
        int16_t uv[2];
        // The packed words sit in a float array, so their bytes are copied out; converting the
        // float value would give something else. Word 3 of each vertex is the normal and word 4
        // the uv.
        memcpy(normal, &v[i * 5 + 3], 4);
        memcpy(uv, &v[i * 5 + 4], 4);
        EXPECT_EQ(normal[1], 255);
        // The u value differs for every vertex, from 0 up to 4096 * 6 = 24576, which still fits a
        // signed 16-bit value. A wrong stride shows up at once.
        EXPECT_EQ(uv[0], 4096 * i);
        EXPECT_EQ(uv[1], -8192);
    }
    ushort indices[9];
    // No index type was set, and the buffer takes 9 indices of 2 bytes each.
    ASSERT_TRUE(this->loader.ReadIndices(indices, sizeof(indices)));
    EXPECT_EQ(indices[5], 3);
    EXPECT_EQ(indices[8], 6);
    nMesh2::Edge edges[3];
    ASSERT_TRUE(this->loader.ReadEdges(edges, sizeof(edges)));
    EXPECT_EQ(edges[1].fIndex[1], 0xFFFF);
    // The third edge belongs to the second group, yet it names vertices 4 and 5: edge vertices
    // count from the start of the file, not of the group. The last index, 6, does the same.
    EXPECT_EQ(edges[2].vIndex[0], 4);
    EXPECT_EQ(edges[2].vIndex[1], 5);
    this->loader.Close();
}

TEST_P(Nvx2DropTest, WantedComponentsTheFileHasAreDelivered)
{
    const DropCase& c = GetParam();
    ASSERT_TRUE(this->Open("twogroup", c.wanted));
    EXPECT_EQ(this->loader.GetVertexComponents(), c.components);
    EXPECT_EQ(this->loader.GetVertexWidth(), c.width);
    std::vector<float> v = this->ReadVertices();
    for (int i = 0; i < 7; i++)
    {
        // Position comes first under either mask, so y is word 1 of each vertex. Only the stride
        // changes, and a dropped component that was not skipped would shift every later vertex.
        EXPECT_EQ(v[i * c.width + 1], Positions[i][1]) << i;
    }
    // the last word of the last vertex: z, or the packed uv kept as it was
    int16_t uv[2];
    // The last word is number 20 for width 3 and number 27 for width 4.
    memcpy(uv, &v[7 * c.width - 1], 4);
    if (c.components & nMesh2::Uv0S2)
    {
        EXPECT_EQ(uv[0], 4096 * 6);
        EXPECT_EQ(uv[1], -8192);
    }
    else
    {
        EXPECT_EQ(v[7 * c.width - 1], Positions[6][2]);
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, Nvx2DropTest, testing::Values(
    // Coord alone: 3 words per vertex, the last one z; packed normal and uv dropped
    DropCase{ nMesh2::Coord, nMesh2::Coord, 3 },
    // Normal and Uv0 are not in the file; Uv0S2 is kept behind Coord
    DropCase{ nMesh2::Coord | nMesh2::Normal | nMesh2::Uv0 | nMesh2::Uv0S2, nMesh2::Coord | nMesh2::Uv0S2, 4 }));

TEST_F(Nvx2LoaderTest, Index32ZeroExtendsTheFileIndices)
{
    ASSERT_TRUE(this->Open("index32", nMesh2::Coord));
    // The index type may be chosen after Open, as long as it is set before ReadIndices.
    this->loader.SetIndexType(nMeshLoader::Index32);
    std::vector<float> v = this->ReadVertices();
    uint indices[6];
    ASSERT_TRUE(this->loader.ReadIndices(indices, sizeof(indices)));
    // Sign extension would turn the 16-bit value 0xFFFF into 4294967295 here.
    EXPECT_EQ(indices[1], 65535u);
    EXPECT_EQ(indices[3], 65535u);
    EXPECT_EQ(indices[5], 3u);
    // a file without edges reads none
    nMesh2::Edge edge;
    EXPECT_FALSE(this->loader.ReadEdges(&edge, 0));
}

TEST_F(Nvx2LoaderTest, MissingFileIsReportedAndLeavesTheLoaderClosed)
{
    // Created before the call, so that it catches what Open prints.
    PrintCapture print;
    EXPECT_FALSE(this->Open("missing"));
    EXPECT_TRUE(print.Contains("nNvx2Loader: could not open file 'meshes:missing.nvx2'!")) << print.Text();
    // a closed loader opens again
    EXPECT_TRUE(this->Open("twogroup"));
}

TEST_P(Nvx2CorruptTest, CorruptHeaderOrGroupsAreNotANvx2File)
{
    PrintCapture print;
    // The mask asks for the same three components that the intact "twogroup" file has.
    EXPECT_FALSE(this->Open(GetParam(), nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2));
    EXPECT_TRUE(print.Contains("is not a NVX2 file!")) << print.Text();
    // A refused file leaves no counts and no groups behind, so a caller cannot pick up half-read
    // values.
    EXPECT_EQ(this->loader.GetNumVertices(), 0);
    EXPECT_EQ(this->loader.GetNumGroups(), 0);
    EXPECT_EQ(this->loader.GetGroups().Size(), 0);
}

// The fixture name doubles as the test name, so new entries may use only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Files, Nvx2CorruptTest, testing::Values(
    "empty", "shorterthanheader", "ascii", "negativegroups", "negativevertices", "negativetriangles", "negativeedges", "widthmismatch", "zerowidth",
    "truncatedvertices", "truncatedindices", "truncatededges", "truncatedgroups", "groupvertices", "grouptriangles",
    "groupedges", "groupnegativecount", "overflowvertices", "overflowtriangles", "nocommon"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Nvx2LoaderTest, IndexPastTheVerticesFailsTheIndexRead)
{
    for (nMeshLoader::IndexType type : { nMeshLoader::Index16, nMeshLoader::Index32 })
    {
        ASSERT_TRUE(this->Open("badindex"));
        this->loader.SetIndexType(type);
        this->ReadVertices();
        // Sized for the wider index type, so one buffer serves both rounds; the byte size passed
        // is 18 for 16-bit and 36 for 32-bit indices.
        uint indices[9];
        int size = 9 * ((nMeshLoader::Index16 == type) ? int(sizeof(ushort)) : int(sizeof(uint)));
        EXPECT_FALSE(this->loader.ReadIndices(indices, size)) << type;
        // Closed even after the failed read, so the next round can open the file again.
        this->loader.Close();
    }
}
