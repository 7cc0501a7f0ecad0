#pragma once
//------------------------------------------------------------------------------
//  Managers::SaveGameManager
//
//  Starts, continues, saves and loads a game. A game is the game database of
//  the current user profile: a fresh copy of "export:db/game.db4" for a new
//  game; save games are copies of it in the profile's save folder. After
//  each switch of the database the global attributes reload and the world
//  is built from the database behind the progress bar.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"
#include "util/nstring.h"

namespace Application
{
class StateHandler;
}

namespace Managers
{
class SaveGameManager : public Game::Manager
{
    FrameworkDeclareClass(SaveGameManager);
    DeclareSingleton(SaveGameManager);

public:
    /// constructor
    SaveGameManager();

    /// start a new game from a fresh copy of the template database in the start level
    virtual bool NewGame();
    /// continue the profile's current game
    virtual bool ContinueGame();
    /// save the world and copy the game database to a save game; false without a game database
    virtual bool SaveGame(const nString& saveGameName);
    /// make a save game the current game and build its world
    virtual bool LoadGame(const nString& saveGameName);

    /// true when the current user profile has a game database
    bool CurrentGameExists() const;
    /// set the level the next new game starts in (empty: the start level of the "Levels" category)
    void SetStartLevel(const nString& levelName);
    /// the level a new game starts in
    nString GetStartLevel() const;

protected:
    /// destructor
    virtual ~SaveGameManager();

private:
    /// set up the world of the current level behind the progress bar, between the state's load hooks
    void LoadWorld(Application::StateHandler* stateHandler);

    nString startLevel;
};

//------------------------------------------------------------------------------
inline void
SaveGameManager::SetStartLevel(const nString& levelName)
{
    this->startLevel = levelName;
}
} // namespace Managers
