#pragma once
//------------------------------------------------------------------------------
//  Navigation::PathFinder
//
//  One resumable A* search over a navigation map from a start to a target
//  position. Run does a slice of steps; the open list and the borrowed
//  path-node buffer keep the search between slices. A completed search is
//  turned into the smoothed way points of its Path3D.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"

#include <cstdint>

namespace Navigation
{
class Map;
class Path3D;
class PathNodeBuffer;

class PathFinder : public Foundation::RefCounted
{
    FrameworkDeclareClass(PathFinder);

public:
    /// the search states
    enum State
    {
        Invalid = 0,
        Pending,
        Searching,
        Completed,
    };

    /// constructor, invalid
    PathFinder();

    /// prepare a search, or complete at once when a position has no node
    void Setup(Map* map, const vector3& startPos, const vector3& targetPos);
    /// start the search when a buffer is free and run at most maxSteps steps; returns the steps done
    int Run(int maxSteps);
    /// at most maxSteps A* steps
    int FindPath(int maxSteps);
    /// search again towards a new target
    void SetTarget(const vector3& targetPos);
    /// search again on a changed map; the finder must not be completed
    void Restart(Map* map);
    /// complete an unfinished search without a route and give its buffer back
    void Abort();
    /// draw the open list as boxes, red near the target and blue near the start, while a buffer is held
    void RenderDebug();
    /// bytes held by the finder
    int GetMemorySize() const;

    /// the state
    State GetState() const;
    /// the path that receives the result
    Path3D* GetPath() const;
    /// the map nodes of the route found, start first; empty without one
    const Util::Array<int32_t>& GetNodeChain() const;

protected:
    /// destructor
    virtual ~PathFinder();

private:
    /// a way point of BuildPath
    struct PathPoint
    {
        vector3 position;
        bool border;
    };

    /// the nodes nearest to the start and the target
    void FindStartAndTargetNodes();
    /// look the nodes up again and either wait for the next Run or complete without a route
    void Prepare();
    /// give a held buffer back
    void ReturnBuffer();
    /// horizontal cost of a step between two nodes, raised by their weights
    float StepCost(int32_t a, int32_t b) const;
    /// estimate of the cost from a node to the target
    float Heuristic(int32_t node) const;
    /// first open-list position whose totalcost is not above f
    int QueueIndex(float f) const;
    /// put a node into the open list with a cost
    void Push(int32_t node, float cost);
    /// the way points of a completed search
    void BuildPath();
    /// append the smoothed points, start side first, and the target
    void AppendSmoothedPoints(Util::Array<PathPoint>& points);

    PathNodeBuffer* pathNodeBuffer;
    State state;
    Ptr<Path3D> path;
    Ptr<Map> map;
    int32_t* queue;
    int queueCount;
    int queueCapacity;
    int32_t startNode;
    int32_t targetNode;
    int32_t currentNode;
    vector3 startPos;
    vector3 targetPos;
    Util::Array<int32_t> nodeChain;
};
//------------------------------------------------------------------------------
inline PathFinder::State
PathFinder::GetState() const
{
    return this->state;
}

inline const Util::Array<int32_t>&
PathFinder::GetNodeChain() const
{
    return this->nodeChain;
}
} // namespace Navigation
