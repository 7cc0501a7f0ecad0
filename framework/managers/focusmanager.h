// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::FocusManager
//
//  The entities that hold the input and the camera focus.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class FocusManager : public Game::Manager
{
    FrameworkDeclareClass(FocusManager);
    DeclareSingleton(FocusManager);

public:
    /// constructor
    FocusManager();

protected:
    /// destructor
    virtual ~FocusManager();
};
} // namespace Managers
