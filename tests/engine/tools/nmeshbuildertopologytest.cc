//------------------------------------------------------------------------------
//  tests/engine/tools/nmeshbuildertopologytest.cc
//------------------------------------------------------------------------------
#include "engine/tools/meshbuilderhelpers.h"
#include "tools/nmeshbuilder.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

namespace
{
using Vertex = nMeshBuilder::Vertex;
using Triangle = nMeshBuilder::Triangle;
using Edge = nMeshBuilder::Edge;
using namespace MeshBuilderHelpers;

/// the unit quad (0,0) (1,0) (0,1) (1,1) as triangles (0, 1, 2) and (2, 1, 3)
void
AddQuad(nMeshBuilder& b, int group0, int group1)
{
    b.AddVertex(At(0.0f, 0.0f, 0.0f));
    b.AddVertex(At(1.0f, 0.0f, 0.0f));
    b.AddVertex(At(0.0f, 1.0f, 0.0f));
    b.AddVertex(At(1.0f, 1.0f, 0.0f));
    // Both triangles wind the same way, so they run along their shared edge in opposite
    // directions, 1 to 2 and 2 to 1.
    b.AddTriangle(Tri(0, 1, 2, group0));
    b.AddTriangle(Tri(2, 1, 3, group1));
}

// The vertices are compared in their stored direction. The faces are triangle indices, with -1 in
// the second place when the edge has one face.
void
ExpectEdge(const Edge& e, int v0, int v1, int f0, int f1, int group)
{
    EXPECT_EQ(e.vIndex[0], v0);
    EXPECT_EQ(e.vIndex[1], v1);
    EXPECT_EQ(e.fIndex[0], f0);
    EXPECT_EQ(e.fIndex[1], f1);
    EXPECT_EQ(e.groupId, group);
}
} // namespace

TEST(MeshBuilderTopologyTest, EdgesPairWithinAGroupOnlyAndSortByGroup)
{
    nMeshBuilder one;
    AddQuad(one, 0, 0);
    ASSERT_TRUE(one.CreateEdges());
    ASSERT_EQ(one.GetNumEdges(), 5);
    // Edges come out ordered by their smaller vertex index, then the larger, while each keeps a
    // direction in which a triangle runs it: the edge between 0 and 2 is stored as 2, 0 but sorts
    // before 1, 2. Two triangles have six sides; the shared one is stored once, which leaves 5.
    ExpectEdge(one.GetEdgeAt(0), 0, 1, 0, -1, 0);
    ExpectEdge(one.GetEdgeAt(1), 2, 0, 0, -1, 0);
    ExpectEdge(one.GetEdgeAt(2), 1, 2, 0, 1, 0);
    ExpectEdge(one.GetEdgeAt(3), 1, 3, 1, -1, 0);
    ExpectEdge(one.GetEdgeAt(4), 3, 2, 1, -1, 0);

    nMeshBuilder two;
    AddQuad(two, 4, 2);
    ASSERT_TRUE(two.CreateEdges());
    ASSERT_EQ(two.GetNumEdges(), 6);
    // The two groups do not pair up, so the shared side appears once in each group and all six
    // edges are open.
    for (int e = 0; e < 6; e++) EXPECT_EQ(two.GetEdgeAt(e).fIndex[1], -1);
    // the triangles were sorted: group 2 comes first
    ExpectIndices(two.GetTriangleAt(0), 2, 1, 3);
    int first = -1, last = -1;
    // The range is inclusive: the three edges of group 2 fill 0 to 2, those of group 4 fill 3 to
    // 5. For a group id that does not occur, both ends are set to 0.
    EXPECT_TRUE(two.GetGroupEdgeRange(4, first, last));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_FALSE(two.GetGroupEdgeRange(3, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

TEST(MeshBuilderTopologyTest, EdgesOfMeshesBeyondSixteenBitIndicesAreRefused)
{
    nMeshBuilder b;
    // The loop runs up to and including the limit, so it adds one vertex more than is allowed:
    // 65536, as the messages below say.
    for (int i = 0; i <= nMeshBuilder::MaxTopologyElements; i++) b.AddVertex(At(float(i), 0.0f, 0.0f));
    b.AddTriangle(Tri(0, 1, 65535));
    // The capture has to exist before the calls whose messages it is to collect.
    PrintCapture printed;
    EXPECT_FALSE(b.CreateEdges());
    EXPECT_EQ(b.GetNumEdges(), 0);
    EXPECT_TRUE(printed.Contains("nMeshBuilder::CreateEdges: 65536 vertices"));
    EXPECT_FALSE(b.BuildNormalGroupIds());
    EXPECT_TRUE(printed.Contains("nMeshBuilder::BuildNormalGroupIds: 65536 vertices"));
}

TEST(MeshBuilderTopologyTest, CleanupWeldsCoincidentVerticesAndKeepsDistinctUvs)
{
    nMeshBuilder b;
    // Two triangles that share no vertices: corners 2 and 3 coincide, and so do 1 and 4.
    const float corners[6][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 0, 1 }, { 1, 0 }, { 1, 1 } };
    for (const auto& c : corners)
    {
        Vertex v = At(c[0], c[1], 0.0f);
        v.SetUv(0, vector2(c[0], c[1]));
        b.AddVertex(v);
    }
    Vertex uvSeam = At(1.0f, 1.0f, 0.0f);
    // The position is that of vertex 5, but v is off by 0.00001, more than the uv tolerance, so
    // this vertex must survive.
    uvSeam.SetUv(0, vector2(1.0f, 1.00001f));
    b.AddVertex(uvSeam);
    b.AddTriangle(Tri(0, 1, 2));
    b.AddTriangle(Tri(3, 4, 5));
    b.AddTriangle(Tri(3, 4, 6));

    Util::FixedArray<Util::Array<int>> collapseMap;
    b.Cleanup(&collapseMap);
    // Of the 7 vertices, 1 merges with 4 and 2 with 3, which leaves 5.
    ASSERT_EQ(b.GetNumVertices(), 5);
    // The map has as many entries as there were vertices before, but it is read by new index: each
    // entry lists the old vertices that went into that new one.
    ASSERT_EQ(collapseMap.Size(), 7);
    int i0, i1, i2;
    // The new vertex order is not assumed. The vertices are reached through the triangle that was
    // (3, 4, 5) and recognised by their positions.
    b.GetTriangleAt(1).GetVertexIndices(i0, i1, i2);
    EXPECT_EQ(b.GetVertexAt(i0).GetCoord().y, 1.0f);
    EXPECT_EQ(b.GetVertexAt(i1).GetCoord().x, 1.0f);
    EXPECT_EQ(b.GetVertexAt(i2).GetCoord().x, 1.0f);
    EXPECT_EQ(collapseMap[i0].Size(), 2);
    EXPECT_EQ(collapseMap[i1].Size(), 2);
    int j0, j1, j2;
    b.GetTriangleAt(2).GetVertexIndices(j0, j1, j2);
    EXPECT_NE(j2, i2);
    EXPECT_EQ(b.GetVertexAt(j2).GetUv(0).y, 1.00001f);
}

TEST(MeshBuilderTopologyTest, CleanupStaysInRangeWhenTolerancesChainVertices)
{
    // neighbours lie within the coord tolerance of each other, the ends do not:
    // the comparison is not a strict weak order
    nMeshBuilder b;
    const int n = 300;
    // The remainders repeat every 21 vertices, so there are 21 different positions and exact
    // duplicates are certain to exist.
    for (int i = 0; i < n; i++) b.AddVertex(At(float(i % 7) * 0.00006f, float(i % 3) * 0.00006f, 0.0f));
    for (int i = 0; i + 2 < n; i += 3) b.AddTriangle(Tri(i, i + 1, i + 2));
    b.Cleanup(nullptr);
    // How many vertices remain depends on which neighbours meet in the sort, so the test pins just
    // the bounds and that no triangle is left with an index outside the vertex array.
    ASSERT_GT(b.GetNumVertices(), 0);
    ASSERT_LT(b.GetNumVertices(), n);
    for (int t = 0; t < b.GetNumTriangles(); t++)
    {
        int i0, i1, i2;
        b.GetTriangleAt(t).GetVertexIndices(i0, i1, i2);
        for (int i : { i0, i1, i2 })
        {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, b.GetNumVertices());
        }
    }
}

TEST(MeshBuilderTopologyTest, SplitCutsAlongThePlaneKeepingWinding)
{
    nMeshBuilder b;
    b.AddVertex(At(0.0f, 0.0f, 0.0f));
    b.AddVertex(At(2.0f, 0.0f, 0.0f));
    b.AddVertex(At(0.0f, 2.0f, 0.0f));
    b.AddVertex(At(5.0f, 5.0f, 0.0f));
    b.AddTriangle(Tri(0, 1, 2, 1));
    b.AddTriangle(Tri(3, 1, 2, 9));
    // x - 1 = 0: vertex 1 positive, 0 and 2 negative
    int numPos = -1, numNeg = -1;
    // The edges 0-1 and 1-2 cross the plane at (1, 0) and (1, 1), which become vertices 4 and 5.
    // The corner at vertex 1 stays a triangle, and the remaining quad is cut into two, hence 1
    // positive and 2 negative.
    b.Split(plane(1.0f, 0.0f, 0.0f, -1.0f), 1, 10, 20, numPos, numNeg);
    EXPECT_EQ(numPos, 1);
    EXPECT_EQ(numNeg, 2);
    ASSERT_EQ(b.GetNumVertices(), 6);
    EXPECT_FLOAT_EQ(b.GetVertexAt(4).GetCoord().x, 1.0f);
    EXPECT_FLOAT_EQ(b.GetVertexAt(4).GetCoord().y, 0.0f);
    EXPECT_FLOAT_EQ(b.GetVertexAt(5).GetCoord().x, 1.0f);
    EXPECT_FLOAT_EQ(b.GetVertexAt(5).GetCoord().y, 1.0f);
    ASSERT_EQ(b.GetNumTriangles(), 4);
    // The positive piece takes the place of the cut triangle and the negative pieces go to the end
    // of the array, so triangle 1 keeps its index. It crosses the plane as well, but its group 9
    // was not asked for.
    ExpectIndices(b.GetTriangleAt(0), 4, 1, 5);
    EXPECT_EQ(b.GetTriangleAt(0).GetGroupId(), 10);
    EXPECT_EQ(b.GetTriangleAt(1).GetGroupId(), 9);
    ExpectIndices(b.GetTriangleAt(2), 0, 4, 5);
    ExpectIndices(b.GetTriangleAt(3), 0, 5, 2);
    EXPECT_EQ(b.GetTriangleAt(3).GetGroupId(), 20);

    // a vertex exactly on the plane counts as positive
    b.Split(plane(1.0f, 0.0f, 0.0f, -1.0f), 10, 11, 21, numPos, numNeg);
    // Group 10 is the triangle (4, 1, 5), with 4 and 5 at distance 0 and 1 at distance +1. Counted
    // as positive throughout, it just moves to group 11, and no vertices are added.
    EXPECT_EQ(numPos, 1);
    EXPECT_EQ(numNeg, 0);
    EXPECT_EQ(b.GetNumVertices(), 6);
}

TEST(MeshBuilderTopologyTest, NormalGroupsOfACubeAreOnePerFace)
{
    // each face has its own four vertices and normal; corners coincide across faces
    nMeshBuilder b;
    for (int axis = 0; axis < 3; axis++)
    {
        for (float side : { -1.0f, 1.0f })
        {
            const int base = b.GetNumVertices();
            for (int k = 0; k < 4; k++)
            {
                float p[3];
                p[axis] = side;
                // The bits of k choose the sides on the two other axes, so k = 0 to 3 visits the
                // four corners of the face; the modulo wraps axis 2 round to 0 and 1.
                p[(axis + 1) % 3] = (k & 1) ? 1.0f : -1.0f;
                p[(axis + 2) % 3] = (k & 2) ? 1.0f : -1.0f;
                float n[3] = { 0.0f, 0.0f, 0.0f };
                n[axis] = side;
                Vertex v = At(p[0], p[1], p[2]);
                v.SetNormal(vector3(n[0], n[1], n[2]));
                b.AddVertex(v);
            }
            b.AddTriangle(Tri(base, base + 1, base + 2));
            b.AddTriangle(Tri(base + 2, base + 1, base + 3));
        }
    }
    ASSERT_TRUE(b.BuildNormalGroupIds());
    // Corners at the same position must not stay welded and no edges may remain: the caller gets
    // back its own 24 vertices and its indices, with the ids as the one addition.
    EXPECT_EQ(b.GetNumVertices(), 24);
    EXPECT_EQ(b.GetNumEdges(), 0);
    for (int face = 0; face < 6; face++)
    {
        for (int k = 0; k < 4; k++)
        {
            // Ids start at 1 and follow the order in which the faces were added; vertices 4 to 7,
            // for example, are face 1 and get id 2.
            EXPECT_EQ(b.GetVertexAt(4 * face + k).GetNormalGroupId(), face + 1) << "face " << face;
        }
    }
    ExpectIndices(b.GetTriangleAt(1), 2, 1, 3);
}

TEST(MeshBuilderTopologyTest, DuplicateTrianglesIgnoreOrderAndWinding)
{
    nMeshBuilder b;
    for (int i = 0; i < 4; i++) b.AddVertex(At(float(i), float(i * i), 0.0f));
    b.AddTriangle(Tri(0, 1, 2));
    b.AddTriangle(Tri(1, 2, 3));
    b.AddTriangle(Tri(0, 2, 1));
    b.AddTriangle(Tri(0, 1, 2));
    const Util::Array<int> duplicates = b.FindDuplicateTriangles();
    // The first occurrence is not reported, just the later ones: triangle 2 has the winding
    // reversed and triangle 3 is an exact copy.
    ASSERT_EQ(duplicates.Size(), 2);
    EXPECT_EQ(duplicates[0], 2);
    EXPECT_EQ(duplicates[1], 3);
}

TEST(MeshBuilderTopologyTest, CheckForErrorsReportsInOrderFound)
{
    nMeshBuilder b;
    for (int i = 0; i < 8; i++)
    {
        Vertex v = At(float(i), float(i % 2), 0.0f);
        v.SetUv(1, vector2(0.0f, float(i % 2)));
        b.AddVertex(v);
    }
    // Triangle 0 repeats index 4, which also means a repeated position and a repeated v, so it
    // gives three messages. Triangle 1 has three distinct corners, but vertices 1 and 3 share v =
    // 1, which is enough for the texcoord message.
    b.AddTriangle(Tri(4, 4, 7));
    b.AddTriangle(Tri(0, 1, 3));
    const Util::Array<Util::String> errors = b.CheckForErrors();
    ASSERT_EQ(errors.Size(), 4);
    EXPECT_STREQ(errors[0].AsCharPtr(), "Triangle with index 0 has identical indices!\n");
    EXPECT_STREQ(errors[1].AsCharPtr(), "Triangle with index 0 has identical vertices!\n");
    EXPECT_STREQ(errors[2].AsCharPtr(),
                 "Triangle with index 0 has identical v texcoords on layer 1 (may cause per-pixel lighting artefacts)!\n");
    EXPECT_STREQ(errors[3].AsCharPtr(),
                 "Triangle with index 1 has identical v texcoords on layer 1 (may cause per-pixel lighting artefacts)!\n");

    // edges come after all triangles
    ASSERT_TRUE(b.CreateEdges());
    // Edge 0 is overwritten with one that has the same vertex twice and no second face, so it
    // gives two messages, right after the four from the triangles. Other edges are open as well,
    // hence at least 6 and not exactly 6.
    b.GetEdgeAt(0) = Edge{ { 2, 2 }, { 1, -1 }, 0 };
    const Util::Array<Util::String> withEdges = b.CheckForErrors();
    ASSERT_GE(withEdges.Size(), 6);
    EXPECT_STREQ(withEdges[4].AsCharPtr(), "Edge with index 0 has identical vertex indices!\n");
    EXPECT_STREQ(withEdges[5].AsCharPtr(), "Edge 0 is open (holes in model?)!\n");
}

TEST(MeshBuilderTopologyTest, FitTriangleUvsShiftsByWholeNumbers)
{
    nMeshBuilder b;
    const float us[] = { 9.2f, 10.5f, 9.8f, 0.0f, 20.0f, 10.0f };
    for (float u : us)
    {
        Vertex v = At(u, 0.0f, 0.0f);
        v.SetUv(0, vector2(u, 0.5f));
        b.AddVertex(v);
    }
    b.AddTriangle(Tri(0, 1, 2));
    b.AddTriangle(Tri(3, 4, 5));
    // The u values 9.2, 10.5 and 9.8 need a shift of -3, the smallest whole number that brings
    // 10.5 to 8 or below. The second triangle spans 20, more than the 16 available, so it stays as
    // it is; the result is true all the same because the first one moved.
    EXPECT_TRUE(b.FitTriangleUvs(0, -8.0f, 8.0f));
    EXPECT_FLOAT_EQ(b.GetVertexAt(0).GetUv(0).x, 6.2f);
    EXPECT_FLOAT_EQ(b.GetVertexAt(1).GetUv(0).x, 7.5f);
    EXPECT_FLOAT_EQ(b.GetVertexAt(0).GetUv(0).y, 0.5f);
    EXPECT_FALSE(b.GetVertexAt(0).HasComponent(nMesh2::Uv1));
    // No vertex carries layer 1, so there is nothing to shift and the result is false.
    EXPECT_FALSE(b.FitTriangleUvs(1, -8.0f, 8.0f));
    EXPECT_EQ(b.GetVertexAt(4).GetUv(0).x, 20.0f);
}
