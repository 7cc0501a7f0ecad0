//------------------------------------------------------------------------------
//  navigation/navigationserver.cc
//------------------------------------------------------------------------------
#include "navigation/navigationserver.h"
#include "foundation/calllog.h"
#include "game/gametimesource.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "managers/debugmanager.h"
#include "navigation/blockade.h"
#include "navigation/buffercontroller.h"
#include "navigation/map.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "navigation/waypointlist.h"
#include "util/rand15.h"

#include <algorithm>
#include <cmath>

namespace Navigation
{
// Hands out paths on the current map and spreads their searches over frames. MakePath creates a
// PathFinder, gives it a first slice of steps and queues it; Trigger continues the queued searches
// until the frame's step budget is spent, and the requester watches the Path3D it was given. A
// finished search stays queued until RemovePath, SetMap or Close takes it out. Open has to come
// before path requests on a map, because the searches draw their node records from the buffer
// controller it creates. The remaining methods answer position queries on the map and keep way
// points, blockades and statistics.
FrameworkImplementClass(Navigation::NavigationServer, Foundation::RefCounted);
ImplementSingleton(Navigation::NavigationServer);

namespace
{
/// the path-node buffers, which bound the searches running at once
const int NumBuffers = 5;
/// a new target closer than this to the current one is ignored
const float MinTargetChange = 0.1f;
/// a way point faces a point when its heading differs less than this (radians)
const float MaxHeadingDifference = 1.0471976f;
/// tolerance of the segment-triangle test
const float HitTolerance = 0.0001f;
/// the statistics text: top left, tabs expanded, not clipped (202)
const uint DebugTextFlags = nFont2::Top | nFont2::Left | nFont2::NoClip | nFont2::ExpandTabs;

/// horizontal angle of a direction, atan2(x, z) in [0, 2 pi]
float
HorizontalAngle(const vector3& v)
{
    float x = v.x;
    float z = v.z;
    const float len = Math::Sqrt(x * x + z * z);
    // Dividing by the length does not change the angle; the test is there for directions that are
    // vertical or zero. Those count as (1, 0) and give pi / 2.
    if (len > 1e-7f)
    {
        x /= len;
        z /= len;
    }
    else
    {
        x = 1.0f;
        z = 0.0f;
    }
    float angle = std::atan2(x, z);
    // atan2 returns values from -pi to pi, and the negative half is moved up by a full turn: the
    // direction (-1, 0, 0) gives -pi / 2 and becomes 3 pi / 2, about 4.71.
    if (angle < 0.0f)
    {
        angle += 2.0f * (float)M_PI;
    }
    return angle;
}
} // namespace

NavigationServer::NavigationServer() :
    isOpen(false),
    mapChangeTime(0.0),
    maxStepsPerTask(2000),
    maxTasks(5),
    totalRequests(0),
    stepsDone(0),
    maxStepsDone(0),
    tasksTriggered(0),
    maxTasksTriggered(0),
    tasksInQueue(0),
    maxTasksInQueue(0)
{
    ConstructSingleton;
}

// Blockades are released here and not in Close, so they stay registered when the server is closed
// and opened again.
NavigationServer::~NavigationServer()
{
    this->requestQueue.Clear();
    this->blockades.Clear();
    this->map = nullptr;
    DestructSingleton;
}

bool
NavigationServer::Open()
{
    n_assert(!IsOpen());
    Foundation::CallLog::Record("Navigation::NavigationServer::Open");
    this->bufferController = BufferController::Create();
    this->bufferController->Setup(NumBuffers);
    this->isOpen = true;
    return true;
}

void
NavigationServer::Close()
{
    n_assert(IsOpen());
    Foundation::CallLog::Record("Navigation::NavigationServer::Close");
    // the searches give their buffers back before the buffers go
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        // A requester may still hold the path of an unfinished search. Abort marks it completed
        // and not found, so nobody waits for a search that will no longer run.
        this->requestQueue[i]->Abort();
    }
    this->requestQueue.Clear();
    this->wayPointLists.Clear();
    this->wayPoints.Clear();
    this->map = nullptr;
    this->bufferController = nullptr;
    this->isOpen = false;
}

bool
NavigationServer::IsOpen() const
{
    return this->isOpen;
}

// Serves the queue from the front with one shared budget, 2000 * 5 = 10000 steps by default. Five
// searches using their full slices exhaust it, but short ones leave room for more: five searches
// of 100 steps each leave 9500 for those behind them.
void
NavigationServer::Trigger()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::Trigger");
    this->tasksInQueue = this->requestQueue.Size();
    int budget = this->maxStepsPerTask * this->maxTasks;
    for (int i = 0; (i < this->requestQueue.Size()) && (budget > 0); i++)
    {
        PathFinder* finder = this->requestQueue[i];
        // A completed search must not be run again: Run would build its path a second time, after
        // the node buffer has gone back.
        if (PathFinder::Completed == finder->GetState())
        {
            continue;
        }
        // The slice is cut to what is left of the budget, so the total never exceeds it. A search
        // still waiting for a buffer returns 0 steps, costs nothing and is tried again next time,
        // yet it counts as triggered.
        const int steps = finder->Run(std::min(this->maxStepsPerTask, budget));
        budget -= steps;
        this->tasksTriggered++;
        this->stepsDone += steps;
    }
    // A search that holds a buffer does at least one step per run. Tasks without any steps would
    // therefore mean that no search held or got a buffer.
    n_assert(this->tasksTriggered < 1 || this->stepsDone > 0);
}

// Folds the current counters into the maxima before clearing them. Counts from MakePath calls made
// after this point belong to the next frame, and a maximum shows a frame only once this has run.
void
NavigationServer::ResetFrameStatistics()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::ResetFrameStatistics");
    this->maxTasksTriggered = std::max(this->maxTasksTriggered, this->tasksTriggered);
    this->maxTasksInQueue = std::max(this->maxTasksInQueue, this->tasksInQueue);
    this->maxStepsDone = std::max(this->maxStepsDone, this->stepsDone);
    this->tasksTriggered = 0;
    this->tasksInQueue = 0;
    this->stepsDone = 0;
}

void
NavigationServer::RenderDebug()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::RenderDebug");
    if (!Managers::DebugManager::Instance()->IsDebugFlagSet(8))
    {
        return;
    }
    if (this->map.isvalid())
    {
        this->map->RenderDebug();
    }
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        this->requestQueue[i]->RenderDebug();
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The blockades share one pair of BeginShapes and EndShapes, opened after the map and the
    // searches have closed their own.
    gfx->BeginShapes();
    for (int i = 0; i < this->blockades.Size(); i++)
    {
        this->blockades[i]->RenderDebug();
    }
    gfx->EndShapes();
    gfx->DrawText(this->GetDebugText(), vector4(1.0f, 0.0f, 0.0f, 1.0f), rectangle(vector2(0.0f, 0.3f), vector2(1.0f, 1.0f)), DebugTextFlags, false);
}

nString
NavigationServer::GetDebugText() const
{
    nString text;
    // The memory figure is converted from bytes to units of 1048576 bytes, so 3145728 bytes print
    // as 3.00MB.
    text.Format("Tasks in queue: %d / max: %d\nTasks triggered: %d / max: %d\nSteps done: %d / %d\nTotal Rquests:%d\nMemory Usage: %.2fMB",
                this->tasksInQueue, this->maxTasksInQueue, this->tasksTriggered, this->maxTasksTriggered, this->stepsDone, this->maxStepsDone,
                this->totalRequests, (double)this->GetMemorySize() / 1048576.0);
    return text;
}

// The queued searches hold node indices of the previous map, so they are dropped and not carried
// over. A search that goes away returns its node buffer in its destructor.
void
NavigationServer::SetMap(Map* m)
{
    n_assert(0 != m);
    this->map = m;
    this->requestQueue.Clear();
}

Map*
NavigationServer::GetMap() const
{
    return this->map.GetRaw();
}

Ptr<Path3D>
NavigationServer::MakePath(const vector3& start, const vector3& target)
{
    // Without a map every request succeeds at once as a straight line; it is neither queued nor
    // counted in totalRequests.
    if (!this->map.isvalid())
    {
        return this->MakeDirectPath(start, target);
    }
    this->totalRequests++;
    Ptr<PathFinder> finder = PathFinder::Create();
    finder->Setup(this->map, start, target);
    // Setup already completes the path when no node is found for the start or the target, and Run
    // asserts that both nodes exist.
    if (PathFinder::Completed != finder->GetState())
    {
        this->tasksTriggered++;
        // The first half slice, 1000 steps by default, lets short paths complete within this call.
        // The steps enter the statistics but are not taken from Trigger's budget.
        this->stepsDone += finder->Run(this->maxStepsPerTask / 2);
    }
    // The search is queued even when it is already completed, so each path requested on a map
    // should be given back through RemovePath.
    this->requestQueue.Append(finder);
    return finder->GetPath();
}

Ptr<Path3D>
NavigationServer::MakeDirectPath(const vector3& start, const vector3& target)
{
    Ptr<Path3D> path = Path3D::Create();
    path->points.Append(start);
    path->points.Append(target);
    path->target = target;
    path->completed = true;
    path->found = true;
    return path;
}

void
NavigationServer::RemovePath(Path3D* path)
{
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        // A request is recognised by the identity of its path object. Paths from MakeDirectPath
        // are not in the queue, and removing them has no effect.
        if (this->requestQueue[i]->GetPath() == path)
        {
            this->requestQueue.EraseIndex(i);
            return;
        }
    }
}

void
NavigationServer::UpdatePathTarget(Path3D* path, const vector3& target)
{
    n_assert(!path->IsCompleted());
    // Small moves keep the running search: a target shifted by 0.05 is ignored, one shifted by 0.5
    // starts the search over. The comparison is with the target last accepted, so slow drift adds
    // up until it counts.
    if (vector3::Distance(path->target, target) < MinTargetChange)
    {
        return;
    }
    this->totalRequests++;
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        if (this->requestQueue[i]->GetPath() == path)
        {
            this->requestQueue[i]->SetTarget(target);
            return;
        }
    }
    path->points.Append(target);
}

// Only registers the blockade, and asserts when it is attached twice. Searches are not restarted
// from here; that takes a call of OnMapChanged.
void
NavigationServer::AttachBlockade(Blockade* blockade)
{
    const IndexT blockadeIdx = this->blockades.FindIndex(blockade);
    n_assert(InvalidIndex == blockadeIdx);
    this->blockades.Append(blockade);
}

// Asserts that the blockade was attached before.
void
NavigationServer::RemoveBlockade(Blockade* blockade)
{
    const IndexT blockadeIdx = this->blockades.FindIndex(blockade);
    n_assert(InvalidIndex != blockadeIdx);
    this->blockades.EraseIndex(blockadeIdx);
}

void
NavigationServer::OnMapChanged()
{
    // completed paths stay as they are; their requesters re-plan through the change time
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        // Restart asserts that the search is unfinished, so completed ones have to be filtered out
        // here.
        if (PathFinder::Completed != this->requestQueue[i]->GetState())
        {
            this->requestQueue[i]->Restart(this->map);
        }
    }
    // Set even when nothing is queued, since requesters may hold completed paths planned on the
    // earlier state of the map.
    this->mapChangeTime = Game::GameTimeSource::Instance()->GetTime();
}

int
NavigationServer::GetMemorySize() const
{
    int size = 0;
    if (this->map.isvalid())
    {
        size += this->map->GetMemorySize() + (int)sizeof(NavigationServer);
        if (this->bufferController.isvalid())
        {
            size += this->bufferController->GetMemorySize();
        }
    }
    for (int i = 0; i < this->requestQueue.Size(); i++)
    {
        size += this->requestQueue[i]->GetMemorySize();
    }
    return size;
}

// Only the triangles touching the nearest node are tested, and only that node has to be enabled.
bool
NavigationServer::IsOnNavMesh(const vector3& position)
{
    if (!this->map.isvalid())
    {
        return true;
    }
    const int32_t node = this->map->GetNearestNode(position);
    if ((-1 == node) || !this->map->nodes[node].enabled)
    {
        return false;
    }
    return this->HitsTriangleAt(node, position);
}

// The map stores links and no triangles, so a triangle is recovered as a ring of three links: node
// to a, a to b, and b back to node. The segment reaches from 1 above the position to 3 below it,
// so a position slightly under the surface or up to 3 above it still counts.
bool
NavigationServer::HitsTriangleAt(int32_t node, const vector3& position) const
{
    const Map& m = *this->map;
    const vector3& origin = m.nodes[node].position;
    const vector3 start = position + vector3(0.0f, 1.0f, 0.0f);
    const vector3 dir = (position - vector3(0.0f, 3.0f, 0.0f)) - start;
    for (int32_t i = 0; i < m.nodes[node].numNeighbors; i++)
    {
        const int32_t a = m.GetNeighbor(node, i);
        for (int32_t j = 0; j < m.nodes[a].numNeighbors; j++)
        {
            const int32_t b = m.GetNeighbor(a, j);
            bool closes = false;
            for (int32_t k = 0; (k < m.nodes[b].numNeighbors) && !closes; k++)
            {
                closes = (m.GetNeighbor(b, k) == node);
            }
            // Going straight back to the node is no triangle, and without a link from b to the
            // node the ring stays open.
            if ((b == node) || !closes)
            {
                continue;
            }
            const vector3 e0 = m.nodes[a].position - origin;
            const vector3 e1 = m.nodes[b].position - origin;
            const vector3 nrm = vector3::Cross(e0, e1);
            const float nm = nrm.Dot(dir);
            // Skips triangles that are almost parallel to the segment and triangles without area,
            // whose normal is zero. This also keeps nm away from zero for the division below.
            if (HitTolerance * dir.LengthSquared() * nrm.LengthSquared() >= nm * nm)
            {
                continue;
            }
            // Place of the hit along the segment, 0 at the top and 1 at the bottom. A surface
            // exactly at the position's height gives 1 / 4 = 0.25.
            const float t = nrm.Dot(origin - start) / nm;
            if ((t < -HitTolerance) || (t > 1.0f + HitTolerance))
            {
                continue;
            }
            const vector3 p = start + dir * t - origin;
            const float d00 = e0.Dot(e0);
            const float d01 = e0.Dot(e1);
            const float d11 = e1.Dot(e1);
            // s and q are the shares of the two edges in p, both still multiplied by the
            // determinant d00 * d11 - d01 * d01, which saves a division. With edges (2, 0, 0) and
            // (0, 0, 2) the determinant is 16; p = (0.5, 0, 0.5) gives 4 + 4 = 8 and is inside, p
            // = (1.5, 0, 1.5) gives 12 + 12 = 24 and is outside.
            const float s = d11 * p.Dot(e0) - d01 * p.Dot(e1);
            const float q = d00 * p.Dot(e1) - d01 * p.Dot(e0);
            if ((s >= -HitTolerance) && (q >= -HitTolerance) &&
                ((s + q) <= std::fabs(d00 * d11 - d01 * d01) + HitTolerance))
            {
                return true;
            }
        }
    }
    return false;
}

bool
NavigationServer::GetRandomPointInRadius(const vector3& position, float radius, vector3& point)
{
    if (!this->map.isvalid())
    {
        return false;
    }
    const Util::Array<int32_t> found = this->map->GetNodesInRadius(position, radius);
    if (found.IsEmpty())
    {
        return false;
    }
    // Disabled nodes are not filtered out here. On failure, point is left unchanged.
    point = this->map->nodes[found[Util::Rand15() % found.Size()]].position;
    return true;
}

// Best-first search over the links from the nearest node, passing through disabled nodes until an
// enabled one comes up. If the nearest node is enabled it is returned at once; if no enabled node
// can be reached, the result is false and point is unchanged.
bool
NavigationServer::FindEnabledPosition(const vector3& position, vector3& point, const vector3& direction)
{
    if (!this->map.isvalid())
    {
        return false;
    }
    const int32_t nearest = this->map->GetNearestNode(position);
    if (-1 == nearest)
    {
        return false;
    }
    const Map& m = *this->map;
    struct OpenEntry
    {
        int32_t node;
        float priority;
    };
    Util::Array<OpenEntry> open;
    Util::Array<unsigned char> seen;
    for (int32_t i = 0; i < m.nodes.Size(); i++)
    {
        seen.Append(0);
    }
    open.Append({ nearest, 0.0f });
    seen[nearest] = 1;
    // Nodes close to this point are preferred, which pulls the search to the side opposite to
    // direction.
    const vector3 away = position - direction;
    while (!open.IsEmpty())
    {
        int best = 0;
        for (int i = 1; i < open.Size(); i++)
        {
            if (open[i].priority < open[best].priority)
            {
                best = i;
            }
        }
        // Copied before EraseIndex, because the entry is gone when the neighbors are visited.
        const int32_t node = open[best].node;
        if (m.nodes[node].enabled)
        {
            point = m.nodes[node].position;
            return true;
        }
        open.EraseIndex(best);
        for (int32_t n = 0; n < m.nodes[node].numNeighbors; n++)
        {
            const int32_t neighbor = m.GetNeighbor(node, n);
            if (0 == seen[neighbor])
            {
                // Marked when it is queued and not when it is visited, so a node enters the list
                // at most once and the loop ends.
                seen[neighbor] = 1;
                const vector3& p = m.nodes[neighbor].position;
                // With position at the origin and direction (2, 0, 0), away is (-2, 0, 0). A node
                // at (-1, 0, 0) gets 1 + 0.3 = 1.3 and one at (1, 0, 0) gets 3 + 0.3 = 3.3, so the
                // first is tried earlier.
                open.Append({ neighbor, vector3::Distance(p, away) + 0.3f * vector3::Distance(p, position) });
            }
        }
    }
    return false;
}

void
NavigationServer::AddWayPointList(WayPointList* list)
{
    this->wayPointLists.Append(list);
}

WayPointList*
NavigationServer::FindWayPointList(const nString& name) const
{
    for (int index = 0; index < this->wayPointLists.Size(); index++)
    {
        n_assert(this->wayPointLists[index].isvalid());
        // With several lists of one name, the one registered first is found.
        if (this->wayPointLists[index]->GetName() == name)
        {
            return this->wayPointLists[index];
        }
    }
    return 0;
}

void
NavigationServer::AddWayPoint(const WayPoint& wayPoint)
{
    this->wayPoints.Append(wayPoint);
}

// The result points into wayPoints, so a change of occupied through it affects later searches.
NavigationServer::WayPoint*
NavigationServer::FindWayPoint(const vector3& position, const vector3& lookAt, float maxDistance)
{
    WayPoint* result = 0;
    float bestDistance = 0.0f;
    for (int i = 0; i < this->wayPoints.Size(); i++)
    {
        WayPoint& wayPoint = this->wayPoints[i];
        const float distance = vector3::Distance(wayPoint.position, position);
        if (wayPoint.occupied || (distance > maxDistance))
        {
            continue;
        }
        float difference = std::fabs(wayPoint.heading - HorizontalAngle(lookAt - wayPoint.position));
        // Headings on both sides of zero are close although their values are not: 6.2 and 0.1
        // differ by 6.1, which becomes about 0.18.
        if (difference > (float)M_PI)
        {
            difference = 2.0f * (float)M_PI - difference;
        }
        if ((difference < MaxHeadingDifference) && ((0 == result) || (distance < bestDistance)))
        {
            result = &wayPoint;
            bestDistance = distance;
        }
    }
    return result;
}
} // namespace Navigation
