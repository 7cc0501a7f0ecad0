#pragma once
//------------------------------------------------------------------------------
//  Db2::DbServer
//
//  Owns the framework's two open databases: the read-only static database,
//  opened once at start-up, and the game database of the current user
//  profile, a copy of "export:db/game.db4" in the profile folder. Save
//  games are copies of the game database in the profile's save folder.
//  The server creates the SQLite database factory and holds it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "db2/dataerror.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Loader
{
class UserProfile;
}

namespace Db2
{
class Database;
class DbFactory;

class DbServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(DbServer);
    DeclareSingleton(DbServer);

public:
    /// constructor, creates the SQLite factory
    DbServer();

    /// open the static database; false with the reason (GetError) when it cannot be read
    bool OpenStaticDatabase(const nString& dbPath);
    /// close the static database
    void CloseStaticDatabase();
    /// true while the static database is open
    bool IsStaticDatabaseOpen() const;
    /// the static database
    const Ptr<Database>& GetStaticDatabase() const;
    /// open the game database; false with the reason (GetError) when it cannot be read
    bool OpenGameDatabase(const nString& dbPath);
    /// close the game database
    void CloseGameDatabase();
    /// true while the game database is open
    bool IsGameDatabaseOpen() const;
    /// the game database
    const Ptr<Database>& GetGameDatabase() const;
    /// make a fresh copy of the template the profile's game database and open it; where the copy
    /// cannot be written the template is opened as a copy in memory that is never saved; false with
    /// the reason when the database cannot be read
    bool OpenUserProfileDatabase(Loader::UserProfile* userProfile);
    /// true when the profile has a game database file
    bool HasUserProfileDatabase(Loader::UserProfile* userProfile) const;
    /// close and delete the profile's game database
    void DeleteUserProfileDatabase(Loader::UserProfile* userProfile);
    /// why the last database open failed; empty after one that succeeded
    const DataError& GetError() const;

    /// open the profile's existing game database; false with the reason when it cannot be read
    virtual bool ReopenUserProfileDatabase(Loader::UserProfile* userProfile);
    /// make a save game the profile's game database and open it; false without that save game
    virtual bool LoadSaveGame(Loader::UserProfile* userProfile, const nString& saveGameName);
    /// close the game database, then the static database, where open
    virtual void CloseAllDatabases();
    /// copy the profile's game database to a save game; false without a game database
    virtual bool WriteSaveGame(Loader::UserProfile* userProfile, const nString& saveGameName);

    /// true for a save-game name that stays inside the save folder and fits a file name
    static bool IsValidSaveGameName(const nString& saveGameName);
    /// the longest save-game name: a file name of 255 bytes less the copy's prefix
    static const int MaxSaveGameNameLength = 253;

protected:
    /// destructor
    virtual ~DbServer();

private:
    /// open a database with the server's settings
    Ptr<Database> OpenDatabase(const nString& dbPath, int accessMode);
    /// open a database with the server's settings; null with the reason kept when it cannot be read
    Ptr<Database> OpenReadableDatabase(const nString& dbPath, int accessMode);
    /// replace the profile's game database file with a copy of another file; false when the old file stays
    bool ReplaceProfileDatabase(Loader::UserProfile* userProfile, const nString& fromPath);

    Ptr<DbFactory> dbFactory;
    Ptr<Database> staticDatabase;
    Ptr<Database> gameDatabase;
    DataError error;
};
} // namespace Db2
