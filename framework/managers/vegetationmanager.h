#pragma once
//------------------------------------------------------------------------------
//  Managers::VegetationManager
//
//  Owns the grass renderer of the game world: creates it on activation,
//  opens it when the world starts, moves its patches with the camera every
//  frame and closes it on deactivation.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/manager.h"

namespace Vegetation
{
class GrassRenderer;
}

namespace Managers
{
class VegetationManager : public Game::Manager
{
    FrameworkDeclareClass(VegetationManager);

public:
    /// constructor
    VegetationManager();

    /// create the grass renderer
    void OnActivate() override;
    /// close and release the grass renderer
    void OnDeactivate() override;
    /// update the grass renderer
    void OnFrame() override;
    /// open the grass renderer
    void OnStart() override;

    /// the grass renderer, null while inactive
    Vegetation::GrassRenderer* GetGrassRenderer() const;

protected:
    /// destructor
    virtual ~VegetationManager();

private:
    Ptr<Vegetation::GrassRenderer> grassRenderer;
};
} // namespace Managers
