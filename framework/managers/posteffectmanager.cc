//------------------------------------------------------------------------------
//  managers/posteffectmanager.cc
//------------------------------------------------------------------------------
#include "managers/posteffectmanager.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "graphics/server.h"
#include "managers/enventitymanager.h"
#include "posteffects/posteffectsserver.h"

namespace Managers
{
// Ties the life of a post-effects server to the activation of this manager and feeds it scene
// data. OnActivate creates the server, and OnFrame and OnStart use it without a check, so both may
// run only between activation and deactivation. OnStart also needs a loaded level with a root
// cell, where it looks for the light.
FrameworkImplementClass(Managers::PostEffectManager, Game::Manager);
ImplementSingleton(Managers::PostEffectManager);

namespace
{
/// the environment object whose graphics entities form the sky
const char* const SkyObjectId = "|Level|Environment|sky_1";
} // namespace

PostEffectManager::PostEffectManager()
{
    ConstructSingleton;
}

PostEffectManager::~PostEffectManager()
{
    DestructSingleton;
}

void
PostEffectManager::OnActivate()
{
    Game::Manager::OnActivate();
    this->postEffectsServer = PostEffects::PostEffectsServer::Create();
    this->postEffectsServer->Open();
}

void
PostEffectManager::OnDeactivate()
{
    // Closed before the reference is dropped, while the pointer is still there to call through.
    this->postEffectsServer->Close();
    this->postEffectsServer = nullptr;
    Game::Manager::OnDeactivate();
}

void
PostEffectManager::OnFrame()
{
    Game::Manager::OnFrame();
    this->postEffectsServer->OnFrame();
}

void
PostEffectManager::OnStart()
{
    this->SetupGlobalLight();
    this->postEffectsServer->SetSkyEntities(
        EnvEntityManager::Instance()->GetEnvironmentGraphicsEntities(nString(SkyObjectId)));
}

void
PostEffectManager::SetupGlobalLight()
{
    Graphics::Cell* rootCell = Graphics::Server::Instance()->GetLevel()->GetRootCell();
    n_assert(rootCell);
    // Only lights attached to the root cell itself are searched; a directional light in another
    // cell is not found here.
    int numLights = rootCell->GetNumEntities(Graphics::Entity::Light);
    for (int i = 0; i < numLights; i++)
    {
        Graphics::Entity* cur = rootCell->GetEntityAt(Graphics::Entity::Light, i);
        n_assert(cur->IsA(Graphics::LightEntity::RTTI));
        Graphics::LightEntity* light = static_cast<Graphics::LightEntity*>(cur);
        // The first match ends the search, so with a point light at 0 and directional lights at 1
        // and 2, light 1 is used. Without a match the server gets no call.
        if (nLight::Directional == light->GetLight().GetType())
        {
            this->postEffectsServer->SetGlobalLightEntity(light);
            return;
        }
    }
}
} // namespace Managers
