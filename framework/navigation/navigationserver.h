#pragma once
//------------------------------------------------------------------------------
//  Navigation::NavigationServer
//
//  Finds paths on the navigation map of the current world within a budget
//  per frame. Created closed; opened for each world. Requests are served in
//  queue order: each frame at most maxTasks slices of maxStepsPerTask
//  search steps. Blockades registered here change the map; after a change
//  the unfinished searches start again.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/nstring.h"

#include <cstdint>

namespace Navigation
{
class Blockade;
class BufferController;
class Map;
class Path3D;
class PathFinder;
class WayPointList;

class NavigationServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(NavigationServer);
    DeclareSingleton(NavigationServer);

public:
    /// a place an actor can go to, facing a heading
    struct WayPoint
    {
        vector3 position;
        /// horizontal angle in radians, atan2(x, z) in [0, 2 pi]
        float heading = 0.0f;
        bool occupied = false;
    };

    /// constructor, closed
    NavigationServer();

    /// create the path-node buffers
    virtual bool Open();
    /// finish the unfinished requests without a route, drop the map and the buffers
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// path finding of this frame
    virtual void Trigger();
    /// keep the maxima of the per-frame counters and reset them
    virtual void ResetFrameStatistics();
    /// draw the map, the searches, the blockades and the statistics while debug flag 8 is set
    virtual void RenderDebug();
    /// the statistics text of the debug drawing
    nString GetDebugText() const;
    /// set the map to find paths on; drops the queued requests
    void SetMap(Map* m);
    /// the map, null when none
    Map* GetMap() const;

    /// request a path; it completes now or in a later frame
    Ptr<Path3D> MakePath(const vector3& start, const vector3& target);
    /// a completed straight path from start to target
    Ptr<Path3D> MakeDirectPath(const vector3& start, const vector3& target);
    /// forget the request of a path
    void RemovePath(Path3D* path);
    /// move the target of an unfinished path
    void UpdatePathTarget(Path3D* path, const vector3& target);
    /// register a blockade
    void AttachBlockade(Blockade* blockade);
    /// unregister a blockade
    void RemoveBlockade(Blockade* blockade);
    /// restart the unfinished searches after a blockade changed the map
    void OnMapChanged();
    /// game time of the last map change
    double GetMapChangeTime() const;
    /// bytes held by the map, the buffers and the requests
    int GetMemorySize() const;

    /// true when a position lies on a walkable triangle of the map (always without a map)
    bool IsOnNavMesh(const vector3& position);
    /// the position of a random node closer than radius
    bool GetRandomPointInRadius(const vector3& position, float radius, vector3& point);
    /// the enabled node nearest to a position, searching away from direction
    bool FindEnabledPosition(const vector3& position, vector3& point, const vector3& direction);
    /// register a way point list
    void AddWayPointList(WayPointList* list);
    /// the first way point list of a name, or null
    WayPointList* FindWayPointList(const nString& name) const;
    /// register a way point
    void AddWayPoint(const WayPoint& wayPoint);
    /// the nearest free way point within maxDistance that faces lookAt, or null
    WayPoint* FindWayPoint(const vector3& position, const vector3& lookAt, float maxDistance);

    /// the requests in queue order
    const Util::Array<Ptr<PathFinder>>& GetRequestQueue() const;
    /// the registered blockades
    const Util::Array<Ptr<Blockade>>& GetBlockades() const;

    /// statistics: requests since construction
    int GetTotalRequests() const;
    /// statistics: search steps of this frame
    int GetStepsDone() const;
    /// statistics: most search steps in a frame
    int GetMaxStepsDone() const;
    /// statistics: searches run this frame
    int GetTasksTriggered() const;
    /// statistics: most searches run in a frame
    int GetMaxTasksTriggered() const;
    /// statistics: requests queued at this frame's Trigger
    int GetTasksInQueue() const;
    /// statistics: most requests queued at a Trigger
    int GetMaxTasksInQueue() const;

protected:
    /// destructor
    virtual ~NavigationServer();

private:
    /// true when the map's triangles at a node are hit by a vertical segment through position
    bool HitsTriangleAt(int32_t node, const vector3& position) const;

    bool isOpen;
    Util::Array<Ptr<WayPointList>> wayPointLists;
    Util::Array<WayPoint> wayPoints;
    Ptr<Map> map;
    Ptr<BufferController> bufferController;
    Util::Array<Ptr<PathFinder>> requestQueue;
    Util::Array<Ptr<Blockade>> blockades;
    double mapChangeTime;
    int maxStepsPerTask;
    int maxTasks;
    int totalRequests;
    int stepsDone;
    int maxStepsDone;
    int tasksTriggered;
    int maxTasksTriggered;
    int tasksInQueue;
    int maxTasksInQueue;
};

//------------------------------------------------------------------------------
inline const Util::Array<Ptr<PathFinder>>&
NavigationServer::GetRequestQueue() const
{
    return this->requestQueue;
}

inline const Util::Array<Ptr<Blockade>>&
NavigationServer::GetBlockades() const
{
    return this->blockades;
}

inline double
NavigationServer::GetMapChangeTime() const
{
    return this->mapChangeTime;
}

inline int
NavigationServer::GetTotalRequests() const
{
    return this->totalRequests;
}

inline int
NavigationServer::GetStepsDone() const
{
    return this->stepsDone;
}

inline int
NavigationServer::GetMaxStepsDone() const
{
    return this->maxStepsDone;
}

inline int
NavigationServer::GetTasksTriggered() const
{
    return this->tasksTriggered;
}

inline int
NavigationServer::GetMaxTasksTriggered() const
{
    return this->maxTasksTriggered;
}

inline int
NavigationServer::GetTasksInQueue() const
{
    return this->tasksInQueue;
}

inline int
NavigationServer::GetMaxTasksInQueue() const
{
    return this->maxTasksInQueue;
}
} // namespace Navigation
