#pragma once
//------------------------------------------------------------------------------
//  Db2::Database
//
//  A database file with its list of tables. The back-end opens and closes
//  the file, runs transactions and attaches other databases.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"

#include <cstdint>

namespace Db2
{
class Table;

class Database : public Foundation::RefCounted
{
    FrameworkDeclareClass(Database);

public:
    /// how the file is opened
    enum AccessMode : int32_t
    {
        ReadOnly = 0,
        ReadWriteExisting = 1,
        ReadWriteCreate = 2,
        /// the file is read into memory and never written: changes last until Close
        InMemoryCopy = 3,
    };

    /// a closed database
    Database();

    /// set the file (may use assigns)
    void SetFilename(const nString& n);
    /// the file
    const nString& GetFilename() const;
    /// set the access mode
    void SetAccessMode(AccessMode m);
    /// the access mode
    AccessMode GetAccessMode() const;
    /// set exclusive locking
    void SetExclusiveMode(bool b);
    /// true with exclusive locking
    bool GetExclusiveMode() const;
    /// skip stored columns of unknown attributes
    void SetIgnoreUnknownColumns(bool b);
    /// true when unknown columns are skipped
    bool GetIgnoreUnknownColumns() const;
    /// true while open
    bool IsOpen() const;
    /// the last back-end error
    const nString& GetError() const;

    /// index of a table by exact name, or InvalidIndex
    IndexT FindTableIndex(const nString& tableName) const;
    /// true when a table of the name is listed
    bool HasTable(const nString& tableName) const;
    /// the table of a name, which must exist
    const Ptr<Table>& GetTableByName(const nString& tableName) const;
    /// number of tables
    SizeT GetNumTables() const;
    /// a table by index
    const Ptr<Table>& GetTableByIndex(IndexT i) const;

    /// open the database
    virtual bool Open();
    /// close the database, disconnecting every table
    virtual void Close();
    /// attach another database file under a schema name
    virtual bool AttachDatabase(const nString& filename, const nString& dbName);
    /// detach an attached database
    virtual void DetachDatabase(const nString& dbName);
    /// begin a transaction, or join the one in progress
    virtual void BeginTransaction();
    /// leave the transaction; the outermost end commits it, or rolls back a failed one and returns false
    virtual bool EndTransaction();
    /// fail the transaction in progress: nothing written in it stays; the first reason becomes the error
    virtual void FailTransaction(const nString& reason);
    /// true inside a transaction that failed
    bool IsTransactionFailed() const;
    /// add a new table and create it in the database
    virtual void AddTable(const Ptr<Table>& table);
    /// drop a table and remove it from the list
    virtual void DeleteTable(const nString& tableName);

protected:
    /// destructor
    virtual ~Database();
    /// set the error text
    void SetError(const nString& err);

    bool ignoreUnknownColumns;
    bool exclusive;
    nString filename;
    nString error;
    AccessMode accessMode;
    bool isOpen;
    Util::Array<Ptr<Table>> tables;
    /// nesting depth of BeginTransaction
    int transactionDepth;
    bool transactionFailed;
};
} // namespace Db2
