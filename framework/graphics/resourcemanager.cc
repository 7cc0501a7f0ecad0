//------------------------------------------------------------------------------
//  graphics/resourcemanager.cc
//------------------------------------------------------------------------------
#include "graphics/resourcemanager.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "util/guid.h"
#include "util/string.h"

namespace Graphics
{
// Scene roots live in the kernel's pool under "/res/gfx", and this code decides how long an unused
// one stays there. LoadTagged stamps a root's LevelCount attribute with the running level number;
// BeginLevel advances that number and has PurgeResources release or restamp unused roots by
// comparing stamps. Fonts and render targets are held in dictionaries by name, and the lists of
// idle targets only point into the same set. Every loaded resource has to go back through
// UnloadResource before Close.
FrameworkImplementClass(Graphics::ResourceManager, Foundation::RefCounted);
ImplementSingleton(Graphics::ResourceManager);

/// the graphics server's hint bits of the texture loader
static const int LowTexturesHint = 4;
static const int MipTestHint = 8;
/// render targets of more pixels are destroyed on release instead of pooled
static const int MaxPooledPixels = 16384;

/// the pool key of a render target's size and format
static nString
RenderTargetKey(int width, int height, int format)
{
    // A 128 x 64 target of format 21 gives "rt_128_64_21", so only targets equal in all three
    // values share an idle list.
    nString key;
    key.Format("rt_%d_%d_%d", width, height, format);
    return key;
}

// The scene node class is looked up once here, so the kernel server has to exist before the
// manager is constructed.
ResourceManager::ResourceManager() :
    isOpen(false),
    lowTextures(false),
    mipTest(false),
    levelCounter(0),
    sceneNodeClass(nKernelServer::Instance()->FindClass("nscenenode")),
    resources(0, 8)
{
    ConstructSingleton;
}

ResourceManager::~ResourceManager()
{
    n_assert(!this->IsOpen());
    DestructSingleton;
}

void
ResourceManager::Open()
{
    n_assert(!this->IsOpen());
    n_assert(this->resources.IsEmpty());
    this->isOpen = true;
}

void
ResourceManager::Close()
{
    n_assert(this->IsOpen());
    // The purge below skips roots that are in use, so a resource still held would leave its root
    // behind in the pool.
    n_assert(this->resources.IsEmpty());
    this->PurgeResources(PurgeAll, 0);
    this->ReleaseFonts();
    this->ReleaseRenderTargets();
    this->isOpen = false;
}

void
ResourceManager::BeginLevel(const nString& levelName, bool fatLevel)
{
    nGfxServer2::Instance()->EvictResources();
    this->levelCounter++;
    LevelInfo newLevel;
    newLevel.name = levelName;
    newLevel.levelCount = this->levelCounter;
    newLevel.fatLevel = fatLevel;
    // Two fat levels in a row share nothing: every unused root goes, whatever its stamp.
    if (newLevel.fatLevel && this->curLevel.fatLevel)
    {
        this->PurgeResources(PurgeAll, 0);
    }
    else if (levelName == this->prevLevel.name)
    {
        // Returning to the level before the current one, as in A, B, A: A's unused roots carry 1
        // and are restamped 3, B's keep 2, and no root is released. A following change to a new
        // level compares with 3 and drops B's roots if they are still unused.
        this->PurgeResources(PurgeRetag, this->prevLevel.levelCount);
    }
    else
    {
        // curLevel is still the level being left. Going from B (2) to C (3) releases unused roots
        // stamped below 2, so B's own survive this change. For the first level the value is -1,
        // and no stamp is below that.
        this->PurgeResources(PurgeOlder, this->curLevel.levelCount);
    }
    this->ReleasePooledRenderTargets();
    // Moved only now, because the choices above compare with the old values.
    this->prevLevel = this->curLevel;
    this->curLevel = newLevel;
}

void
ResourceManager::PurgeResources(PurgeMode mode, int value)
{
    nRoot* pool = nKernelServer::Instance()->Lookup("/res/gfx");
    n_assert(pool);
    for (nRoot* category = pool->GetHead(); category; category = category->GetSucc())
    {
        nRoot* next = nullptr;
        for (nRoot* cur = category->GetHead(); cur; cur = next)
        {
            // The successor is fetched first, since the Release below can destroy cur and unlink
            // it.
            next = cur->GetSucc();
            if (!cur->IsA(this->sceneNodeClass))
            {
                continue;
            }
            nSceneNode* curNode = static_cast<nSceneNode*>(cur);
            // Roots in use are neither released nor restamped; they keep the stamp of their last
            // request.
            if (0 != curNode->GetUseCount())
            {
                continue;
            }
            if (PurgeAll != mode)
            {
                // Outside PurgeAll each unused root needs the stamp that LoadTagged writes.
                n_assert(curNode->HasAttr("LevelCount"));
            }
            if ((PurgeRetag == mode) && (curNode->GetIntAttr("LevelCount") == value))
            {
                curNode->SetIntAttr("LevelCount", this->levelCounter);
            }
            else if ((PurgeAll == mode) || ((PurgeOlder == mode) && (curNode->GetIntAttr("LevelCount") < value)))
            {
                // Exactly one reference may be left, so that this Release really destroys the
                // root.
                n_assert(curNode->GetRefCount() == 1);
                curNode->Release();
            }
        }
    }
}

// SetLowTextures and SetMipTest only store their flags; the flags reach the graphics server here,
// with the next bracketed load.
void
ResourceManager::BeginResourceLoad()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetHint(LowTexturesHint, this->lowTextures);
    gfx->SetHint(MipTestHint, this->mipTest);
}

void
ResourceManager::EndResourceLoad()
{
    // The hints are separate bits, so one mask, 4 | 8 = 12, clears both.
    nGfxServer2::Instance()->SetHint(LowTexturesHint | MipTestHint, false);
}

Ptr<Resource>
ResourceManager::LoadTagged(const nString& name)
{
    Ptr<Resource> res = Resource::Create();
    res->SetName(name);
    res->SetPreload(true);
    res->Load();
    n_assert(res->IsLoaded());
    nSceneNode* rootNode = res->GetRootNode();
    n_assert(rootNode->IsA(this->sceneNodeClass));
    // Stamped on every request, not just on a fresh load, so a root shared by several levels
    // belongs to the latest one that asked for it.
    rootNode->SetIntAttr("LevelCount", this->levelCounter);
    // Each call adds its own Resource, even for a name already loaded, and each needs its own
    // UnloadResource.
    this->resources.Append(res);
    return res;
}

Ptr<Resource>
ResourceManager::LoadResource(const nString& name)
{
    this->BeginResourceLoad();
    Ptr<Resource> res = this->LoadTagged(name);
    this->EndResourceLoad();
    return res;
}

Ptr<Resource>
ResourceManager::LoadUnmanagedResource(const nString& name)
{
    Ptr<Resource> res = this->LoadTagged(name);
    // The mark sits on the root, so it also governs other resources that share this root.
    res->GetRootNode()->SetBoolAttr("Unmanaged", true);
    return res;
}

void
ResourceManager::UnloadResource(const Ptr<Resource>& res)
{
    IndexT index = this->resources.FindIndex(res);
    n_assert(InvalidIndex != index);
    // Only the presence of the mark counts. A managed root stays in the pool with its stamp until
    // a purge takes it.
    res->Unload(res->GetRootNode()->HasAttr("Unmanaged"));
    this->resources.EraseIndex(index);
}
nFont2*
ResourceManager::CreateFont(const nFontDesc& fontDesc)
{
    n_assert((!fontDesc.GetFilename().IsEmpty()) || (!fontDesc.GetTypeFace().IsEmpty()));
    const nString& fontName = fontDesc.GetFilename().IsEmpty() ? fontDesc.GetTypeFace() : fontDesc.GetFilename();
    nString resName;
    // "Arial" with height 14, weight 1 and only antialiasing set gives "Arial_14_1_001"; a
    // difference in any of these values makes a separate font.
    resName.Format("%s_%u_%u_%u%u%u", fontName.Get(), (unsigned)fontDesc.GetHeight(), (unsigned)fontDesc.GetWeight(),
                   (unsigned)fontDesc.GetItalic(), (unsigned)fontDesc.GetUnderline(), (unsigned)fontDesc.GetAntiAliased());
    if (this->fonts.Contains(resName))
    {
        return this->fonts[resName].get();
    }
    n_assert(0 == nResourceServer::Instance()->FindResource(resName, nResource::Font));
    nFont2* font = nGfxServer2::Instance()->NewFont(resName, fontDesc);
    if (!font->IsLoaded() && !font->Load())
    {
        n_error("ResourceManager::CreateFont(): failed to load font '%s'!", fontName.Get());
    }
    this->fonts.Add(resName, nRef<nFont2>(font));
    return font;
}

// CreateFont hands the same pointer to every caller with an equal description, so a release here
// would take the font from the others.
void
ResourceManager::ReleaseFont(nFont2* /*font*/)
{
}

void
ResourceManager::ReleaseFonts()
{
    for (IndexT i = 0; i < this->fonts.Size(); i++)
    {
        this->fonts.ValueAtIndex(i)->Release();
    }
    this->fonts.Clear();
}

nTexture2*
ResourceManager::CreateRenderTarget(int width, int height, int format)
{
    const nString key = RenderTargetKey(width, height, format);
    // A key keeps its empty list after its targets are taken or released, so both tests are
    // needed.
    if (this->freeRenderTargets.Contains(key) && !this->freeRenderTargets[key].IsEmpty())
    {
        Util::Array<nTexture2*>& pooled = this->freeRenderTargets[key];
        nTexture2* renderTarget = pooled.Back();
        // The target leaves only the idle list; renderTargets goes on tracking it, in use or idle.
        pooled.EraseIndex(pooled.Size() - 1);
        return renderTarget;
    }
    Util::Guid guid;
    guid.Generate();
    const nString name = guid.AsString().AsCharPtr();
    nTexture2* renderTarget = nGfxServer2::Instance()->NewRenderTarget(
        name, width, height, format, nTexture2::RenderTargetColor | nTexture2::CreateEmpty, false);
    n_assert(0 != renderTarget);
    this->renderTargets.Add(name, nRef<nTexture2>(renderTarget));
    return renderTarget;
}

void
ResourceManager::ReleaseRenderTarget(nTexture2* renderTarget)
{
    // Copied, because the name is still needed for Erase after the target has been released.
    const nString name = renderTarget->GetName();
    n_assert(this->renderTargets.Contains(renderTarget->GetName()));
    const int width = renderTarget->GetWidth();
    const int height = renderTarget->GetHeight();
    // 128 x 128 is exactly 16384 and gets pooled; 256 x 128 is 32768 and is destroyed at once.
    if (width * height > MaxPooledPixels)
    {
        renderTarget->Release();
        this->renderTargets.Erase(name);
        return;
    }
    const nString key = RenderTargetKey(width, height, renderTarget->GetFormat());
    if (!this->freeRenderTargets.Contains(key))
    {
        this->freeRenderTargets.Add(key, Util::Array<nTexture2*>());
    }
    // From here the next CreateRenderTarget may hand the pointer out again, so a caller gives it
    // back once and stops using it.
    this->freeRenderTargets[key].Append(renderTarget);
}

void
ResourceManager::ReleasePooledRenderTargets()
{
    // Targets still in use are not in these lists and survive the level change.
    for (IndexT i = 0; i < this->freeRenderTargets.Size(); i++)
    {
        Util::Array<nTexture2*>& pooled = this->freeRenderTargets.ValueAtIndex(i);
        for (IndexT j = 0; j < pooled.Size(); j++)
        {
            const nString name = pooled[j]->GetName();
            pooled[j]->Release();
            n_assert(this->renderTargets.Contains(name));
            this->renderTargets.Erase(name);
        }
        pooled.Clear();
    }
}

void
ResourceManager::ReleaseRenderTargets()
{
    // This dictionary also covers the idle targets, so each is released once here and the idle
    // lists are merely cleared.
    for (IndexT i = 0; i < this->renderTargets.Size(); i++)
    {
        this->renderTargets.ValueAtIndex(i)->Release();
    }
    this->renderTargets.Clear();
    this->freeRenderTargets.Clear();
}
} // namespace Graphics
