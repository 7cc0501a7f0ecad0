// Minimal: open, close and the journaled per-frame steps; no map, paths or blockades yet.
#pragma once
//------------------------------------------------------------------------------
//  Navigation::NavigationServer
//
//  Finds paths on the navigation map of the current world within a budget
//  per frame. Created closed; opened for each world.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Navigation
{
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

protected:
    /// destructor
    virtual ~NavigationServer();

private:
    bool isOpen;
};
} // namespace Navigation
