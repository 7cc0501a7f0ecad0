//------------------------------------------------------------------------------
//  navigation/mapborder.cc
//
//  The border of a map's walkable area: links with walkable triangles on one
//  side only, merged where they run straight on, and raised into a wall of
//  triangles saved as collide meshes next to the map file.
//------------------------------------------------------------------------------
#include "navigation/map.h"
#include "kernel/nfileserver2.h"
#include "tools/nmeshbuilder.h"
#include "tools/nmeshbundle.h"
#include "util/dictionary.h"

#include <algorithm>
#include <cmath>

namespace Navigation
{
namespace
{
/// the weight of a border node
const float BorderWeight = 0.25f;
/// the least weight of a node next to the border
const float NearBorderWeight = 0.125f;
/// |cos| above which two edges count as one straight line
const float StraightCosine = 0.99f;
/// the height of the wall
const float WallHeight = 2.0f;
/// how far a wall vertex moves out along its edges' normals
const float WallOffset = 0.3f;
/// the largest vertex count of one saved wall mesh
const int MaxWallVertices = 65535;

/// the wall under construction: two vertices per border node, bottom and top
class BorderWall
{
public:
    // Keeps a reference to the nodes, so the array has to outlive the wall.
    explicit BorderWall(const Util::Array<Map::Node>& nodes) : nodes(nodes) {}

    /// add the two triangles of one edge
    void AddEdge(const Map::BorderEdge& edge, const vector3& normal)
    {
        // Both lookups come before the loop because they may append the very entries it adds to.
        // The top vertex is the bottom index plus one.
        const int a = this->FirstVertex(edge.from);
        const int b = this->FirstVertex(edge.to);
        for (int v : { a, a + 1, b, b + 1 })
        {
            this->directionSums[v] += normal;
            this->directionCounts[v]++;
        }
        nMeshBuilder::Triangle t;
        // The two triangles share the diagonal from a + 1 to b and run through it in opposite
        // directions, which gives both the same facing.
        t.SetVertexIndices(a, a + 1, b);
        this->triangles.Append(t);
        t.SetVertexIndices(b, a + 1, b + 1);
        this->triangles.Append(t);
    }

    /// fill a builder with the vertices moved out along their average normal, and the triangles
    void Fill(nMeshBuilder& builder) const
    {
        for (int v = 0; v < this->positions.Size(); v++)
        {
            // The count is at least 1, since vertices are created for an edge that then counts
            // itself on them. At a corner where normals (1, 0, 0) and (0, 0, 1) meet, the average
            // (0.5, 0, 0.5) normalises to about (0.71, 0, 0.71), and the vertex moves about 0.21
            // along each axis.
            vector3 direction = this->directionSums[v] * (1.0f / (float)this->directionCounts[v]);
            direction.Normalize();
            nMeshBuilder::Vertex vertex;
            vertex.SetCoord(this->positions[v] + direction * WallOffset);
            builder.AddVertex(vertex);
        }
        for (int i = 0; i < this->triangles.Size(); i++)
        {
            builder.AddTriangle(this->triangles[i]);
        }
    }

    int NumVertices() const { return this->positions.Size(); }

private:
    /// the bottom vertex of a node, created with its top vertex when first met
    int FirstVertex(int32_t node)
    {
        // Reusing a known node's vertices joins the walls of adjacent edges and lets their normals
        // add up in one place.
        const IndexT known = this->vertexOfNode.FindIndex(node);
        if (known != InvalidIndex)
        {
            return this->vertexOfNode.ValueAtIndex(known);
        }
        // Nodes get vertex pairs in the order they are met: the third node owns vertices 4 and 5.
        const int first = this->positions.Size();
        const vector3& p = this->nodes[node].position;
        this->positions.Append(p);
        this->positions.Append(vector3(p.x, p.y + WallHeight, p.z));
        for (int i = 0; i < 2; i++)
        {
            // The sums and counts run parallel to the positions, so both new vertices need an
            // entry in each before AddEdge adds to them.
            this->directionSums.Append(vector3(0.0f, 0.0f, 0.0f));
            this->directionCounts.Append(0);
        }
        this->vertexOfNode.Add(node, first);
        return first;
    }

    const Util::Array<Map::Node>& nodes;
    Util::Dictionary<int32_t, int> vertexOfNode;
    Util::Array<vector3> positions;
    Util::Array<vector3> directionSums;
    Util::Array<int> directionCounts;
    Util::Array<nMeshBuilder::Triangle> triangles;
};

/// the direction from one node to another, normalised
vector3
Direction(const Util::Array<Map::Node>& nodes, const Map::BorderEdge& edge)
{
    vector3 d = nodes[edge.to].position - nodes[edge.from].position;
    d.Normalize();
    return d;
}

/// create the folder and write the wall in pieces small enough for 16-bit indices
void
SaveWall(const nMeshBuilder& builder, const nString& directory, const nString& name)
{
    nFileServer2* fileServer = nFileServer2::Instance();
    if (!fileServer->MakePath(directory))
    {
        n_error("%s", ("Failed to create '" + directory + "'-'" + fileServer->ManglePath(directory) + "' path!").Get());
    }
    nMeshBundle bundle;
    bundle.Build(builder, MaxWallVertices);
    for (int i = 0; i < bundle.GetNumMeshes(); i++)
    {
        nString filename;
        filename.Format("%s%s_%d.nvx2", directory.Get(), name.Get(), i);
        // This just warns; the save below is attempted either way, and its result decides whether
        // an error is raised.
        if (fileServer->FileExists(filename) && fileServer->IsFileReadOnly(filename))
        {
            n_warning("File '%s' is read only\nPlease remove write protection before pressing OK", filename.Get());
        }
        if (!bundle.GetMeshAt(i)->Save(filename.Get()))
        {
            n_error("Failed to save mesh file '%s'\n", filename.Get());
        }
    }
}
} // namespace

//------------------------------------------------------------------------------
vector3
Map::LinkNormal(int32_t a, int32_t b) const
{
    const vector3& pa = this->nodes[a].position;
    const vector3& pb = this->nodes[b].position;
    // Turns the link a quarter turn in the horizontal plane and ignores height. From (0, 0, 0) to
    // (1, 0, 0) the normal is (0, 0, 1); with the ends swapped it is (0, 0, -1). The order of an
    // edge's ends therefore says which side is outward.
    vector3 n(-(pb.z - pa.z), 0.0f, pb.x - pa.x);
    n.Normalize();
    return n;
}

//------------------------------------------------------------------------------
bool
Map::IsNeighbor(int32_t n, int32_t m) const
{
    for (int32_t i = 0; i < this->nodes[n].numNeighbors; i++)
    {
        if (this->GetNeighbor(n, i) == m)
        {
            return true;
        }
    }
    return false;
}

//------------------------------------------------------------------------------
void
Map::MarkBorderLink(int32_t p, int32_t s)
{
    for (int32_t node : { p, s })
    {
        this->nodes[node].border = true;
        // Assigned outright, so a larger weight the node had before is lowered to 0.25.
        this->nodes[node].weight = BorderWeight;
    }
    for (int32_t node : { p, s })
    {
        for (int32_t i = 0; i < this->nodes[node].numNeighbors; i++)
        {
            float& weight = this->nodes[this->GetNeighbor(node, i)].weight;
            // Taking the maximum raises a plain neighbour from 0 to 0.125 but leaves border nodes
            // at 0.25, so links can be marked in any order and more than once.
            weight = std::max(weight, NearBorderWeight);
        }
    }
}

//------------------------------------------------------------------------------
Util::Array<Map::BorderEdge>
Map::FindBorderEdges()
{
    Util::Array<BorderEdge> edges;
    for (int32_t p = 0; p < this->nodes.Size(); p++)
    {
        for (int32_t i = 0; i < this->nodes[p].numNeighbors; i++)
        {
            const int32_t s = this->GetNeighbor(p, i);
            // A link stands in the lists of both its ends; skipping the lower neighbour handles it
            // once, from its lower index.
            if (s < p)
            {
                continue;
            }
            // walkable triangles p-s-m on either side of the link
            const vector3 n = this->LinkNormal(s, p);
            // sideA means a triangle on the side the normal points to, sideB one on the opposite
            // side.
            bool sideA = false;
            bool sideB = false;
            for (int32_t j = 0; j < this->nodes[p].numNeighbors && !(sideA && sideB); j++)
            {
                const int32_t m = this->GetNeighbor(p, j);
                // A triangle on the link needs a third node that is a neighbour of both ends.
                if (m == s || !this->IsNeighbor(s, m))
                {
                    continue;
                }
                n_assert_text(p != m, "idxNode != neighborIndex2");
                // The vector runs from the third node to p, so a negative product with the normal
                // puts that node on the normal's side. With p at the origin, s at (1, 0, 0) and m
                // at (0, 0, 1), the normal is (0, 0, -1) and w is (0, 0, -1); the product is 1,
                // which sets sideB.
                vector3 w = this->nodes[p].position - this->nodes[m].position;
                w.y = 0.0f;
                w.Normalize();
                (w.Dot(n) < 0.0f ? sideA : sideB) = true;
            }
            // Ground on both sides makes this an inner link, not a border.
            if (sideA && sideB)
            {
                continue;
            }
            // With ground on sideB alone, the order s to p gives the normal tested above, which
            // points away from the ground. With sideA alone the order is reversed. A link without
            // a triangle meets both conditions, is added in both directions and is reported below.
            if (sideB || !sideA)
            {
                edges.Append(BorderEdge{ s, p });
            }
            if (sideA || !sideB)
            {
                edges.Append(BorderEdge{ p, s });
            }
            if (!sideA && !sideB)
            {
                const vector3& pos = this->nodes[p].position;
                n_printf("Unhandled edge: x:%.2f y:%.2f z:%.2f\n", pos.x, pos.y, pos.z);
            }
            this->MarkBorderLink(p, s);
        }
    }
    return edges;
}

//------------------------------------------------------------------------------
Util::Array<Map::BorderEdge>
Map::MergeBorderEdges(const Util::Array<BorderEdge>& edges)
{
    Util::Array<BorderEdge> work = edges;
    Util::Array<BorderEdge> merged;
    bool joined = true;
    // One pass can miss joins, because an edge already passed over may fit the new end after a
    // later join. Passes repeat until one joins nothing, and they must end because each join
    // removes an edge.
    while (joined)
    {
        joined = false;
        while (!work.IsEmpty())
        {
            BorderEdge edge = work.Back();
            // The direction is taken once and kept while the edge grows. Later pieces are compared
            // with the first one, at about 8 degrees at most, so a gentle curve cannot be
            // swallowed bend by bend.
            const vector3 d = Direction(this->nodes, edge);
            // The last entry is the edge itself, so the scan starts one before it. Going
            // downwards, an erase shifts just entries that were already looked at.
            for (IndexT h = work.Size() - 2; h >= 0; h--)
            {
                const BorderEdge other = work[h];
                // The absolute value also accepts an edge pointing the opposite way, which is
                // needed when the two meet at their ends.
                const float cosine = std::fabs(d.Dot(Direction(this->nodes, other)));
                if (cosine <= StraightCosine || (edge.to != other.from && edge.to != other.to))
                {
                    continue;
                }
                if (edge.to == other.from)
                {
                    // Edges 3 to 5 and 5 to 9 become 3 to 9; the next candidates are then compared
                    // with node 9.
                    edge.to = other.to;
                    this->nodes[other.from].border = true;
                }
                else
                {
                    edge.to = other.from;
                }
                work.EraseIndex(h);
                joined = true;
            }
            merged.Append(edge);
            // Erasures happened below this entry, so the edge's original is still the last one.
            work.EraseIndex(work.Size() - 1);
        }
        work = merged;
        merged.Clear();
    }
    n_printf("Reduced edges by %u from %u to %u\n", (unsigned)(edges.Size() - work.Size()), (unsigned)edges.Size(),
             (unsigned)work.Size());
    return work;
}

//------------------------------------------------------------------------------
void
Map::BuildBorderCollide(const nString& directory, const nString& name)
{
    // Called even though the wall may come out empty, since it also sets the flags and weights
    // that Save stores.
    const Util::Array<BorderEdge> edges = this->FindBorderEdges();
    if (edges.IsEmpty())
    {
        n_warning("Error: No border edges generated for Navmap!");
        return;
    }
    const Util::Array<BorderEdge> merged = this->MergeBorderEdges(edges);
    BorderWall wall(this->nodes);
    for (IndexT i = 0; i < merged.Size(); i++)
    {
        // The normal is computed from the merged ends. Nodes inside a straight run get no wall
        // vertices, because just the two ends of a merged edge reach the wall.
        wall.AddEdge(merged[i], this->LinkNormal(merged[i].from, merged[i].to));
    }
    n_printf("Building border collide with %u vertices\n", (unsigned)wall.NumVertices());
    nMeshBuilder builder;
    // Filling waits until the last edge is added, because a vertex's final position depends on the
    // normals of all edges that share it.
    wall.Fill(builder);
    SaveWall(builder, directory, name);
}
} // namespace Navigation
