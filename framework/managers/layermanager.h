// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::LayerManager
//
//  The active layers of the level: rows of inactive layers are not loaded.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class LayerManager : public Game::Manager
{
    FrameworkDeclareClass(LayerManager);
    DeclareSingleton(LayerManager);

public:
    /// constructor
    LayerManager();

protected:
    /// destructor
    virtual ~LayerManager();
};
} // namespace Managers
