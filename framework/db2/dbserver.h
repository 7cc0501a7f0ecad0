// Minimal: which databases are open, by path, journaled; there is no database back-end yet.
#pragma once
//------------------------------------------------------------------------------
//  Db2::DbServer
//
//  Owns the framework's two open databases: the read-only static database,
//  opened once at start-up, and the game database of the current user
//  profile.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Db2
{
class DbServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(DbServer);
    DeclareSingleton(DbServer);

public:
    /// constructor
    DbServer();

    /// open the static database
    bool OpenStaticDatabase(const nString& dbPath);
    /// close the static database
    void CloseStaticDatabase();
    /// true while the static database is open
    bool IsStaticDatabaseOpen() const;
    /// the static database's path, empty while closed
    const nString& GetStaticDatabasePath() const;
    /// open the game database
    bool OpenGameDatabase(const nString& dbPath);
    /// close the game database
    void CloseGameDatabase();
    /// true while the game database is open
    bool IsGameDatabaseOpen() const;
    /// close the game database, then the static database, where open
    virtual void CloseAllDatabases();

protected:
    /// destructor
    virtual ~DbServer();

private:
    nString staticDatabase;
    nString gameDatabase;
};
} // namespace Db2
