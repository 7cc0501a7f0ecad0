//------------------------------------------------------------------------------
//  nmeshbuildertopology.cc
//
//  The mesh builder's topology algorithms: edges, vertex welding, plane
//  splits, normal groups and consistency checks.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace
{
/// one triangle side; the fields are 16 bits wide like the file format's
struct HalfEdge
{
    // The side runs from v0 to v1 in the triangle's winding, which is what lets IsTwin recognise
    // the opposite side.
    ushort v0;
    ushort v1;
    // Position in the triangle array the half-edges were built from. Reordering that array
    // afterwards would make it point at the wrong triangle.
    ushort tri;
    ushort group;
};

/// the three half-edges of every triangle
Util::Array<HalfEdge>
BuildHalfEdges(const Util::Array<nMeshBuilder::Triangle>& triangles)
{
    const int numHalfEdges = 3 * triangles.Size();
    // The maximum keeps capacity and growth at 1 or more when there are no triangles.
    Util::Array<HalfEdge> halfEdges(std::max(1, numHalfEdges), std::max(1, numHalfEdges));
    for (int t = 0; t < triangles.Size(); t++)
    {
        int i[3];
        triangles[t].GetVertexIndices(i[0], i[1], i[2]);
        const ushort group = ushort(triangles[t].GetGroupId());
        for (int k = 0; k < 3; k++)
        {
            // The modulo closes the loop: a triangle (4,7,9) gives 4 to 7, 7 to 9 and 9 to 4. The
            // casts to 16 bits rely on FitsTopologyRecords having been asked first.
            halfEdges.Append({ ushort(i[k]), ushort(i[(k + 1) % 3]), ushort(t), group });
        }
    }
    return halfEdges;
}

/// sort by group (when asked), smaller vertex, larger vertex, first vertex
void
SortHalfEdges(Util::Array<HalfEdge>& halfEdges, bool byGroup)
{
    std::sort(halfEdges.Begin(), halfEdges.End(), [byGroup](const HalfEdge& a, const HalfEdge& b) {
        // Without byGroup both sides get the same constant, so the group has no influence on the
        // order.
        const int groupA = byGroup ? a.group : 0;
        const int groupB = byGroup ? b.group : 0;
        // Comparing smaller and larger vertex first puts both directions of a side next to each
        // other; the first vertex then separates them. Thus 5 to 2 follows directly after 2 to 5,
        // where PairHalfEdges looks for it.
        return std::make_tuple(groupA, std::min(a.v0, a.v1), std::max(a.v0, a.v1), a.v0) <
               std::make_tuple(groupB, std::min(b.v0, b.v1), std::max(b.v0, b.v1), b.v0);
    });
}

/// true when b runs the other way over a's vertices (and, when asked, in a's group)
bool
IsTwin(const HalfEdge& a, const HalfEdge& b, bool byGroup)
{
    // Neighbouring triangles with the same winding run along their common side in opposite
    // directions. Two half-edges with the same direction are therefore not twins.
    return (a.v0 == b.v1) && (a.v1 == b.v0) && (!byGroup || (a.group == b.group));
}

/**
    Walk sorted half-edges and pair each with its twin; a half-edge without
    one is open. onShared(a, b) and onOpen(a) are called in walk order.
*/
template<class SHARED, class OPEN>
void
PairHalfEdges(const Util::Array<HalfEdge>& halfEdges, bool byGroup, SHARED onShared, OPEN onOpen)
{
    int i = 0;
    while (i < halfEdges.Size())
    {
        // Only the direct successor is tested, so the array must have been sorted by SortHalfEdges
        // with the same byGroup value. If three triangles give 2 to 5, 2 to 5 and 5 to 2, the
        // first is open and the other two form a pair.
        if (((i + 1) < halfEdges.Size()) && IsTwin(halfEdges[i], halfEdges[i + 1], byGroup))
        {
            onShared(halfEdges[i], halfEdges[i + 1]);
            i += 2;
        }
        else
        {
            onOpen(halfEdges[i]);
            i += 1;
        }
    }
}

/// the sort keys of an edge; faces as unsigned 16 bits so that an open edge sorts last
std::tuple<int, int, int, ushort, ushort>
EdgeKey(const nMeshBuilder::Edge& e)
{
    // An open edge has -1 as its second face, which becomes 65535 here. The cast also restores
    // large face numbers: 40000 is stored in a short as -25536 and reads as 40000 again.
    return std::make_tuple(e.groupId, std::min(e.vIndex[0], e.vIndex[1]), std::max(e.vIndex[0], e.vIndex[1]),
                           ushort(e.fIndex[0]), ushort(e.fIndex[1]));
}

/// true when all five fields agree
bool
SameEdge(const nMeshBuilder::Edge& a, const nMeshBuilder::Edge& b)
{
    return (a.vIndex[0] == b.vIndex[0]) && (a.vIndex[1] == b.vIndex[1]) && (a.fIndex[0] == b.fIndex[0]) &&
           (a.fIndex[1] == b.fIndex[1]) && (a.groupId == b.groupId);
}

/**
    Stable merge sort of indices that stays inside its buffers whatever the
    comparison answers, so a comparison that is not a strict weak order
    (tolerances) can only give a poorer order, never a read out of range.
*/
template<class BEFORE>
void
MergeSort(Util::Array<int>& items, BEFORE before)
{
    const int n = items.Size();
    // Starts as a copy so that it has n elements that can be assigned by index.
    Util::Array<int> buffer = items;
    // Each pass merges neighbouring sorted runs of the current width into runs twice as long. Five
    // items need passes of width 1, 2 and 4.
    for (int width = 1; width < n; width *= 2)
    {
        for (int lo = 0; lo < n; lo += 2 * width)
        {
            // Clamping to n handles the short tail. If no right run is left, mid equals hi and the
            // left run is just copied.
            const int mid = std::min(lo + width, n);
            const int hi = std::min(lo + 2 * width, n);
            int left = lo;
            int right = mid;
            for (int out = lo; out < hi; out++)
            {
                // The right item is taken only if it is strictly before the left one, so ties keep
                // their order. The range tests come before the comparison, so that it is not
                // called with an exhausted run.
                const bool takeRight = (right < hi) && ((left >= mid) || before(items[right], items[left]));
                buffer[out] = takeRight ? items[right++] : items[left++];
            }
        }
        // The merged pass becomes the input of the next one, and after the last pass items holds
        // the result.
        std::swap(items, buffer);
    }
}

/// integer part, truncated toward zero; values beyond +-1e9 (and NaN) are held at +-1e9
int
Trunc(float f)
{
    // Converting a float outside the int range is undefined in C++. With this limit even the
    // difference of two results, at most 2e9, fits into an int, as FitTriangleUvs needs.
    const float limit = 1e9f;
    // Written as a negation because comparisons with NaN are false; NaN thus enters the branch and
    // ends at the negative limit.
    if (!(std::fabs(f) < limit))
    {
        return (f > 0.0f) ? int(limit) : -int(limit);
    }
    return int(f);
}
} // namespace

//------------------------------------------------------------------------------
bool
nMeshBuilder::FitsTopologyRecords(const char* operation) const
{
    // Both counts matter, as HalfEdge keeps vertices and triangles in 16 bits. Vertex 70000 would
    // wrap to 4464 and be paired with sides that have nothing to do with it.
    if ((this->GetNumVertices() > MaxTopologyElements) || (this->GetNumTriangles() > MaxTopologyElements))
    {
        n_printf("nMeshBuilder::%s: %d vertices and %d triangles exceed the %d that 16-bit indices address!\n",
                 operation, this->GetNumVertices(), this->GetNumTriangles(), MaxTopologyElements);
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::CreateEdges()
{
    // The edges are appended to the builder's own array, so it has to be empty at the start.
    n_assert(0 == this->GetNumEdges());
    n_assert(this->GetNumTriangles() > 0);
    if (!this->FitsTopologyRecords("CreateEdges"))
    {
        return false;
    }
    // Must come before the half-edges are built, as the edges store triangle positions in the
    // sorted array.
    this->SortTriangles();
    Util::Array<HalfEdge> halfEdges = BuildHalfEdges(this->triangleArray);
    SortHalfEdges(halfEdges, true);

    Util::Array<Edge> edges(halfEdges.Size(), halfEdges.Size());
    // Pairing by group means that a side between two groups yields one open edge in each group
    // instead of a shared one.
    PairHalfEdges(
        halfEdges, true,
        [&edges](const HalfEdge& a, const HalfEdge& b) {
            edges.Append({ { short(a.v0), short(a.v1) }, { short(a.tri), short(b.tri) }, a.group });
        },
        [&edges](const HalfEdge& a) {
            // The -1 marks the missing second face; CheckForErrors reports such an edge as open.
            edges.Append({ { short(a.v0), short(a.v1) }, { short(a.tri), -1 }, a.group });
        });

    std::sort(edges.Begin(), edges.End(), [](const Edge& a, const Edge& b) { return EdgeKey(a) < EdgeKey(b); });
    for (int e = 0; e < edges.Size(); e++)
    {
        // Looking at the previous record is enough to drop repeats because the sort has brought
        // equal keys together.
        if ((0 == e) || !SameEdge(edges[e], edges[e - 1]))
        {
            this->edgeArray.Append(edges[e]);
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Cleanup(Util::FixedArray<Util::Array<int>>* collapseMap)
{
    // Compare ignores components that one vertex lacks, so with mixed masks a vertex without a
    // normal could merge with several whose normals differ. Equal masks rule that out.
    this->ExtendVertexComponents();
    this->WeldVertices(collapseMap);
}

//------------------------------------------------------------------------------
/**
    Every run of equal vertices in compare order is welded to its first vertex;
    the triangles are remapped and the dropped vertices removed.
*/
void
nMeshBuilder::WeldVertices(Util::FixedArray<Util::Array<int>>* collapseMap)
{
    const int n = this->GetNumVertices();
    if (0 == n)
    {
        return;
    }
    // Maps each old vertex to the one it is welded to, at first itself. The values are old indices
    // until shift turns them into new ones.
    Util::Array<int> indexMap(n, n);
    Util::Array<int> sorted(n, n);
    for (int i = 0; i < n; i++)
    {
        indexMap.Append(i);
        sorted.Append(i);
    }
    // Sorts indices rather than vertices, so the vertices keep their places and the old indices in
    // the triangles remain valid during the weld.
    MergeSort(sorted, [this](int a, int b) { return this->vertexArray[a].Compare(this->vertexArray[b]) < 0; });

    int base = 0;
    while (base < (n - 1))
    {
        int i = base + 1;
        // Each candidate is compared with the first vertex of the run, not with its predecessor,
        // so small differences within the tolerance cannot add up along a long run.
        while ((i < n) && this->vertexArray[sorted[i]].Equals(this->vertexArray[sorted[base]]))
        {
            this->vertexArray[sorted[i]].SetFlag(Vertex::Redundant);
            indexMap[sorted[i]] = sorted[base];
            i++;
        }
        base = i;
    }

    // shift[j] is the number of dropped vertices up to and including j. If 1 and 3 of five
    // vertices are dropped, it is 0, 1, 1, 2, 2.
    Util::Array<int> shift(n, n);
    int numRedundant = 0;
    for (int j = 0; j < n; j++)
    {
        if (this->vertexArray[j].CheckFlag(Vertex::Redundant)) numRedundant++;
        shift.Append(numRedundant);
    }
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        int* indices = this->triangleArray[t].vertexIndex;
        for (int corner = 0; corner < 3; corner++)
        {
            // m is a kept vertex, so m - shift[m] is its place after removal. In the five-vertex
            // example, vertex 4 moves to 4 - 2 = 2. A triangle whose corners were welded together
            // stays in the array with repeated indices.
            const int m = indexMap[indices[corner]];
            indices[corner] = m - shift[m];
        }
    }
    if (collapseMap)
    {
        // The map is indexed by new vertex and lists the old ones merged into it, itself included.
        // It is sized for the old count, so the entries past the last kept vertex stay empty. With
        // no vertices the early return leaves it untouched.
        collapseMap->SetSize(n);
        for (int i = 0; i < n; i++)
        {
            const int m = indexMap[i];
            (*collapseMap)[m - shift[m]].Append(i);
        }
    }
    // The kept vertices are collected in their old order, which the indices computed with shift
    // depend on.
    Util::Array<Vertex> kept(n, n);
    for (int i = 0; i < n; i++)
    {
        if (!this->vertexArray[i].CheckFlag(Vertex::Redundant)) kept.Append(this->vertexArray[i]);
    }
    this->vertexArray = kept;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Split(const plane& p, int groupId, int posGroupId, int negGroupId, int& numPos, int& numNeg)
{
    numPos = 0;
    numNeg = 0;
    // Taken before the loop, because SplitTriangle appends. The new pieces already have their
    // group and must not be visited again, even if that group equals groupId.
    const int numTriangles = this->GetNumTriangles();
    for (int t = 0; t < numTriangles; t++)
    {
        Triangle& tri = this->triangleArray[t];
        if (tri.groupId != groupId)
        {
            continue;
        }
        bool positive[3];
        int numPositive = 0;
        for (int corner = 0; corner < 3; corner++)
        {
            const vector3& c = this->vertexArray[tri.vertexIndex[corner]].GetCoord();
            // A corner exactly on the plane counts as positive.
            positive[corner] = (p.a * c.x + p.b * c.y + p.c * c.z + p.d) >= 0.0f;
            numPositive += positive[corner] ? 1 : 0;
        }
        if (3 == numPositive)
        {
            tri.SetGroupId(posGroupId);
            numPos++;
        }
        else if (0 == numPositive)
        {
            tri.SetGroupId(negGroupId);
            numNeg++;
        }
        else
        {
            // May move the triangle array, so tri must not be used after this call.
            this->SplitTriangle(t, p, positive, posGroupId, negGroupId, numPos, numNeg);
        }
    }
}

//------------------------------------------------------------------------------
/**
    Walks the corners in order, so both pieces keep the triangle's winding.
    The first positive fan triangle replaces the triangle, the others are
    appended.
*/
void
nMeshBuilder::SplitTriangle(int triangleIndex, const plane& p, const bool positive[3], int posGroupId, int negGroupId,
                            int& numPos, int& numNeg)
{
    // A copy, since the triangle's slot is overwritten below and appending can move the array.
    const Triangle original = this->triangleArray[triangleIndex];
    Util::Array<int> pos(4, 4);
    Util::Array<int> neg(4, 4);
    // With only corner A positive, pos becomes A, X, Y and neg becomes X, B, C, Y, where X lies on
    // AB and Y on CA. That gives one positive triangle and two negative ones, (X,B,C) and (X,C,Y).
    for (int a = 0; a < 3; a++)
    {
        const int b = (a + 1) % 3;
        (positive[a] ? pos : neg).Append(original.vertexIndex[a]);
        if (positive[a] != positive[b])
        {
            // Both pieces use the same new vertex, so they meet without a gap along the cut.
            const int crossing = this->AddCrossingVertex(original.vertexIndex[a], original.vertexIndex[b], p);
            pos.Append(crossing);
            neg.Append(crossing);
        }
    }
    Triangle& first = this->triangleArray[triangleIndex];
    first.SetGroupId(posGroupId);
    first.SetVertexIndices(pos[0], pos[1], pos[2]);
    // Copied because AppendFan grows the array that first refers to. The copy also passes on the
    // usage flags and material of the original.
    const Triangle positivePattern = first;
    // The 1 counts the triangle written in place. The fan starts at corner 3 because the first
    // three corners are already used, whereas the negative fan starts at 2, having nothing stored
    // yet.
    numPos += 1 + this->AppendFan(pos, 3, positivePattern);
    Triangle negative = original;
    negative.SetGroupId(negGroupId);
    numNeg += this->AppendFan(neg, 2, negative);
}

//------------------------------------------------------------------------------
int
nMeshBuilder::AppendFan(const Util::Array<int>& corners, int firstCorner, const Triangle& pattern)
{
    int numAppended = 0;
    // Each step joins corner 0 with two successive corners, so n corners give n - 2 triangles when
    // started at 2. If firstCorner is past the end, nothing is appended and the result is 0.
    for (int k = firstCorner; k < corners.Size(); k++)
    {
        Triangle fan = pattern;
        fan.SetVertexIndices(corners[0], corners[k - 1], corners[k]);
        this->triangleArray.Append(fan);
        numAppended++;
    }
    return numAppended;
}

//------------------------------------------------------------------------------
/**
    An edge so nearly parallel to the plane that it has no hit gets its
    crossing at the edge's start.
*/
int
nMeshBuilder::AddCrossingVertex(int ia, int ib, const plane& p)
{
    const Vertex& a = this->vertexArray[ia];
    const Vertex& b = this->vertexArray[ib];
    // Stays 0 if there is no hit, which makes the crossing a copy of a's interpolated components.
    float t = 0.0f;
    p.IntersectLine(line3(a.GetCoord(), b.GetCoord()), t);
    Vertex crossing;
    crossing.InterpolateFrom(a, b, t);
    // Here the array may move, so a and b are not valid afterwards. Each call adds a vertex: two
    // triangles sharing a cut side get one each, until a weld joins them.
    this->vertexArray.Append(crossing);
    return this->GetNumVertices() - 1;
}

//------------------------------------------------------------------------------
/**
    Patches are found on a copy welded by position and normal, seeded from
    triangles with an open edge; ids run 1 to 255 and wrap to 1.
*/
bool
nMeshBuilder::BuildNormalGroupIds()
{
    n_assert(0 == this->GetNumEdges());
    n_assert(this->GetNumTriangles() > 0);
    if (!this->FitsTopologyRecords("BuildNormalGroupIds"))
    {
        return false;
    }
    nMeshBuilder welded;
    welded.Copy(*this);
    Util::FixedArray<Util::Array<int>> collapseMap;
    // The narrow equality joins vertices split only by uvs or colours, so such seams do not
    // separate patches, while differing normals do. The flag is static and has to be off again
    // before other comparisons run.
    Vertex::SetPositionNormalEquality(true);
    welded.WeldVertices(&collapseMap);
    Vertex::SetPositionNormalEquality(false);

    Util::Array<Triangle>& triangles = welded.triangleArray;
    // Reorders only the welded copy, and before the half-edges record positions in it. Results
    // return through vertices, so this builder's triangle order is unaffected.
    std::sort(triangles.Begin(), triangles.End(), [](const Triangle& a, const Triangle& b) {
        return std::tie(a.vertexIndex[0], a.vertexIndex[1], a.vertexIndex[2]) <
               std::tie(b.vertexIndex[0], b.vertexIndex[1], b.vertexIndex[2]);
    });
    Util::Array<HalfEdge> halfEdges = BuildHalfEdges(triangles);
    SortHalfEdges(halfEdges, false);
    Util::Array<int> seeds;
    Util::FixedArray<bool> isSeed(triangles.Size());
    isSeed.Fill(false);
    PairHalfEdges(
        halfEdges, false,
        [&triangles](const HalfEdge& a, const HalfEdge& b) {
            // Two triangles can share more than one side; the check stops them from using up
            // several of the three neighbour slots.
            if (!triangles[a.tri].HasNeighbour(b.tri)) triangles[a.tri].AddNeighbour(b.tri);
            if (!triangles[b.tri].HasNeighbour(a.tri)) triangles[b.tri].AddNeighbour(a.tri);
        },
        [&seeds, &isSeed](const HalfEdge& a) {
            // A triangle with two or three open sides arrives here repeatedly but needs to be a
            // seed once.
            if (!isSeed[a.tri])
            {
                isSeed[a.tri] = true;
                seeds.Append(a.tri);
            }
        });

    int id = 1;
    for (int s = 0; s < seeds.Size(); s++)
    {
        // Several seeds usually lie on the rim of one patch. The first fills the patch, and the
        // others are then skipped without using up an id.
        if (!triangles[seeds[s]].IsVisited())
        {
            welded.FillNormalGroup(seeds[s], uchar(id));
            id = (255 == id) ? 1 : (id + 1);
        }
    }
    // The map has more entries than welded has vertices. The surplus ones are empty, so the inner
    // loop does not run and no vertex past the end is read.
    for (int k = 0; k < collapseMap.Size(); k++)
    {
        for (int i = 0; i < collapseMap[k].Size(); i++)
        {
            this->vertexArray[collapseMap[k][i]].SetNormalGroupId(welded.vertexArray[k].GetNormalGroupId());
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::FillNormalGroup(int seed, uchar id)
{
    // A list of pending triangles takes the place of recursion, so the size of a patch does not
    // affect the call depth.
    Util::Array<int> pending;
    pending.Append(seed);
    while (!pending.IsEmpty())
    {
        Triangle& tri = this->triangleArray[pending.Back()];
        pending.EraseIndex(pending.Size() - 1);
        // A triangle can be queued by several neighbours before its turn comes, so the check when
        // queuing is not enough.
        if (tri.IsVisited())
        {
            continue;
        }
        tri.SetVisited(true);
        for (int corner = 0; corner < 3; corner++)
        {
            // A vertex shared with a patch filled earlier takes the newer id.
            this->vertexArray[tri.vertexIndex[corner]].SetNormalGroupId(id);
        }
        for (int k = 0; k < tri.GetNumNeighbours(); k++)
        {
            if (!this->triangleArray[tri.GetNeighbour(k)].IsVisited()) pending.Append(tri.GetNeighbour(k));
        }
    }
}

//------------------------------------------------------------------------------
Util::Array<int>
nMeshBuilder::FindDuplicateTriangles() const
{
    Util::FixedArray<Util::Array<int>> vertexTriangles(this->GetNumVertices());
    Util::Array<int> duplicates;
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const Triangle& tri = this->triangleArray[t];
        // A duplicate contains this triangle's first vertex at one of its corners, so the list of
        // that vertex covers all the candidates and no full search is needed.
        const Util::Array<int>& candidates = vertexTriangles[tri.vertexIndex[0]];
        const bool repeated = std::any_of(candidates.Begin(), candidates.End(),
                                          [this, &tri](int other) { return tri.Equals(this->triangleArray[other]); });
        if (repeated)
        {
            duplicates.Append(t);
            // Repeats are not entered in the lists, so a third copy is again matched against the
            // first. The first occurrence itself is not reported.
            continue;
        }
        for (int corner = 0; corner < 3; corner++)
        {
            vertexTriangles[tri.vertexIndex[corner]].Append(t);
        }
    }
    return duplicates;
}

//------------------------------------------------------------------------------
Util::Array<Util::String>
nMeshBuilder::CheckForErrors() const
{
    Util::Array<Util::String> errors;
    char buf[1024];
    for (int t = 0; t < this->GetNumTriangles(); t++)
    {
        const int* i = this->triangleArray[t].vertexIndex;
        const Vertex& v0 = this->vertexArray[i[0]];
        const Vertex& v1 = this->vertexArray[i[1]];
        const Vertex& v2 = this->vertexArray[i[2]];
        if ((i[0] == i[1]) || (i[0] == i[2]) || (i[1] == i[2]))
        {
            snprintf(buf, sizeof(buf), "Triangle with index %d has identical indices!\n", t);
            errors.Append(buf);
        }
        // Follows the tolerances of Equals, so it also finds distinct indices whose vertices
        // coincide.
        if (v0.Equals(v1) || v0.Equals(v2) || v1.Equals(v2))
        {
            snprintf(buf, sizeof(buf), "Triangle with index %d has identical vertices!\n", t);
            errors.Append(buf);
        }
        for (int layer = 0; layer < Vertex::MAX_TEXTURE_LAYERS; layer++)
        {
            if (!v0.HasComponent(nMesh2::Uv0 << (2 * layer))) continue;
            const float a = v0.GetUv(layer).y;
            const float b = v1.GetUv(layer).y;
            const float c = v2.GetUv(layer).y;
            // Checks all three pairs, so two corners with nearly the same v are enough for a
            // message.
            if ((std::fabs(a - b) < 0.00001f) || (std::fabs(a - c) < 0.00001f) || (std::fabs(b - c) < 0.00001f))
            {
                snprintf(buf, sizeof(buf),
                         "Triangle with index %d has identical v texcoords on layer %d (may cause per-pixel lighting artefacts)!\n",
                         t, layer);
                errors.Append(buf);
            }
        }
    }
    for (int e = 0; e < this->GetNumEdges(); e++)
    {
        const Edge& edge = this->edgeArray[e];
        // The tests are independent, so one edge can yield several messages. Each text takes
        // exactly one number, the edge index.
        const char* texts[] = {
            (edge.vIndex[0] == edge.vIndex[1]) ? "Edge with index %d has identical vertex indices!\n" : nullptr,
            (edge.fIndex[0] == edge.fIndex[1]) ? "Edge with index %d has identical face indices!\n" : nullptr,
            ((-1 == edge.fIndex[0]) || (-1 == edge.fIndex[1])) ? "Edge %d is open (holes in model?)!\n" : nullptr,
            ((-1 == edge.vIndex[0]) || (-1 == edge.vIndex[1])) ? "Edge %d has invalid vertex index!\n" : nullptr,
        };
        for (const char* text : texts)
        {
            if (text)
            {
                snprintf(buf, sizeof(buf), text, e);
                errors.Append(buf);
            }
        }
    }
    return errors;
}

//------------------------------------------------------------------------------
/**
    Each layer's corners are moved by whole numbers so that their integer
    parts lie between lo and hi; a layer that spans more is left alone.
*/
bool
nMeshBuilder::FitTriangleUvs(int triangleIndex, float minValue, float maxValue)
{
    // The bounds are rounded inwards: limits of -8 and 8 give lo = Trunc(-6.5) = -6 and hi =
    // Trunc(7.5) = 7.
    const int lo = Trunc(minValue + 1.5f);
    const int hi = Trunc(maxValue - 0.5f);
    const Triangle& tri = this->triangleArray[triangleIndex];
    bool result = true;
    for (int layer = 0; layer < Vertex::MAX_TEXTURE_LAYERS; layer++)
    {
        int minU = 1024, maxU = -1024, minV = 1024, maxV = -1024;
        for (int corner = 0; corner < 3; corner++)
        {
            const vector2& uv = this->vertexArray[tri.vertexIndex[corner]].GetUv(layer);
            minU = std::min(minU, Trunc(uv.x));
            maxU = std::max(maxU, Trunc(uv.x));
            minV = std::min(minV, Trunc(uv.y));
            maxV = std::max(maxV, Trunc(uv.y));
        }
        // A layer that passes has room for its whole span, so aligning one end with its bound
        // cannot push the other end out.
        if (((hi - lo) < (maxU - minU)) || ((hi - lo) < (maxV - minV)))
        {
            result = false;
            continue;
        }
        float du = 0.0f;
        // With hi at 7, u values 9.2, 9.9 and 10.4 have a maxU of 10, so du is -3 and they become
        // 6.2, 6.9 and 7.4. Whole steps keep the image of a repeating texture unchanged.
        if (maxU > hi) du = float(hi - maxU);
        else if (minU < lo) du = float(lo - minU);
        float dv = 0.0f;
        if (maxV > hi) dv = float(hi - maxV);
        else if (minV < lo) dv = float(lo - minV);
        if ((0.0f != du) || (0.0f != dv))
        {
            for (int corner = 0; corner < 3; corner++)
            {
                Vertex& v = this->vertexArray[tri.vertexIndex[corner]];
                const vector2& uv = v.GetUv(layer);
                // The new pair is built from the old values before SetUv stores it, so uv may
                // refer into v. The change is made in the shared vertex array and is seen by other
                // triangles using this vertex.
                v.SetUv(layer, vector2(uv.x + du, uv.y + dv));
            }
        }
    }
    return result;
}
