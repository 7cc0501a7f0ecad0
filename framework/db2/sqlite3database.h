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

#include <cstdint>

struct sqlite3;

namespace Db2
{
class Command;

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
    void EndTransaction() override;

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
    /// run the pragmas of a new connection
    void ApplyPragmas();
    /// connect every stored table, "_Attributes" first
    void ReadTableList();
    /// connect one stored table
    Ptr<Table> ConnectStoredTable(const nString& tableName);
    /// register the dynamic attributes listed in the attribute table
    void ReadAttributes(const Ptr<Table>& attrTable);
    /// the native path of a file name
    static nString NativePath(const nString& path);

    int32_t cacheSize;
    int32_t tempStore;
    bool synchronous;
    int32_t busyTimeout;
    sqlite3* sqliteHandle;
    Ptr<Command> beginTransactionCommand;
    Ptr<Command> commitTransactionCommand;
};
} // namespace Db2
