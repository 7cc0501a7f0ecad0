//------------------------------------------------------------------------------
//  tests/framework/navigation/navigationservertest.cc
//
//  Requests, the per-frame budget, closing with running searches, target
//  updates and the map queries of the navigation server.
//------------------------------------------------------------------------------
#include "navigation/blockade.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "navigation/waypointlist.h"
#include "navigationfixture.h"

#include <cmath>

using Navigation::Map;
using Navigation::Path3D;
using Navigation::PathFinder;

namespace
{
// Supplies a map on which a search can be kept running for a known number of steps, and a way to
// get from a path to the finder working on it. A target on the island makes a search visit the
// whole grid before it gives up, so it outlasts the steps MakePath runs at once.
class NavigationServerTest : public NavigationFixture
{
protected:
    /// a 60 x 60 grid and, far away, an island of two nodes that no search reaches
    static Ptr<Map> GridWithIsland()
    {
        Ptr<Map> map = GridMap(60, 60);
        // Links are node indices, and a new node gets the next free one: the grid fills 0 to 3599,
        // so the island is 3600 and 3601. The first island node therefore names its neighbour
        // before that node exists, and the two AddNode calls must stay in this order.
        const int a = map->nodes.Size();
        Util::Array<int32_t> toB;
        toB.Append(a + 1);
        Util::Array<int32_t> toA;
        toA.Append(a);
        map->AddNode(vector3(500.0f, 0.0f, 500.0f), toB, 0.0f, false);
        map->AddNode(vector3(501.0f, 0.0f, 500.0f), toA, 0.0f, false);
        return map;
    }

    /// the finder of a queued path
    PathFinder* FinderOf(const Path3D* path) const
    {
        const Util::Array<Ptr<PathFinder>>& queue = this->server->GetRequestQueue();
        for (int i = 0; i < queue.Size(); i++)
        {
            if (queue[i]->GetPath() == path)
            {
                return queue[i];
            }
        }
        // Reached when the path has no finder in the queue, for instance after RemovePath.
        return nullptr;
    }
};
} // namespace

TEST_F(NavigationServerTest, WithoutAMapPathsAreDirect)
{
    Ptr<Path3D> path = this->server->MakePath(vector3(1, 0, 1), vector3(9, 0, 2));
    // With no map MakePath finishes the path itself, with just the start and the target as points.
    // It queues no finder, and the total of requests stays 0.
    EXPECT_TRUE(path->IsCompleted());
    EXPECT_TRUE(path->IsFound());
    ASSERT_EQ(path->points.Size(), 2);
    EXPECT_TRUE(path->points[1].IsEqual(vector3(9, 0, 2), 0.0f));
    EXPECT_TRUE(this->server->GetRequestQueue().IsEmpty());
    EXPECT_EQ(this->server->GetTotalRequests(), 0);
    EXPECT_TRUE(this->server->IsOnNavMesh(vector3(1000, 0, 0)));
    vector3 point;
    EXPECT_FALSE(this->server->GetRandomPointInRadius(vector3(0, 0, 0), 10.0f, point));
    EXPECT_FALSE(this->server->FindEnabledPosition(vector3(0, 0, 0), point, vector3(1, 0, 0)));
}

TEST_F(NavigationServerTest, FiveLongSearchesShareTheFrameBudgetInQueueOrder)
{
    this->server->SetMap(GridWithIsland());
    std::vector<Ptr<Path3D>> paths;
    for (int i = 0; i < 6; i++)
    {
        paths.push_back(this->server->MakePath(vector3((float)i, 0, 0), vector3(500, 0, 500)));
    }
    // five got a buffer and 1000 steps at once; the sixth waits for a buffer
    EXPECT_EQ(this->server->GetStepsDone(), 5000);
    // The sixth finder counts as triggered although it got no buffer and added no steps.
    EXPECT_EQ(this->server->GetTasksTriggered(), 6);
    EXPECT_EQ(this->FinderOf(paths[5])->GetState(), PathFinder::Pending);
    this->server->ResetFrameStatistics();

    this->server->Trigger();
    EXPECT_EQ(this->server->GetTasksInQueue(), 6);
    // The first five finders use up the frame's 10000 steps, so the sixth is not even triggered
    // this time, hence 5 tasks instead of 6.
    EXPECT_EQ(this->server->GetStepsDone(), 10000);
    EXPECT_EQ(this->server->GetTasksTriggered(), 5);
    EXPECT_EQ(this->FinderOf(paths[5])->GetState(), PathFinder::Pending);
    this->server->ResetFrameStatistics();
    EXPECT_EQ(this->server->GetStepsDone(), 0);
    EXPECT_EQ(this->server->GetMaxStepsDone(), 10000);

    // each search needs one pop per reachable node (3600) and one for the empty list
    for (int frame = 0; (frame < 10) && !paths[5]->IsCompleted(); frame++)
    {
        this->server->Trigger();
        this->server->ResetFrameStatistics();
    }
    for (const Ptr<Path3D>& path : paths)
    {
        ASSERT_TRUE(path->IsCompleted());
        EXPECT_FALSE(path->IsFound());
        EXPECT_EQ(path->points.Size(), 1);
    }
    // completed finders stay queued until their paths are removed
    EXPECT_EQ(this->server->GetRequestQueue().Size(), 6);
    // Removing a path twice is allowed: the second call finds nothing and the queue shrinks by one
    // only.
    this->server->RemovePath(paths[2]);
    this->server->RemovePath(paths[2]);
    EXPECT_EQ(this->server->GetRequestQueue().Size(), 5);
    this->server->SetMap(GridMap(3, 3));
    EXPECT_TRUE(this->server->GetRequestQueue().IsEmpty());
}

TEST_F(NavigationServerTest, CloseFinishesRunningSearchesBeforeTheBuffersGo)
{
    this->server->SetMap(GridWithIsland());
    Ptr<Path3D> searching = this->server->MakePath(vector3(0, 0, 0), vector3(500, 0, 500));
    Ptr<Path3D> done = this->server->MakePath(vector3(0, 0, 0), vector3(2, 0, 0));
    ASSERT_FALSE(searching->IsCompleted());
    ASSERT_TRUE(done->IsCompleted());
    const int donePoints = done->points.Size();
    // This reference keeps the finder alive after Close empties the queue, so its state can still
    // be checked.
    Ptr<PathFinder> finder = this->FinderOf(searching);
    this->server->Close();
    EXPECT_TRUE(this->server->GetRequestQueue().IsEmpty());
    EXPECT_TRUE(searching->IsCompleted());
    EXPECT_FALSE(searching->IsFound());
    EXPECT_EQ(finder->GetState(), PathFinder::Completed);
    EXPECT_TRUE(done->IsFound());
    EXPECT_EQ(done->points.Size(), donePoints);
    // released after the controller went: must not touch it
    finder = nullptr;
    EXPECT_TRUE(this->server->Open());
}

TEST_F(NavigationServerTest, TargetUpdatesBelowATenthAreIgnored)
{
    this->server->SetMap(GridWithIsland());
    Ptr<Path3D> path = this->server->MakePath(vector3(0, 0, 0), vector3(500, 0, 500));
    ASSERT_EQ(this->server->GetTotalRequests(), 1);
    // A move of 0.05 is below the limit of 0.1, so the old target stays and no new request is
    // counted.
    this->server->UpdatePathTarget(path, vector3(500.05f, 0, 500));
    EXPECT_EQ(this->server->GetTotalRequests(), 1);
    EXPECT_TRUE(path->target.IsEqual(vector3(500, 0, 500), 0.0f));

    this->server->UpdatePathTarget(path, vector3(10, 0, 10));
    EXPECT_EQ(this->server->GetTotalRequests(), 2);
    EXPECT_TRUE(path->target.IsEqual(vector3(10, 0, 10), 0.0f));
    this->server->Trigger();
    ASSERT_TRUE(path->IsCompleted());
    EXPECT_TRUE(path->IsFound());
    EXPECT_TRUE(path->points.Back().IsEqual(vector3(10, 0, 10), 0.0f));
    // A completed path that is still queued must not get a new target. EXPECT_DEATH runs the call
    // in a child process, so the path and the server here stay as they were.
    EXPECT_DEATH(this->server->UpdatePathTarget(path, vector3(20, 0, 20)), "!path->IsCompleted\\(\\)");

    // a path no finder owns gets the target appended
    Ptr<Path3D> loose = Path3D::Create();
    this->server->UpdatePathTarget(loose, vector3(3, 0, 3));
    ASSERT_EQ(loose->points.Size(), 1);
}

TEST_F(NavigationServerTest, AMapChangeRestartsOnlyUnfinishedSearches)
{
    Ptr<Map> map = GridWithIsland();
    this->server->SetMap(map);
    Ptr<Path3D> done = this->server->MakePath(vector3(0, 0, 0), vector3(5, 0, 0));
    Ptr<Path3D> open = this->server->MakePath(vector3(0, 0, 0), vector3(500, 0, 500));
    ASSERT_TRUE(done->IsCompleted());
    const int donePoints = done->points.Size();
    this->timeSource->UpdateTime(2.5);

    // a blockade change restarts the running search; the completed path keeps its points
    Ptr<Navigation::Blockade> blockade = Navigation::Blockade::Create();
    this->server->AttachBlockade(blockade);
    // Attaching alone leaves the search running. OnMapChanged is what sends it back to pending,
    // empties its points and records the game time, set to 2.5 above to tell it from the start
    // value.
    ASSERT_EQ(this->FinderOf(open)->GetState(), PathFinder::Searching);
    this->server->OnMapChanged();
    EXPECT_DOUBLE_EQ(this->server->GetMapChangeTime(), 2.5);
    EXPECT_EQ(done->points.Size(), donePoints);
    EXPECT_EQ(this->FinderOf(done)->GetState(), PathFinder::Completed);
    EXPECT_EQ(this->FinderOf(open)->GetState(), PathFinder::Pending);
    EXPECT_TRUE(open->points.IsEmpty());

    // A blockade can be attached only once and removed only while attached; breaking either rule
    // trips an assertion.
    EXPECT_DEATH(this->server->AttachBlockade(blockade), "InvalidIndex == blockadeIdx");
    this->server->RemoveBlockade(blockade);
    EXPECT_DEATH(this->server->RemoveBlockade(blockade), "InvalidIndex != blockadeIdx");
}

TEST_F(NavigationServerTest, MapQueriesAndWayPoints)
{
    Ptr<Map> map = GridMap(5, 5);
    this->server->SetMap(map);
    // The ground lies at y = 0 and the test segment runs from y + 1 to y - 3. For y = 0.5 that is
    // 1.5 to -2.5, which crosses it; for y = -1.5 it is -0.5 to -4.5, which does not.
    EXPECT_TRUE(this->server->IsOnNavMesh(vector3(1.3f, 0.5f, 2.2f)));
    EXPECT_TRUE(this->server->IsOnNavMesh(vector3(3.9f, -0.5f, 3.9f)));
    // a node within reach, but the segment from 1 above to 3 below misses the ground
    EXPECT_FALSE(this->server->IsOnNavMesh(vector3(1.3f, -1.5f, 2.2f)));
    EXPECT_FALSE(this->server->IsOnNavMesh(vector3(6.0f, 0.0f, 2.0f)));
    // Switching off the nearest node takes the spot off the mesh, although the ground there is
    // unchanged.
    map->nodes[GridIndex(5, 1, 2)].enabled = false;
    EXPECT_FALSE(this->server->IsOnNavMesh(vector3(1.1f, 0.0f, 2.1f)));

    vector3 point;
    srand(7);
    for (int i = 0; i < 20; i++)
    {
        ASSERT_TRUE(this->server->GetRandomPointInRadius(vector3(2, 0, 2), 1.5f, point));
        EXPECT_LT(vector3::Distance(point, vector3(2, 0, 2)), 1.5f);
    }
    EXPECT_FALSE(this->server->GetRandomPointInRadius(vector3(20, 0, 20), 1.5f, point));

    // the nearest enabled node, searching away from the direction
    map->nodes[GridIndex(5, 2, 2)].enabled = false;
    map->nodes[GridIndex(5, 3, 2)].enabled = false;
    // The direction is +x, so the search looks towards -x. The node (2, 1) is nearer, at 1.005,
    // but lies almost straight to the side; the expected (1, 1) is 1.487 away and clearly behind.
    ASSERT_TRUE(this->server->FindEnabledPosition(vector3(2.1f, 0, 2), point, vector3(1, 0, 0)));
    // (1, 2) is off as well; (1, 1) and (1, 3) tie and the first one added wins
    EXPECT_TRUE(point.IsEqual(vector3(1, 0, 1), 0.0f)) << point.x << "," << point.z;
    ASSERT_TRUE(this->server->FindEnabledPosition(vector3(0, 0, 0), point, vector3(1, 0, 0)));
    EXPECT_TRUE(point.IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_FALSE(this->server->FindEnabledPosition(vector3(9, 0, 9), point, vector3(1, 0, 0)));

    Ptr<Navigation::WayPointList> list = Navigation::WayPointList::Create();
    list->SetName("guards");
    this->server->AddWayPointList(list);
    EXPECT_EQ(this->server->FindWayPointList("guards"), list.get());
    EXPECT_EQ(this->server->FindWayPointList("other"), nullptr);

    // a way point facing +z (heading 0), one facing -x (3 pi / 2), one occupied
    using WayPoint = Navigation::NavigationServer::WayPoint;
    this->server->AddWayPoint(WayPoint{ vector3(0, 0, 0), 0.0f, false });
    // Headings turn from +z towards +x, so the facing is (sin h, cos h): 3 pi / 2 gives (-1, 0).
    this->server->AddWayPoint(WayPoint{ vector3(1, 0, 0), 3.0f * (float)M_PI / 2.0f, false });
    this->server->AddWayPoint(WayPoint{ vector3(0.5f, 0, 0), 0.0f, true });
    // The way point at (1, 0, 0) is nearest but faces -x, and the one at 0.5 faces the target but
    // is occupied. That leaves (0, 0, 0), 0.9 away.
    const WayPoint* found = this->server->FindWayPoint(vector3(0.9f, 0, 0), vector3(0, 0, 10), 5.0f);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->position.IsEqual(vector3(0, 0, 0), 0.0f));
    found = this->server->FindWayPoint(vector3(0.9f, 0, 0), vector3(-10, 0, 0.5f), 5.0f);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->position.IsEqual(vector3(1, 0, 0), 0.0f));
    EXPECT_EQ(this->server->FindWayPoint(vector3(0.9f, 0, 0), vector3(0, 0, -10), 5.0f), nullptr);
    // The nearest way point is 8 units off, beyond the radius of 5, so the result is null.
    EXPECT_EQ(this->server->FindWayPoint(vector3(9, 0, 0), vector3(0, 0, 10), 5.0f), nullptr);
}
