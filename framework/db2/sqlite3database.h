#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3Database
//
//  A connection to one SQLite file. Opening applies the pragmas, compiles
//  the transaction commands and connects every stored table, the
//  attribute table "_Attributes" first so that its dynamic attributes are
//  registered before the other tables read their layouts.
//------------------------------------------------------------------------------
#include "db2/database.h"
#include "util/array.h"

#include <cstdint>

struct sqlite3;

namespace Db2
{
class Command;
class ValueTable;

class Sqlite3Database : public Database
{
    FrameworkDeclareClass(Sqlite3Database);

public:
    /// a closed database
    Sqlite3Database();

    bool Open() override;
    void Close() override;
    bool AttachDatabase(const nString& filename, const nString& dbName) override;
    void DetachDatabase(const nString& dbName) override;
    void BeginTransaction() override;
    bool EndTransaction() override;
    void FailTransaction(const nString& reason) override;
    void DeleteTable(const nString& tableName) override;

    /// note a row a commit inserted, so that a rollback of the transaction clears its stored flag
    void NoteRowStored(const Ptr<ValueTable>& valueTable, IndexT rowIndex);

    /// the SQLite connection
    sqlite3* GetSqliteHandle() const;

protected:
    /// destructor
    virtual ~Sqlite3Database();

private:
    /// fail an open: set the error, clear the open flag
    bool FailOpen(const nString& err);
    /// open the SQLite connection of the access mode, false with the error text
    bool OpenHandle(nString& err);
    /// read the whole file once; false with SQLite's text when it is no database or a damaged one
    bool CheckIntegrity(nString& err) const;
    /// the integrity check, skipped for a file whose content passed it before in this process
    bool CheckIntegrityOnce(nString& err) const;
    /// run the pragmas of a new connection
    void ApplyPragmas();
    /// connect every stored table, "_Attributes" first
    void ReadTableList();
    /// connect one stored table
    Ptr<Table> ConnectStoredTable(const nString& tableName);
    /// register the dynamic attributes listed in the attribute table
    void ReadAttributes(const Ptr<Table>& attrTable);
    /// roll the failed transaction back and make the tables match the file again
    void RollbackTransaction();
    /// drop the listed tables the file lacks, connect the stored ones not listed, relearn committed columns
    void SyncTableList();
    /// the native path of a file name
    static nString NativePath(const nString& path);

    int32_t cacheSize;
    int32_t tempStore;
    bool synchronous;
    int32_t busyTimeout;
    sqlite3* sqliteHandle;
    Ptr<Command> beginTransactionCommand;
    Ptr<Command> commitTransactionCommand;
    /// a row inserted in the transaction in progress
    struct StoredRow
    {
        Ptr<ValueTable> valueTable;
        IndexT rowIndex;
    };
    Util::Array<StoredRow> storedRows;
};
} // namespace Db2
