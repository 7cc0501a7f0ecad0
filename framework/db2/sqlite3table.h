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
    bool CommitChanges(bool resetModifiedState, bool useTransaction) override;
    bool CommitUncommittedColumns() override;
    bool CommitDeletedRows() override;
    void Connect(const Ptr<Database>& db, ConnectMode connectMode, bool ignoreUnknownColumns) override;
    void Disconnect(bool dropTable) override;
    void SetValueTable(const Ptr<ValueTable>& valTable) override;
    void ClearValueTable() override;

    /// true when the database holds a table of this name
    bool TableExists();
    /// set the committed flag of exactly the columns the stored table holds (after a rollback)
    void ReadCommittedColumns();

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
    /// run a statement without results whose failure is not checked
    bool RunStatement(const nString& sql);
    /// run a statement without results; a failure fails the transaction, naming the action on the table
    bool RunStatement(const nString& sql, const char* action);
    /// fail the transaction with a command's error; returns false
    bool Fail(const char* origin, const Ptr<Command>& cmd, IndexT rowIndex);
    /// write the uncommitted columns and the value table's changes; false when a statement failed
    bool WriteChanges();
    /// clear the three commands
    void ClearCommands();
    bool CompileInsertCommand();
    bool CompileUpdateCommand();
    bool CompileDeleteCommand();
    /// insert the new rows never stored, update those a commit already stored
    bool ExecuteInsertCommand();
    bool ExecuteUpdateCommand();
    /// write one row's values over the stored row of its key
    bool ExecuteUpdateCommand(IndexT rowIndex, IndexT primaryColIndex);
    bool ExecuteDeleteCommand();
    /// note a row the insert stored for a rollback of the transaction
    void NoteRowStored(IndexT rowIndex);
    /// bind one value-table cell to a command parameter
    void BindValueTableCell(Command* cmd, IndexT parameterIndex, IndexT columnIndex, IndexT rowIndex);

    Ptr<Command> insertCommand;
    Ptr<Command> updateCommand;
    Ptr<Command> deleteCommand;
};
} // namespace Db2
