//------------------------------------------------------------------------------
//  managers/savegamemanager.cc
//------------------------------------------------------------------------------
#include "managers/savegamemanager.h"
#include "application/app.h"
#include "application/statehandler.h"
#include "attr/attribute.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "game/server.h"
#include "loader/loaderserver.h"
#include "loader/userprofile.h"
#include "managers/categorymanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/setupmanager.h"

namespace Managers
{
// Switches the game database for a new, continued or loaded game and then builds the world from
// it. The three ways share one order: deactivate the global attributes, switch the database,
// insist that it opened, activate the attributes again, and run LoadWorld. Saving goes the other
// way, first from the world into the game database and then from there into the save game. All of
// them act on the loader server's current user profile, and the three that build a world need a
// current state handler.
FrameworkImplementClass(Managers::SaveGameManager, Game::Manager);
ImplementSingleton(Managers::SaveGameManager);

namespace
{
/// a game database that cannot be read ends the program; a missing save game is the caller's fault
void
RequireGameDatabase(bool dbOpened)
{
    const Db2::DataError& error = Db2::DbServer::Instance()->GetError();
    if (!dbOpened && error.IsSet())
    {
        Application::App::ExitOnDataError(error);
    }
    n_assert(dbOpened);
}
} // namespace

SaveGameManager::SaveGameManager()
{
    ConstructSingleton;
}

SaveGameManager::~SaveGameManager()
{
    DestructSingleton;
}

nString
SaveGameManager::GetStartLevel() const
{
    static const Attr::AttrId startLevelAttr("StartLevel");
    static const Attr::AttrId idAttr("Id");
    // A level set through SetStartLevel wins and stays in force for later new games too, until it
    // is set to an empty name.
    if (this->startLevel.IsValid())
    {
        return this->startLevel;
    }
    const Ptr<Db2::ValueTable>& levels = CategoryManager::Instance()->GetTemplateTable("Levels");
    // The search has to return all matches, since two marked levels are as much an error as none.
    // Past both checks, rows[0] is the only match.
    Util::Array<IndexT> rows = levels->FindRowIndicesByAttr(Attr::Attribute(startLevelAttr, true), false);
    if (rows.IsEmpty())
    {
        n_error("No start level defined!\nCheck db/levels.xml and do a batch export!");
    }
    if (rows.Size() > 1)
    {
        n_error("More then one start level defined!\nCheck db/levels.xml and do a batch export!");
    }
    return levels->GetString(levels->GetColumnIndex(idAttr), rows[0]);
}

bool
SaveGameManager::CurrentGameExists() const
{
    return Db2::DbServer::Instance()->HasUserProfileDatabase(Loader::LoaderServer::Instance()->GetUserProfile().get());
}

// Each text is set and shown before its step starts, so the bar names the work in progress. The
// state's hooks enclose SetupWorld: OnLoadBefore runs before the world exists, OnLoadAfter once it
// is built.
void
SaveGameManager::LoadWorld(Application::StateHandler* stateHandler)
{
    Loader::LoaderServer* loaderServer = Loader::LoaderServer::Instance();
    loaderServer->SetupLoadingMusic();
    loaderServer->ShowProgressBar();
    loaderServer->SetProgressText("On Load Before...");
    loaderServer->UpdateProgressIndicator();
    stateHandler->OnLoadBefore();
    loaderServer->SetProgressText("Setup World...");
    loaderServer->UpdateProgressIndicator();
    SetupManager::Instance()->SetupWorld();
    loaderServer->SetProgressText("On Load After...");
    loaderServer->UpdateProgressIndicator();
    stateHandler->OnLoadAfter();
    loaderServer->HideProgressBar();
}

bool
SaveGameManager::NewGame()
{
    Loader::UserProfile* profile = Loader::LoaderServer::Instance()->GetUserProfile().get();
    Application::StateHandler* curAppStateHandler = Application::App::Instance()->GetCurrentStateHandler();
    n_assert(curAppStateHandler);
    // Deactivated before the switch and activated after it, so that OnActivate drops the old
    // game's attributes and reads those of the database just opened.
    GlobalAttrsManager::Instance()->OnDeactivate();
    bool dbOpened = Db2::DbServer::Instance()->OpenUserProfileDatabase(profile);
    RequireGameDatabase(dbOpened);
    GlobalAttrsManager::Instance()->OnActivate();
    // Set after the global attributes have reloaded, because the current level is kept among them
    // and the reload clears them. It must also precede LoadWorld, which sets up the world of that
    // level.
    SetupManager::Instance()->SetCurrentLevelName(this->GetStartLevel());
    this->LoadWorld(curAppStateHandler);
    return true;
}

bool
SaveGameManager::ContinueGame()
{
    // The caller must check CurrentGameExists first; a profile without a game database stops here,
    // before anything is switched.
    n_assert(this->CurrentGameExists());
    Loader::UserProfile* profile = Loader::LoaderServer::Instance()->GetUserProfile().get();
    Application::StateHandler* curAppStateHandler = Application::App::Instance()->GetCurrentStateHandler();
    n_assert(curAppStateHandler);
    GlobalAttrsManager::Instance()->OnDeactivate();
    bool dbOpened = Db2::DbServer::Instance()->ReopenUserProfileDatabase(profile);
    RequireGameDatabase(dbOpened);
    GlobalAttrsManager::Instance()->OnActivate();
    // Unlike NewGame, no level name is set here, so the world is not sent back to the start level.
    this->LoadWorld(curAppStateHandler);
    return true;
}

bool
SaveGameManager::SaveGame(const nString& saveGameName)
{
    // without an open game database the managers have nowhere to save to
    if (!Db2::DbServer::Instance()->IsGameDatabaseOpen())
    {
        return false;
    }
    // a save the game database refused leaves the previous state in it, which is no save of this game
    if (!Game::Server::Instance()->Save())
    {
        return false;
    }
    Loader::UserProfile* profile = Loader::LoaderServer::Instance()->GetUserProfile().get();
    // Runs last because it copies the game database, which holds the current state only after the
    // save above. Its result tells whether the copy succeeded.
    return Db2::DbServer::Instance()->WriteSaveGame(profile, saveGameName);
}

bool
SaveGameManager::LoadGame(const nString& saveGameName)
{
    Loader::UserProfile* profile = Loader::LoaderServer::Instance()->GetUserProfile().get();
    Application::StateHandler* curAppStateHandler = Application::App::Instance()->GetCurrentStateHandler();
    n_assert(curAppStateHandler);
    GlobalAttrsManager::Instance()->OnDeactivate();
    bool dbOpened = Db2::DbServer::Instance()->LoadSaveGame(profile, saveGameName);
    RequireGameDatabase(dbOpened);
    GlobalAttrsManager::Instance()->OnActivate();
    this->LoadWorld(curAppStateHandler);
    return true;
}
} // namespace Managers
