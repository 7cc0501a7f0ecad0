// Minimal: open, close, the journaled per-frame steps and the current map (only held); no paths or blockades yet.
#pragma once
//------------------------------------------------------------------------------
//  Navigation::NavigationServer
//
//  Finds paths on the navigation map of the current world within a budget
//  per frame. Created closed; opened for each world.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Navigation
{
class Map;

class NavigationServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(NavigationServer);
    DeclareSingleton(NavigationServer);

public:
    /// constructor, closed
    NavigationServer();

    /// prepare the path search
    virtual void Open();
    /// drop requests, map, buffers and blockades
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// path finding of this frame
    virtual void Trigger();
    /// keep the maxima of the per-frame counters and reset them
    virtual void ResetFrameStatistics();
    /// draw the map and statistics
    virtual void RenderDebug();
    /// set the map to find paths on
    void SetMap(Map* m);
    /// the map, null when none
    Map* GetMap() const;

protected:
    /// destructor
    virtual ~NavigationServer();

private:
    bool isOpen;
    Ptr<Map> map;
};
} // namespace Navigation
