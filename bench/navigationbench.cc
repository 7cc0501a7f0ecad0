//------------------------------------------------------------------------------
//  bench/navigationbench.cc
//
//  Path finding on a 100 x 100 eight-connected grid against a textbook A*
//  over std::priority_queue with the same costs and heuristic (both report
//  their mean path cost); kd-tree queries and building against brute force
//  and std::sort; loading a map of 100k nodes against reading its bytes
//  with fread. Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "navigation/buffercontroller.h"
#include "navigation/navigationserver.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "support/navgridmap.h"
#include "support/tempfolder.h"
#include "util/nkdtree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <queue>
#include <random>
#include <vector>

namespace
{
// Times path searches, kd-tree work and map loading, each next to a plain counterpart that gets
// the same input. One NavigationRuntime, built by the first call of Runtime(), holds the kernel,
// the server, the grid, the start and target pairs and the saved map file shared by the path and
// loading benchmarks. StepCost prices the paths of both searches, which makes their meanCost
// counters comparable. The kd-tree benchmarks don't touch that runtime: they draw points with seed
// 1 and queries with seed 2 from RandomPoints, so tree and brute force work on identical data.
const int GridSize = 100;
const int NumPairs = 64;
// 317 x 317 makes 100,489 cells, the smallest square grid with at least 100,000.
const int MapFileSide = 317;

/// a kernel, an open navigation server and a temporary folder for the whole run
class NavigationRuntime
{
public:
    NavigationRuntime()
    {
        this->temp.Enter("navigationbench");
        this->kernel = new nKernelServer;
        this->server = Navigation::NavigationServer::Create();
        this->server->Open();
        this->grid = NavGridMap::Make(GridSize, GridSize);
        // A fixed seed gives the same pairs in every run, and both path benchmarks walk the same
        // list, so their times and costs can be compared.
        std::mt19937 rng(3);
        // Both bounds are inclusive, so the cells are 0 to 9999 and can be used directly as node
        // indices. A pair may hold the same cell twice.
        std::uniform_int_distribution<int> cell(0, GridSize * GridSize - 1);
        for (int i = 0; i < NumPairs; i++)
        {
            this->pairs.push_back({ cell(rng), cell(rng) });
        }
        this->mapFile = (this->temp.Path() / "big.map").string();
        // Written once here, so the loading benchmarks only ever read the file.
        NavGridMap::Make(MapFileSide, MapFileSide)->Save(this->mapFile.c_str());
    }
    ~NavigationRuntime()
    {
        // The Ptr members are cleared by hand because they would otherwise be released after this
        // body, when the kernel is already deleted. The server is closed before its last reference
        // here is dropped.
        this->grid = nullptr;
        this->server->Close();
        this->server = nullptr;
        delete this->kernel;
        this->temp.Leave();
    }

    TempFolder temp;
    nKernelServer* kernel;
    Ptr<Navigation::NavigationServer> server;
    Ptr<Navigation::Map> grid;
    std::vector<std::pair<int, int>> pairs;
    std::string mapFile;
};

NavigationRuntime&
Runtime()
{
    // Built on the first call and destroyed at program exit. The benchmarks call Runtime() before
    // their timing loops, so the setup is not counted.
    static NavigationRuntime runtime;
    return runtime;
}

//------------------------------------------------------------------------------
/// horizontal step cost raised by both weights
float
StepCost(const Navigation::Map* map, int a, int b)
{
    const Navigation::Map::Node& na = map->nodes[a];
    const Navigation::Map::Node& nb = map->nodes[b];
    const float dx = nb.position.x - na.position.x;
    const float dz = nb.position.z - na.position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Height plays no part. A step of length 1 between two nodes of weight 0.25 costs 1 + 1 * (0.5
    // * 2) = 2, and with both weights zero the cost is the plain distance.
    return d + d * ((na.weight + nb.weight) * 2.0f);
}

/// octile distance plus the cross-product tie-break
float
Heuristic(const vector3& p, const vector3& start, const vector3& target)
{
    const float dx = std::fabs(p.x - target.x);
    const float dz = std::fabs(p.z - target.z);
    const float m = std::min(dx, dz);
    // The cross product is zero on the straight line from start to target and grows with the
    // distance from it, so among nodes of equal cost those near the line are expanded first.
    const float tie = std::fabs((p.x - target.x) * (start.z - target.z) - (start.x - target.x) * (p.z - target.z));
    // For dx = 3 and dz = 1 the shorter side m is 1, which gives 1.414 for one diagonal step plus
    // 3 + 1 - 2 = 2 for the straight ones, 3.414 in all. The tie term can lift the estimate above
    // the true remaining cost, so the path found may cost slightly more than the cheapest.
    return tie * 0.01f + m * 1.4142136f + (dx + dz - 2.0f * m);
}

/// textbook A* with a binary heap and lazy deletion; returns the path cost
float
TextbookAStar(const Navigation::Map* map, int start, int target, std::vector<float>& cost,
              std::vector<int>& from)
{
    const vector3& s = map->nodes[start].position;
    const vector3& t = map->nodes[target].position;
    // The caller sizes both arrays to the number of nodes and reuses them, so every search must
    // reset them first. That reset is part of the measured time.
    std::fill(cost.begin(), cost.end(), FLT_MAX);
    std::fill(from.begin(), from.end(), -1);
    using Entry = std::pair<float, int>;
    // std::greater turns the queue into a min-heap, so the lowest estimate is on top; equal
    // estimates are ordered by node index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0.0f;
    open.push({ Heuristic(s, s, t), start });
    while (!open.empty())
    {
        const auto [f, node] = open.top();
        open.pop();
        if (node == target)
        {
            break;
        }
        // An entry is stale when a cheaper route to its node was found after it was pushed. If a
        // node went in at cost 5 and later at 4, with a heuristic of 3, the older entry has f = 8
        // > 4 + 3 and is dropped. A current entry compares equal and passes.
        if (f > cost[node] + Heuristic(map->nodes[node].position, s, t))
        {
            continue;
        }
        for (int k = 0; k < map->nodes[node].numNeighbors; k++)
        {
            const int next = map->GetNeighbor(node, k);
            const float c = cost[node] + StepCost(map, node, next);
            // There is no closed set: a node that was already expanded is pushed again if its cost
            // drops. The strict comparison keeps routes of equal cost from being pushed twice.
            if (c < cost[next])
            {
                cost[next] = c;
                from[next] = node;
                open.push({ c + Heuristic(map->nodes[next].position, s, t), next });
            }
        }
    }
    // Stays FLT_MAX if the queue ran empty before the target was reached, and is 0 when start and
    // target are the same node.
    return cost[target];
}

void
BM_PathFinderGrid(benchmark::State& state)
{
    NavigationRuntime& rt = Runtime();
    double totalCost = 0.0;
    int64_t paths = 0;
    for (auto _ : state)
    {
        for (const auto& [a, b] : rt.pairs)
        {
            // A new finder for each path, so its creation and Setup are timed with the search.
            Ptr<Navigation::PathFinder> finder = Navigation::PathFinder::Create();
            finder->Setup(rt.grid, rt.grid->nodes[a].position, rt.grid->nodes[b].position);
            // Setup may already leave the finder completed, in which case there is nothing left to
            // run.
            if (Navigation::PathFinder::Completed != finder->GetState())
            {
                finder->Run(1000000);
            }
            const Util::Array<int32_t>& chain = finder->GetNodeChain();
            // Starts at the second node, as each step is priced from its predecessor; a chain of
            // one node adds no cost.
            for (int i = 1; i < chain.Size(); i++)
            {
                totalCost += StepCost(rt.grid, chain[i - 1], chain[i]);
            }
            paths++;
        }
    }
    state.counters["meanCost"] = totalCost / (double)paths;
    state.SetItemsProcessed(paths);
}

void
BM_TextbookAStarGrid(benchmark::State& state)
{
    NavigationRuntime& rt = Runtime();
    // Allocated once outside the timing loop, so the baseline pays for refilling the arrays but
    // not for allocating them.
    std::vector<float> cost(rt.grid->nodes.Size());
    std::vector<int> from(rt.grid->nodes.Size());
    double totalCost = 0.0;
    int64_t paths = 0;
    for (auto _ : state)
    {
        for (const auto& [a, b] : rt.pairs)
        {
            totalCost += TextbookAStar(rt.grid, a, b, cost, from);
            paths++;
        }
    }
    state.counters["meanCost"] = totalCost / (double)paths;
    state.SetItemsProcessed(paths);
}

//------------------------------------------------------------------------------
/// seeded random points in a 1000 x 10 x 1000 box
std::vector<vector3>
RandomPoints(int count, unsigned seed)
{
    // The same count and seed give the same points in the same order, which is what lets Tree()
    // and the brute-force benchmarks search equal sets.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> xz(0.0f, 1000.0f);
    std::uniform_real_distribution<float> y(0.0f, 10.0f);
    std::vector<vector3> points;
    for (int i = 0; i < count; i++)
    {
        points.push_back(vector3(xz(rng), y(rng), xz(rng)));
    }
    return points;
}

/// a built tree of random points
const nKdTree&
Tree(int count)
{
    // Trees are kept by point count, so the nearest and range benchmarks share one build per size.
    // They are held through unique_ptr so that returned references stay valid when the vector
    // grows.
    static std::vector<std::pair<int, std::unique_ptr<nKdTree>>> trees;
    for (const auto& [n, tree] : trees)
    {
        if (n == count)
        {
            return *tree;
        }
    }
    std::unique_ptr<nKdTree> tree = std::make_unique<nKdTree>();
    const std::vector<vector3> points = RandomPoints(count, 1u);
    for (int i = 0; i < count; i++)
    {
        // The id is the index in the point list, the same number the brute-force loops use. Build
        // follows once all points are inserted and before the tree is handed out for queries.
        tree->Insert(points[i], i);
    }
    tree->Build();
    trees.push_back({ count, std::move(tree) });
    return *trees.back().second;
}

void
BM_KdTreeNearest(benchmark::State& state)
{
    const nKdTree& tree = Tree((int)state.range(0));
    const std::vector<vector3> queries = RandomPoints(256, 2u);
    int found = 0;
    for (auto _ : state)
    {
        for (const vector3& q : queries)
        {
            // Declared inside the loop, so each query starts again with the full radius of 50
            // whatever the previous call did to it.
            float maxDistance = 50.0f;
            vector3 p;
            int32_t id;
            found += tree.GetNearest(q, maxDistance, p, id) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * (int64_t)queries.size());
}

void
BM_BruteNearest(benchmark::State& state)
{
    const std::vector<vector3> points = RandomPoints((int)state.range(0), 1u);
    const std::vector<vector3> queries = RandomPoints(256, 2u);
    int found = 0;
    for (auto _ : state)
    {
        for (const vector3& q : queries)
        {
            // Compares squared distances, so the radius is squared too, and no square root is
            // needed. As the bound shrinks to the best match so far, the loop ends with the
            // nearest point, or with id -1 if none lies closer than 50.
            float best = 50.0f * 50.0f;
            int id = -1;
            for (size_t i = 0; i < points.size(); i++)
            {
                const float d = (points[i] - q).LengthSquared();
                if (d < best)
                {
                    best = d;
                    id = (int)i;
                }
            }
            found += (id >= 0) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * (int64_t)queries.size());
}

void
BM_KdTreeRange(benchmark::State& state)
{
    const nKdTree& tree = Tree((int)state.range(0));
    const std::vector<vector3> queries = RandomPoints(256, 2u);
    Util::Array<vector3> positions;
    Util::Array<int32_t> ids;
    for (auto _ : state)
    {
        for (const vector3& q : queries)
        {
            // Both arrays are emptied for every query, so results don't pile up over the run.
            positions.Clear();
            ids.Clear();
            tree.GetInRange(q, 20.0f, positions, ids);
        }
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)queries.size());
}

void
BM_BruteRange(benchmark::State& state)
{
    const std::vector<vector3> points = RandomPoints((int)state.range(0), 1u);
    const std::vector<vector3> queries = RandomPoints(256, 2u);
    std::vector<int> ids;
    for (auto _ : state)
    {
        for (const vector3& q : queries)
        {
            ids.clear();
            for (size_t i = 0; i < points.size(); i++)
            {
                // 400 is the square of the radius 20 that BM_KdTreeRange passes.
                if ((points[i] - q).LengthSquared() < 400.0f)
                {
                    ids.push_back((int)i);
                }
            }
        }
    }
    benchmark::DoNotOptimize(ids.data());
    state.SetItemsProcessed(state.iterations() * (int64_t)queries.size());
}

void
BM_KdTreeBuild(benchmark::State& state)
{
    const std::vector<vector3> points = RandomPoints((int)state.range(0), 1u);
    for (auto _ : state)
    {
        // A new tree each time, so insertion, Build and destruction are all measured.
        nKdTree tree;
        for (size_t i = 0; i < points.size(); i++)
        {
            tree.Insert(points[i], (int32_t)i);
        }
        tree.Build();
        benchmark::DoNotOptimize(tree.GetNodes().Size());
    }
}

void
BM_StdSortPoints(benchmark::State& state)
{
    const std::vector<vector3> points = RandomPoints((int)state.range(0), 1u);
    for (auto _ : state)
    {
        // Sorting needs a fresh copy: sorting in place would hand every iteration after the first
        // an already sorted input. The copy is timed, much as the insertions are in
        // BM_KdTreeBuild.
        std::vector<vector3> sorted = points;
        std::sort(sorted.begin(), sorted.end(), [](const vector3& a, const vector3& b) { return a.x < b.x; });
        benchmark::DoNotOptimize(sorted.data());
    }
}

//------------------------------------------------------------------------------
void
BM_MapLoad100k(benchmark::State& state)
{
    NavigationRuntime& rt = Runtime();
    for (auto _ : state)
    {
        Ptr<Navigation::Map> map = Navigation::Map::Create();
        if (!map->Load(rt.mapFile.c_str()))
        {
            // Marks the run as failed rather than reporting a time for loads that did not happen;
            // the loop has to be left explicitly after it.
            state.SkipWithError("map not loaded");
            break;
        }
        benchmark::DoNotOptimize(map->nodes.Size());
    }
}

void
BM_FreadMapBytes(benchmark::State& state)
{
    NavigationRuntime& rt = Runtime();
    std::vector<unsigned char> buffer;
    for (auto _ : state)
    {
        FILE* file = fopen(rt.mapFile.c_str(), "rb");
        fseek(file, 0, SEEK_END);
        // The size comes from seeking to the end, after which the file is rewound for reading. The
        // buffer outlives the iterations, so only the first one has to allocate.
        buffer.resize((size_t)ftell(file));
        fseek(file, 0, SEEK_SET);
        benchmark::DoNotOptimize(fread(buffer.data(), 1, buffer.size(), file));
        fclose(file);
    }
}
} // namespace

// Each measured routine is registered with the same sizes and time unit as its baseline, so the
// lines of the report can be read in pairs.
BENCHMARK(BM_PathFinderGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextbookAStarGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KdTreeNearest)->Arg(10000)->Arg(100000);
BENCHMARK(BM_BruteNearest)->Arg(10000)->Arg(100000);
BENCHMARK(BM_KdTreeRange)->Arg(10000)->Arg(100000);
BENCHMARK(BM_BruteRange)->Arg(10000)->Arg(100000);
BENCHMARK(BM_KdTreeBuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortPoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapLoad100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreadMapBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
