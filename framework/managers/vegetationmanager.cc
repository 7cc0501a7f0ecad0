//------------------------------------------------------------------------------
//  managers/vegetationmanager.cc
//------------------------------------------------------------------------------
#include "managers/vegetationmanager.h"
#include "vegetation/grassrenderer.h"

namespace Managers
{
FrameworkImplementClass(Managers::VegetationManager, Game::Manager);

VegetationManager::VegetationManager()
{
}

VegetationManager::~VegetationManager()
{
}

void
VegetationManager::OnActivate()
{
    Game::Manager::OnActivate();
    this->grassRenderer = Vegetation::GrassRenderer::Create();
}

void
VegetationManager::OnDeactivate()
{
    this->grassRenderer->Close();
    this->grassRenderer = nullptr;
    Game::Manager::OnDeactivate();
}

void
VegetationManager::OnFrame()
{
    Game::Manager::OnFrame();
    this->grassRenderer->Update();
}

void
VegetationManager::OnStart()
{
    Game::Manager::OnStart();
    this->grassRenderer->Open();
}

Vegetation::GrassRenderer*
VegetationManager::GetGrassRenderer() const
{
    return this->grassRenderer.GetRaw();
}
} // namespace Managers
