//------------------------------------------------------------------------------
//  graphics/resourcemanager.cc
//------------------------------------------------------------------------------
#include "graphics/resourcemanager.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::ResourceManager, Foundation::RefCounted);
ImplementSingleton(Graphics::ResourceManager);

/// the graphics server's hint bits of the texture loader
static const int LowTexturesHint = 4;
static const int MipTestHint = 8;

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
    n_assert(this->resources.IsEmpty());
    this->PurgeResources(PurgeAll, 0);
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
    if (newLevel.fatLevel && this->curLevel.fatLevel)
    {
        this->PurgeResources(PurgeAll, 0);
    }
    else if (levelName == this->prevLevel.name)
    {
        this->PurgeResources(PurgeRetag, this->prevLevel.levelCount);
    }
    else
    {
        this->PurgeResources(PurgeOlder, this->curLevel.levelCount);
    }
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
            next = cur->GetSucc();
            if (!cur->IsA(this->sceneNodeClass))
            {
                continue;
            }
            nSceneNode* curNode = static_cast<nSceneNode*>(cur);
            if (0 != curNode->GetUseCount())
            {
                continue;
            }
            if (PurgeAll != mode)
            {
                n_assert(curNode->HasAttr("LevelCount"));
            }
            if ((PurgeRetag == mode) && (curNode->GetIntAttr("LevelCount") == value))
            {
                curNode->SetIntAttr("LevelCount", this->levelCounter);
            }
            else if ((PurgeAll == mode) || ((PurgeOlder == mode) && (curNode->GetIntAttr("LevelCount") < value)))
            {
                n_assert(curNode->GetRefCount() == 1);
                curNode->Release();
            }
        }
    }
}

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
    rootNode->SetIntAttr("LevelCount", this->levelCounter);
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
    res->GetRootNode()->SetBoolAttr("Unmanaged", true);
    return res;
}

void
ResourceManager::UnloadResource(const Ptr<Resource>& res)
{
    IndexT index = this->resources.FindIndex(res);
    n_assert(InvalidIndex != index);
    res->Unload(res->GetRootNode()->HasAttr("Unmanaged"));
    this->resources.EraseIndex(index);
}
} // namespace Graphics
