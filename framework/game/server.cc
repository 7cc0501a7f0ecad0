//------------------------------------------------------------------------------
//  game/server.cc
//------------------------------------------------------------------------------
#include "game/server.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "game/manager.h"
#include "gfx2/ngfxserver2.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/globalattrsmanager.h"

namespace Game
{
// Runs the attached managers through the life of a game: Open, Start, a call of OnFrame per frame,
// Stop, Close. The two flags enforce that order by assertion, and a stopped server can be started
// again before it is closed. Save and Load also reach the entities, which belong to the entity
// manager, not to this class.
FrameworkImplementClass(Game::Server, Foundation::RefCounted);
ImplementSingleton(Game::Server);

Server::Server() :
    isOpen(false),
    isStarted(false),
    managers(0, 8)
{
    ConstructSingleton;
}

Server::~Server()
{
    // Close must come before the last reference is dropped.
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    n_assert(!this->isStarted);
    this->isOpen = true;
    return true;
}

bool
Server::Start()
{
    n_assert(this->isOpen);
    n_assert(!this->isStarted);
    // Managers start before the entities, so entity start code can rely on them. IsStarted still
    // returns false during both steps.
    for (int i = 0; i < this->managers.Size(); i++)
    {
        this->managers[i]->OnStart();
    }
    Managers::EntityManager::Instance()->StartEntities();
    this->isStarted = true;
    return true;
}

// Only the flag changes; the managers stay attached and active until Close.
void
Server::Stop()
{
    n_assert(this->isOpen);
    n_assert(this->isStarted);
    this->isStarted = false;
}

void
Server::Close()
{
    n_assert(!this->isStarted);
    n_assert(this->isOpen);
    while (this->managers.Size() > 0)
    {
        // Each manager is still in the list while its OnDeactivate runs, so FindManager can return
        // it until the erase.
        this->managers[0]->OnDeactivate();
        this->managers.EraseIndex(0);
    }
    this->isOpen = false;
}

void
Server::OnFrame()
{
    // The count is read once for all three passes: a manager attached meanwhile gets its first
    // calls next frame, and none may be removed before the last loop ends.
    const int num = this->managers.Size();
    for (int i = 0; i < num; i++)
    {
        this->managers[i]->OnBeginFrame();
    }
    // Separate loops let each pass finish for all managers before the next begins: with A and B
    // attached, both have run OnBeginFrame before A gets OnFrame.
    for (int i = 0; i < num; i++)
    {
        this->managers[i]->OnFrame();
    }
    for (int i = 0; i < num; i++)
    {
        this->managers[i]->OnEndFrame();
    }
}

bool
Server::Save()
{
    Db2::DbServer* dbServer = Db2::DbServer::Instance();
    // Without an open game database the pointer stays null: the hooks below still run, but there
    // is no transaction to begin or end.
    Ptr<Db2::Database> db = dbServer->IsGameDatabaseOpen() ? dbServer->GetGameDatabase() : Ptr<Db2::Database>();
    if (db.isvalid())
    {
        db->BeginTransaction();
    }
    for (int i = 0; i < this->managers.Size(); i++)
    {
        this->managers[i]->OnSave();
    }
    const Util::Array<Ptr<Entity>>& entities = Managers::EntityManager::Instance()->GetEntities();
    for (int i = 0; i < entities.Size(); i++)
    {
        // The entity list can contain null entries, which are skipped here and in Load.
        if (entities[i].isvalid())
        {
            entities[i]->OnSave();
        }
    }
    // These two come after the OnSave hooks so that attributes changed by a manager or entity are
    // part of what gets written.
    Managers::GlobalAttrsManager::Instance()->SaveAttributes();
    Managers::CategoryManager::Instance()->SaveInstances();
    // The outcome is known only when the transaction ends, after every OnSave has run. Managers
    // are therefore told of a refusal, so they can undo what they assumed was stored; entities get
    // no such call.
    if (db.isvalid() && !db->EndTransaction())
    {
        n_warning("Game::Server::Save(): the game was not saved, '%s' keeps its previous state: %s\n",
                  db->GetFilename().Get(), db->GetError().Get());
        for (int i = 0; i < this->managers.Size(); i++)
        {
            this->managers[i]->OnSaveRefused();
        }
        return false;
    }
    return true;
}

// Entities come before managers here, the reverse of Save, so a manager's OnLoad sees entities
// that have already loaded.
void
Server::Load()
{
    Loader::LoaderServer* loader = Loader::LoaderServer::Instance();
    loader->SetProgressText("Calling OnLoad() on loaded entities...");
    loader->UpdateProgressIndicator();
    const Util::Array<Ptr<Entity>>& entities = Managers::EntityManager::Instance()->GetEntities();
    for (int i = 0; i < entities.Size(); i++)
    {
        if (entities[i].isvalid())
        {
            entities[i]->OnLoad();
        }
    }
    for (int i = 0; i < this->managers.Size(); i++)
    {
        nString text;
        text.Format("Calling OnLoad() on manager '%s'", this->managers[i]->GetRtti()->GetName().Get());
        loader->SetProgressText(text);
        loader->UpdateProgressIndicator();
        this->managers[i]->OnLoad();
    }
    loader->SetProgressText("Game::Server::Load() done!");
    loader->UpdateProgressIndicator();
}

void
Server::AttachManager(Manager* manager)
{
    n_assert(manager);
    // Activation precedes the append, so a manager cannot find itself through FindManager during
    // its own OnActivate.
    manager->OnActivate();
    this->managers.Append(manager);
}

void
Server::RemoveManager(Manager* manager)
{
    n_assert(manager);
    for (int i = 0; i < this->managers.Size(); i++)
    {
        if (this->managers[i] == manager)
        {
            // Deactivation comes before the erase because the list may hold the last reference to
            // the manager.
            manager->OnDeactivate();
            this->managers.EraseIndex(i);
            return;
        }
    }
}

bool
Server::HasManager(const Foundation::Rtti& type) const
{
    return nullptr != this->FindManager(type);
}

// Since derived classes match too, asking for a common base class returns whichever matching
// manager was attached first.
Manager*
Server::FindManager(const Foundation::Rtti& type) const
{
    for (int i = 0; i < this->managers.Size(); i++)
    {
        if (this->managers[i].isvalid() && this->managers[i]->IsA(type))
        {
            return this->managers[i].get();
        }
    }
    return nullptr;
}

void
Server::RenderDebug()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // Debug hooks draw between BeginShapes and EndShapes, so a manager's OnRenderDebug need not
    // open a batch itself.
    gfx->BeginShapes();
    for (int i = 0; i < this->managers.Size(); i++)
    {
        n_assert(this->managers[i].isvalid());
        if (this->managers[i]->IsActive())
        {
            this->managers[i]->OnRenderDebug();
        }
    }
    gfx->EndShapes();
}
} // namespace Game
