//------------------------------------------------------------------------------
//  tests/framework/navigation/pathfindertest.cc
//
//  A* on grid maps against an independent uniform-cost search, slicing, and
//  the shape of the built way points.
//------------------------------------------------------------------------------
#include "navigation/buffercontroller.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "navigationfixture.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <queue>
#include <vector>

using Navigation::Map;
using Navigation::PathFinder;

namespace
{
/// the cost of one step between linked nodes: horizontal length raised by both weights
float
StepCost(const Map* map, int a, int b)
{
    const Map::Node& na = map->nodes[a];
    const Map::Node& nb = map->nodes[b];
    const float d = std::hypot(nb.position.x - na.position.x, nb.position.z - na.position.z);
    return d + d * ((na.weight + nb.weight) * 2.0f);
}

/// the costs of the cheapest routes from a node over enabled nodes (Dijkstra)
std::vector<double>
UniformCostSearch(const Map* map, int start)
{
    std::vector<double> cost(map->nodes.Size(), DBL_MAX);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0.0;
    open.push({ 0.0, start });
    while (!open.empty())
    {
        auto [c, node] = open.top();
        open.pop();
        if ((c > cost[node]) || !map->nodes[node].enabled)
        {
            continue;
        }
        for (int k = 0; k < map->nodes[node].numNeighbors; k++)
        {
            const int next = map->GetNeighbor(node, k);
            const double nc = c + StepCost(map, node, next);
            if (map->nodes[next].enabled && (nc < cost[next]))
            {
                cost[next] = nc;
                open.push({ nc, next });
            }
        }
    }
    return cost;
}

/// the cost of a node chain; fails the test when a step is not a link to an enabled node
double
ChainCost(const Map* map, const Util::Array<int32_t>& chain)
{
    double cost = 0.0;
    for (int i = 1; i < chain.Size(); i++)
    {
        bool linked = false;
        for (int k = 0; k < map->nodes[chain[i - 1]].numNeighbors; k++)
        {
            linked |= map->GetNeighbor(chain[i - 1], k) == chain[i];
        }
        EXPECT_TRUE(linked && map->nodes[chain[i]].enabled) << chain[i - 1] << " -> " << chain[i];
        cost += StepCost(map, chain[i - 1], chain[i]);
    }
    return cost;
}

class PathFinderTest : public NavigationFixture
{
protected:
    /// a finder set up on the map from start to target
    Ptr<PathFinder> Finder(Map* map, const vector3& start, const vector3& target)
    {
        Ptr<PathFinder> finder = PathFinder::Create();
        finder->Setup(map, start, target);
        return finder;
    }

    /// a finder run to completion in one call
    Ptr<PathFinder> Solve(Map* map, const vector3& start, const vector3& target)
    {
        Ptr<PathFinder> finder = this->Finder(map, start, target);
        if (PathFinder::Completed != finder->GetState())
        {
            finder->Run(1000000);
        }
        EXPECT_EQ(finder->GetState(), PathFinder::Completed);
        return finder;
    }

    /// a corridor of nodes along x and then along z, linked in a chain, with border flags by index
    static Ptr<Map> Corridor(int lengthX, int lengthZ, const std::vector<int>& borderNodes)
    {
        Ptr<Map> map = Map::Create();
        const int count = lengthX + lengthZ;
        for (int i = 0; i < count; i++)
        {
            const vector3 pos = (i < lengthX) ? vector3((float)i, 0.0f, 0.0f)
                                              : vector3((float)(lengthX - 1), 0.0f, (float)(i - lengthX + 1));
            Util::Array<int32_t> neighbors;
            if (i > 0)
            {
                neighbors.Append(i - 1);
            }
            if (i + 1 < count)
            {
                neighbors.Append(i + 1);
            }
            const bool border = std::find(borderNodes.begin(), borderNodes.end(), i) != borderNodes.end();
            map->AddNode(pos, neighbors, 0.0f, border);
        }
        return map;
    }
};
} // namespace

TEST_F(PathFinderTest, RoutesCostAsMuchAsAUniformCostSearchOnAGrid)
{
    const int w = 10;
    Ptr<Map> map = GridMap(w, w);
    for (int start = 0; start < w * w; start++)
    {
        const std::vector<double> best = UniformCostSearch(map, start);
        for (int target = 0; target < w * w; target++)
        {
            Ptr<PathFinder> finder = this->Solve(map, map->nodes[start].position, map->nodes[target].position);
            const Util::Array<int32_t>& chain = finder->GetNodeChain();
            ASSERT_TRUE(finder->GetPath()->IsFound());
            ASSERT_EQ(chain.Front(), start);
            ASSERT_EQ(chain.Back(), target);
            ASSERT_NEAR(ChainCost(map, chain), best[target], 1e-4) << start << " -> " << target;
        }
    }
}

TEST_F(PathFinderTest, WeightsForceADetourAndSlicesResume)
{
    // a heavy wall across x = 3, light only in the top row
    const int w = 7;
    Ptr<Map> map = GridMap(w, w);
    for (int z = 0; z < w - 1; z++)
    {
        map->nodes[GridIndex(w, 3, z)].weight = 5.0f;
    }
    const vector3 start(0.0f, 0.0f, 0.0f);
    const vector3 target(6.0f, 0.0f, 0.0f);
    Ptr<PathFinder> whole = this->Solve(map, start, target);
    EXPECT_NE(whole->GetNodeChain().FindIndex(GridIndex(w, 3, w - 1)), InvalidIndex);
    EXPECT_NEAR(ChainCost(map, whole->GetNodeChain()), UniformCostSearch(map, 0)[GridIndex(w, 6, 0)], 1e-4);

    Ptr<PathFinder> sliced = this->Finder(map, start, target);
    int slices = 0;
    while (PathFinder::Completed != sliced->GetState())
    {
        const int steps = sliced->Run(3);
        if (PathFinder::Completed != sliced->GetState())
        {
            EXPECT_EQ(steps, 3);
            EXPECT_EQ(sliced->GetState(), PathFinder::Searching);
        }
        slices++;
    }
    EXPECT_GT(slices, 3);
    EXPECT_EQ(sliced->GetNodeChain(), whole->GetNodeChain());
    ASSERT_EQ(sliced->GetPath()->points.Size(), whole->GetPath()->points.Size());
    for (int i = 0; i < whole->GetPath()->points.Size(); i++)
    {
        EXPECT_TRUE(sliced->GetPath()->points[i].IsEqual(whole->GetPath()->points[i], 0.0f));
    }
}

TEST_F(PathFinderTest, EndsWithoutARouteAndAtTheSameNode)
{
    Ptr<Map> map = GridMap(4, 4);
    const vector3 start(0.1f, 0.0f, 0.1f);
    const vector3 target(3.0f, 0.0f, 3.2f);

    // nearest to the same node: that node, then the target
    Ptr<PathFinder> same = this->Solve(map, start, vector3(0.2f, 0.0f, -0.1f));
    EXPECT_EQ(same->GetPath()->points.Size(), 2);
    EXPECT_TRUE(same->GetPath()->points[0].IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_TRUE(same->GetPath()->IsFound());

    // a disabled start node: the open list runs empty, only the target remains
    map->nodes[0].enabled = false;
    Ptr<PathFinder> blocked = this->Solve(map, start, target);
    ASSERT_EQ(blocked->GetPath()->points.Size(), 1);
    EXPECT_TRUE(blocked->GetPath()->points[0].IsEqual(target, 0.0f));
    EXPECT_FALSE(blocked->GetPath()->IsFound());

    // no node within 3.0: a straight two-point path, found false, completed at Setup
    Ptr<PathFinder> away = this->Finder(map, start, vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(away->GetState(), PathFinder::Completed);
    EXPECT_EQ(away->GetPath()->points.Size(), 2);
    EXPECT_FALSE(away->GetPath()->IsFound());
    EXPECT_TRUE(away->GetPath()->IsCompleted());
}

TEST_F(PathFinderTest, CorridorKeepsFewPointsAndSplinesOnlyNearBorders)
{
    struct Case
    {
        int lengthZ;
        std::vector<int> border;
    };
    const int lengthX = 12;
    for (const Case& c : { Case{ 0, {} }, Case{ 12, {} }, Case{ 12, { 11 } }, Case{ 12, { 3, 4 } } })
    {
        Ptr<Map> map = Corridor(lengthX, c.lengthZ, c.border);
        const vector3 target = map->nodes[lengthX + c.lengthZ - 1].position;
        Ptr<PathFinder> finder = this->Solve(map, vector3(0.0f, 0.0f, 0.0f), target);
        const Util::Array<vector3>& points = finder->GetPath()->points;
        ASSERT_TRUE(points.Back().IsEqual(target, 0.0f));

        // split the output into node points and inserted spline points
        std::vector<int> nodePoints;
        std::vector<bool> splineBefore;
        bool pendingSpline = false;
        for (int i = 0; i < points.Size() - 1; i++)
        {
            const int node = map->GetNearestNode(points[i]);
            if ((node >= 0) && map->nodes[node].position.IsEqual(points[i], 0.0f))
            {
                nodePoints.push_back(node);
                splineBefore.push_back(pendingSpline);
                pendingSpline = false;
            }
            else
            {
                ASSERT_FALSE(pendingSpline) << "two spline points in a row";
                pendingSpline = true;
            }
        }
        const int n = (int)nodePoints.size();
        if (0 == c.lengthZ)
        {
            // a straight corridor: every second point goes, then two at a time while four stay aligned
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 3);
        }
        // output runs P(n-1) C(n-2) P(n-2) ... C(0) P(0); C(k) exists when its window has a border point
        for (int j = 1; j < n; j++)
        {
            const int k = n - 1 - j;
            bool border = false;
            for (int i : { std::max(k - 1, 0), k, k + 1, std::min(k + 2, n - 1) })
            {
                border |= map->nodes[nodePoints[n - 1 - i]].border;
            }
            EXPECT_EQ(splineBefore[j], (n > 2) && border) << "gap " << k;
        }
    }
}

TEST_F(PathFinderTest, BufferPoolLendsTheLastReturnedBufferFirst)
{
    this->server->Close();
    Ptr<Navigation::BufferController> pool = Navigation::BufferController::Create();
    pool->Setup(5);
    Navigation::PathNodeBuffer* buffers[5];
    for (Navigation::PathNodeBuffer*& buffer : buffers)
    {
        buffer = pool->RequestBuffer();
    }
    EXPECT_FALSE(pool->HasFreeBuffer());
    EXPECT_EQ(pool->ReleaseBuffer(buffers[2]), nullptr);
    EXPECT_EQ(pool->RequestBuffer(), buffers[2]);
    EXPECT_DEATH(pool->RequestBuffer(), "0 < this->freeBuffer.Size\\(\\)");

    // records start untouched and keep what is written until the next reset
    buffers[0]->Reset(3);
    EXPECT_EQ(buffers[0]->At(1).from, -1);
    EXPECT_EQ(buffers[0]->At(1).cost, FLT_MAX);
    buffers[0]->At(1).cost = 2.0f;
    EXPECT_EQ(buffers[0]->At(1).cost, 2.0f);
    buffers[0]->Reset(3);
    EXPECT_EQ(buffers[0]->At(1).cost, FLT_MAX);
    EXPECT_DEATH(buffers[0]->At(3), "index < this->nodeBuffer.Size\\(\\)");

    Ptr<Navigation::Path3D> path = Navigation::Path3D::Create();
    EXPECT_FALSE(path->IsCompleted());
    EXPECT_TRUE(path->IsFound());
}

TEST_F(PathFinderTest, AMapAtTheLoadersBoundsKeepsItsCostsFinite)
{
    // the loader's largest coordinate and weight: a zigzag between opposite corners of the range
    const float bound = 1.0e6f;
    Ptr<Map> map = Map::Create();
    const int count = 9;
    for (int i = 0; i < count; i++)
    {
        const float side = (i % 2) ? bound : -bound;
        const vector3 pos(-bound + 2.0f * bound * (float)i / (float)(count - 1), side, side);
        Util::Array<int32_t> neighbors;
        if (i > 0)
        {
            neighbors.Append(i - 1);
        }
        if (i + 1 < count)
        {
            neighbors.Append(i + 1);
        }
        map->AddNode(pos, neighbors, bound, false);
    }
    Ptr<PathFinder> finder = this->Solve(map, map->nodes[0].position, map->nodes[count - 1].position);
    ASSERT_TRUE(finder->GetPath()->IsFound());
    EXPECT_EQ(finder->GetNodeChain().Size(), count);
    EXPECT_TRUE(std::isfinite((float)ChainCost(map, finder->GetNodeChain())));
}
