//------------------------------------------------------------------------------
//  db2/dbserver.cc
//------------------------------------------------------------------------------
#include "db2/dbserver.h"
#include "db2/database.h"
#include "db2/sqlite3factory.h"
#include "foundation/calllog.h"
#include "kernel/nfileserver2.h"
#include "loader/userprofile.h"

#include <cstdio>

namespace Db2
{
// Owns the static database, opened read-only, and the game database, which normally lives in the
// user's profile. An open that fails leaves a null pointer and a DataError, so a valid pointer is
// what counts as open. Starting, loading and saving a game copy whole files between the template,
// the profile and the save games, and the game database is closed before its file is replaced.
// Both databases have to be closed before the server is destroyed.
FrameworkImplementClass(Db2::DbServer, Foundation::RefCounted);
ImplementSingleton(Db2::DbServer);

namespace
{
// Source of a fresh profile database, and opened directly as an in-memory copy when the profile
// cannot be written.
const char* const GameDatabaseTemplate = "export:db/game.db4";
} // namespace

DbServer::DbServer()
{
    ConstructSingleton;
    // Has to exist before any open, because OpenDatabase asks DbFactory::Instance() for the
    // database object.
    this->dbFactory = Sqlite3Factory::Create();
}

DbServer::~DbServer()
{
    n_assert(!this->IsStaticDatabaseOpen());
    n_assert(!this->IsGameDatabaseOpen());
    this->dbFactory = 0;
    DestructSingleton;
}

// Only creates and configures the object; calling Open is left to the caller.
Ptr<Database>
DbServer::OpenDatabase(const nString& dbPath, int accessMode)
{
    Ptr<Database> db = DbFactory::Instance()->CreateDatabase();
    db->SetFilename(dbPath);
    db->SetExclusiveMode(true);
    db->SetAccessMode((Database::AccessMode)accessMode);
    db->SetIgnoreUnknownColumns(true);
    return db;
}

Ptr<Database>
DbServer::OpenReadableDatabase(const nString& dbPath, int accessMode)
{
    Ptr<Database> db = this->OpenDatabase(dbPath, accessMode);
    if (!db->Open())
    {
        // The error text is taken now because the failed database is released on return.
        this->error = DataError(dbPath, db->GetError());
        return Ptr<Database>();
    }
    this->error.Clear();
    return db;
}

bool
DbServer::OpenStaticDatabase(const nString& dbPath)
{
    n_assert(!this->IsStaticDatabaseOpen());
    n_assert(dbPath.IsValid());
    Foundation::CallLog::Record("Db2::DbServer::OpenStaticDatabase", dbPath);
    this->staticDatabase = this->OpenReadableDatabase(dbPath, Database::ReadOnly);
    return this->IsStaticDatabaseOpen();
}

void
DbServer::CloseStaticDatabase()
{
    n_assert(this->IsStaticDatabaseOpen());
    Foundation::CallLog::Record("Db2::DbServer::CloseStaticDatabase");
    this->staticDatabase->Close();
    // A Ptr kept elsewhere makes the count 2 or more and trips this assert, so whoever copied the
    // result of GetStaticDatabase has to drop the copy before closing.
    n_assert(this->staticDatabase->GetRefCount() == 1);
    this->staticDatabase = 0;
}

bool
DbServer::IsStaticDatabaseOpen() const
{
    return this->staticDatabase.isvalid();
}

const Ptr<Database>&
DbServer::GetStaticDatabase() const
{
    return this->staticDatabase;
}

bool
DbServer::OpenGameDatabase(const nString& dbPath)
{
    n_assert(!this->IsGameDatabaseOpen());
    n_assert(dbPath.IsValid());
    n_assert(!this->gameDatabase.isvalid());
    Foundation::CallLog::Record("Db2::DbServer::OpenGameDatabase", dbPath);
    // This mode does not create a file, so the profile database has to be in place already.
    this->gameDatabase = this->OpenReadableDatabase(dbPath, Database::ReadWriteExisting);
    return this->IsGameDatabaseOpen();
}

void
DbServer::CloseGameDatabase()
{
    n_assert(this->IsGameDatabaseOpen());
    Foundation::CallLog::Record("Db2::DbServer::CloseGameDatabase");
    this->gameDatabase->Close();
    n_assert(this->gameDatabase->GetRefCount() == 1);
    this->gameDatabase = 0;
}

bool
DbServer::IsGameDatabaseOpen() const
{
    return this->gameDatabase.isvalid();
}

const Ptr<Database>&
DbServer::GetGameDatabase() const
{
    return this->gameDatabase;
}

const DataError&
DbServer::GetError() const
{
    return this->error;
}

bool
DbServer::ReplaceProfileDatabase(Loader::UserProfile* userProfile, const nString& fromPath)
{
    // the copy replaces the old file in one step, so a failed copy leaves it as it was
    return nFileServer2::Instance()->CopyFile(fromPath, userProfile->GetDatabasePath());
}

bool
DbServer::OpenUserProfileDatabase(Loader::UserProfile* userProfile)
{
    n_assert(0 != userProfile);
    if (this->IsGameDatabaseOpen())
    {
        // OpenGameDatabase asserts that no game database is open, and the file must not be in use
        // while the copy replaces it.
        this->CloseGameDatabase();
    }
    nFileServer2::Instance()->MakePath(userProfile->GetProfileDirectory());
    if (this->ReplaceProfileDatabase(userProfile, GameDatabaseTemplate))
    {
        // Only a failed copy leads to the in-memory fallback. A copy that succeeds but does not
        // open returns false, with the reason in GetError.
        return this->OpenGameDatabase(userProfile->GetDatabasePath());
    }
    n_warning("Db2::DbServer::OpenUserProfileDatabase(): cannot write '%s'; the game's data is kept in memory and "
              "will not be saved\n",
              userProfile->GetDatabasePath().Get());
    Foundation::CallLog::Record("Db2::DbServer::OpenGameDatabase", GameDatabaseTemplate);
    this->gameDatabase = this->OpenReadableDatabase(GameDatabaseTemplate, Database::InMemoryCopy);
    return this->IsGameDatabaseOpen();
}

bool
DbServer::ReopenUserProfileDatabase(Loader::UserProfile* userProfile)
{
    n_assert(0 != userProfile);
    if (this->IsGameDatabaseOpen())
    {
        this->CloseGameDatabase();
    }
    // Copies no template, unlike OpenUserProfileDatabase, so what the profile database already
    // holds is kept.
    return this->OpenGameDatabase(userProfile->GetDatabasePath());
}

bool
DbServer::HasUserProfileDatabase(Loader::UserProfile* userProfile) const
{
    n_assert(0 != userProfile);
    return nFileServer2::Instance()->FileExists(userProfile->GetDatabasePath());
}

bool
DbServer::IsValidSaveGameName(const nString& saveGameName)
{
    // the copy is written beside the save under the name with a two-character prefix first
    if (saveGameName.IsEmpty() || (saveGameName == ".") || (saveGameName.Length() > MaxSaveGameNameLength))
    {
        return false;
    }
    // The name has to stay a single file name: separators, the colon that ends an assign such as
    // "export:", and ".." could lead elsewhere. So "slot1" and "a.b" pass, while "a/b" and "a..b"
    // are refused.
    return (-1 == saveGameName.FindCharIndex('/')) && (-1 == saveGameName.FindCharIndex('\\')) &&
           (-1 == saveGameName.FindCharIndex(':')) && (-1 == saveGameName.FindStringIndex(".."));
}

bool
DbServer::LoadSaveGame(Loader::UserProfile* userProfile, const nString& saveGameName)
{
    n_assert(0 != userProfile);
    // A bad name, a missing save and a failed copy return false without recording an error, so an
    // old one must not linger; only a failed open sets it.
    this->error.Clear();
    if (this->IsGameDatabaseOpen())
    {
        // Happens before the name and the save are checked, so after a false return no game
        // database is open.
        this->CloseGameDatabase();
    }
    if (!IsValidSaveGameName(saveGameName))
    {
        return false;
    }
    nFileServer2* fileServer = nFileServer2::Instance();
    fileServer->MakePath(userProfile->GetProfileDirectory());
    nString savePath = userProfile->GetSaveGamePath(saveGameName);
    if (!fileServer->FileExists(savePath))
    {
        return false;
    }
    // The game runs on a copy in the profile, so playing on does not change the save itself.
    if (!this->ReplaceProfileDatabase(userProfile, savePath))
    {
        return false;
    }
    return this->OpenGameDatabase(userProfile->GetDatabasePath());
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

bool
DbServer::WriteSaveGame(Loader::UserProfile* userProfile, const nString& saveGameName)
{
    n_assert(0 != userProfile);
    if (!IsValidSaveGameName(saveGameName))
    {
        return false;
    }
    nFileServer2* fileServer = nFileServer2::Instance();
    fileServer->MakePath(userProfile->GetSaveGameDirectory());
    nString dbPath = userProfile->GetDatabasePath();
    if (!fileServer->FileExists(dbPath))
    {
        return false;
    }
    // copy beside the old save first, so a failed copy never destroys it
    nString savePath = userProfile->GetSaveGamePath(saveGameName);
    nString tempPath = userProfile->GetSaveGamePath(".~" + saveGameName);
    // rename and remove are C library calls that know nothing of assigns, so they need native
    // paths.
    nString nativeTemp = fileServer->ManglePath(tempPath);
    nString nativeSave = fileServer->ManglePath(savePath);
    const bool saveGameCopied = fileServer->CopyFile(dbPath, tempPath);
    // The rename runs only after a complete copy. On POSIX systems it replaces an existing save in
    // one step: ".~slot1" becomes "slot1".
    const bool saveGameReplaced = saveGameCopied && (0 == rename(nativeTemp.Get(), nativeSave.Get()));
    if (!saveGameReplaced)
    {
        n_printf("Db2::DbServer::WriteSaveGame(): could not write save game '%s'!\n", savePath.Get());
        // Clears away a leftover copy. The result is ignored, since a failed copy may have left
        // nothing to remove.
        remove(nativeTemp.Get());
    }
    return saveGameReplaced;
}

void
DbServer::DeleteUserProfileDatabase(Loader::UserProfile* userProfile)
{
    n_assert(0 != userProfile);
    if (this->IsGameDatabaseOpen())
    {
        this->CloseGameDatabase();
    }
    nFileServer2* fileServer = nFileServer2::Instance();
    nString dbPath = userProfile->GetDatabasePath();
    // A missing file is accepted, but one that exists and cannot be deleted trips the assert.
    if (fileServer->FileExists(dbPath))
    {
        bool dbDeleted = fileServer->DeleteFile(dbPath);
        n_assert(dbDeleted);
    }
}
} // namespace Db2
