//------------------------------------------------------------------------------
//  managers/setupmanager.cc
//------------------------------------------------------------------------------
#include "managers/setupmanager.h"
#include "application/app.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "forest2/treeserver.h"
#include "foundation/calllog.h"
#include "game/server.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/globalattrsmanager.h"
#include "navigation/navigationserver.h"
#include "physics/level.h"
#include "physics/meshcache.h"
#include "physics/server.h"

namespace Managers
{
// Builds the world a level plays in and tears it down again by driving the physics, graphics,
// navigation and game servers in a fixed order. Both setup paths open the mesh cache first and
// start the game server only once the world stands; CleanupWorld begins with stopping the game.
// The level name passes between calls through a global attribute, so it has to be set before
// SetupWorld reads it.
FrameworkImplementClass(Managers::SetupManager, Game::Manager);
ImplementSingleton(Managers::SetupManager);

// The box serves SetupEmptyWorld alone; SetupWorld does not use it.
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
    // CleanupWorld meets this condition by removing all entities, so it has to run between two
    // setups once entities are active.
    n_assert(!EntityManager::Instance()->HasActiveEntities());
    Physics::MeshCache::Instance()->Open();
    Ptr<Physics::Level> physicsLevel = Physics::Level::Create();
    Physics::Server::Instance()->SetLevel(physicsLevel);

    Ptr<Graphics::Level> graphicsLevel = Graphics::Level::Create();
    int numCells = 0;
    graphicsLevel->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(3, this->worldBox, numCells));
    Graphics::Server::Instance()->SetLevel(graphicsLevel);

    // Opened with the same box that the graphics cells were built from, so both cover one extent.
    Forest2::TreeServer::Instance()->OpenLevel(this->worldBox);
    this->SetupLevelResources("empty");
    Navigation::NavigationServer::Instance()->Open();
    // Started without the Load that SetupWorld makes, so no saved state is read here.
    Game::Server::Instance()->Start();
}

void
SetupManager::SetupWorld()
{
    n_assert(!EntityManager::Instance()->HasActiveEntities());
    Physics::MeshCache::Instance()->Open();
    Navigation::NavigationServer::Instance()->Open();
    const nString levelName = this->GetCurrentLevelName();
    // Comes before LoadLevel, so the resource manager has the name and the fat flag when loading
    // begins.
    this->SetupLevelResources(levelName);

    Loader::LoaderServer* loaderServer = Loader::LoaderServer::Instance();
    // Load and Start below need a loaded level and rely on this branch not returning.
    if (!loaderServer->LoadLevel(levelName))
    {
        Application::App::ExitOnDataError(Loader::LevelLoader::GetError());
    }
    // Sits between LoadLevel and Start, so play begins with the loaded state.
    Game::Server::Instance()->Load();
    loaderServer->SetProgressText("Starting Game World...");
    loaderServer->UpdateProgressIndicator();
    Game::Server::Instance()->Start();
    loaderServer->SetProgressText("After Start Game World...");
    loaderServer->UpdateProgressIndicator();
}

void
SetupManager::CleanupWorld()
{
    Game::Server::Instance()->Stop();
    if (Db2::DbServer::Instance()->IsGameDatabaseOpen())
    {
        // Runs after Stop but before the entities are removed, while their state can still be
        // saved.
        Game::Server::Instance()->Save();
    }
    // Both levels are still set at this point, so entities leave a world that exists.
    EntityManager::Instance()->RemoveAllEntities();
    Physics::Server::Instance()->SetLevel(nullptr);
    Graphics::Server::Instance()->SetLevel(nullptr);
    Physics::MeshCache::Instance()->Close();
    Navigation::NavigationServer::Instance()->Close();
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
    // Guards GetAttr, which is reached only when the attribute exists.
    if (globalAttrs->HasAttr(currentLevel))
    {
        return globalAttrs->GetAttr(currentLevel).GetString();
    }
    return nString();
}

bool
SetupManager::IsFatLevel(const nString& levelName) const
{
    static const Attr::AttrId fatLevel("FatLevel");
    CategoryManager* categoryManager = CategoryManager::Instance();
    if (!categoryManager->HasTemplateTable("Levels"))
    {
        return false;
    }
    CategoryManager::Entry entry = categoryManager->GetTemplateById("Levels", levelName);
    // Validity is tested first because the values are reached through the entry. A level without a
    // row, or a table without the column, counts as not fat.
    if (entry.IsValid() && entry.GetValues()->HasColumn(fatLevel))
    {
        return entry.GetValues()->GetBool(entry.GetValues()->GetColumnIndex(fatLevel), entry.GetRowIndex());
    }
    return false;
}

void
SetupManager::SetupLevelResources(const nString& levelName)
{
    const bool fatLevel = this->IsFatLevel(levelName);
    // The suffix goes into the log only: a fat level "harbor" is recorded as "harbor fat", while
    // BeginLevel gets "harbor" and the flag.
    Foundation::CallLog::Record("Managers::SetupManager::SetupLevelResources",
                                fatLevel ? levelName + " fat" : levelName);
    Graphics::ResourceManager::Instance()->BeginLevel(levelName, fatLevel);
}
} // namespace Managers
