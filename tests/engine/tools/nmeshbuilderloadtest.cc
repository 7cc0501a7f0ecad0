//------------------------------------------------------------------------------
//  tests/engine/tools/nmeshbuilderloadtest.cc
//
//  Filling a mesh builder from mesh files: files the builder wrote itself,
//  files written by an independent Python writer, and the files it refuses.
//------------------------------------------------------------------------------
#include "engine/tools/meshbuilderhelpers.h"
#include "engine/tools/meshfiletest.h"
#include "gfx2/nnvx2loader.h"
#include "support/nvx2fixtures.h"
#include "support/printcapture.h"
#include "tools/nmeshbuilder.h"

#include <array>
#include <optional>
#include <vector>

namespace
{
using Vertex = nMeshBuilder::Vertex;
using namespace MeshBuilderHelpers;

/// the values of every component a vertex carries, in ascending bit order
std::vector<float>
Words(const Vertex& v)
{
    std::vector<float> w;
    auto add = [&w](std::initializer_list<float> values) { w.insert(w.end(), values); };
    if (v.HasComponent(nMesh2::Coord)) add({ v.GetCoord().x, v.GetCoord().y, v.GetCoord().z });
    if (v.HasComponent(nMesh2::Normal)) add({ v.GetNormal().x, v.GetNormal().y, v.GetNormal().z });
    const int uvBits[4] = { nMesh2::Uv0, nMesh2::Uv1, nMesh2::Uv2, nMesh2::Uv3 };
    for (int layer = 0; layer < 4; layer++)
    {
        if (v.HasComponent(uvBits[layer])) add({ v.GetUv(layer).x, v.GetUv(layer).y });
    }
    if (v.HasComponent(nMesh2::Color)) add({ v.GetColor().x, v.GetColor().y, v.GetColor().z, v.GetColor().w });
    if (v.HasComponent(nMesh2::Tangent)) add({ v.GetTangent().x, v.GetTangent().y, v.GetTangent().z });
    if (v.HasComponent(nMesh2::Binormal)) add({ v.GetBinormal().x, v.GetBinormal().y, v.GetBinormal().z });
    if (v.HasComponent(nMesh2::Weights)) add({ v.GetWeights().x, v.GetWeights().y, v.GetWeights().z, v.GetWeights().w });
    if (v.HasComponent(nMesh2::JIndices))
    {
        add({ v.GetJointIndices().x, v.GetJointIndices().y, v.GetJointIndices().z, v.GetJointIndices().w });
    }
    return w;
}

/// a vertex carrying every unpacked component, its values depending on i
Vertex
FullVertex(int i)
{
    const float f = (float)i;
    Vertex v = At(f, 2.0f * f, -0.5f * f);
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    v.SetUv(0, vector2(0.25f * f, -1.0f));
    v.SetUv(1, vector2(3.0f, f));
    v.SetUv(2, vector2(-f, 0.125f));
    v.SetUv(3, vector2(7.0f, 8.0f));
    v.SetColor(vector4(1.0f, 0.5f, 0.25f * f, 0.75f));
    v.SetTangent(vector3(1.0f, 0.0f, 0.0f));
    v.SetBinormal(vector3(0.0f, 0.0f, -1.0f));
    v.SetWeights(vector4(0.5f, 0.25f, 0.125f, 0.125f));
    v.SetJointIndices(vector4(f, 1.0f, 2.0f, 3.0f));
    return v;
}

/// a triangle with group, material and usage
nMeshBuilder::Triangle
GroupTri(int i0, int i1, int i2, int groupId, int materialId, int usage)
{
    nMeshBuilder::Triangle t = Tri(i0, i1, i2, groupId);
    t.SetMaterialId(materialId);
    t.SetUsageFlags(usage);
    return t;
}

/// expect the builder to hold vertices with these words and triangles (i0, i1, i2, groupId)
void
ExpectTriangles(const nMeshBuilder& b, const std::vector<std::array<int, 4>>& triangles)
{
    ASSERT_EQ(b.GetNumTriangles(), (int)triangles.size());
    for (int i = 0; i < b.GetNumTriangles(); i++)
    {
        SCOPED_TRACE(i);
        const nMeshBuilder::Triangle& t = b.GetTriangleAt(i);
        ExpectIndices(t, triangles[i][0], triangles[i][1], triangles[i][2]);
        EXPECT_EQ(t.GetGroupId(), triangles[i][3]);
        EXPECT_EQ(t.GetMaterialId(), 0);
        EXPECT_EQ(t.GetUsageFlags(), 1);
        EXPECT_EQ(t.GetValidity(), nMeshBuilder::Triangle::VertexIndicesValid | nMeshBuilder::Triangle::GroupIdValid);
    }
}

/// writes, independently of the engine, an nvx2 file of unpacked components whose groups
/// list their triangles out of order, with an edge block; the same with an index past the
/// vertices; and a file without vertices
const char* const UnpackedWriter =
    "import struct, sys\n"
    "d = sys.argv[1]\n"
    "mask = 0x1 | 0x2 | 0x20 | 0x800 | 0x20000 | 0x80000\n"
    "verts = b\"\".join(struct.pack(\"<20f\", i, 2 * i, -i, 0, 0, 1, 0.25 * i, -0.5, 1, 0.5, 0, 1,"
    " 0.75, 0.25, 0, 0, i, 1, 2, 3) for i in range(4))\n"
    "hdr = struct.pack(\"<Iiiiiii\", 0x4E565832, 2, 4, 20, 3, 1, mask)\n"
    "groups = struct.pack(\"<12i\", 0, 4, 1, 2, 0, 1, 0, 3, 0, 1, 0, 0)\n"
    "for name, last in ((\"unpacked\", 0), (\"badindex\", 4)):\n"
    "    idx = struct.pack(\"<9H\", 0, 1, 2, 1, 2, 3, 3, 2, last)\n"
    "    open(d + \"/\" + name + \".nvx2\", \"wb\").write(hdr + groups + verts + idx + struct.pack(\"<4H\", 0, 1, 1, 2))\n"
    "open(d + \"/empty.nvx2\", \"wb\").write(struct.pack(\"<Iiiiiii\", 0x4E565832, 0, 0, 3, 0, 0, 1))\n";

/// run UnpackedWriter into a folder; false, with its output, when it fails
bool
WritePythonFiles(const std::filesystem::path& folder)
{
    int status = -1;
    std::string out = TestSupport::RunCommand("python3 -c '" + std::string(UnpackedWriter) + "' '" + folder.string() + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    return 0 == status;
}
} // namespace

TEST_F(MeshFileTest, SavedBuilderLoadsBackWithGroupPositionsAsIds)
{
    nMeshBuilder saved;
    for (int i = 0; i < 6; i++)
    {
        saved.AddVertex(FullVertex(i));
    }
    // group 9 comes after group 5; group 5 is split by material, group 9 by usage
    saved.AddTriangle(GroupTri(3, 4, 5, 9, 0, 1));
    saved.AddTriangle(GroupTri(0, 1, 2, 5, 0, 1));
    saved.AddTriangle(GroupTri(1, 2, 3, 5, 2, 1));
    saved.AddTriangle(GroupTri(2, 4, 5, 9, 0, 4));
    ASSERT_TRUE(saved.CreateEdges());
    ASSERT_TRUE(saved.Save("temp:roundtrip.nvx2"));

    nMeshBuilder loaded;
    ASSERT_TRUE(loaded.Load("temp:roundtrip.nvx2"));
    ASSERT_EQ(loaded.GetNumVertices(), saved.GetNumVertices());
    for (int i = 0; i < loaded.GetNumVertices(); i++)
    {
        EXPECT_EQ(loaded.GetVertexAt(i).GetComponentMask(), saved.GetVertexAt(i).GetComponentMask());
        EXPECT_EQ(Words(loaded.GetVertexAt(i)), Words(saved.GetVertexAt(i))) << "vertex " << i;
    }
    // the file holds the triangles sorted by group, material and usage
    ExpectTriangles(loaded, { { 0, 1, 2, 0 }, { 1, 2, 3, 1 }, { 3, 4, 5, 2 }, { 2, 4, 5, 3 } });
    EXPECT_GT(saved.GetNumEdges(), 0);
    EXPECT_EQ(loaded.GetNumEdges(), 0);
}

TEST_F(MeshFileTest, LoadFileTakesTheComponentsTheLoaderDelivers)
{
    nMeshBuilder saved;
    for (int i = 0; i < 3; i++)
    {
        saved.AddVertex(FullVertex(i + 1));
    }
    saved.AddTriangle(Tri(0, 1, 2));
    ASSERT_TRUE(saved.Save("temp:full.nvx2"));

    nNvx2Loader loader;
    loader.SetValidVertexComponents(nMesh2::Uv1 | nMesh2::Weights);
    nMeshBuilder loaded;
    ASSERT_TRUE(loaded.LoadFile(&loader, "temp:full.nvx2"));
    ASSERT_EQ(loaded.GetNumVertices(), 3);
    for (int i = 0; i < 3; i++)
    {
        const Vertex& v = loaded.GetVertexAt(i);
        EXPECT_EQ(v.GetComponentMask(), nMesh2::Uv1 | nMesh2::Weights);
        EXPECT_EQ(Words(v), (std::vector<float>{ 3.0f, (float)(i + 1), 0.5f, 0.25f, 0.125f, 0.125f }));
    }
    ExpectTriangles(loaded, { { 0, 1, 2, 0 } });
}

TEST_F(MeshFileTest, PythonWrittenFileLoadsGroupByGroup)
{
    ASSERT_TRUE(WritePythonFiles(this->TempPath("")));

    nMeshBuilder b;
    ASSERT_TRUE(b.Load("temp:unpacked.nvx2"));
    ASSERT_EQ(b.GetNumVertices(), 4);
    for (int i = 0; i < 4; i++)
    {
        const float f = (float)i;
        const Vertex& v = b.GetVertexAt(i);
        EXPECT_EQ(v.GetComponentMask(), nMesh2::Coord | nMesh2::Normal | nMesh2::Uv1 | nMesh2::Color |
                                            nMesh2::Weights | nMesh2::JIndices);
        EXPECT_EQ(Words(v), (std::vector<float>{ f, 2 * f, -f, 0, 0, 1, 0.25f * f, -0.5f, 1, 0.5f, 0, 1, 0.75f, 0.25f,
                                                 0, 0, f, 1, 2, 3 }))
            << "vertex " << i;
    }
    // group 0 names file triangles 1 and 2, group 1 triangle 0; the edge block is not loaded
    ExpectTriangles(b, { { 1, 2, 3, 0 }, { 3, 2, 0, 0 }, { 0, 1, 2, 1 } });
    EXPECT_EQ(b.GetNumEdges(), 0);
}

TEST_F(MeshFileTest, FileWithoutGroupsOrVerticesLoadsNothing)
{
    ASSERT_TRUE(WritePythonFiles(this->TempPath("")));
    nMeshBuilder b;
    EXPECT_TRUE(b.Load("temp:empty.nvx2"));
    EXPECT_EQ(b.GetNumVertices(), 0);
    EXPECT_EQ(b.GetNumTriangles(), 0);
}

TEST_F(MeshFileTest, LoadRefusesFilesItCannotReadIntoABuilder)
{
    std::optional<Nvx2Fixtures> files;
    files.emplace();
    ASSERT_TRUE(WritePythonFiles(this->TempPath("")));
    struct Case
    {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        // packed normal and uvs, and a four-float position: no builder component holds them
        { "meshes:twogroup.nvx2", "nMeshBuilder::LoadFile(): 'meshes:twogroup.nvx2' has vertex components 0x14 a mesh builder cannot load!" },
        { "meshes:nocommon.nvx2", "nMeshBuilder::LoadFile(): 'meshes:nocommon.nvx2' has vertex components 0x200000 a mesh builder cannot load!" },
        { "temp:badindex.nvx2", "nMeshBuilder::LoadFile(): could not read the vertices and indices of 'temp:badindex.nvx2'!" },
        // refused by the loader's Open
        { "meshes:truncatedvertices.nvx2", "is not a NVX2 file" },
        { "meshes:missing.nvx2", "could not open file" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        PrintCapture printed;
        nMeshBuilder b;
        EXPECT_FALSE(b.Load(c.file));
        EXPECT_TRUE(printed.Contains(c.message)) << printed.Text();
        EXPECT_EQ(b.GetNumVertices(), 0);
        EXPECT_EQ(b.GetNumTriangles(), 0);
    }
}
