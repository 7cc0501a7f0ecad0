// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::SequencerManager
//
//  The cutscene sequences and their editing.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class SequencerManager : public Game::Manager
{
    FrameworkDeclareClass(SequencerManager);
    DeclareSingleton(SequencerManager);

public:
    /// constructor
    SequencerManager();

protected:
    /// destructor
    virtual ~SequencerManager();
};
} // namespace Managers
