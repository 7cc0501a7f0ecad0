#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3Table
//
//  A table of an SQLite database: creates, reads, alters and drops the
//  stored table and writes a value table's new, modified and deleted rows
//  with insert, update and delete commands compiled once per value table.
//  A new row a commit already stored is updated, not inserted again.
//  Every name in the SQL text is quoted as an identifier.
//------------------------------------------------------------------------------
#include "db2/table.h"

namespace Db2
{
class Command;

class Sqlite3Table : public Table
{
    FrameworkDeclareClass(Sqlite3Table);

public:
    /// an unconnected table
    Sqlite3Table();

    void SetName(const nString& n) override;
    void CreateMultiColumnIndex(const Util::Array<Attr::AttrId>& columnIds) override;
    void CommitChanges(bool resetModifiedState, bool useTransaction) override;
    void CommitUncommittedColumns() override;
    void CommitDeletedRows() override;
    void Connect(const Ptr<Database>& db, ConnectMode connectMode, bool ignoreUnknownColumns) override;
    void Disconnect(bool dropTable) override;
    void SetValueTable(const Ptr<ValueTable>& valTable) override;
    void ClearValueTable() override;

    /// true when the database holds a table of this name
    bool TableExists();

protected:
    /// destructor
    virtual ~Sqlite3Table();

private:
    /// create the stored table and its single-column indexes
    void CreateTable();
    /// drop the stored table
    void DropTable();
    /// learn the columns and their kinds from the stored table
    void ReadTableLayout(bool ignoreUnknownColumns);
    /// the kind Indexed for a column with a single-column index of its own
    void ReadIndexedColumn(const nString& indexName);
    /// the definition of a column in CREATE and ALTER TABLE
    nString BuildColumnDefinition(const Column& column) const;
    /// create the index of an Indexed column
    bool CreateColumnIndex(const Column& column);
    /// run a statement whose result rows go into a new value table
    Ptr<ValueTable> RunQuery(const nString& sql);
    /// run a statement without results
    bool RunStatement(const nString& sql, nString* errorText = 0);
    /// clear the three commands
    void ClearCommands();
    void CompileInsertCommand();
    void CompileUpdateCommand();
    void CompileDeleteCommand();
    /// insert the new rows never stored, update those a commit already stored
    void ExecuteInsertCommand();
    void ExecuteUpdateCommand();
    /// write one row's values over the stored row of its key
    void ExecuteUpdateCommand(IndexT rowIndex, IndexT primaryColIndex);
    void ExecuteDeleteCommand();
    /// bind one value-table cell to a command parameter
    void BindValueTableCell(Command* cmd, IndexT parameterIndex, IndexT columnIndex, IndexT rowIndex);

    Ptr<Command> insertCommand;
    Ptr<Command> updateCommand;
    Ptr<Command> deleteCommand;
};
} // namespace Db2
