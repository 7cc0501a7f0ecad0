//------------------------------------------------------------------------------
//  graphics/server.cc
//------------------------------------------------------------------------------
#include "graphics/server.h"
#include "foundation/calllog.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::Server, Foundation::RefCounted);
ImplementSingleton(Graphics::Server);

bool Server::openResult = true;

Server::Server() :
    isOpen(false),
    windowOpen(true),
    canRender(true),
    renderStatistics(false),
    time(0.0),
    frameTime(0.0)
{
    ConstructSingleton;
    this->resourceManager = ResourceManager::Create();
}

Server::~Server()
{
    n_assert(!this->isOpen);
    this->curLevel = nullptr;
    this->resourceManager = nullptr;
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
Server::SetRenderStatistics(bool b)
{
    this->renderStatistics = b;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Graphics::Server::Open");
    if (!openResult)
    {
        return false;
    }
    this->isOpen = true;
    return true;
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Graphics::Server::Close");
    this->curLevel = nullptr;
    this->isOpen = false;
}

bool
Server::ProcessWindowEvents()
{
    Foundation::CallLog::Record("Graphics::Server::ProcessWindowEvents");
    return this->windowOpen;
}

bool
Server::BeginRender()
{
    Foundation::CallLog::Record("Graphics::Server::BeginRender");
    return this->canRender;
}

void
Server::Render()
{
    Foundation::CallLog::Record("Graphics::Server::Render");
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Graphics::Server::RenderDebug");
}

void
Server::EndRender()
{
    Foundation::CallLog::Record("Graphics::Server::EndRender");
}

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

ResourceManager*
Server::GetResourceManager() const
{
    return this->resourceManager.get();
}

void
Server::SetOpenResult(bool b)
{
    openResult = b;
}

void
Server::SetWindowOpen(bool b)
{
    this->windowOpen = b;
}

void
Server::SetCanRender(bool b)
{
    this->canRender = b;
}

void
Server::SetLevel(Level* level)
{
    n_assert(this->isOpen);
    this->curLevel = level;
}

Level*
Server::GetLevel() const
{
    return this->curLevel.GetRaw();
}
} // namespace Graphics
