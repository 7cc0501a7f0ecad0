#pragma once
//------------------------------------------------------------------------------
//  Graphics::ResourceManager
//
//  Loads the scene resources of the levels and tags every scene root with the
//  level in which it was last requested; each level change releases the
//  unused roots that no longer belong to the recent levels. Shares fonts by
//  their description, pools small render targets until the next level and
//  brackets loads with the graphics server's texture hints.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "graphics/resource.h"
#include "kernel/nref.h"
#include "util/array.h"
#include "util/dictionary.h"

class nClass;
class nFont2;
class nFontDesc;
class nTexture2;

namespace Graphics
{
class ResourceManager : public Foundation::RefCounted
{
    FrameworkDeclareClass(ResourceManager);
    DeclareSingleton(ResourceManager);

public:
    /// constructor
    ResourceManager();

    /// open the manager
    void Open();
    /// close the manager, releasing every unused scene root; every resource must have been given back
    void Close();
    /// true between Open and Close
    bool IsOpen() const;
    /// a new level begins: release what the recent levels no longer use
    void BeginLevel(const nString& levelName, bool fatLevel);
    /// load a managed scene resource by name (category/name[/child...])
    Ptr<Resource> LoadResource(const nString& name);
    /// load a scene resource whose root goes as soon as nobody uses it
    Ptr<Resource> LoadUnmanagedResource(const nString& name);
    /// give a resource back
    void UnloadResource(const Ptr<Resource>& res);
    /// the shared font of a description, created on first use
    nFont2* CreateFont(const nFontDesc& fontDesc);
    /// nothing: fonts stay until Close
    void ReleaseFont(nFont2* font);
    /// a pooled or new render target
    nTexture2* CreateRenderTarget(int width, int height, int format);
    /// pool a small render target, destroy a large one
    void ReleaseRenderTarget(nTexture2* renderTarget);
    /// set the graphics server's texture hints for a load
    void BeginResourceLoad();
    /// clear the texture hints
    void EndResourceLoad();

    /// load low-resolution textures
    void SetLowTextures(bool b);
    /// true when low-resolution textures are loaded
    bool GetLowTextures() const;
    /// colour the mip levels of loaded textures
    void SetMipTest(bool b);
    /// true when the mip levels are coloured
    bool GetMipTest() const;

protected:
    /// destructor
    virtual ~ResourceManager();

private:
    /// what the manager remembers of a level
    struct LevelInfo
    {
        nString name;
        int levelCount = -1;
        bool fatLevel = false;
    };
    /// how PurgeResources treats the unused scene roots
    enum PurgeMode
    {
        PurgeAll,
        PurgeRetag,
        PurgeOlder,
    };

    /// release or re-tag the unused scene roots of the pool
    void PurgeResources(PurgeMode mode, int value);
    /// create and load a resource, tagging its root with the current level
    Ptr<Resource> LoadTagged(const nString& name);
    /// release every shared font
    void ReleaseFonts();
    /// release the render targets waiting in the pool
    void ReleasePooledRenderTargets();
    /// release every render target made here
    void ReleaseRenderTargets();

    bool isOpen;
    bool lowTextures;
    bool mipTest;
    int levelCounter;
    LevelInfo prevLevel;
    LevelInfo curLevel;
    nClass* sceneNodeClass;
    Util::Array<Ptr<Resource>> resources;
    Util::Dictionary<nString, nRef<nFont2>> fonts;
    Util::Dictionary<nString, nRef<nTexture2>> renderTargets;
    Util::Dictionary<nString, Util::Array<nTexture2*>> freeRenderTargets;
};

//------------------------------------------------------------------------------
inline bool
ResourceManager::IsOpen() const
{
    return this->isOpen;
}

inline void
ResourceManager::SetLowTextures(bool b)
{
    this->lowTextures = b;
}

inline bool
ResourceManager::GetLowTextures() const
{
    return this->lowTextures;
}

inline void
ResourceManager::SetMipTest(bool b)
{
    this->mipTest = b;
}

inline bool
ResourceManager::GetMipTest() const
{
    return this->mipTest;
}
} // namespace Graphics
