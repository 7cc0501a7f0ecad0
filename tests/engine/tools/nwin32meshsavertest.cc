//------------------------------------------------------------------------------
//  tests/engine/tools/nwin32meshsavertest.cc
//
//  Mesh files as the independent Python reader sees them, the packing rules,
//  and meshes the file's 16-bit fields cannot address.
//------------------------------------------------------------------------------
#include "engine/tools/meshbuilderhelpers.h"
#include "engine/tools/meshfiletest.h"
#include "support/printcapture.h"
#include "tools/nmeshbuilder.h"
#include "tools/nwin32meshsaver.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
using Vertex = nMeshBuilder::Vertex;
using namespace MeshBuilderHelpers;

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

/// a vertex carrying every component a builder knows
Vertex
FullVertex(float x)
{
    // Several values lie outside what the packed forms can hold: uv 5 and -5, colour 2 and joint
    // index 300. The same vertex thus shows exact floats in one case and clamping in the other.
    Vertex v = At(x, 0.0f, 0.0f);
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    v.SetUv(0, vector2(0.5f, -1.25f));
    v.SetUv(1, vector2(5.0f, -5.0f));
    v.SetColor(vector4(1.0f, 0.5f, 0.0f, 2.0f));
    v.SetTangent(vector3(1.0f, 0.0f, 0.0f));
    v.SetBinormal(vector3(0.0f, 0.0f, -1.0f));
    v.SetWeights(vector4(0.5f, 0.5f, 0.0f, 0.0f));
    v.SetJointIndices(vector4(1.0f, 2.0f, 3.0f, 300.0f));
    return v;
}

/// a builder of one triangle over the given vertices
void
OneTriangle(nMeshBuilder& b, const Vertex& v0, const Vertex& v1, const Vertex& v2)
{
    b.AddVertex(v0);
    b.AddVertex(v1);
    b.AddVertex(v2);
    // The indices are fixed at 0, 1, 2, so the builder must be empty when it is passed in.
    b.AddTriangle(Tri(0, 1, 2));
}
} // namespace

TEST_F(MeshFileTest, OneTriangleGivesTheSmallestFile)
{
    nMeshBuilder b;
    OneTriangle(b, At(0, 0, 0), At(1, 0, 0), At(0, 1, 0));
    ASSERT_TRUE(b.Save("temp:tri.nvx2"));
    // The six group numbers are first and count for vertices, triangles and edges, in that order.
    // Of the 94 bytes, 36 are three vertices of three floats and 6 are three 16-bit indices.
    EXPECT_EQ(this->Read("tri.nvx2"),
              "size 94\n"
              "header groups=1 vertices=3 width=3 triangles=1 edges=0 mask=0x1\n"
              "group 0 3 0 1 0 0\n"
              "vertex coord 0 0 0\n"
              "vertex coord 1 0 0\n"
              "vertex coord 0 1 0\n"
              "triangle 0 1 2\n");
}

TEST_F(MeshFileTest, OptionsReplaceComponentsByTheirPackedForms)
{
    struct Case
    {
        bool pack;
        const char* header;
        const char* vertexTail;
    };
    // Unpacked, the width is 3 + 3 + 2 + 2 + 4 + 3 + 3 + 4 + 4 = 28 floats. Packed, the coord
    // keeps its 3 and the eight other components take one four-byte slot each, giving 11.
    const Case cases[] = {
        { false, "header groups=1 vertices=3 width=28 triangles=1 edges=0 mask=0xaa82b\n",
          " normal 0 1 0 uv0 0.5 -1.25 uv1 5 -5 color 1 0.5 0 2 tangent 1 0 0 binormal 0 0 -1"
          " weights 0.5 0.5 0 0 jindices 1 2 3 300\n" },
        // uv1 saturates, colour and joint index 300 clamp, the weights' first byte gives up the surplus
        { true, "header groups=1 vertices=3 width=11 triangles=1 edges=0 mask=0x155055\n",
          " normalub4n 127 255 127 0 uv0s2 4096 -10240 uv1s2 32767 -32768 colorub4n 255 128 0 255"
          " tangentub4n 255 127 127 0 binormalub4n 127 127 0 0 weightsub4n 127 128 0 0 jindicesub4 1 2 3 255\n" },
    };
    for (const Case& c : cases)
    {
        nMeshBuilder b;
        OneTriangle(b, FullVertex(0.0f), FullVertex(1.0f), FullVertex(2.0f));
        b.SetPackNormals(c.pack);
        b.SetPackUvs(c.pack);
        b.SetPackColors(c.pack);
        b.SetPackWeights(c.pack);
        ASSERT_TRUE(b.Save("temp:full.nvx2"));
        // The vertices differ in x alone, so one tail serves all three; it ends in the line break
        // that separates them.
        const std::string tail = c.vertexTail;
        EXPECT_EQ(this->ReadLines("full.nvx2", "header"), c.header) << "packed " << c.pack;
        EXPECT_EQ(this->ReadLines("full.nvx2", "vertex"),
                  "vertex coord 0 0 0" + tail + "vertex coord 1 0 0" + tail + "vertex coord 2 0 0" + tail)
            << "packed " << c.pack;
    }
}

TEST_F(MeshFileTest, NormalGroupIdsGoIntoTheFourthNormalByte)
{
    nMeshBuilder b;
    Vertex v = At(0, 0, 0);
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    Vertex last = v;
    // The first two vertices have no id set and give 127 in the fourth byte, while 255 gives 255:
    // the id is scaled as a normal component is, where 0 lands in the middle of the byte.
    last.SetNormalGroupId(255);
    OneTriangle(b, v, v, last);
    b.SetPackNormals(true);
    b.SetExportNormalGroupIds(true);
    ASSERT_TRUE(b.Save("temp:ids.nvx2"));
    EXPECT_EQ(this->ReadLines("ids.nvx2", "vertex"),
              "vertex coord 0 0 0 normalub4n 127 255 127 127\n"
              "vertex coord 0 0 0 normalub4n 127 255 127 127\n"
              "vertex coord 0 0 0 normalub4n 127 255 127 255\n");
}

TEST_F(MeshFileTest, SaveGivesEveryVertexTheSameComponents)
{
    nMeshBuilder b;
    Vertex withNormal = At(1, 0, 0);
    withNormal.SetNormal(vector3(0.0f, 0.0f, 1.0f));
    OneTriangle(b, At(0, 0, 0), withNormal, At(0, 1, 0));
    // The file has one component mask and one width for all vertices, so the two without a normal
    // are written with a zero one.
    ASSERT_TRUE(b.Save("temp:mixed.nvx2"));
    EXPECT_EQ(this->ReadLines("mixed.nvx2", "vertex"),
              "vertex coord 0 0 0 normal 0 0 0\n"
              "vertex coord 1 0 0 normal 0 0 1\n"
              "vertex coord 0 1 0 normal 0 0 0\n");
}

TEST_F(MeshFileTest, GroupsTakeTheirVertexAndEdgeRangesByGroupId)
{
    nMeshBuilder b;
    for (int i = 0; i < 8; i++) b.AddVertex(At(float(i), float(i % 3), 0.0f));
    nMeshBuilder::Triangle otherMaterial = Tri(4, 6, 7, 1);
    otherMaterial.SetMaterialId(2);
    // The triangles go in out of order; the file shows them sorted by group and material, and the
    // face numbers in the edges refer to that sorted order.
    b.AddTriangle(otherMaterial);
    b.AddTriangle(Tri(2, 1, 3, 0));
    b.AddTriangle(Tri(4, 5, 6, 1));
    b.AddTriangle(Tri(0, 1, 2, 0));
    ASSERT_TRUE(b.CreateEdges());
    ASSERT_TRUE(b.Save("temp:groups.nvx2"));

    // group id 1 is written twice (two materials), with the same vertex and edge ranges
    EXPECT_EQ(this->ReadLines("groups.nvx2", "group"),
              "group 0 4 0 2 0 5\n"
              "group 4 4 2 1 5 5\n"
              "group 4 4 3 1 5 5\n");
    EXPECT_EQ(this->ReadLines("groups.nvx2", "triangle"),
              "triangle 0 1 2\ntriangle 2 1 3\ntriangle 4 5 6\ntriangle 4 6 7\n");
    // The first number is the group's first face and 65535 marks a missing second one. Edge 4 6
    // names face 3 before face 2: triangle 3 runs from 4 to 6, triangle 2 the other way.
    EXPECT_EQ(this->ReadLines("groups.nvx2", "edge"),
              "edge 0 65535 0 1\n"
              "edge 0 65535 2 0\n"
              "edge 0 1 1 2\n"
              "edge 1 65535 1 3\n"
              "edge 1 65535 3 2\n"
              "edge 2 65535 4 5\n"
              "edge 3 2 4 6\n"
              "edge 3 65535 7 4\n"
              "edge 2 65535 5 6\n"
              "edge 3 65535 6 7\n");
}

TEST(MeshSaverTest, PackingStaysInTheRangeOfItsBytes)
{
    using Bytes = std::array<int, 4>;
    struct Case
    {
        const char* name;
        // Wrapping each packer in a function on the four bytes lets packers with different
        // argument types share one table.
        std::function<void(uchar*)> pack;
        Bytes expected;
    };
    // Weights are divided by their sum and rounded, and the first byte takes what is missing to
    // 255. Four equal weights give 63.75, rounded to 64; three of those make 192 and leave 63 for
    // the first. Uvs are scaled by 8192 and stored low byte first: 0.5 is 4096 or 0x1000, written
    // as 0x00, 0x10.
    const Case cases[] = {
        { "weights halves", [](uchar* s) { nMeshSaver::PackWeights(vector4(0.5f, 0.5f, 0.0f, 0.0f), s); }, { 127, 128, 0, 0 } },
        { "weights zero", [](uchar* s) { nMeshSaver::PackWeights(vector4(0.0f, 0.0f, 0.0f, 0.0f), s); }, { 255, 0, 0, 0 } },
        { "weights quarters", [](uchar* s) { nMeshSaver::PackWeights(vector4(1.0f, 1.0f, 1.0f, 1.0f), s); }, { 63, 64, 64, 64 } },
        // the last three already sum to 256: the first byte cannot give up the surplus
        { "weights last three over", [](uchar* s) { nMeshSaver::PackWeights(vector4(0.0f, 0.5f, 0.5f, 0.0f), s); }, { 0, 127, 128, 0 } },
        { "weights negative", [](uchar* s) { nMeshSaver::PackWeights(vector4(-1.0f, 1.0f, 1.0f, 0.0f), s); }, { 0, 0, 255, 0 } },
        { "weights NaN", [](uchar* s) { nMeshSaver::PackWeights(vector4(NaN, 1.0f, 0.0f, 0.0f), s); }, { 255, 0, 0, 0 } },
        { "uv", [](uchar* s) { nMeshSaver::PackUv(vector2(0.5f, -1.25f), s); }, { 0x00, 0x10, 0x00, 0xd8 } },
        { "uv saturated", [](uchar* s) { nMeshSaver::PackUv(vector2(5.0f, -5.0f), s); }, { 0xff, 0x7f, 0x00, 0x80 } },
        { "uv NaN and infinity", [](uchar* s) { nMeshSaver::PackUv(vector2(NaN, Inf), s); }, { 0, 0, 0xff, 0x7f } },
        { "normal", [](uchar* s) { nMeshSaver::PackNormal(vector3(0.0f, 1.0f, -1.0f), s); }, { 127, 255, 0, 0 } },
        { "normal clamped", [](uchar* s) { nMeshSaver::PackNormal(vector3(2.0f, -3.0f, NaN), s); }, { 255, 0, 0, 0 } },
        { "normal with w", [](uchar* s) { nMeshSaver::PackNormalWithW(vector4(0.0f, 0.0f, 0.0f, 1.0f), s); }, { 127, 127, 127, 255 } },
        { "colour clamped", [](uchar* s) { nMeshSaver::PackColor(vector4(1.0f, 0.5f, -1.0f, NaN), s); }, { 255, 128, 0, 0 } },
        { "joint indices", [](uchar* s) { nMeshSaver::PackJointIndices(vector4(3.9f, 0.0f, 255.0f, 1000.0f), s); }, { 3, 0, 255, 255 } },
    };
    for (const Case& c : cases)
    {
        // The slot starts with a value other than zero, so a byte that a packer fails to write
        // shows up in the comparison.
        uchar slot[4] = { 0xaa, 0xaa, 0xaa, 0xaa };
        c.pack(slot);
        EXPECT_EQ((Bytes{ slot[0], slot[1], slot[2], slot[3] }), c.expected) << c.name;
    }
}

TEST_F(MeshFileTest, MeshesThe16BitFieldsCannotAddressAreRefused)
{
    struct Case
    {
        const char* name;
        int numVertices;
        int numTriangles;
        bool withEdges;
        int badIndex;
        const char* message;
    };
    // 65536 vertices still fit, since their highest index is 65535. With edges, that number is
    // taken, so the highest usable face index is 65534, which allows 65535 triangles.
    const Case cases[] = {
        { "65536 vertices", 65536, 1, false, -1, nullptr },
        { "65537 vertices", 65537, 1, false, -1, "65537 vertices exceed the 65536" },
        { "edges of 65535 triangles", 3, 65535, true, -1, nullptr },
        // a face index of 65535 would read as the open-edge mark
        { "edges of 65536 triangles", 3, 65536, true, -1, "edges of 65536 triangles exceed the 65535" },
        { "index past the vertices", 3, 2, false, 3, "triangle 1 uses vertex 3 of 3" },
    };
    for (const Case& c : cases)
    {
        nMeshBuilder b;
        for (int i = 0; i < c.numVertices; i++) b.AddVertex(At(float(i), 0.0f, 0.0f));
        b.AddTriangle(Tri(0, 1, 2));
        if (c.withEdges)
        {
            // Edges are made while there is a single triangle and the others follow afterwards, so
            // the large triangle count first meets a limit in Save and not in CreateEdges.
            ASSERT_TRUE(b.CreateEdges());
        }
        // Triangle 0 is always valid and a bad index starts with triangle 1, which is the one the
        // message must name. A badIndex of -1 means that the copies use vertex 2.
        for (int t = 1; t < c.numTriangles; t++) b.AddTriangle(Tri(0, 1, (c.badIndex >= 0) ? c.badIndex : 2));

        PrintCapture printed;
        const bool saved = b.Save("temp:big.nvx2");
        EXPECT_EQ(saved, nullptr == c.message) << c.name;
        // A refused save must not leave a file behind, not even a partial one.
        EXPECT_EQ(std::filesystem::exists(this->TempPath("big.nvx2")), saved) << c.name;
        if (c.message)
        {
            EXPECT_TRUE(printed.Contains(c.message)) << c.name << ": " << printed.Text();
        }
        // The cases share one file name; without this, a file left by a successful case would make
        // the next refusal look as if it had written something.
        std::filesystem::remove(this->TempPath("big.nvx2"));
    }
}

TEST_F(MeshFileTest, AFileThatCannotBeCreatedFailsTheSave)
{
    nMeshBuilder b;
    OneTriangle(b, At(0, 0, 0), At(1, 0, 0), At(0, 1, 0));
    // The folder does not exist, which is an ordinary failure at run time: Save returns false and
    // the process goes on, unlike in the death tests below.
    EXPECT_FALSE(b.Save("temp:missing/folder/tri.nvx2"));
}

TEST_F(MeshFileTest, WrongExtensionAndUnpackedGroupIdsAreProgrammingErrors)
{
    nMeshBuilder b;
    Vertex v = At(0, 0, 0);
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    OneTriangle(b, v, v, v);
    // The statement runs in a child process, so the builder here is unchanged and can be used
    // again for the second check.
    EXPECT_DEATH(b.Save("temp:tri.n3d2"), "CheckFileExtension");
    // The ids travel in the fourth byte of the packed normal. With normals left as floats there is
    // no place for them, and Save stops on an assertion.
    b.SetExportNormalGroupIds(true);
    EXPECT_DEATH(b.Save("temp:tri.nvx2"), "GetExportNormalGroupIds");
}
