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
    levelCounter(0),
    resources(0, 8),
    lowTex(false),
    mipTest(false)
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
    this->isOpen = false;
}

void
ResourceManager::BeginResourceLoad()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetHint(LowTexturesHint, this->lowTex);
    gfx->SetHint(MipTestHint, this->mipTest);
}

void
ResourceManager::EndResourceLoad()
{
    nGfxServer2::Instance()->SetHint(LowTexturesHint | MipTestHint, false);
}

Ptr<Resource>
ResourceManager::LoadResource(const nString& name)
{
    this->BeginResourceLoad();
    Ptr<Resource> res = Resource::Create();
    res->SetName(name);
    res->Load();
    n_assert(res->IsLoaded());
    nSceneNode* rootNode = res->GetRootNode();
    n_assert(rootNode->IsA(nKernelServer::Instance()->FindClass("nscenenode")));
    rootNode->SetIntAttr("LevelCount", this->levelCounter);
    this->resources.Append(res);
    this->EndResourceLoad();
    return res;
}

void
ResourceManager::UnloadResource(const Ptr<Resource>& res)
{
    IndexT index = this->resources.FindIndex(res);
    n_assert(InvalidIndex != index);
    res->Unload(false);
    this->resources.EraseIndex(index);
}
} // namespace Graphics
