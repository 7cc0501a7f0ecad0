#pragma once
//------------------------------------------------------------------------------
//  Graphics::Server
//
//  The framework's graphics singleton: opens the graphics device through
//  the scene server, owns the framework graphics services and the current
//  level, keeps the graphics time and runs the graphics part of every frame
//  (ProcessWindowEvents, BeginRender, Render, RenderDebug, EndRender). A
//  frame that only lays the overlay passes (the GUI layers) over the
//  picture of the last drawn scene begins without culling and draws with
//  RenderOverlays instead of Render; that picture is kept while asked for,
//  and compared with the one kept before it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "gfx2/ndisplaymode2.h"
#include "mathlib/vector3.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "variable/nvariable.h"

namespace Graphics
{
class AnimTable;
class CameraEntity;
class CharShadowSelector;
class Level;
class ResourceManager;
class VisibilityServer;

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
    /// set the render path file (empty: the scene server's own)
    void SetRenderPath(const nString& path);
    /// the render path file
    const nString& GetRenderPath() const;
    /// set the feature set override by name (empty: none)
    void SetFeatureSet(const nString& name);
    /// the feature set override by name
    const nString& GetFeatureSet() const;
    /// set the device statistics flag
    void SetD3DStats(bool b);
    /// the device statistics flag
    bool GetD3DStats() const;
    /// set the two shadow distances; shadows are drawn up to their sum from the camera
    void SetShadowDistances(float d0, float d1);

    /// open the graphics system; false when the scene server cannot open
    bool Open();
    /// close the graphics system
    void Close();
    /// true while open
    bool IsOpen() const;

    /// pump the window's messages; false when the window is to close
    bool ProcessWindowEvents();
    /// begin the frame, one that draws only the overlays when asked (CanRenderOverlays must hold); false: nothing
    /// is rendered this frame
    bool BeginRender(bool overlaysOnly = false);
    /// render the current level
    void Render();
    /// lay the kept picture of the last drawn scene into the frame and draw the overlay passes over it
    void RenderOverlays();
    /// keep the picture of each drawn scene beneath the overlay passes, for the frames that draw only these
    void SetScenePictureKept(bool on);
    /// true when the last drawn scene kept its picture, so that a frame can draw only the overlays
    bool CanRenderOverlays() const;
    /// compare the picture kept by each drawn scene with the one kept by the scene drawn just before it, or not
    void SetScenePictureCompared(bool on);
    /// true when the picture kept by the last drawn scene was compared and equals the one kept just before it
    bool IsScenePictureUnchanged() const;
    /// draw the debug views the debug manager's flags choose
    void RenderDebug();
    /// end and present the frame
    void EndRender();

    /// make a level (or none) the current level
    void SetLevel(Level* level);
    /// the current level, null when none
    Level* GetLevel() const;
    /// the current level's camera, null without a level
    CameraEntity* GetCamera() const;

    /// set the graphics time
    void SetTime(double t);
    /// the graphics time
    double GetTime() const;
    /// set the frame time
    void SetFrameTime(double t);
    /// the frame time
    double GetFrameTime() const;
    /// the device frame counter as of the end of the last EndRender
    int GetFrameId() const;
    /// set the point from which character shadows are ranked
    void SetShadowPointOfInterest(const vector3& p);
    /// the point from which character shadows are ranked
    const vector3& GetShadowPointOfInterest() const;

    /// add or replace the visibility distances of an exact entity class
    void SetEntityClassDistances(const Foundation::Rtti* entityClass, float nearDist, float farDist, float minScreenSize);
    /// the visibility distances of an exact entity class, (0, 1000, 0) when it has none
    void GetEntityClassDistances(const Foundation::Rtti* entityClass, float& nearDist, float& farDist,
                                 float& minScreenSize) const;

    /// the resource manager, null while closed
    ResourceManager* GetResourceManager() const;

protected:
    /// destructor, the server must be closed and without a level
    virtual ~Server();

private:
    /// hand the feature set name to the device as its override
    void ApplyFeatureSet();
    /// show a black first picture
    void ClearFirstFrame();

    Ptr<ResourceManager> resourceManager;
    Ptr<CharShadowSelector> charShadowSelector;
    Ptr<VisibilityServer> visibilityServer;
    nDisplayMode2 displayMode;
    bool isOpen;
    bool d3dStats;
    Ptr<Level> curLevel;
    Ptr<AnimTable> animTable;
    int frameId;
    nString renderPath;
    nString featureSet;
    double time;
    double frameTime;
    Util::Dictionary<const Foundation::Rtti*, vector3> entityClassDistances;
    int maxNumCharShadows;
    float shadowDistance0;
    float shadowDistance1;
    nVariable::Handle shadowDistancesHandle;
    vector3 shadowPointOfInterest;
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
Server::GetD3DStats() const
{
    return this->d3dStats;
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

inline int
Server::GetFrameId() const
{
    return this->frameId;
}

inline const vector3&
Server::GetShadowPointOfInterest() const
{
    return this->shadowPointOfInterest;
}
} // namespace Graphics
