//------------------------------------------------------------------------------
//  navigation/pathfinder.cc
//------------------------------------------------------------------------------
#include "navigation/pathfinder.h"
#include "gfx2/ngfxserver2.h"
#include "memory/memory.h"
#include "navigation/buffercontroller.h"
#include "navigation/map.h"
#include "navigation/path3d.h"
#include "navigation/pathnodebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Navigation
{
// Searches a route between two positions over the map's nodes, in slices that can be spread over
// many frames. Setup leads to Pending, the first Run that gets a node buffer to Searching, and the
// end of the search to Completed; SetTarget and Restart lead back to Pending. The buffer holds the
// cost and predecessor of the nodes, while the queue holds the indices of the open ones, sorted by
// falling total cost. When the search ends, Run turns the predecessors into path points before it
// gives the buffer back.
FrameworkImplementClass(Navigation::PathFinder, Foundation::RefCounted);

namespace
{
/// the open list's room at construction
const int InitialQueueCapacity = 32;

/// the normalised direction from a to b
vector3
Direction(const vector3& a, const vector3& b)
{
    vector3 d = b - a;
    d.Normalize();
    return d;
}

/// distance of p from the infinite line through a and b (from a when they coincide)
float
DistanceToLine(const vector3& p, const vector3& a, const vector3& b)
{
    const vector3 ab = b - a;
    const float len2 = ab.LengthSquared();
    if (len2 <= 0.0f)
    {
        return vector3::Distance(p, a);
    }
    // The cross product is the area spanned by both vectors, and dividing by the base leaves the
    // height: for a = (0, 0, 0), b = (4, 0, 0) and p = (1, 0, 3) that is 12 / 4 = 3.
    return vector3::Cross(p - a, ab).Length() / Math::Sqrt(len2);
}
} // namespace

PathFinder::PathFinder() :
    pathNodeBuffer(0),
    state(Invalid),
    queue(0),
    queueCount(0),
    queueCapacity(InitialQueueCapacity),
    startNode(-1),
    targetNode(-1),
    currentNode(-1)
{
    this->queue = (int32_t*)Memory::Alloc(Memory::AppHeap, this->queueCapacity * sizeof(int32_t));
    n_assert(0 != this->queue);
}

// A search may be dropped while it is running, so a buffer it still holds goes back here; the
// buffer controller has to exist at that time.
PathFinder::~PathFinder()
{
    n_assert(this->queue);
    Memory::Free(Memory::AppHeap, this->queue);
    this->queue = 0;
    this->ReturnBuffer();
    this->path = nullptr;
    this->map = nullptr;
}

// Can be called once only, as the state leaves Invalid here and does not return to it. Later
// changes go through SetTarget and Restart, which keep the same path object for its holder.
void
PathFinder::Setup(Map* m, const vector3& start, const vector3& target)
{
    n_assert(0 != m);
    n_assert(Invalid == this->state);
    n_assert(0 != this->queue);
    this->map = m;
    this->startPos = start;
    this->targetPos = target;
    this->path = Path3D::Create();
    this->path->target = target;
    this->path->completed = false;
    this->Prepare();
}

// Common start of Setup, SetTarget and Restart. It finds the nodes again but takes no buffer, so a
// waiting search does not block one; Run resets the queue when it gets a buffer.
void
PathFinder::Prepare()
{
    this->state = Pending;
    this->FindStartAndTargetNodes();
    if ((-1 == this->startNode) || (-1 == this->targetNode))
    {
        this->startNode = -1;
        this->targetNode = -1;
        // Without a node at either end the path becomes the straight line and is completed
        // immediately, but it is marked as not found.
        this->path->points.Append(this->startPos);
        this->path->points.Append(this->targetPos);
        this->path->completed = true;
        this->path->found = false;
        this->state = Completed;
        return;
    }
    n_assert(this->startNode >= 0 && this->startNode < this->map->nodes.Size());
    n_assert(this->targetNode >= 0 && this->targetNode < this->map->nodes.Size());
    this->path->target = this->targetPos;
}

void
PathFinder::FindStartAndTargetNodes()
{
    n_assert(!this->map->nodes.IsEmpty());
    this->startNode = this->map->GetNearestNode(this->startPos);
    this->targetNode = this->map->GetNearestNode(this->targetPos);
}

// Does nothing without a buffer, so it can be called in any state.
void
PathFinder::ReturnBuffer()
{
    if (0 != this->pathNodeBuffer)
    {
        this->pathNodeBuffer = BufferController::Instance()->ReleaseBuffer(this->pathNodeBuffer);
    }
}

// Returns the steps done, 0 when no buffer is free. It must not be called on a completed search,
// since BuildPath would run again without a buffer.
int
PathFinder::Run(int maxSteps)
{
    n_assert(0 < maxSteps);
    n_assert(-1 != this->startNode);
    n_assert(-1 != this->targetNode);
    BufferController* bufferController = BufferController::Instance();
    if ((Pending == this->state) && bufferController->HasFreeBuffer())
    {
        this->pathNodeBuffer = bufferController->RequestBuffer();
        // The buffer may hold records of another search. This one needs unvisited nodes to have a
        // higher cost than any route, no predecessor and a heuristic of 0.
        this->pathNodeBuffer->Reset(this->map->nodes.Size());
        this->queueCount = 0;
        this->Push(this->startNode, 0.0f);
        this->state = Searching;
    }
    int steps = 0;
    if (Searching == this->state)
    {
        steps = this->FindPath(maxSteps);
    }
    if (Completed == this->state)
    {
        // BuildPath follows the predecessors stored in the buffer, so it has to run before the
        // buffer is returned.
        this->BuildPath();
        this->ReturnBuffer();
    }
    return steps;
}

int
PathFinder::FindPath(int maxSteps)
{
    n_assert(Searching == this->state);
    const Map& m = *this->map;
    int steps = 0;
    bool done = false;
    while (!done && (steps < maxSteps))
    {
        steps++;
        // The cheapest node is at the end, where taking it moves no other entry. An empty queue
        // gives -1, which BuildPath reads as no route.
        const int32_t node = (this->queueCount > 0) ? this->queue[--this->queueCount] : -1;
        this->currentNode = node;
        if (-1 == node)
        {
            done = true;
            continue;
        }
        PathNodeBuffer::PathNode& current = this->pathNodeBuffer->At(node);
        // Tells Push that the node has no queue entry to remove if a cheaper way to it turns up
        // later.
        current.inQueue = false;
        // The search ends when the target is taken out and not when it is first reached, because a
        // cheaper way to it may still be found in between.
        if (this->targetNode == node)
        {
            done = true;
            continue;
        }
        const Map::Node& mapNode = m.nodes[node];
        // Disabled neighbors are never pushed, so this concerns the start node: it is skipped, and
        // the next step finds the queue empty.
        if (!mapNode.enabled)
        {
            continue;
        }
        if (0 == mapNode.numNeighbors)
        {
            n_printf("PathFinder::FindPath: Found node without neighbors!\n");
            continue;
        }
        for (int32_t i = 0; i < mapNode.numNeighbors; i++)
        {
            const int32_t neighborNodeIndex = m.GetNeighbor(node, i);
            if (!m.nodes[neighborNodeIndex].enabled)
            {
                continue;
            }
            const float newCost = current.cost + this->StepCost(node, neighborNodeIndex);
            PathNodeBuffer::PathNode& neighbor = this->pathNodeBuffer->At(neighborNodeIndex);
            // True for nodes not reached yet and for nodes now reached more cheaply, even if they
            // were taken out before.
            if (neighbor.cost > newCost)
            {
                n_assert(neighborNodeIndex != current.from);
                n_assert(this->currentNode > -1);
                neighbor.from = node;
                this->Push(neighborNodeIndex, newCost);
            }
        }
    }
    // When only the step limit ended the loop, the state stays Searching and the next Run
    // continues with the same queue.
    if (done)
    {
        this->state = Completed;
    }
    return steps;
}

// Horizontal distance, raised by the weights of both nodes; height is ignored. Two nodes 2 apart
// with weights 0.1 and 0.15 cost 2 + 2 * 0.5 = 3.
float
PathFinder::StepCost(int32_t a, int32_t b) const
{
    const Map::Node& na = this->map->nodes[a];
    const Map::Node& nb = this->map->nodes[b];
    const float dx = nb.position.x - na.position.x;
    const float dz = nb.position.z - na.position.z;
    const float d = Math::Sqrt(dx * dx + dz * dz);
    return d + d * ((na.weight + nb.weight) * 2.0f);
}

float
PathFinder::Heuristic(int32_t node) const
{
    const vector3& p = this->map->nodes[node].position;
    const float dx = std::fabs(p.x - this->targetPos.x);
    const float dz = std::fabs(p.z - this->targetPos.z);
    const float m = std::min(dx, dz);
    // Length with diagonal and straight moves only: dx = 3 and dz = 5 give 3 * 1.414 + 2, about
    // 6.24.
    const float octile = m * 1.4142136f + (dx + dz - 2.0f * m) * 1.0f;
    // Grows with the distance from the line between start and target, and is zero on it. With
    // start (0, 0) and target (10, 0) in x and z, a node at (5, 2) adds 20 * 0.01 = 0.2, so among
    // similar nodes those near the line come first.
    const float tieBreak = std::fabs((p.x - this->targetPos.x) * (this->startPos.z - this->targetPos.z) -
                                     (this->startPos.x - this->targetPos.x) * (p.z - this->targetPos.z)) * 0.01f;
    return tieBreak + octile;
}

// Binary search for the first entry whose total cost is not above f. With totals 9, 7, 7, 4 and f
// = 7 it returns 1, so a new entry goes before its equals and is taken out after them.
int
PathFinder::QueueIndex(float f) const
{
    int lo = 0;
    int hi = this->queueCount;
    while (lo != hi)
    {
        const int mid = (lo + hi) / 2;
        if (f < this->pathNodeBuffer->At(this->queue[mid]).totalcost)
        {
            lo = mid + 1;
        }
        else
        {
            hi = mid;
        }
    }
    return lo;
}

// Inserts a node, or moves it when it is already queued.
void
PathFinder::Push(int32_t node, float cost)
{
    PathNodeBuffer::PathNode& record = this->pathNodeBuffer->At(node);
    if (record.inQueue)
    {
        // The old entry is looked up by the old total cost, so it must be removed before the
        // record changes. Several nodes can share that total, hence the walk to the right one.
        int index = this->QueueIndex(record.totalcost);
        while ((index < this->queueCount) && (this->queue[index] != node))
        {
            index++;
        }
        n_assert(index >= 0);
        n_assert(index < this->queueCount);
        memmove(this->queue + index, this->queue + index + 1, (this->queueCount - index - 1) * sizeof(int32_t));
        this->queueCount--;
    }
    if (this->queueCount == this->queueCapacity)
    {
        this->queueCapacity *= 2;
        this->queue = (int32_t*)Memory::Realloc(Memory::AppHeap, this->queue, this->queueCapacity * sizeof(int32_t));
        n_assert(0 != this->queue);
    }
    // Zero stands for not yet computed, so a node pushed again keeps its estimate.
    if (0.0f == record.heuristic)
    {
        record.heuristic = this->Heuristic(node);
    }
    record.cost = cost;
    record.totalcost = cost + record.heuristic;
    record.inQueue = true;

    const int index = this->QueueIndex(record.totalcost);
    n_assert(index == 0 || this->pathNodeBuffer->At(this->queue[index - 1]).totalcost > record.totalcost);
    n_assert(index == this->queueCount || this->pathNodeBuffer->At(this->queue[index]).totalcost <= record.totalcost);
    n_assert(index >= 0);
    n_assert(index <= this->queueCount);
    // Opens a gap by moving the cheaper entries one place towards the end; the capacity check
    // above guarantees the room.
    memmove(this->queue + index + 1, this->queue + index, (this->queueCount - index) * sizeof(int32_t));
    this->queue[index] = node;
    this->queueCount++;
}

void
PathFinder::BuildPath()
{
    n_assert(Completed == this->state);
    if (-1 == this->currentNode)
    {
        this->path->points.Append(this->targetPos);
        this->path->completed = true;
        this->path->found = false;
        return;
    }
    n_assert(this->targetNode == this->currentNode);

    // walk back from the target; every second point of a straight run is dropped
    Util::Array<PathPoint> points;
    int counter = 0;
    // Limits the walk to the number of nodes, so it ends even if the predecessors formed a ring.
    int guard = this->map->nodes.Size();
    this->nodeChain.Clear();
    for (int32_t node = this->targetNode; (-1 != node) && (guard-- > 0); node = this->pathNodeBuffer->At(node).from)
    {
        this->nodeChain.Append(node);
        const Map::Node& mapNode = this->map->nodes[node];
        // Restarting the count at a border node makes it an appended point, which this walk does
        // not replace later.
        if (mapNode.border)
        {
            counter = 0;
        }
        const PathPoint point = { mapNode.position, mapNode.border };
        const int last = points.Size() - 1;
        // At counts 2, 4 and so on the previous point is replaced if it lies within 0.2 of the
        // line between its neighbors. Five nodes A to E in a straight line leave A, C and E.
        if ((0 == (counter % 2)) && (counter >= 2) &&
            (DistanceToLine(points[last].position, points[last - 1].position, point.position) < 0.2f))
        {
            points[last] = point;
        }
        else
        {
            points.Append(point);
        }
        counter++;
    }
    // The chain now runs from start to target, while points stays in target-first order.
    std::reverse(this->nodeChain.Begin(), this->nodeChain.End());
    if (points.Size() > 1)
    {
        // Drops the point nearest the start, which is the start node, unless it is the only one.
        points.EraseIndex(points.Size() - 1);
    }

    // straighten runs of four nearly aligned points
    for (int p = 0; p < points.Size() - 3; p++)
    {
        const vector3 s = Direction(points[p].position, points[p + 1].position);
        const vector3 u = Direction(points[p + 1].position, points[p + 2].position);
        const vector3 e = Direction(points[p + 2].position, points[p + 3].position);
        // The outer directions may differ by about 26 degrees and the first two by about 66. The
        // middle points then go, the later one first so that p + 1 stays valid, and the same p is
        // tried again with its new successors.
        if ((s.Dot(e) > 0.9f) && (s.Dot(u) > 0.4f))
        {
            points.EraseIndex(p + 2);
            points.EraseIndex(p + 1);
            p--;
        }
    }
    this->AppendSmoothedPoints(points);
    this->path->completed = true;
    this->path->found = true;
}

void
PathFinder::AppendSmoothedPoints(Util::Array<PathPoint>& points)
{
    const int n = points.Size();
    Util::Array<vector3>& out = this->path->points;
    // Running backwards turns the target-first points into walking order.
    for (int k = n - 1; k >= 0; k--)
    {
        if ((n > 2) && (k <= n - 2))
        {
            const PathPoint& a = points[std::max(k - 1, 0)];
            const PathPoint& b = points[k];
            const PathPoint& c = points[k + 1];
            const PathPoint& d = points[std::min(k + 2, n - 1)];
            if (a.border || b.border || c.border || d.border)
            {
                // Inserts a point on a curve between b and c. For evenly spaced coordinates 0, 1,
                // 2, 3 it gives (9 + 18 - 3) / 16 = 1.5, the middle; at the ends of the list the
                // missing outer point is replaced by the end point.
                out.Append(a.position * (-1.0f / 16.0f) + b.position * (9.0f / 16.0f) +
                           c.position * (9.0f / 16.0f) + d.position * (-1.0f / 16.0f));
            }
        }
        out.Append(points[k].position);
    }
    // The last node is only near the target, so the exact position closes the path.
    out.Append(this->targetPos);
}

// Begins again from the original start position; progress made so far is discarded.
void
PathFinder::SetTarget(const vector3& target)
{
    n_assert(this->map.isvalid());
    n_assert(this->path.isvalid());
    this->ReturnBuffer();
    this->targetPos = target;
    this->Prepare();
}

void
PathFinder::Restart(Map* m)
{
    n_assert(this->map.isvalid());
    n_assert(this->path.isvalid());
    n_assert(Completed != this->state);
    this->ReturnBuffer();
    this->map = m;
    this->Prepare();
}

void
PathFinder::Abort()
{
    // A completed path keeps its points and its result.
    if (Completed == this->state)
    {
        return;
    }
    this->ReturnBuffer();
    this->path->points.Append(this->targetPos);
    this->path->completed = true;
    this->path->found = false;
    this->state = Completed;
}

void
PathFinder::RenderDebug()
{
    if (0 == this->pathNodeBuffer)
    {
        return;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    const float startHeuristic = this->pathNodeBuffer->At(this->startNode).heuristic;
    gfx->BeginShapes();
    for (int i = 0; i < this->queueCount; i++)
    {
        const int32_t node = this->queue[i];
        // a start on the target has no estimate: every node counts as far
        const float c = (startHeuristic > 0.0f) ? std::min(1.0f, this->pathNodeBuffer->At(node).heuristic / startHeuristic) : 1.0f;
        matrix44 model;
        model.Scale(vector3(0.1f, 0.1f, 0.1f));
        model.Translate(this->map->nodes[node].position + vector3(0.0f, 0.1f, 0.0f));
        // Open nodes fade from blue at the start's estimate to red near the target: an estimate of
        // 2.5 against 10 gives c = 0.25, a red of 0.75 and a blue of 0.25.
        gfx->DrawShape(nGfxServer2::Box, model, vector4(1.0f - c, 0.0f, c, 1.0f));
    }
    gfx->EndShapes();
}

int
PathFinder::GetMemorySize() const
{
    // Leaves out the node buffer, which the server counts through the buffer controller.
    return (int)sizeof(PathFinder) + this->queueCapacity * (int)sizeof(int32_t);
}

Path3D*
PathFinder::GetPath() const
{
    return this->path.GetRaw();
}
} // namespace Navigation
