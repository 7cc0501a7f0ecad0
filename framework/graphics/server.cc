//------------------------------------------------------------------------------
//  graphics/server.cc
//------------------------------------------------------------------------------
#include "graphics/server.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/animtable.h"
#include "graphics/cameraentity.h"
#include "graphics/charshadowselector.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"
#include "graphics/visibilityserver.h"
#include "kernel/nfileserver2.h"
#include "managers/debugmanager.h"
#include "misc/ncaptureserver.h"
#include "scene/nsceneserver.h"
#include "shadow2/nshadowserver2.h"
#include "variable/nvariableserver.h"
#include "video/nvideoserver.h"

namespace Graphics
{
// Runs the graphics part of a frame by handing it to the current level, and opens and closes the
// services around it in a fixed order. Display mode, render path, feature set and device
// statistics are only stored by their setters and take effect in Open. A frame goes through
// BeginRender, then Render or RenderOverlays, RenderDebug if wanted, and EndRender, which presents
// it; when BeginRender returns false the rest is left out. SetLevel must supply a level before the
// first frame, and Close drops it again.
FrameworkImplementClass(Graphics::Server, Foundation::RefCounted);
ImplementSingleton(Graphics::Server);

/// the debug manager's flags of the two debug views
static const int GraphicsDebugFlag = 0x1;
static const int VisibilityDebugFlag = 0x100;

// The handle of the ShadowDistances variable is looked up once here, so the variable server must
// exist before this object does.
Server::Server() :
    isOpen(false),
    d3dStats(false),
    frameId(0),
    time(0.0),
    frameTime(0.0),
    maxNumCharShadows(4),
    shadowDistance0(10.0f),
    shadowDistance1(5.0f),
    shadowDistancesHandle(nVariableServer::Instance()->GetVariableHandleByName("ShadowDistances")),
    shadowPointOfInterest(0.0f, 0.0f, 0.0f)
{
    ConstructSingleton;
}

// Close establishes both conditions, so it has to run even after an Open that returned false.
Server::~Server()
{
    n_assert(!this->isOpen);
    n_assert(this->curLevel == 0);
    DestructSingleton;
}

void
Server::SetDisplayMode(const nDisplayMode2& mode)
{
    this->displayMode = mode;
}

void
Server::SetRenderPath(const nString& path)
{
    this->renderPath = path;
}

void
Server::SetFeatureSet(const nString& name)
{
    this->featureSet = name;
}

void
Server::SetD3DStats(bool b)
{
    this->d3dStats = b;
}

// Read at each full BeginRender, so unlike the display mode the distances can change while the
// server is open.
void
Server::SetShadowDistances(float d0, float d1)
{
    this->shadowDistance0 = d0;
    this->shadowDistance1 = d1;
}

//------------------------------------------------------------------------------
//  Opening and closing
//------------------------------------------------------------------------------
bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Graphics::Server::Open");
    nFileServer2* fileServer = nFileServer2::Instance();
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    nSceneServer* sceneServer = nSceneServer::Instance();
    // Set before any step can fail, because Close asserts it and must also be able to undo a
    // failed Open.
    this->isOpen = true;

    this->resourceManager = ResourceManager::Create();
    this->resourceManager->Open();
    this->visibilityServer = VisibilityServer::Create();
    this->visibilityServer->Open();
    this->charShadowSelector = CharShadowSelector::Create();
    this->charShadowSelector->SetMaxNumShadowCastingCharacters(this->maxNumCharShadows);
    // Feature set, display mode and statistics flag go in before the scene server opens, since
    // that is what opens the device.
    this->ApplyFeatureSet();
    gfxServer->SetDisplayMode(this->displayMode);
    gfxServer->SetD3DStats(this->d3dStats);
    if (this->renderPath.IsValid())
    {
        sceneServer->GetRenderPath().SetFilename(this->renderPath);
    }
    sceneServer->SetObeyLightLinks(true);
    if (!sceneServer->Open())
    {
        // The resource manager, visibility server and shadow selector remain open at this point;
        // Close takes them down.
        return false;
    }
    // Video is optional: without an instance both Open and Close pass over it.
    if (nVideoServer::HasInstance())
    {
        nVideoServer::Instance()->Open();
    }
    // The animation table is optional too. Without the file animTable stays null, and Close checks
    // for that.
    if (fileServer->FileExists("data:tables/anims.xml"))
    {
        this->animTable = AnimTable::Create();
        this->animTable->Open();
    }
    else
    {
        n_printf("Graphics::Server::Open(): Warning, data:tables/anims.xml doesn't exist!\n");
    }
    this->ClearFirstFrame();
    return true;
}

void
Server::ApplyFeatureSet()
{
    // Without a name the device's override is left untouched.
    if (this->featureSet.IsValid())
    {
        nGfxServer2::Instance()->SetFeatureSetOverride(nGfxServer2::StringToFeatureSet(this->featureSet.Get()));
    }
}

// Talks to the graphics server directly, as no level is there to draw yet. It needs an open device
// and therefore comes last in Open. The clear sets black with alpha 1, depth 1 and stencil 0.
void
Server::ClearFirstFrame()
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    gfxServer->BeginFrame();
    gfxServer->BeginScene();
    gfxServer->Clear(nGfxServer2::AllBuffers, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
    gfxServer->EndScene();
    gfxServer->PresentScene();
    gfxServer->EndFrame();
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Graphics::Server::Close");
    // a frame whose level could not begin leaves the selection open
    this->charShadowSelector->End();
    // Must come while the visibility server still exists and isOpen is still true, as SetLevel
    // uses the one and asserts the other.
    this->SetLevel(nullptr);
    if (this->animTable.isvalid() && this->animTable->IsOpen())
    {
        this->animTable->Close();
    }
    this->animTable = nullptr;
    if (nVideoServer::HasInstance() && nVideoServer::Instance()->IsOpen())
    {
        nVideoServer::Instance()->Close();
    }
    // a failed Open leaves the scene server closed
    nSceneServer* sceneServer = nSceneServer::Instance();
    if (sceneServer->IsOpen())
    {
        sceneServer->Close();
    }
    // Comes after the level is dropped, because ResourceManager::Close asserts that every resource
    // has been given back.
    this->resourceManager->Close();
    this->resourceManager = nullptr;
    this->charShadowSelector = nullptr;
    this->visibilityServer->Close();
    this->visibilityServer = nullptr;
    this->isOpen = false;
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
bool
Server::ProcessWindowEvents()
{
    Foundation::CallLog::Record("Graphics::Server::ProcessWindowEvents");
    return nGfxServer2::Instance()->Trigger();
}

bool
Server::BeginRender(bool overlaysOnly)
{
    Foundation::CallLog::Record("Graphics::Server::BeginRender");
    n_assert(this->isOpen);
    n_assert(this->curLevel != 0);
    // Nothing has begun yet, so this way out has nothing to end.
    if (nGfxServer2::Instance()->InDialogBoxMode())
    {
        return false;
    }
    if (overlaysOnly)
    {
        n_assert(this->CanRenderOverlays());
        // This path never begins the shadow selection, which is why RenderOverlays, unlike Render,
        // does not end it.
        if (this->curLevel->BeginOverlayRender())
        {
            return true;
        }
        // The level is ended right here, so after false the caller leaves out EndRender, which
        // would end it a second time.
        this->curLevel->EndRender();
        return false;
    }
    // The selection stays open while the level begins its frame, and Render closes it.
    this->charShadowSelector->Begin(this->shadowPointOfInterest);
    // With the default distances the variable becomes (10, 5, 0, 0) and the shadow server's limit
    // is 10 + 5 = 15.
    nVariableServer::Instance()->SetVectorVariable(this->shadowDistancesHandle,
                                                   vector4(this->shadowDistance0, this->shadowDistance1, 0.0f, 0.0f));
    nShadowServer2::Instance()->SetMaxShadowDistance(this->shadowDistance0 + this->shadowDistance1);
    if (this->curLevel->BeginRender())
    {
        return true;
    }
    this->curLevel->EndRender();
    return false;
}

void
Server::Render()
{
    Foundation::CallLog::Record("Graphics::Server::Render");
    // The choice of shadow casting characters has to be closed before the level draws.
    this->charShadowSelector->End();
    this->curLevel->Render();
}

void
Server::RenderOverlays()
{
    Foundation::CallLog::Record("Graphics::Server::RenderOverlays");
    this->curLevel->RenderOverlays();
}

// Passed straight on; the scene server holds this setting, and no copy is kept here.
void
Server::SetScenePictureKept(bool on)
{
    nSceneServer::Instance()->SetPictureKept(on);
}

bool
Server::CanRenderOverlays() const
{
    return nSceneServer::Instance()->HasKeptPicture();
}

void
Server::SetScenePictureCompared(bool on)
{
    nSceneServer::Instance()->SetPictureCompared(on);
}

bool
Server::IsScenePictureUnchanged() const
{
    return nSceneServer::Instance()->IsKeptPictureUnchanged();
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Graphics::Server::RenderDebug");
    const int flags = Managers::DebugManager::Instance()->GetDebugFlags();
    // The flags are separate bits tested independently, so 0x101 draws both views and 0 draws
    // none.
    if (0 != (flags & GraphicsDebugFlag))
    {
        this->curLevel->RenderDebug();
    }
    if (0 != (flags & VisibilityDebugFlag))
    {
        this->visibilityServer->RenderDebug();
    }
}

void
Server::EndRender()
{
    Foundation::CallLog::Record("Graphics::Server::EndRender");
    this->curLevel->EndRender();
    // The level ends its frame before the picture is presented, and the capture server is
    // triggered only after that.
    nSceneServer::Instance()->PresentScene();
    nCaptureServer::Instance()->Trigger();
    // Copied once per presented frame, so GetFrameId gives the same value until the next
    // EndRender; a frame that BeginRender refused leaves it unchanged.
    this->frameId = nGfxServer2::Instance()->GetFrameId();
}

//------------------------------------------------------------------------------
//  Level, time and classes
//------------------------------------------------------------------------------
void
Server::SetLevel(Level* level)
{
    n_assert(this->isOpen);
    // The pointer counts as a reference, so the level stays alive at least as long as it is
    // current.
    this->curLevel = level;
    // Boxes and clusters are cleared on every call, even for the same level or null, so those of a
    // new level must be added after SetLevel.
    this->visibilityServer->ClearBoxes();
    this->visibilityServer->ClearClusters();
}

Level*
Server::GetLevel() const
{
    return this->curLevel.GetRaw();
}

CameraEntity*
Server::GetCamera() const
{
    return this->curLevel.isvalid() ? this->curLevel->GetCamera() : 0;
}

// The server never advances its clock itself; time and frame time are whatever the caller last
// set.
void
Server::SetTime(double t)
{
    this->time = t;
}

void
Server::SetFrameTime(double t)
{
    this->frameTime = t;
}

void
Server::SetShadowPointOfInterest(const vector3& p)
{
    this->shadowPointOfInterest = p;
}

// Near distance, far distance and smallest screen size travel as x, y and z of one vector. The key
// is the class's Rtti pointer itself, so a derived class does not inherit the entry of its base.
void
Server::SetEntityClassDistances(const Foundation::Rtti* entityClass, float nearDist, float farDist, float minScreenSize)
{
    const vector3 distances(nearDist, farDist, minScreenSize);
    // An existing entry is overwritten in place, which keeps one entry per class.
    if (this->entityClassDistances.Contains(entityClass))
    {
        this->entityClassDistances[entityClass] = distances;
    }
    else
    {
        this->entityClassDistances.Add(entityClass, distances);
    }
}

void
Server::GetEntityClassDistances(const Foundation::Rtti* entityClass, float& nearDist, float& farDist,
                                float& minScreenSize) const
{
    const IndexT index = this->entityClassDistances.FindIndex(entityClass);
    // The lookup result is tested before use, so an unregistered class gets near 0, far 1000 and
    // no minimum size instead of an invalid access.
    const vector3 distances =
        (InvalidIndex == index) ? vector3(0.0f, 1000.0f, 0.0f) : this->entityClassDistances.ValueAtIndex(index);
    nearDist = distances.x;
    farDist = distances.y;
    minScreenSize = distances.z;
}

ResourceManager*
Server::GetResourceManager() const
{
    return this->resourceManager.GetRaw();
}
} // namespace Graphics
