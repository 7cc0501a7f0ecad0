//------------------------------------------------------------------------------
//  db2/sqlite3database.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3database.h"
#include "attr/attributedefinitionbase.h"
#include "db2/checkedfiles.h"
#include "db2/command.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/sqlidentifier.h"
#include "db2/sqlite3table.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "kernel/nfileserver2.h"

#include <sqlite3.h>

namespace Db2
{
FrameworkImplementClass(Db2::Sqlite3Database, Db2::Database);

Sqlite3Database::Sqlite3Database() :
    cacheSize(2000),
    tempStore(1),
    synchronous(false),
    busyTimeout(100),
    sqliteHandle(0)
{
}

Sqlite3Database::~Sqlite3Database()
{
    // Close() has to run before the last reference goes, because the destructor does not close the
    // SQLite handle itself.
    n_assert(!this->IsOpen());
    this->beginTransactionCommand = 0;
    this->commitTransactionCommand = 0;
}

sqlite3*
Sqlite3Database::GetSqliteHandle() const
{
    n_assert(0 != this->sqliteHandle);
    return this->sqliteHandle;
}

nString
Sqlite3Database::NativePath(const nString& path)
{
    // paths are UTF-8 already and reach SQLite unchanged
    return nFileServer2::Instance()->ManglePath(path);
}

// Returns false in every case, so that Open() can set the error and leave in one statement. It is
// called after Database::Open() has succeeded, hence the reset of the open flag.
bool
Sqlite3Database::FailOpen(const nString& err)
{
    this->error = err;
    this->isOpen = false;
    return false;
}

bool
Sqlite3Database::Open()
{
    n_assert(!this->IsOpen());
    n_assert(0 == this->sqliteHandle);
    n_assert(!this->filename.IsEmpty());
    if (!Database::Open())
    {
        return false;
    }
    nFileServer2* fileServer = nFileServer2::Instance();
    nString err;
    // A missing file is accepted only in ReadWriteCreate mode. The test comes before the open
    // because sqlite3_open() would create a missing file instead of failing. Only the directory is
    // made here, SQLite makes the file.
    if (!fileServer->FileExists(this->filename))
    {
        if (ReadWriteCreate != this->accessMode)
        {
            err.Format("Sqlite3Database::Open(): DB file '%s' doesn't exist!\n", this->filename.Get());
            return this->FailOpen(err);
        }
        if (!fileServer->MakePath(this->filename.ExtractDirName()))
        {
            err.Format("Sqlite3Database::Open(): Failed to create path for DB file '%s'!\n", this->filename.Get());
            return this->FailOpen(err);
        }
    }
    // The steps rely on short-circuit order: each needs the handle left by OpenHandle(), and the
    // first failure skips the rest. The busy timeout is in milliseconds, so the default lets
    // SQLite retry a locked file for about 100 ms.
    if (!this->OpenHandle(err) || !this->CheckIntegrityOnce(err) ||
        (SQLITE_OK != sqlite3_busy_timeout(this->sqliteHandle, this->busyTimeout)) ||
        (SQLITE_OK != sqlite3_extended_result_codes(this->sqliteHandle, 1)))
    {
        // An empty text means that the failing step left its message on the connection. It has to
        // be fetched before sqlite3_close(), which ends the handle's life.
        if (err.IsEmpty())
        {
            err = sqlite3_errmsg(this->sqliteHandle);
        }
        sqlite3_close(this->sqliteHandle);
        this->sqliteHandle = 0;
        return this->FailOpen(err);
    }
    this->ApplyPragmas();
    // Both commands are compiled once here and executed again for each outermost transaction.
    this->beginTransactionCommand = DbFactory::Instance()->CreateCommand();
    this->beginTransactionCommand->Compile(this, "BEGIN DEFERRED");
    this->commitTransactionCommand = DbFactory::Instance()->CreateCommand();
    this->commitTransactionCommand->Compile(this, "COMMIT");
    this->ReadTableList();
    return true;
}

bool
Sqlite3Database::OpenHandle(nString& err)
{
    // A failed direct open leaves err empty, and Open() then takes the message from the handle.
    // sqlite3_open() normally supplies a handle even on failure, which is why Open() still closes
    // it.
    const nString path = NativePath(this->filename);
    if (InMemoryCopy != this->accessMode)
    {
        return SQLITE_OK == sqlite3_open(path.Get(), &this->sqliteHandle);
    }
    // For InMemoryCopy the working connection is an empty memory database, and the file is opened
    // read-only through a second handle just for the copy. Later changes stay in memory and do not
    // reach the file.
    sqlite3* fileHandle = 0;
    bool copied = (SQLITE_OK == sqlite3_open(":memory:", &this->sqliteHandle)) &&
                  (SQLITE_OK == sqlite3_open_v2(path.Get(), &fileHandle, SQLITE_OPEN_READONLY, 0));
    if (copied)
    {
        sqlite3_backup* backup = sqlite3_backup_init(this->sqliteHandle, "main", fileHandle, "main");
        // A page count of -1 copies the whole database in one step. Only SQLITE_DONE means a
        // complete copy; a busy or locked source gives another code and counts as failure.
        copied = (0 != backup) && (SQLITE_DONE == sqlite3_backup_step(backup, -1));
        sqlite3_backup_finish(backup);
    }
    // An error on the source handle is saved before that handle is closed. If the source has none,
    // err stays empty and Open() reads the message of the memory connection.
    if (!copied && fileHandle && (SQLITE_OK != sqlite3_errcode(fileHandle)))
    {
        err = sqlite3_errmsg(fileHandle);
    }
    sqlite3_close(fileHandle);
    return copied;
}

bool
Sqlite3Database::CheckIntegrity(nString& err) const
{
    sqlite3_stmt* statement = 0;
    int result = sqlite3_prepare_v2(this->sqliteHandle, "PRAGMA quick_check", -1, &statement, 0);
    nString firstRow;
    if (SQLITE_OK == result)
    {
        result = sqlite3_step(statement);
        if (SQLITE_ROW == result)
        {
            firstRow = (const char*)sqlite3_column_text(statement, 0);
        }
    }
    // Reached with an error code when either the prepare or the step failed, for instance because
    // the file is no database. The message is read before the statement is finalized.
    if ((SQLITE_ROW != result) && (SQLITE_DONE != result))
    {
        err = sqlite3_errmsg(this->sqliteHandle);
    }
    else if (firstRow != "ok")
    {
        err = "database disk image is malformed: ";
        err.Append(firstRow);
    }
    sqlite3_finalize(statement);
    return err.IsEmpty();
}

// A file that fails is not added to the list, so its next open checks it again. AddLast() is given
// no path and so depends on the Contains() call above; no lookup of another file should come
// between them.
bool
Sqlite3Database::CheckIntegrityOnce(nString& err) const
{
    CheckedFiles* checkedFiles = CheckedFiles::Instance();
    if (checkedFiles->Contains(NativePath(this->filename)))
    {
        return true;
    }
    if (!this->CheckIntegrity(err))
    {
        return false;
    }
    checkedFiles->AddLast();
    return true;
}

// These settings belong to the connection, so they are applied at every open, before the table
// list is read.
void
Sqlite3Database::ApplyPragmas()
{
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    if (this->exclusive)
    {
        cmd->CompileAndExecute(this, "PRAGMA locking_mode=EXCLUSIVE");
    }
    nString sql;
    // A positive cache_size counts pages, not bytes: the default asks for 2000 pages.
    sql.Format("PRAGMA cache_size=%d", this->cacheSize);
    cmd->CompileAndExecute(this, sql);
    cmd->CompileAndExecute(this, this->synchronous ? "PRAGMA synchronous=ON" : "PRAGMA synchronous=OFF");
    // Here a tempStore of 1 selects memory and any other value a file. SQLite numbers these modes
    // differently, so the keyword is sent and not the number.
    cmd->CompileAndExecute(this, (1 == this->tempStore) ? "PRAGMA temp_store=MEMORY" : "PRAGMA temp_store=FILE");
}

// The table joins the list before it connects. AssumeExists fits because the name was read from
// the database's own schema.
Ptr<Table>
Sqlite3Database::ConnectStoredTable(const nString& tableName)
{
    Ptr<Table> table = DbFactory::Instance()->CreateTable();
    table->SetName(tableName);
    this->tables.Append(table);
    table->Connect(this, Table::AssumeExists, this->ignoreUnknownColumns);
    return table;
}

void
Sqlite3Database::ReadTableList()
{
    n_assert(0 == this->GetNumTables());
    Ptr<ValueTable> result = DbFactory::Instance()->CreateValueTable();
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    cmd->CompileAndExecute(this, "SELECT name FROM sqlite_master WHERE type='table'", result);
    // The rows are in the value table by now, so the command is released before the tables
    // connect.
    cmd = 0;
    if (0 == result->GetNumRows())
    {
        return;
    }
    IndexT nameCol = result->GetColumnIndex(Attr::AttrId("name"));
    // Marks the row already connected by the first loop. With the rows A, _Attributes, B it
    // becomes 1, and the second loop connects rows 0 and 2. Without an attribute table it stays
    // InvalidIndex and the second loop connects every row.
    IndexT attrRow = InvalidIndex;
    for (IndexT row = 0; row < result->GetNumRows(); row++)
    {
        if (result->GetString(nameCol, row) == "_Attributes")
        {
            attrRow = row;
            this->ReadAttributes(this->ConnectStoredTable("_Attributes"));
            break;
        }
    }
    for (IndexT row = 0; row < result->GetNumRows(); row++)
    {
        if (row != attrRow)
        {
            this->ConnectStoredTable(result->GetString(nameCol, row));
        }
    }
}

void
Sqlite3Database::ReadAttributes(const Ptr<Table>& attrTable)
{
    n_assert(0 != attrTable);
    Ptr<Dataset> dataset = attrTable->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->PerformQuery(false);
    const Ptr<ValueTable>& values = dataset->Values();
    IndexT nameCol = values->GetColumnIndex(Attr::AttrId("AttrName"));
    IndexT typeCol = values->GetColumnIndex(Attr::AttrId("AttrType"));
    IndexT readWriteCol = values->GetColumnIndex(Attr::AttrId("AttrReadWrite"));
    for (IndexT row = 0; row < values->GetNumRows(); row++)
    {
        const nString& attrName = values->GetString(nameCol, row);
        const nString& typeName = values->GetString(typeCol, row);
        // A row with an empty name or an unknown type name costs only that attribute; the
        // remaining rows are still registered.
        if (attrName.IsEmpty() || !Variant::IsTypeString(typeName))
        {
            n_warning("Sqlite3Database: table '_Attributes' of '%s', row %d: '%s' of the type '%s' is no attribute, "
                      "the row is skipped\n",
                      this->filename.Get(), row, attrName.Get(), typeName.Get());
            continue;
        }
        // A name that is already known is left alone, so the type and access mode in the file do
        // not replace those of the existing attribute.
        if (!Attr::AttrId::IsValidName(attrName))
        {
            Attr::AccessMode access = values->GetBool(readWriteCol, row) ? Attr::ReadWrite : Attr::ReadOnly;
            Attr::RegisterDynamicAttribute(attrName, Variant::StringToType(typeName),
                                           access);
        }
    }
}

void
Sqlite3Database::Close()
{
    n_assert(this->IsOpen());
    n_assert(0 != this->sqliteHandle);
    Database::Close();
    // The commands hold prepared statements, and sqlite3_close() refuses with SQLITE_BUSY while
    // any statement of the connection is not finalized.
    this->beginTransactionCommand = 0;
    this->commitTransactionCommand = 0;
    if (SQLITE_OK != sqlite3_close(this->sqliteHandle))
    {
        this->error = sqlite3_errmsg(this->sqliteHandle);
        n_error("Sqlite3Database::Close(): Failed to close db '%s' with error '%s'\n", this->filename.Get(),
                this->error.Get());
    }
    this->sqliteHandle = 0;
}

// Two nested begins and ends take the depth through 1, 2, 1, 0: BEGIN is sent by the first call
// and COMMIT or ROLLBACK by the last. The failure flag and the noted rows are reset only at the
// outermost begin, so inner calls keep what the outer ones recorded.
void
Sqlite3Database::BeginTransaction()
{
    if (this->transactionDepth++ > 0)
    {
        return;
    }
    this->transactionFailed = false;
    this->storedRows.Clear();
    if (!this->beginTransactionCommand->IsValid())
    {
        // Plain BEGIN is deferred by default in SQLite, so this equals the statement compiled in
        // Open(). No lock is taken until the first read or write.
        this->beginTransactionCommand->Compile(this, "BEGIN");
    }
    bool beginTransactionExecuted = this->beginTransactionCommand->Execute();
    n_assert(beginTransactionExecuted);
}

bool
Sqlite3Database::EndTransaction()
{
    n_assert(this->transactionDepth > 0);
    if (--this->transactionDepth > 0)
    {
        // For an inner end, true means only that nothing has failed so far. The data is committed
        // by the outermost end, whose result is the one that counts.
        return !this->transactionFailed;
    }
    if (!this->transactionFailed)
    {
        if (!this->commitTransactionCommand->IsValid())
        {
            this->commitTransactionCommand->Compile(this, "COMMIT");
        }
        if (this->commitTransactionCommand->Execute())
        {
            this->storedRows.Clear();
            return true;
        }
        // A COMMIT refused with SQLITE_BUSY leaves the transaction open, so control falls through
        // to the rollback below.
        nString reason;
        reason.Format("Sqlite3Database::EndTransaction(): commit to '%s' failed: %s", this->filename.Get(),
                      this->commitTransactionCommand->GetError().Get());
        this->error = reason;
    }
    this->RollbackTransaction();
    return false;
}

void
Sqlite3Database::FailTransaction(const nString& reason)
{
    Database::FailTransaction(reason);
    // SQLite may end a transaction itself on some failures: what the transaction's users still write
    // goes into a new one, which is rolled back at its end too
    if (this->transactionFailed && sqlite3_get_autocommit(this->sqliteHandle))
    {
        // A nonzero autocommit state means that no transaction is open. Without this BEGIN, each
        // later write of the failed transaction would be committed on its own at once.
        Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
        cmd->CompileAndExecute(this, "BEGIN");
    }
}

void
Sqlite3Database::RollbackTransaction()
{
    // Autocommit is zero while a transaction is open. If SQLite has already ended it, a ROLLBACK
    // would only fail, but the state in memory still has to be repaired.
    if (!sqlite3_get_autocommit(this->sqliteHandle))
    {
        Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
        if (!cmd->CompileAndExecute(this, "ROLLBACK"))
        {
            n_warning("Sqlite3Database::EndTransaction(): rollback in '%s' failed: %s\n", this->filename.Get(),
                      cmd->GetError().Get());
        }
    }
    this->transactionFailed = false;
    for (IndexT i = 0; i < this->storedRows.Size(); i++)
    {
        const StoredRow& stored = this->storedRows[i];
        // The value table may have been shortened since the row was noted, so an index past its
        // end is skipped.
        if (stored.rowIndex < stored.valueTable->GetNumRows())
        {
            stored.valueTable->SetRowStored(stored.rowIndex, false);
        }
    }
    this->storedRows.Clear();
    this->SyncTableList();
}

// A rollback can take away tables created in the transaction and bring back dropped ones. With no
// stored tables storedNames stays empty, and every listed table is removed.
void
Sqlite3Database::SyncTableList()
{
    Ptr<ValueTable> result = DbFactory::Instance()->CreateValueTable();
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    cmd->CompileAndExecute(this, "SELECT name FROM sqlite_master WHERE type='table'", result);
    cmd = 0;
    Util::Array<nString> storedNames;
    if (result->GetNumRows() > 0)
    {
        IndexT nameCol = result->GetColumnIndex(Attr::AttrId("name"));
        for (IndexT row = 0; row < result->GetNumRows(); row++)
        {
            storedNames.Append(result->GetString(nameCol, row));
        }
    }
    // Walks backwards because EraseIndex() moves the later entries, which have then been visited
    // already.
    for (IndexT i = this->tables.Size() - 1; i >= 0; i--)
    {
        if (InvalidIndex == storedNames.FindIndex(this->tables[i]->GetName()))
        {
            this->tables[i]->Disconnect(false);
            this->tables.EraseIndex(i);
        }
        else
        {
            n_assert(this->tables[i]->IsA(Sqlite3Table::RTTI));
            // Columns added during the transaction went with the rollback, so a surviving table
            // reads its layout again.
            static_cast<Sqlite3Table*>(this->tables[i].get())->ReadCommittedColumns();
        }
    }
    for (IndexT i = 0; i < storedNames.Size(); i++)
    {
        if (!this->HasTable(storedNames[i]))
        {
            this->ConnectStoredTable(storedNames[i]);
        }
    }
}

// Outside a transaction there is nothing to roll back, so nothing is noted. The entry's pointer
// keeps the value table alive until storedRows is cleared.
void
Sqlite3Database::NoteRowStored(const Ptr<ValueTable>& valueTable, IndexT rowIndex)
{
    if (this->transactionDepth > 0)
    {
        StoredRow stored;
        stored.valueTable = valueTable;
        stored.rowIndex = rowIndex;
        this->storedRows.Append(stored);
    }
}

void
Sqlite3Database::DeleteTable(const nString& tableName)
{
    // a drop that fails is rolled back, and the table stays listed
    this->BeginTransaction();
    Database::DeleteTable(tableName);
    this->EndTransaction();
}

bool
Sqlite3Database::AttachDatabase(const nString& fname, const nString& dbName)
{
    n_assert(this->IsOpen());
    n_assert(dbName.IsValid());
    // Tested first because ATTACH may create a missing file instead of failing.
    if (!nFileServer2::Instance()->FileExists(fname))
    {
        n_error("Sqlite3Database::AttachDatabase: file '%s' doesn't exist!", fname.Get());
    }
    nString sql("ATTACH DATABASE ? AS ");
    AppendQuotedIdentifier(sql, dbName);
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    bool ok = cmd->Compile(this, sql);
    if (ok)
    {
        // The file name is bound as a value and needs no quoting, while the schema name is part of
        // the SQL text and is quoted above. Failures are reported through n_error, not through the
        // return value.
        cmd->BindString(0, NativePath(fname));
        ok = cmd->Execute();
    }
    if (!ok)
    {
        n_error("Sqlite3Database::AttachDatabase(%s, %s) failed with sqlite error: %s", fname.Get(), dbName.Get(),
                cmd->GetError().Get());
    }
    return true;
}

void
Sqlite3Database::DetachDatabase(const nString& dbName)
{
    n_assert(this->IsOpen());
    n_assert(dbName.IsValid());
    nString sql("DETACH DATABASE ");
    AppendQuotedIdentifier(sql, dbName);
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    if (!cmd->CompileAndExecute(this, sql))
    {
        n_error("Sqlite3Database::DetachDatabase(%s) failed with sqlite error: %s", dbName.Get(),
                cmd->GetError().Get());
    }
}
} // namespace Db2
