#pragma once
//------------------------------------------------------------------------------
//  Managers::SetupManager
//
//  Builds the world before play (an empty world or the world of the current
//  level) and tears it down afterwards. Owns the current level name, kept as
//  the global attribute "CurrentLevel" so that it is saved with the game.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"
#include "mathlib/bbox3.h"
#include "util/nstring.h"

namespace Managers
{
class SetupManager : public Game::Manager
{
    FrameworkDeclareClass(SetupManager);
    DeclareSingleton(SetupManager);

public:
    /// constructor
    SetupManager();

    /// build a world without level data
    virtual void SetupEmptyWorld();
    /// build the world of the current level; a level that cannot be loaded ends the program
    virtual void SetupWorld();
    /// stop the game, save its state when a game database is open, release the world
    virtual void CleanupWorld();

    /// set the current level name
    void SetCurrentLevelName(const nString& levelName);
    /// the current level name, empty when none was set
    nString GetCurrentLevelName() const;
    /// tell the graphics resource manager that a level begins, with its fat-level flag
    void SetupLevelResources(const nString& levelName);

protected:
    /// destructor
    virtual ~SetupManager();

private:
    /// the "FatLevel" flag of the level's "Levels" template, false without one
    bool IsFatLevel(const nString& levelName) const;

    bbox3 worldBox;
};
} // namespace Managers
