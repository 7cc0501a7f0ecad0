//------------------------------------------------------------------------------
//  managers/setupmanager.cc
//------------------------------------------------------------------------------
#include "managers/setupmanager.h"
#include "db2/dbserver.h"
#include "forest2/treeserver.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "managers/globalattrsmanager.h"
#include "navigation/navigationserver.h"

namespace Managers
{
FrameworkImplementClass(Managers::SetupManager, Game::Manager);
ImplementSingleton(Managers::SetupManager);

SetupManager::SetupManager() :
    worldBox(vector3(0.0f, 0.0f, 0.0f), vector3(500.0f, 100.0f, 500.0f))
{
    ConstructSingleton;
}

SetupManager::~SetupManager()
{
    DestructSingleton;
}

void
SetupManager::SetupEmptyWorld()
{
    n_assert(!EntityManager::Instance()->HasActiveEntities());
    Forest2::TreeServer::Instance()->OpenLevel(this->worldBox);
    this->SetupLevelResources("empty");
    Navigation::NavigationServer::Instance()->Open();
    Game::Server::Instance()->Start();
}

void
SetupManager::SetupWorld()
{
    n_assert(!EntityManager::Instance()->HasActiveEntities());
    Navigation::NavigationServer::Instance()->Open();
    this->SetupLevelResources(this->GetCurrentLevelName());
    Game::Server::Instance()->Load();
    Game::Server::Instance()->Start();
}

void
SetupManager::CleanupWorld()
{
    // a state may have set nothing up: then there is nothing to stop, save or close
    Game::Server* gameServer = Game::Server::Instance();
    if (gameServer->IsStarted())
    {
        gameServer->Stop();
        if (Db2::DbServer::Instance()->IsGameDatabaseOpen())
        {
            gameServer->Save();
        }
    }
    EntityManager::Instance()->RemoveAllEntities();
    Navigation::NavigationServer* navigationServer = Navigation::NavigationServer::Instance();
    if (navigationServer->IsOpen())
    {
        navigationServer->Close();
    }
}

void
SetupManager::SetCurrentLevelName(const nString& levelName)
{
    static const Attr::AttrId currentLevel("CurrentLevel");
    GlobalAttrsManager::Instance()->SetString(currentLevel, levelName);
}

nString
SetupManager::GetCurrentLevelName() const
{
    static const Attr::AttrId currentLevel("CurrentLevel");
    GlobalAttrsManager* globalAttrs = GlobalAttrsManager::Instance();
    if (globalAttrs->HasAttr(currentLevel))
    {
        return globalAttrs->GetAttr(currentLevel).GetString();
    }
    return nString();
}

void
SetupManager::SetupLevelResources(const nString&)
{
}
} // namespace Managers
