#pragma once
//------------------------------------------------------------------------------
//  Db2::Table
//
//  One table of a database: its name and attribute columns, and the commit
//  of a value table's changes, which the back-end supplies.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/column.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

#include <cstdint>

namespace Db2
{
class Database;
class Dataset;
class ValueTable;

class Table : public Foundation::RefCounted
{
    FrameworkDeclareClass(Table);

public:
    /// how Connect treats the stored table
    enum ConnectMode : int32_t
    {
        ForceCreate = 0,
        AssumeExists = 1,
        CreateIfMissing = 2,
    };

    /// an unconnected table
    Table();

    /// the table's name
    const nString& GetName() const;
    /// true while connected to a database
    bool IsConnected() const;
    /// the database, set while connected
    const Ptr<Database>& GetDatabase() const;
    /// the value table lent for a commit or query
    const Ptr<ValueTable>& GetValueTable() const;
    /// number of columns
    SizeT GetNumColumns() const;
    /// a column by index
    const Column& GetColumn(IndexT i) const;
    /// append a column
    void AddColumn(const Column& column);
    /// true when the attribute has a column
    bool HasColumn(const Attr::AttrId& id) const;
    /// the column of an attribute
    const Column& GetColumn(const Attr::AttrId& id) const;
    /// true when a primary column was added
    bool HasPrimaryColumn() const;
    /// the primary column
    const Column& GetPrimaryColumn() const;
    /// true when the last column is not committed
    bool HasUncommittedColumns() const;

    /// set the name
    virtual void SetName(const nString& n);
    /// create an index over several columns
    virtual void CreateMultiColumnIndex(const Util::Array<Attr::AttrId>& columnIds);
    /// create a dataset on this table
    virtual Ptr<Dataset> CreateDataset();
    /// write the value table's changes; false when the database refused them (the reason in its error)
    virtual bool CommitChanges(bool resetModifiedState, bool useTransaction);
    /// add the uncommitted columns to the stored table; false when the database refused one
    virtual bool CommitUncommittedColumns();
    /// write only the value table's deleted rows; false when the database refused them
    virtual bool CommitDeletedRows();
    /// connect to a database
    virtual void Connect(const Ptr<Database>& db, ConnectMode connectMode, bool ignoreUnknownColumns);
    /// disconnect, dropping the stored table when asked
    virtual void Disconnect(bool dropTable);
    /// lend a value table
    virtual void SetValueTable(const Ptr<ValueTable>& valTable);
    /// release the value table
    virtual void ClearValueTable();

protected:
    /// destructor
    virtual ~Table();
    /// a column by index, writable
    Column& ColumnAt(IndexT i);
    /// the index of an attribute's column
    IndexT GetColumnIndex(const Attr::AttrId& id) const;

    bool isConnected;
    Ptr<Database> database;
    Ptr<ValueTable> valueTable;
    nString name;
    Util::Array<Column> columns;
    Util::Dictionary<nString, IndexT> columnNameIndex;
    Util::Dictionary<Attr::AttrId, IndexT> columnIdIndex;
    IndexT primaryColumnIndex;
};
} // namespace Db2
