//------------------------------------------------------------------------------
//  tests/engine/tools/nmeshbuildertest.cc
//------------------------------------------------------------------------------
#include "engine/tools/meshbuilderhelpers.h"
#include "tools/nmeshbuilder.h"

#include <gtest/gtest.h>

namespace
{
using Vertex = nMeshBuilder::Vertex;
using Triangle = nMeshBuilder::Triangle;
using namespace MeshBuilderHelpers;

/// a builder with n vertices along x and the given triangles
void
Fill(nMeshBuilder& b, int numVertices, std::initializer_list<Triangle> triangles)
{
    // Vertex i gets x = i, so a test can read from a coordinate which vertex it is looking at. The
    // calls append to what the builder already holds; with numVertices 0 just the triangles are
    // added.
    for (int i = 0; i < numVertices; i++) b.AddVertex(At(float(i), 0.0f, 0.0f));
    for (const Triangle& t : triangles) b.AddTriangle(t);
}
} // namespace

TEST(MeshBuilderTest, NewBuilderAndElementsStartAsDocumented)
{
    nMeshBuilder b;
    EXPECT_EQ(b.GetNumVertices(), 0);
    EXPECT_EQ(b.GetNumTriangles(), 0);
    EXPECT_EQ(b.GetNumEdges(), 0);
    // The flags are joined with ||, so a single one that starts switched on fails the check.
    EXPECT_FALSE(b.GetPackNormals() || b.GetPackUvs() || b.GetPackColors() || b.GetPackWeights() || b.GetExportNormalGroupIds());
    Triangle t;
    EXPECT_EQ(t.GetUsageFlags(), 1);
    EXPECT_EQ(t.GetValidity(), 0);
    // Validity is a bit mask of what has been set by hand. The default usage flags of 1 leave it
    // at 0, and setting the material raises the material bit alone.
    t.SetMaterialId(3);
    EXPECT_EQ(t.GetValidity(), Triangle::MaterialIdValid);
    EXPECT_EQ(nMeshBuilder::Group().GetUsageFlags(), 1);
}

TEST(MeshBuilderTest, ZeroComponentAndWidthFollowTheCarriedComponents)
{
    Vertex v;
    v.SetCoord(vector3(1.0f, 2.0f, 3.0f));
    v.SetBinormal(vector3(4.0f, 5.0f, 6.0f));
    // DelComponent clears the bit in the mask and leaves the stored value, so x still reads 4.
    // ZeroComponent does the reverse for this vertex: it raises the bit again and overwrites the
    // value with zeros, without touching the coord.
    v.DelComponent(nMesh2::Binormal);
    EXPECT_FALSE(v.HasComponent(nMesh2::Binormal));
    EXPECT_EQ(v.GetBinormal().x, 4.0f);
    v.ZeroComponent(nMesh2::Binormal);
    EXPECT_TRUE(v.HasComponent(nMesh2::Coord | nMesh2::Binormal));
    EXPECT_EQ(v.GetBinormal().y, 0.0f);
    EXPECT_EQ(v.GetCoord().z, 3.0f);
    v.SetUv(2, vector2(0.5f, 0.5f));
    v.SetColor(vector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(v.HasComponent(nMesh2::Uv2));
    // Width counts floats of the carried components: coord 3, binormal 3, one uv layer 2 and
    // colour 4 give 12. Uv layer 2 adds nothing for the unset layers 0 and 1.
    EXPECT_EQ(v.GetWidth(), 3 + 3 + 2 + 4);
}

TEST(MeshBuilderDeathTest, PackedOrUnknownComponentsAndBadLayersFail)
{
    Vertex v;
    // The pattern is searched for in the output of the dying process, so a part of the message is
    // enough to match.
    EXPECT_DEATH(v.ZeroComponent(nMesh2::NormalUB4N), "INVALID VERTEX COMPONENT!");
    EXPECT_DEATH(v.SetUv(4, vector2()), "layer < Vertex::MAX_TEXTURE_LAYERS");
    // A negative layer has to fail too, although -1 as a signed number is below the upper bound
    // that the message names.
    EXPECT_DEATH(v.GetUv(-1), "layer < MAX_TEXTURE_LAYERS");
}

TEST(MeshBuilderTest, CompareUsesOrderAndTolerancesOfCommonComponents)
{
    Vertex coordOnly = At(1.0f, 0.0f, 0.0f);
    Vertex normalOnly;
    normalOnly.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    // Compare looks at the components both vertices carry. These two have none in common, so
    // nothing can differ and they count as equal.
    EXPECT_EQ(coordOnly.Compare(normalOnly), 0);
    EXPECT_TRUE(coordOnly.Equals(normalOnly));

    Vertex a = At(0.0f, 0.0f, 0.0f);
    // The coord differs by 0.00005 and the uv below by 0.0000005; both lie within the tolerance of
    // their component, so the vertices still compare as 0.
    Vertex b = At(0.00005f, 0.0f, 0.0f);
    a.SetUv(0, vector2(0.25f, 0.5f));
    b.SetUv(0, vector2(0.2500005f, 0.5f));
    a.SetWeights(vector4(0.5f, 0.5f, 0.0f, 0.0f));
    b.SetWeights(vector4(0.5f, 0.5f, 0.0f, 0.0f));
    EXPECT_EQ(a.Compare(b), 0);
    b.SetWeights(vector4(0.5f, 0.50002f, 0.0f, 0.0f));
    // The result is 1 when this vertex has the smaller value and -1 when it has the larger: a
    // holds 0.5 against 0.50002 in the second weight. A difference of 0.00002 is already outside
    // the weight tolerance, though it would pass for a coord.
    EXPECT_EQ(a.Compare(b), 1);
    EXPECT_EQ(b.Compare(a), -1);
    // coord decides before the later components
    b.SetCoord(vector3(-1.0f, 0.0f, 0.0f));
    // Now a has the larger x (0 against -1), which gives -1, although the weights taken alone
    // would still give 1.
    EXPECT_EQ(a.Compare(b), -1);
}

TEST(MeshBuilderTest, PositionAndNormalEqualityIgnoresOtherComponents)
{
    Vertex a = At(1.0f, 1.0f, 1.0f);
    Vertex b = At(1.0f, 1.0f, 1.0f);
    a.SetUv(0, vector2(0.0f, 0.0f));
    b.SetUv(0, vector2(1.0f, 0.0f));
    // The switch is static and acts on all vertices in the process. The results are therefore kept
    // in locals and the switch is turned back before the first expectation, so later tests compare
    // in the normal way.
    Vertex::SetPositionNormalEquality(true);
    const bool withoutNormals = a.Equals(b);
    a.SetNormal(vector3(0.0f, 0.0f, 1.0f));
    b.SetNormal(vector3(0.0f, 0.0005f, 1.0f));
    const bool sameNormals = a.Equals(b);
    b.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    const bool otherNormals = a.Equals(b);
    Vertex::SetPositionNormalEquality(false);
    // Equal positions are not enough in this mode: without normals on both vertices the answer is
    // false. With normals, a deviation of 0.0005 passes even though the uvs differ.
    EXPECT_FALSE(withoutNormals);
    EXPECT_TRUE(sameNormals);
    EXPECT_FALSE(otherNormals);
    EXPECT_FALSE(a.Equals(b));
}

TEST(MeshBuilderTest, InterpolateFromRenormalisesDirectionsAndSkipsSkinning)
{
    Vertex a = At(0.0f, 0.0f, 0.0f);
    Vertex b = At(2.0f, 4.0f, 0.0f);
    a.SetNormal(vector3(1.0f, 0.0f, 0.0f));
    b.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    a.SetUv(1, vector2(0.0f, 1.0f));
    b.SetUv(1, vector2(1.0f, 0.0f));
    // Weights are set on one source; the mask check at the end shows that they do not reach the
    // result.
    a.SetWeights(vector4(1.0f, 0.0f, 0.0f, 0.0f));
    Vertex m;
    m.InterpolateFrom(a, b, 0.5f);
    EXPECT_FLOAT_EQ(m.GetCoord().x, 1.0f);
    EXPECT_FLOAT_EQ(m.GetCoord().y, 2.0f);
    // Halfway between (1, 0, 0) and (0, 1, 0) lies (0.5, 0.5, 0) with length 0.7071; scaling it
    // back to unit length gives 0.7071 in x and y.
    EXPECT_NEAR(m.GetNormal().x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(m.GetNormal().y, 0.70710678f, 1e-6f);
    EXPECT_FLOAT_EQ(m.GetUv(1).x, 0.5f);
    EXPECT_EQ(m.GetComponentMask(), nMesh2::Coord | nMesh2::Normal | nMesh2::Uv1);
}

TEST(MeshBuilderTest, TransformRemovesScaleFromDirections)
{
    nMeshBuilder b;
    Vertex v = At(1.0f, 0.0f, 0.0f);
    v.SetNormal(vector3(1.0f, 0.0f, 0.0f));
    b.AddVertex(v);
    // rotate +90 degrees about z (x -> y), scale by 2, move by (0, 0, 5)
    const matrix44 m(0.0f, 2.0f, 0.0f, 0.0f,
                     -2.0f, 0.0f, 0.0f, 0.0f,
                     0.0f, 0.0f, 2.0f, 0.0f,
                     0.0f, 0.0f, 5.0f, 1.0f);
    // Vectors are rows multiplied from the left: (1, 0, 0) picks the first row (0, 2, 0), and the
    // last row adds (0, 0, 5), giving (0, 2, 5). The normal takes no translation and is brought
    // back from length 2 to 1, giving (0, 1, 0).
    b.Transform(m);
    const Vertex& t = b.GetVertexAt(0);
    EXPECT_FLOAT_EQ(t.GetCoord().x, 0.0f);
    EXPECT_FLOAT_EQ(t.GetCoord().y, 2.0f);
    EXPECT_FLOAT_EQ(t.GetCoord().z, 5.0f);
    EXPECT_FLOAT_EQ(t.GetNormal().x, 0.0f);
    EXPECT_FLOAT_EQ(t.GetNormal().y, 1.0f);
}

TEST(MeshBuilderTest, ComponentCopiesWidenAndKeepTheTargetBit)
{
    nMeshBuilder b;
    Vertex withUv = At(1.0f, 2.0f, 3.0f);
    withUv.SetUv(0, vector2(0.25f, 0.75f));
    b.AddVertex(withUv);
    b.AddVertex(At(4.0f, 5.0f, 6.0f));
    // The copy writes the values without raising the bit of the target, so Color holds (0.25,
    // 0.75, 0) while HasComponent denies it. When a three-float coord goes into a uv, x and y are
    // taken.
    b.CopyVertexComponents(nMesh2::Uv0, nMesh2::Color);
    b.CopyVertexComponents(nMesh2::Coord, nMesh2::Uv1);
    const Vertex& v = b.GetVertexAt(0);
    EXPECT_FALSE(v.HasComponent(nMesh2::Color));
    EXPECT_EQ(v.GetColor().x, 0.25f);
    EXPECT_EQ(v.GetColor().y, 0.75f);
    EXPECT_EQ(v.GetColor().z, 0.0f);
    EXPECT_EQ(v.GetUv(1).y, 2.0f);
    EXPECT_EQ(b.GetVertexAt(1).GetColor().x, 0.0f);   // no uv0: nothing copied

    // Each vertex is widened to the components found on some vertex, and what it lacked is zeroed.
    // Color and Uv1 do not spread, since the copies above never raised their bits.
    b.ExtendVertexComponents();
    EXPECT_EQ(b.GetVertexAt(1).GetComponentMask(), nMesh2::Coord | nMesh2::Uv0);
    EXPECT_EQ(b.GetVertexAt(1).GetUv(0).x, 0.0f);
    // This sets the mask of each vertex to exactly the given one. The coord drops out of the mask,
    // but its value stays in memory and is still readable.
    b.ForceVertexComponents(nMesh2::Uv0);
    EXPECT_EQ(b.GetVertexAt(0).GetComponentMask(), nMesh2::Uv0);
    EXPECT_EQ(b.GetVertexAt(0).GetCoord().x, 1.0f);
}

TEST(MeshBuilderTest, AppendOffsetsIndicesAndGroupIds)
{
    nMeshBuilder b;
    Fill(b, 5, { Tri(0, 1, 2, 0), Tri(1, 2, 3, 1), Tri(2, 3, 4, 7) });
    nMeshBuilder other;
    Fill(other, 3, { Tri(0, 1, 2, 0), Tri(2, 1, 0, 1) });
    // Indices of the appended mesh move up by the 5 vertices already present, its group ids by 3.
    // That is not the highest id plus one, which would be 8, and the ids already in the builder
    // stay as they are.
    b.Append(other);
    ASSERT_EQ(b.GetNumVertices(), 8);
    ASSERT_EQ(b.GetNumTriangles(), 5);
    ExpectIndices(b.GetTriangleAt(3), 5, 6, 7);
    EXPECT_EQ(b.GetTriangleAt(3).GetGroupId(), 3);
    EXPECT_EQ(b.GetTriangleAt(4).GetGroupId(), 4);
    EXPECT_EQ(b.GetTriangleAt(2).GetGroupId(), 7);
}

TEST(MeshBuilderTest, SortedTrianglesFormOneGroupPerRun)
{
    nMeshBuilder b;
    Triangle otherMaterial = Tri(0, 1, 2, 1);
    otherMaterial.SetMaterialId(2);
    Fill(b, 4, { Tri(1, 2, 3, 1), otherMaterial, Tri(0, 2, 3, 0), Tri(0, 1, 2, 1) });
    // Order is by group id, then material, then vertex indices. Triangles of one group and
    // material end up side by side, which lets a Group be described by a first triangle and a
    // count.
    b.SortTriangles();
    ExpectIndices(b.GetTriangleAt(0), 0, 2, 3);
    ExpectIndices(b.GetTriangleAt(1), 0, 1, 2);
    ExpectIndices(b.GetTriangleAt(2), 1, 2, 3);
    EXPECT_EQ(b.GetTriangleAt(3).GetMaterialId(), 2);

    Util::Array<nMeshBuilder::Group> groups;
    b.BuildGroupMap(groups);
    ASSERT_EQ(groups.Size(), 3);
    EXPECT_EQ(groups[1].GetId(), 1);
    EXPECT_EQ(groups[1].GetFirstTriangle(), 1);
    EXPECT_EQ(groups[1].GetNumTriangles(), 2);
    EXPECT_EQ(groups[2].GetMaterialId(), 2);
    // The arguments are group id, material and usage flags. Group id 1 occurs with two materials,
    // and material 2 selects the run starting at triangle 3.
    EXPECT_EQ(b.GetFirstGroupTriangle(1, 2, 1), 3);

    groups[1].SetId(9);
    groups[1].SetUsageFlags(4);
    // The changed ids are written to the triangles through each group's range, so the triangles
    // must not be reordered after BuildGroupMap. Triangle 3 had id 1 too, but belongs to groups[2]
    // and keeps it.
    b.UpdateTriangleIds(groups);
    EXPECT_EQ(b.GetTriangleAt(2).GetGroupId(), 9);
    EXPECT_EQ(b.GetTriangleAt(2).GetUsageFlags(), 4);
    EXPECT_EQ(b.GetTriangleAt(3).GetGroupId(), 1);
}

TEST(MeshBuilderTest, GroupVertexRangeLooksAtTheGroupIdOnly)
{
    nMeshBuilder b;
    Triangle otherMaterial = Tri(7, 3, 12, 2);
    otherMaterial.SetMaterialId(5);
    Fill(b, 13, { Tri(0, 1, 2, 1), otherMaterial, Tri(4, 5, 6, 2) });
    int lo = -1, hi = -1;
    // Group 2 holds (7, 3, 12) with material 5 and (4, 5, 6) with the default material; both
    // count, giving 3 to 12. In the second call 5 is a material but no group id, so the range is
    // reset to 0, 0.
    EXPECT_TRUE(b.GetGroupVertexRange(2, lo, hi));
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 12);
    EXPECT_FALSE(b.GetGroupVertexRange(5, lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
}

TEST(MeshBuilderTest, BoxesAndHalfOpenVertexCount)
{
    nMeshBuilder b;
    // An empty builder gives a box at the origin, not one with inverted limits; a group id without
    // triangles does the same further down.
    EXPECT_EQ(b.GetBBox().vmax.x, 0.0f);
    b.AddVertex(At(0.0f, 0.0f, 0.0f));
    b.AddVertex(At(1.0f, 1.0f, 1.0f));
    b.AddVertex(At(0.5f, 0.5f, 0.5f));
    b.AddVertex(At(-2.0f, 3.0f, 0.0f));
    b.AddTriangle(Tri(0, 1, 2, 1));
    const bbox3 all = b.GetBBox();
    EXPECT_EQ(all.vmin.x, -2.0f);
    EXPECT_EQ(all.vmax.y, 3.0f);
    // Vertex 3 belongs to no triangle, so it widens the box of the mesh but not that of the group.
    const bbox3 group = b.GetGroupBBox(1);
    EXPECT_EQ(group.vmin.x, 0.0f);
    EXPECT_EQ(group.vmax.y, 1.0f);
    EXPECT_EQ(b.GetGroupBBox(2).vmin.x, 0.0f);
    // the vertex on the minimum corner is out, the one on the maximum corner in
    EXPECT_EQ(b.CountVerticesInBox(group), 2);
}

TEST(MeshBuilderTest, InflateFlipAndVertexTriangleMap)
{
    nMeshBuilder b;
    for (int i = 0; i < 4; i++)
    {
        Vertex v = At(float(i), 0.0f, 0.0f);
        if (i < 2) v.SetUv(0, vector2(0.5f, 0.25f));
        b.AddVertex(v);
    }
    // The vertices exist already, so Fill is called with 0 to append the triangles alone.
    Fill(b, 0, { Tri(0, 1, 2), Tri(2, 1, 3) });
    Util::FixedArray<Util::Array<int>> map;
    // The map lists triangle indices for each vertex: vertex 1 is in both triangles, vertex 3 in
    // triangle 1.
    b.BuildVertexTriangleMap(map);
    ASSERT_EQ(map.Size(), 4);
    EXPECT_EQ(map[1].Size(), 2);
    EXPECT_EQ(map[3][0], 1);

    // v becomes 1 - v, here 0.25 to 0.75; vertices without uvs are not given any.
    b.FlipUvs();
    EXPECT_FLOAT_EQ(b.GetVertexAt(0).GetUv(0).y, 0.75f);
    EXPECT_FALSE(b.GetVertexAt(2).HasComponent(nMesh2::Uv0));

    // Each corner gets a vertex of its own, in triangle order. Triangle 1 was (2, 1, 3) and
    // becomes (3, 4, 5), so new vertex 3 is a copy of old vertex 2 and new vertex 5 of old vertex
    // 3.
    b.Inflate();
    ASSERT_EQ(b.GetNumVertices(), 6);
    ExpectIndices(b.GetTriangleAt(1), 3, 4, 5);
    EXPECT_EQ(b.GetVertexAt(3).GetCoord().x, 2.0f);
    EXPECT_EQ(b.GetVertexAt(5).GetCoord().x, 3.0f);
    EXPECT_EQ(b.GetNumEdges(), 0);
}
