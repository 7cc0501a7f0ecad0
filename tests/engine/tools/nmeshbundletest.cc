//------------------------------------------------------------------------------
//  tests/engine/tools/nmeshbundletest.cc
//------------------------------------------------------------------------------
#include "engine/tools/meshbuilderhelpers.h"
#include "tools/nmeshbundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace MeshBuilderHelpers;

/// vertices 0..4 along x and the fan (0, 1, 2), (2, 1, 3), (3, 1, 4); the last in group 5, material 2, usage 4
void
Fan(nMeshBuilder& b)
{
    for (int i = 0; i < 5; i++) b.AddVertex(At(float(i), 0.0f, 0.0f));
    b.AddTriangle(Tri(0, 1, 2));
    b.AddTriangle(Tri(2, 1, 3));
    nMeshBuilder::Triangle last = Tri(3, 1, 4, 5);
    last.SetMaterialId(2);
    last.SetUsageFlags(4);
    b.AddTriangle(last);
}

/// the x coordinates of a builder's vertices
std::vector<float>
Xs(const nMeshBuilder& b)
{
    // Fan puts vertex i at x = i, so this list names the source vertices a part has taken, in
    // their new order. The values are copied, not computed, so comparing them exactly is sound.
    std::vector<float> xs;
    for (int i = 0; i < b.GetNumVertices(); i++) xs.push_back(b.GetVertexAt(i).GetCoord().x);
    return xs;
}
} // namespace

TEST(MeshBundleTest, PartsShareVerticesWithinAndCopyThemAcrossACut)
{
    nMeshBuilder source;
    Fan(source);
    source.SetExportNormalGroupIds(true);
    source.SetPackNormals(true);
    nMeshBundle bundle;
    // The count is checked before a triangle is added, leaving room for three new vertices: 7 - 3
    // = 4. The third triangle finds 4 vertices and opens a new part, although it would need just
    // one more vertex there.
    bundle.Build(source, 7);   // a new part once one holds 4 vertices

    ASSERT_EQ(bundle.GetNumMeshes(), 2);
    const nMeshBuilder& first = *bundle.GetMeshAt(0);
    EXPECT_EQ(Xs(first), (std::vector<float>{ 0, 1, 2, 3 }));
    ASSERT_EQ(first.GetNumTriangles(), 2);
    ExpectIndices(first.GetTriangleAt(1), 2, 1, 3);

    const nMeshBuilder& second = *bundle.GetMeshAt(1);
    // Vertices are numbered in the order the triangles first use them, so (3, 1, 4) becomes (0, 1,
    // 2). Vertices 3 and 1 now exist in both parts.
    EXPECT_EQ(Xs(second), (std::vector<float>{ 3, 1, 4 }));
    ASSERT_EQ(second.GetNumTriangles(), 1);
    const nMeshBuilder::Triangle& copied = second.GetTriangleAt(0);
    ExpectIndices(copied, 0, 1, 2);
    EXPECT_EQ(copied.GetGroupId(), 5);
    EXPECT_EQ(copied.GetMaterialId(), 2);
    EXPECT_EQ(copied.GetUsageFlags(), 4);
    for (int i = 0; i < 2; i++)
    {
        // The export switch for normal group ids passes to the parts, whereas the packing switch
        // set on the source does not.
        EXPECT_TRUE(bundle.GetMeshAt(i)->GetExportNormalGroupIds());
        EXPECT_FALSE(bundle.GetMeshAt(i)->GetPackNormals());
    }

    // Build appends to the parts already there, so a bundle that is to be used afresh needs Clear
    // first.
    bundle.Build(source, 7);
    EXPECT_EQ(bundle.GetNumMeshes(), 4);
    EXPECT_EQ(Xs(*bundle.GetMeshAt(3)), (std::vector<float>{ 3, 1, 4 }));
    bundle.Clear();
    EXPECT_EQ(bundle.GetNumMeshes(), 0);
}

TEST(MeshBundleTest, SmallLimitsAndEmptySourcesGiveTheDocumentedParts)
{
    nMeshBuilder empty;
    nMeshBundle emptyBundle;
    emptyBundle.Build(empty, 65535);
    // There is a part to read even when the source has no triangles, so index 0 is valid after
    // Build.
    ASSERT_EQ(emptyBundle.GetNumMeshes(), 1);
    EXPECT_EQ(emptyBundle.GetMeshAt(0)->GetNumVertices(), 0);

    // with a limit of 3 the first part stays empty and every triangle gets its own
    nMeshBuilder source;
    Fan(source);
    nMeshBundle bundle;
    // The threshold is 3 - 3 = 0, which even an empty part has reached, so each triangle opens a
    // new part before it is added.
    bundle.Build(source, 3);
    ASSERT_EQ(bundle.GetNumMeshes(), 4);
    EXPECT_EQ(bundle.GetMeshAt(0)->GetNumTriangles(), 0);
    for (int i = 1; i < 4; i++)
    {
        EXPECT_EQ(bundle.GetMeshAt(i)->GetNumVertices(), 3);
        EXPECT_EQ(bundle.GetMeshAt(i)->GetNumTriangles(), 1);
    }
}

TEST(MeshBundleTest, LargeUnsharedMeshesSplitIntoPartsWith16BitIndices)
{
    const int numTriangles = 100000;
    nMeshBuilder source;
    source.Reserve(3 * numTriangles, numTriangles, 1);
    for (int t = 0; t < numTriangles; t++)
    {
        // No vertex is shared, so each triangle costs its part three new vertices.
        for (int corner = 0; corner < 3; corner++) source.AddVertex(At(float(t), float(corner), 0.0f));
        source.AddTriangle(Tri(3 * t, 3 * t + 1, 3 * t + 2));
    }
    nMeshBundle bundle;
    bundle.Build(source, 65535);

    // A part is full at 65535 - 3 = 65532 vertices, which is 21844 triangles. Four full parts take
    // 87376 of the 100000 triangles and the fifth takes the remaining 12624.
    ASSERT_EQ(bundle.GetNumMeshes(), 5);
    EXPECT_EQ(bundle.GetMeshAt(0)->GetNumVertices(), 65532);
    int total = 0;
    for (int m = 0; m < bundle.GetNumMeshes(); m++)
    {
        const nMeshBuilder& part = *bundle.GetMeshAt(m);
        EXPECT_LE(part.GetNumVertices(), 65532) << "part " << m;
        for (int t = 0; t < part.GetNumTriangles(); t++)
        {
            int i0, i1, i2;
            part.GetTriangleAt(t).GetVertexIndices(i0, i1, i2);
            // Indices must have been renumbered for the part; an index carried over from the
            // source would soon lie beyond the vertices of a later part.
            ASSERT_LT(std::max({ i0, i1, i2 }), part.GetNumVertices()) << "part " << m << " triangle " << t;
        }
        total += part.GetNumTriangles();
    }
    EXPECT_EQ(total, numTriangles);
}

TEST(MeshBundleDeathTest, LimitMustBePositive)
{
    nMeshBuilder source;
    nMeshBundle bundle;
    // The source is empty, so the limit is checked even when no triangle would ever come up
    // against it.
    EXPECT_DEATH(bundle.Build(source, 0), "maxVertices > 0");
}
