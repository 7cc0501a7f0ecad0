//------------------------------------------------------------------------------
//  db2/dbserver.cc
//------------------------------------------------------------------------------
#include "db2/dbserver.h"
#include "foundation/calllog.h"

namespace Db2
{
FrameworkImplementClass(Db2::DbServer, Foundation::RefCounted);
ImplementSingleton(Db2::DbServer);

DbServer::DbServer()
{
    ConstructSingleton;
}

DbServer::~DbServer()
{
    n_assert(!this->IsStaticDatabaseOpen());
    n_assert(!this->IsGameDatabaseOpen());
    DestructSingleton;
}

bool
DbServer::OpenStaticDatabase(const nString& dbPath)
{
    n_assert(!this->IsStaticDatabaseOpen());
    n_assert(dbPath.IsValid());
    Foundation::CallLog::Record("Db2::DbServer::OpenStaticDatabase", dbPath);
    this->staticDatabase = dbPath;
    return true;
}

void
DbServer::CloseStaticDatabase()
{
    n_assert(this->IsStaticDatabaseOpen());
    Foundation::CallLog::Record("Db2::DbServer::CloseStaticDatabase");
    this->staticDatabase.Clear();
}

bool
DbServer::IsStaticDatabaseOpen() const
{
    return this->staticDatabase.IsValid();
}

const nString&
DbServer::GetStaticDatabasePath() const
{
    return this->staticDatabase;
}

bool
DbServer::OpenGameDatabase(const nString& dbPath)
{
    n_assert(!this->IsGameDatabaseOpen());
    n_assert(dbPath.IsValid());
    Foundation::CallLog::Record("Db2::DbServer::OpenGameDatabase", dbPath);
    this->gameDatabase = dbPath;
    return true;
}

void
DbServer::CloseGameDatabase()
{
    n_assert(this->IsGameDatabaseOpen());
    Foundation::CallLog::Record("Db2::DbServer::CloseGameDatabase");
    this->gameDatabase.Clear();
}

bool
DbServer::IsGameDatabaseOpen() const
{
    return this->gameDatabase.IsValid();
}

void
DbServer::CloseAllDatabases()
{
    Foundation::CallLog::Record("Db2::DbServer::CloseAllDatabases");
    if (this->IsGameDatabaseOpen())
    {
        this->CloseGameDatabase();
    }
    if (this->IsStaticDatabaseOpen())
    {
        this->CloseStaticDatabase();
    }
}
} // namespace Db2
