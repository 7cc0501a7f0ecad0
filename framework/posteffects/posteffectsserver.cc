//------------------------------------------------------------------------------
//  posteffects/posteffectsserver.cc
//------------------------------------------------------------------------------
#include "posteffects/posteffectsserver.h"
#include "foundation/calllog.h"
#include "graphics/lightentity.h"

namespace PostEffects
{
FrameworkImplementClass(PostEffects::PostEffectsServer, Foundation::RefCounted);
ImplementSingleton(PostEffects::PostEffectsServer);

PostEffectsServer::PostEffectsServer() :
    isOpen(false),
    time(0.0)
{
    ConstructSingleton;
}

PostEffectsServer::~PostEffectsServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

void
PostEffectsServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::Open");
    this->isOpen = true;
}

void
PostEffectsServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::Close");
    this->isOpen = false;
}

bool
PostEffectsServer::IsOpen() const
{
    return this->isOpen;
}

void
PostEffectsServer::OnFrame()
{
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::OnFrame");
}

void
PostEffectsServer::SetGlobalLightEntity(Graphics::LightEntity* light)
{
    this->globalLightEntity = light;
}

Graphics::LightEntity*
PostEffectsServer::GetGlobalLightEntity() const
{
    return this->globalLightEntity.GetRaw();
}

void
PostEffectsServer::SetSkyEntities(const Util::Array<Ptr<Graphics::Entity>>& entities)
{
    this->skyEntities = entities;
}

const Util::Array<Ptr<Graphics::Entity>>&
PostEffectsServer::GetSkyEntities() const
{
    return this->skyEntities;
}

void
PostEffectsServer::SetTime(double t)
{
    this->time = t;
}

double
PostEffectsServer::GetTime() const
{
    return this->time;
}
} // namespace PostEffects
