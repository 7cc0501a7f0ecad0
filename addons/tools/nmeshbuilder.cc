//------------------------------------------------------------------------------
//  nmeshbuilder.cc
//
//  The mesh builder's lists and its elementary operations.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"

#include <algorithm>
#include <tuple>

namespace
{
/// x, y, z of a row with its length removed
vector3
UnscaledRow(const matrix44& m, int row)
{
    // Each of the first three rows is the image of one axis, so a row (0, 3, 0) comes back as (0,
    // 1, 0): direction kept, scale gone.
    vector3 v(m.m[row][0], m.m[row][1], m.m[row][2]);
    v.Normalize();
    return v;
}

/// true when p lies above min and at most max on every axis
bool
InsideHalfOpen(const bbox3& box, const vector3& p)
{
    // Leaving out the lower bound lets boxes that share a face count a vertex once: with boxes
    // 0..1 and 1..2, x = 1 belongs to the first.
    return (box.vmin.x < p.x) && (p.x <= box.vmax.x) && (box.vmin.y < p.y) && (p.y <= box.vmax.y) &&
           (box.vmin.z < p.z) && (p.z <= box.vmax.z);
}
} // namespace

//------------------------------------------------------------------------------
nMeshBuilder::nMeshBuilder() :
    vertexArray(10000, 10000),
    triangleArray(10000, 10000),
    edgeArray(20000, 20000),
    packNormals(false),
    packUvs(false),
    packColors(false),
    packWeights(false),
    exportNormalGroupIds(false)
{
}

//------------------------------------------------------------------------------
nMeshBuilder::~nMeshBuilder() = default;

//------------------------------------------------------------------------------
void
nMeshBuilder::AddVertex(const Vertex& v)
{
    this->vertexArray.Append(v);
}

//------------------------------------------------------------------------------
void
nMeshBuilder::AddTriangle(const Triangle& t)
{
    this->triangleArray.Append(t);
}

//------------------------------------------------------------------------------
void
nMeshBuilder::CopyTriangleFrom(const nMeshBuilder& src, int triangleIndex, Util::FixedArray<int>& indexMap)
{
    // The working copy brings along group, material, usage and the other triangle fields; only the
    // vertex indices are replaced below. indexMap needs an entry for each source vertex, starts as
    // all -1, and has to be kept between calls so that triangles sharing a vertex still share it
    // here.
    Triangle t = src.triangleArray[triangleIndex];
    int mapped[3];
    for (int corner = 0; corner < 3; corner++)
    {
        const int srcIndex = t.vertexIndex[corner];
        if (-1 == indexMap[srcIndex])
        {
            // Read before the append, when the vertex count is exactly the index the new vertex
            // will get.
            indexMap[srcIndex] = this->GetNumVertices();
            this->vertexArray.Append(src.vertexArray[srcIndex]);
        }
        mapped[corner] = indexMap[srcIndex];
    }
    t.SetVertexIndices(mapped[0], mapped[1], mapped[2]);
    this->triangleArray.Append(t);
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Reserve(int numVertices, int numTriangles, int numEdges)
{
    // The second argument is the grow step. Integer halving turns 1 into 0, so the step is held at
    // 1 or more.
    this->vertexArray = Util::Array<Vertex>(numVertices, std::max(1, numVertices / 2));
    this->triangleArray = Util::Array<Triangle>(numTriangles, std::max(1, numTriangles / 2));
    this->edgeArray = Util::Array<Edge>(numEdges, std::max(1, numEdges / 2));
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Clear()
{
    this->vertexArray.Clear();
    this->triangleArray.Clear();
    this->edgeArray.Clear();
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Copy(const nMeshBuilder& src)
{
    this->vertexArray = src.vertexArray;
    this->triangleArray = src.triangleArray;
}

//------------------------------------------------------------------------------
/**
    The other's group ids are offset by the number of groups this builder's
    triangles form, its vertex indices by this builder's vertex count.
*/
void
nMeshBuilder::Append(const nMeshBuilder& src)
{
    // Taken before the source vertices are appended, otherwise the offset would include them. The
    // source must be another builder, because the loop below reads its triangle count again on
    // each pass.
    const int vertexOffset = this->GetNumVertices();
    Util::Array<Group> groups;
    // Counting groups needs sorted triangles, see BuildGroupMap. The offset keeps ids apart when
    // the ids here run from 0 without gaps: with groups 0 and 1 present, the source's group 0
    // becomes 2.
    this->BuildGroupMap(groups);
    const int groupOffset = groups.Size();
    this->vertexArray.AppendArray(src.vertexArray);
    for (int i = 0; i < src.GetNumTriangles(); i++)
    {
        Triangle t = src.triangleArray[i];
        int i0, i1, i2;
        t.GetVertexIndices(i0, i1, i2);
        t.SetVertexIndices(i0 + vertexOffset, i1 + vertexOffset, i2 + vertexOffset);
        t.SetGroupId(t.GetGroupId() + groupOffset);
        this->triangleArray.Append(t);
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Transform(const matrix44& m)
{
    // Directions must not pick up translation or scale, so only the first three rows are used,
    // each at unit length. With a scale of 2 and a move by (5, 0, 0), coord (1, 0, 0) becomes (7,
    // 0, 0) while a normal (1, 0, 0) stays as it is.
    const matrix33 m33(UnscaledRow(m, 0), UnscaledRow(m, 1), UnscaledRow(m, 2));
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        this->vertexArray[i].Transform(m, m33);
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::ForceVertexComponents(int mask)
{
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        Vertex& v = this->vertexArray[i];
        const int vertexMask = v.GetComponentMask();
        // Vertices that already match skip the loop, and mask bits from 22 up have no effect. For
        // a vertex with bits 011 and mask 101, bit 0 keeps its value, bit 1 is dropped and bit 2
        // is added as zero. Since ZeroComponent is fatal for packed or unknown bits, mask must not
        // ask for one that a vertex lacks.
        for (int bit = 0; (vertexMask != mask) && (bit < 22); bit++)
        {
            const int component = 1 << bit;
            if ((vertexMask & component) && !(mask & component)) v.DelComponent(component);
            else if (!(vertexMask & component) && (mask & component)) v.ZeroComponent(component);
        }
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::ExtendVertexComponents()
{
    // The union contains each vertex's own mask, so forcing it adds zeroed components and drops
    // none.
    int mask = 0;
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        mask |= this->vertexArray[i].GetComponentMask();
    }
    this->ForceVertexComponents(mask);
}

//------------------------------------------------------------------------------
void
nMeshBuilder::CopyVertexComponents(int fromBit, int toBit)
{
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        this->vertexArray[i].CopyComponentFromComponent(fromBit, toBit);
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::InflateCopyComponents(const nMeshBuilder& src, const Util::FixedArray<Util::Array<int>>& collapseMap, int mask)
{
    // This builder is the unwelded mesh, src the welded one. Entry i lists the vertices here that
    // were merged into src vertex i: with {7, 9} in entry 4, src vertex 4 is copied to 7 and 9.
    // The vertex order here must not have changed since the map was made. The map may have more
    // entries than src has vertices.
    n_assert(collapseMap.Size() >= src.GetNumVertices());
    for (int i = 0; i < src.GetNumVertices(); i++)
    {
        const Util::Array<int>& targets = collapseMap[i];
        for (int k = 0; k < targets.Size(); k++)
        {
            this->vertexArray[targets[k]].CopyComponents(src.vertexArray[i], mask);
        }
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::FlipUvs()
{
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        Vertex& v = this->vertexArray[i];
        for (int layer = 0; layer < Vertex::MAX_TEXTURE_LAYERS; layer++)
        {
            // The bits of neighbouring layers lie two apart, as in SetUv. Without this test SetUv
            // would mark layers as carried that the vertex never had.
            if (v.HasComponent(nMesh2::Uv0 << (2 * layer)))
            {
                const vector2& uv = v.GetUv(layer);
                // v = 0.25 becomes 0.75, and a second call restores it.
                v.SetUv(layer, vector2(uv.x, 1.0f - uv.y));
            }
        }
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Inflate()
{
    // Vertices are copied corner by corner, so a shared vertex is duplicated for each use and one
    // that no triangle uses disappears.
    const int numTriangles = this->GetNumTriangles();
    Util::Array<Vertex> inflated(std::max(1, numTriangles * 3), std::max(1, numTriangles * 3));
    for (int t = 0; t < numTriangles; t++)
    {
        Triangle& tri = this->triangleArray[t];
        for (int corner = 0; corner < 3; corner++)
        {
            inflated.Append(this->vertexArray[tri.vertexIndex[corner]]);
        }
        // Triangle t owns the three vertices just appended, so triangle 2 gets 6, 7 and 8. The old
        // indices have been read by then and can be overwritten.
        tri.SetVertexIndices(3 * t, 3 * t + 1, 3 * t + 2);
    }
    this->vertexArray = inflated;
    // The edges hold vertex indices of the old list, which now mean other vertices.
    this->edgeArray.Clear();
}

//------------------------------------------------------------------------------
void
nMeshBuilder::SortTriangles()
{
    // Triangles with equal group, material and usage end up side by side, which BuildGroupMap
    // relies on. The corners inside a triangle are not reordered, so its winding stays. Neighbour
    // indices recorded in triangles before the sort no longer point at the same triangles.
    std::stable_sort(this->triangleArray.Begin(), this->triangleArray.End(), [](const Triangle& a, const Triangle& b) {
        return std::tie(a.groupId, a.materialId, a.usageFlags, a.vertexIndex[0], a.vertexIndex[1], a.vertexIndex[2]) <
               std::tie(b.groupId, b.materialId, b.usageFlags, b.vertexIndex[0], b.vertexIndex[1], b.vertexIndex[2]);
    });
}

//------------------------------------------------------------------------------
void
nMeshBuilder::BuildGroupMap(Util::Array<Group>& groups) const
{
    // Requires sorted triangles: the count covers every match up to the end of the list, and
    // equals the run length only when equal triangles are adjacent. Keys A, A, B give the groups
    // (first 0, count 2) and (first 2, count 1). Results are appended, so pass an empty array for
    // a fresh map.
    int index = 0;
    while (index < this->GetNumTriangles())
    {
        const Triangle& t = this->triangleArray[index];
        const int numTrisInGroup = this->CountGroupTriangles(t.groupId, t.materialId, t.usageFlags, index);
        // The triangle at index matches itself, so the count is at least 1 and the loop moves on.
        n_assert(numTrisInGroup > 0);
        Group group;
        group.SetId(t.groupId);
        group.SetUsageFlags(t.usageFlags);
        group.SetMaterialId(t.materialId);
        group.SetFirstTriangle(index);
        group.SetNumTriangles(numTrisInGroup);
        groups.Append(group);
        index += numTrisInGroup;
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::UpdateTriangleIds(const Util::Array<Group>& groups)
{
    // Meant for groups from BuildGroupMap whose ids were then edited. The triangles must not be
    // reordered in between, as the ranges are positions in the list. New ids can break the sort
    // order, so sort again before the next BuildGroupMap.
    for (int g = 0; g < groups.Size(); g++)
    {
        const Group& group = groups[g];
        const int end = group.GetFirstTriangle() + group.GetNumTriangles();
        for (int t = group.GetFirstTriangle(); t < end; t++)
        {
            Triangle& tri = this->triangleArray[t];
            tri.SetGroupId(group.GetId());
            tri.SetMaterialId(group.GetMaterialId());
            tri.SetUsageFlags(group.GetUsageFlags());
        }
    }
}

//------------------------------------------------------------------------------
int
nMeshBuilder::CountGroupTriangles(int groupId, int materialId, int usageFlags, int startIndex) const
{
    // The scan does not stop at the first mismatch; matches further down the list are counted too.
    int count = 0;
    for (int t = startIndex; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        if ((tri.groupId == groupId) && (tri.materialId == materialId) && (tri.usageFlags == usageFlags))
        {
            count++;
        }
    }
    return count;
}

//------------------------------------------------------------------------------
int
nMeshBuilder::GetFirstGroupTriangle(int groupId, int materialId, int usageFlags) const
{
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        if ((tri.groupId == groupId) && (tri.materialId == materialId) && (tri.usageFlags == usageFlags))
        {
            return t;
        }
    }
    // Asking for a combination that no triangle has is a caller error; -1 is reached only if the
    // assertion lets execution go on.
    n_assert(false);
    return -1;
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::GetGroupVertexRange(int groupId, int& minVertexIndex, int& maxVertexIndex) const
{
    // The start values are the wrong way round on purpose: the vertex count is above any valid
    // index and 0 is the lowest, so the first matching corner replaces the minimum. Corners 4, 9,
    // 6 give 4 and 9.
    minVertexIndex = this->GetNumVertices();
    maxVertexIndex = 0;
    bool found = false;
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        if (tri.groupId == groupId)
        {
            found = true;
            for (int corner = 0; corner < 3; corner++)
            {
                minVertexIndex = std::min(minVertexIndex, tri.vertexIndex[corner]);
                maxVertexIndex = std::max(maxVertexIndex, tri.vertexIndex[corner]);
            }
        }
    }
    // A group using only vertex 0 also yields 0 and 0, so the return value is what tells the two
    // cases apart.
    if (!found)
    {
        minVertexIndex = 0;
        maxVertexIndex = 0;
    }
    return found;
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::GetGroupEdgeRange(int groupId, int& firstEdge, int& lastEdge) const
{
    // Finds the first run of edges with this id and stops where the id changes, so a group's edges
    // need to be adjacent. Both ends are inclusive: a run of one edge gives firstEdge equal to
    // lastEdge, and the count is lastEdge - firstEdge + 1.
    firstEdge = 0;
    lastEdge = 0;
    int e = 0;
    while ((e < this->GetNumEdges()) && (this->edgeArray[e].groupId != groupId))
    {
        e++;
    }
    if (e == this->GetNumEdges())
    {
        return false;
    }
    firstEdge = e;
    while (((e + 1) < this->GetNumEdges()) && (this->edgeArray[e + 1].groupId == groupId))
    {
        e++;
    }
    lastEdge = e;
    return true;
}

//------------------------------------------------------------------------------
bbox3
nMeshBuilder::BoxAround(const Util::Array<int>& vertexIndices) const
{
    bbox3 box;
    // An index may occur more than once in the list, since extending by the same point again
    // changes nothing.
    box.BeginExtend();
    for (int i = 0; i < vertexIndices.Size(); i++)
    {
        box.Extend(this->vertexArray[vertexIndices[i]].GetCoord());
    }
    box.EndExtend();
    return box;
}

//------------------------------------------------------------------------------
bbox3
nMeshBuilder::GetBBox() const
{
    // Listing every index lets BoxAround do the work. Vertices that no triangle uses are included,
    // unlike in GetGroupBBox. The capacity is at least 1 even for an empty mesh.
    Util::Array<int> all(std::max(1, this->GetNumVertices()), std::max(1, this->GetNumVertices()));
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        all.Append(i);
    }
    return this->BoxAround(all);
}

//------------------------------------------------------------------------------
bbox3
nMeshBuilder::GetGroupBBox(int groupId) const
{
    // Corners are collected without removing repeats, so a vertex shared by two triangles of the
    // group is listed twice, which leaves the box unchanged.
    Util::Array<int> corners;
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        if (tri.groupId == groupId)
        {
            corners.Append(tri.vertexIndex[0]);
            corners.Append(tri.vertexIndex[1]);
            corners.Append(tri.vertexIndex[2]);
        }
    }
    return this->BoxAround(corners);
}

//------------------------------------------------------------------------------
int
nMeshBuilder::CountVerticesInBox(const bbox3& box) const
{
    int count = 0;
    for (int i = 0; i < this->GetNumVertices(); i++)
    {
        // A vertex exactly on a lower face is left out, so counting with the box from GetBBox can
        // give less than the number of vertices.
        if (InsideHalfOpen(box, this->vertexArray[i].GetCoord())) count++;
    }
    return count;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::BuildVertexTriangleMap(Util::FixedArray<Util::Array<int>>& vertexTriangleMap) const
{
    // One list per vertex, to be indexed by vertex number; pass a fresh map, because the loop
    // below only appends.
    vertexTriangleMap.SetSize(this->GetNumVertices());
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        for (int corner = 0; corner < 3; corner++)
        {
            // Triangle numbers arrive in ascending order, and a triangle that names the same
            // vertex at two corners is entered twice. Sorting the triangles makes the map stale.
            vertexTriangleMap[tri.vertexIndex[corner]].Append(t);
        }
    }
}
