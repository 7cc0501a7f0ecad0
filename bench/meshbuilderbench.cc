//------------------------------------------------------------------------------
//  bench/meshbuilderbench.cc
//
//  The mesh builder's weld (Cleanup) and edge build (CreateEdges) against the
//  usual shortcuts: a hash weld over quantised keys, and sorting a flat
//  vector of half-edges. Same mesh, same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{
/// quads per side: 129 x 129 quads, inflated, hold 99,846 vertices
const int GridQuads = 129;

/// a vertex on the height field at grid point (x, z)
nMeshBuilder::Vertex
GridVertex(int x, int z)
{
    nMeshBuilder::Vertex v;
    // Depends on x and z alone, so copies of one grid point are identical and a weld can match
    // them.
    const float h = std::sin(x * 0.1f) * std::cos(z * 0.1f);
    v.SetCoord(vector3(float(x), h, float(z)));
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    // Neighbouring grid points differ by 1/129 in uv, so a weld has no reason to merge different
    // points.
    v.SetUv(0, vector2(x / float(GridQuads), z / float(GridQuads)));
    return v;
}

/// a grid of quads where every triangle has three vertices of its own
void
BuildInflatedGrid(nMeshBuilder& mesh)
{
    // Room for 99,846 vertices and 33,282 triangles, with no edges.
    mesh.Reserve(GridQuads * GridQuads * 6, GridQuads * GridQuads * 2, 0);
    for (int z = 0; z < GridQuads; z++)
    {
        for (int x = 0; x < GridQuads; x++)
        {
            // Two triangles per quad. Corners 2 and 3 are the same grid point, as are 1 and 4;
            // those are the duplicates a weld removes along the diagonal.
            const int corners[6][2] = {{x, z}, {x + 1, z}, {x, z + 1}, {x, z + 1}, {x + 1, z}, {x + 1, z + 1}};
            for (int t = 0; t < 2; t++)
            {
                // Read before the three vertices are added, so it is the index the first of them
                // will get.
                const int base = mesh.GetNumVertices();
                for (int c = 0; c < 3; c++)
                {
                    mesh.AddVertex(GridVertex(corners[t * 3 + c][0], corners[t * 3 + c][1]));
                }
                nMeshBuilder::Triangle tri;
                tri.SetVertexIndices(base, base + 1, base + 2);
                mesh.AddTriangle(tri);
            }
        }
    }
}

/// a grid whose triangles share their vertices, as after a weld
void
BuildWeldedGrid(nMeshBuilder& mesh)
{
    const int side = GridQuads + 1;
    // 16,900 vertices and 50,181 edges: three per quad (two sides and the diagonal) plus the 2 *
    // 129 that close the far borders.
    mesh.Reserve(side * side, GridQuads * GridQuads * 2, GridQuads * GridQuads * 3 + 2 * GridQuads);
    for (int z = 0; z < side; z++)
    {
        for (int x = 0; x < side; x++)
        {
            mesh.AddVertex(GridVertex(x, z));
        }
    }
    for (int z = 0; z < GridQuads; z++)
    {
        for (int x = 0; x < GridQuads; x++)
        {
            // Relies on the vertices having been added row by row: quad (2, 1) starts at 1 * 130 +
            // 2 = 132, and the point one row on is 262.
            const int i = z * side + x;
            nMeshBuilder::Triangle a;
            a.SetVertexIndices(i, i + 1, i + side);
            mesh.AddTriangle(a);
            nMeshBuilder::Triangle b;
            b.SetVertexIndices(i + side, i + 1, i + side + 1);
            mesh.AddTriangle(b);
        }
    }
}

/// the key a hash weld quantises a vertex to
struct WeldKey
{
    // Three coordinates, three normal parts and two uv parts, in that order.
    int64_t q[8];
    bool operator==(const WeldKey& rhs) const
    {
        return std::equal(q, q + 8, rhs.q);
    }
};

struct WeldKeyHash
{
    size_t operator()(const WeldKey& k) const
    {
        uint64_t h = 1469598103934665603ull;
        for (int64_t v : k.q)
        {
            // Mixes in all eight values, the same ones operator== compares, so equal keys hash
            // alike. Unsigned overflow simply wraps.
            h = (h ^ uint64_t(v)) * 1099511628211ull;
        }
        return size_t(h);
    }
};

WeldKey
QuantisedKey(const nMeshBuilder::Vertex& v)
{
    // One step is 0.00001, so 0.5 becomes 50000. Values closer than a step can still get different
    // keys if they round to either side of a boundary.
    const float scale = 1.0e5f;
    const vector3& c = v.GetCoord();
    const vector3& n = v.GetNormal();
    const vector2& uv = v.GetUv(0);
    return WeldKey{{std::llround(c.x * scale), std::llround(c.y * scale), std::llround(c.z * scale),
                    std::llround(n.x * scale), std::llround(n.y * scale), std::llround(n.z * scale),
                    std::llround(uv.x * scale), std::llround(uv.y * scale)}};
}

/// baseline weld: quantised key in a hash map, triangles remapped
int
HashWeld(const nMeshBuilder& mesh, std::vector<int>& remap)
{
    std::unordered_map<WeldKey, int, WeldKeyHash> firstOf;
    // The vertex count is an upper bound on the number of keys, so the map never rehashes while
    // filling.
    firstOf.reserve(size_t(mesh.GetNumVertices()));
    remap.resize(size_t(mesh.GetNumVertices()));
    int unique = 0;
    for (int i = 0; i < mesh.GetNumVertices(); i++)
    {
        // emplace stores the next free number only for a new key; for a known one it returns the
        // existing entry. The first quad's six vertices map to 0, 1, 2, 2, 1, 3, leaving unique at
        // 4.
        auto inserted = firstOf.emplace(QuantisedKey(mesh.GetVertexAt(i)), unique);
        remap[size_t(i)] = inserted.first->second;
        unique += inserted.second ? 1 : 0;
    }
    return unique;
}

void
BM_BuilderCleanup(benchmark::State& state)
{
    nMeshBuilder source;
    BuildInflatedGrid(source);
    nMeshBuilder mesh;
    for (auto _ : state)
    {
        // Cleanup changes the mesh, so each iteration needs a fresh copy, and copying is kept out
        // of the time.
        state.PauseTiming();
        mesh.Copy(source);
        state.ResumeTiming();
        mesh.Cleanup(nullptr);
        benchmark::DoNotOptimize(mesh.GetNumVertices());
    }
    state.counters["vertices_in"] = source.GetNumVertices();
    state.counters["vertices_out"] = mesh.GetNumVertices();
}
BENCHMARK(BM_BuilderCleanup)->Unit(benchmark::kMillisecond);

void
BM_HashWeld(benchmark::State& state)
{
    nMeshBuilder source;
    BuildInflatedGrid(source);
    std::vector<int> remap;
    int unique = 0;
    for (auto _ : state)
    {
        // Only reads source, so no copy or timer pause is needed. Building and freeing the hash
        // map is part of the measured time.
        unique = HashWeld(source, remap);
        benchmark::DoNotOptimize(remap.data());
    }
    state.counters["vertices_in"] = source.GetNumVertices();
    state.counters["vertices_out"] = unique;
}
BENCHMARK(BM_HashWeld)->Unit(benchmark::kMillisecond);

void
BM_BuilderCreateEdges(benchmark::State& state)
{
    nMeshBuilder source;
    BuildWeldedGrid(source);
    nMeshBuilder mesh;
    for (auto _ : state)
    {
        // CreateEdges stores its result in the mesh, so the reset to an edgeless copy is repeated
        // untimed for each iteration.
        state.PauseTiming();
        mesh.Clear();
        mesh.Copy(source);
        state.ResumeTiming();
        mesh.CreateEdges();
        benchmark::DoNotOptimize(mesh.GetNumEdges());
    }
    state.counters["edges"] = mesh.GetNumEdges();
}
BENCHMARK(BM_BuilderCreateEdges)->Unit(benchmark::kMillisecond);

/// one half-edge, smaller vertex index first, with its face
struct HalfEdge
{
    int v0;
    int v1;
    int face;
    bool operator<(const HalfEdge& rhs) const
    {
        // Ordering by both vertices first puts the half-edges of one edge next to each other; the
        // face only breaks ties.
        return v0 != rhs.v0 ? v0 < rhs.v0 : (v1 != rhs.v1 ? v1 < rhs.v1 : face < rhs.face);
    }
};

void
BM_SortHalfEdges(benchmark::State& state)
{
    nMeshBuilder mesh;
    BuildWeldedGrid(mesh);
    std::vector<HalfEdge> halfEdges;
    // 99,846 entries. clear() keeps this capacity, so the timed loop doesn't allocate for them.
    halfEdges.reserve(size_t(mesh.GetNumTriangles()) * 3);
    size_t edges = 0;
    for (auto _ : state)
    {
        halfEdges.clear();
        for (int t = 0; t < mesh.GetNumTriangles(); t++)
        {
            int i[3];
            mesh.GetTriangleAt(t).GetVertexIndices(i[0], i[1], i[2]);
            for (int k = 0; k < 3; k++)
            {
                const int a = i[k];
                // The modulo closes the triangle: the pairs are 0-1, 1-2 and 2-0.
                const int b = i[(k + 1) % 3];
                // Neighbouring triangles may run along a shared edge in opposite directions;
                // sorting the two indices gives both the same key.
                halfEdges.push_back(HalfEdge{std::min(a, b), std::max(a, b), t});
            }
        }
        std::sort(halfEdges.begin(), halfEdges.end());
        edges = 0;
        for (size_t k = 0; k < halfEdges.size(); k++)
        {
            // The bounds test comes first, so the last entry never reads past the end.
            const bool paired = k + 1 < halfEdges.size() && halfEdges[k].v0 == halfEdges[k + 1].v0 &&
                                halfEdges[k].v1 == halfEdges[k + 1].v1;
            // Skips the partner, so a shared edge counts once. Here 49,665 pairs and 516 border
            // half-edges make 50,181 edges.
            k += paired ? 1 : 0;
            edges++;
        }
        benchmark::DoNotOptimize(edges);
    }
    state.counters["edges"] = double(edges);
}
BENCHMARK(BM_SortHalfEdges)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
