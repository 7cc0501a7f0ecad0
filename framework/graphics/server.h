// Minimal: settings, open and close, the current level (only held), and a scriptable frame (whether the window stays open, whether a frame can begin); no device or rendering yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::Server
//
//  The framework's graphics server: opens the graphics device with the
//  display mode and drives the window and the rendering of the current
//  level each frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "gfx2/ndisplaymode2.h"
#include "util/nstring.h"

namespace Graphics
{
class Level;
class ResourceManager;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// set the display mode used by Open
    void SetDisplayMode(const nDisplayMode2& mode);
    /// the display mode
    const nDisplayMode2& GetDisplayMode() const;
    /// set the render path name (empty: the default)
    void SetRenderPath(const nString& path);
    /// the render path name
    const nString& GetRenderPath() const;
    /// set the feature set override (empty: none)
    void SetFeatureSet(const nString& name);
    /// the feature set override
    const nString& GetFeatureSet() const;
    /// show the device statistics
    void SetRenderStatistics(bool b);
    /// true when the device statistics are shown
    bool GetRenderStatistics() const;

    /// open the device; false on failure
    virtual bool Open();
    /// close the device
    virtual void Close();
    /// true while open
    bool IsOpen() const;

    /// handle the window's events; false when the window is to be closed
    virtual bool ProcessWindowEvents();
    /// begin a frame; false when no frame can be rendered
    virtual bool BeginRender();
    /// render the current level
    virtual void Render();
    /// debug drawing of the level and the visibility
    virtual void RenderDebug();
    /// end the frame and present it
    virtual void EndRender();

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;
    /// set the frame time
    void SetFrameTime(double t);
    /// the frame time
    double GetFrameTime() const;

    /// make a level (or none) the current level
    void SetLevel(Level* level);
    /// the current level, null when none
    Level* GetLevel() const;

    /// the resource manager, which exists as long as the server
    ResourceManager* GetResourceManager() const;

    /// script the result of the next Open of any server (headless runs)
    static void SetOpenResult(bool b);
    /// script whether the window is still open (headless runs)
    void SetWindowOpen(bool b);
    /// script whether a frame can begin (headless runs)
    void SetCanRender(bool b);

protected:
    /// destructor
    virtual ~Server();

private:
    static bool openResult;

    bool isOpen;
    bool windowOpen;
    bool canRender;
    nDisplayMode2 displayMode;
    nString renderPath;
    nString featureSet;
    bool renderStatistics;
    double time;
    double frameTime;
    Ptr<ResourceManager> resourceManager;
    Ptr<Level> curLevel;
};

//------------------------------------------------------------------------------
inline const nDisplayMode2&
Server::GetDisplayMode() const
{
    return this->displayMode;
}

inline const nString&
Server::GetRenderPath() const
{
    return this->renderPath;
}

inline const nString&
Server::GetFeatureSet() const
{
    return this->featureSet;
}

inline bool
Server::GetRenderStatistics() const
{
    return this->renderStatistics;
}

inline bool
Server::IsOpen() const
{
    return this->isOpen;
}

inline double
Server::GetTime() const
{
    return this->time;
}

inline double
Server::GetFrameTime() const
{
    return this->frameTime;
}
} // namespace Graphics
