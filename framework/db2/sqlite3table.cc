//------------------------------------------------------------------------------
//  db2/sqlite3table.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3table.h"
#include "db2/command.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/sqlidentifier.h"
#include "db2/sqlite3database.h"
#include "db2/valuetable.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "util/matchpattern.h"

namespace Db2
{
// Maps a table object to a table of an SQLite database: it creates or reads the layout and writes
// the changed rows of the value table back. Connect settles the layout and makes empty insert,
// update and delete commands. CommitChanges opens a transaction if asked and calls WriteChanges,
// which adds uncommitted columns, compiles the commands it needs and runs inserts, updates and
// deletes in that order. The insert and update texts depend on the value table's columns, so
// replacing or clearing that table clears the commands. A failed row write marks the transaction
// as failed and returns false.
FrameworkImplementClass(Db2::Sqlite3Table, Db2::Table);

namespace
{
/// the SQL type word of an attribute's value type
const char*
SqlTypeWord(Attr::ValueType type)
{
    // Each non-empty word starts with a space because it is appended directly to the quoted column
    // name.
    switch (type)
    {
    case Attr::IntType:
    // SQLite has no separate boolean storage class, so bools are kept as integers.
    case Attr::BoolType:
        return " INTEGER";
    case Attr::FloatType:
        return " REAL";
    case Attr::StringType:
        return " TEXT";
    // SQLite has no vector, matrix or guid type, so these values are declared as raw bytes.
    case Attr::Vector3Type:
    case Attr::Vector4Type:
    case Attr::Matrix44Type:
    case Attr::BlobType:
    case Attr::GuidType:
        return " BLOB";
    default:
        // SQLite accepts a column without a declared type, so the definition stays valid SQL.
        return "";
    }
}

/// true when a new row that is not deleted was stored by a commit that kept the new flags
bool
HasStoredNewRows(const ValueTable* vt)
{
    const Util::Array<IndexT>& newRows = vt->GetNewRows();
    for (IndexT i = 0; i < newRows.Size(); i++)
    {
        if (vt->IsRowStored(newRows[i]) && !vt->IsRowDeleted(newRows[i]))
        {
            return true;
        }
    }
    return false;
}
} // namespace

Sqlite3Table::Sqlite3Table()
{
}

Sqlite3Table::~Sqlite3Table()
{
    // The commands are created in Connect, so a table that is not connected has none to clear.
    if (this->isConnected)
    {
        this->ClearCommands();
        this->insertCommand = 0;
        this->updateCommand = 0;
        this->deleteCommand = 0;
    }
}

Ptr<ValueTable>
Sqlite3Table::RunQuery(const nString& sql)
{
    Ptr<ValueTable> result = DbFactory::Instance()->CreateValueTable();
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    // The result of the call is not passed on: callers detect a failed query, like an empty one,
    // by a row count of zero.
    cmd->CompileAndExecute(this->database, sql, result);
    return result;
}

bool
Sqlite3Table::RunStatement(const nString& sql)
{
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    // Leaves the handling of a failure to the caller; the overload with an action also fails the
    // transaction.
    return cmd->CompileAndExecute(this->database, sql);
}

bool
Sqlite3Table::RunStatement(const nString& sql, const char* action)
{
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    if (cmd->CompileAndExecute(this->database, sql))
    {
        return true;
    }
    nString reason;
    // The action must fit into the sentence: "create the index of" gives "could not create the
    // index of table 'Items'", followed by the SQLite error in brackets.
    reason.Format("Sqlite3Table: could not %s table '%s' (%s)", action, this->name.Get(), cmd->GetError().Get());
    this->database->FailTransaction(reason);
    return false;
}

bool
Sqlite3Table::Fail(const char* origin, const Ptr<Command>& cmd, IndexT rowIndex)
{
    nString reason;
    // Compile failures concern no particular row and pass InvalidIndex as rowIndex.
    reason.Format("Sqlite3Table::%s(): table '%s', row %d, command '%s': %s", origin, this->name.Get(), rowIndex,
                  cmd->GetSqlCommand().Get(), cmd->GetError().Get());
    this->database->FailTransaction(reason);
    // The constant false lets callers write "Compile(...) || Fail(...)" or return the call
    // directly.
    return false;
}

void
Sqlite3Table::ReadCommittedColumns()
{
    n_assert(this->database.isvalid());
    // Sets the committed flags from what the database really holds. SQLite undoes ADD COLUMN on a
    // rollback, so a flag set during a transaction can outlive its column.
    Ptr<ValueTable> info = this->RunQuery("PRAGMA table_info(" + QuoteIdentifier(this->name) + ")");
    // The name column is looked up only when there are rows. Without rows the inner loop below
    // never runs, so InvalidIndex is not used and every column becomes uncommitted.
    IndexT nameCol = (info->GetNumRows() > 0) ? info->GetColumnIndex(Attr::AttrId("name")) : InvalidIndex;
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        bool stored = false;
        for (IndexT row = 0; (row < info->GetNumRows()) && !stored; row++)
        {
            stored = info->GetString(nameCol, row) == this->columns[i].GetAttrId().GetName();
        }
        this->columns[i].SetCommitted(stored);
    }
}

void
Sqlite3Table::SetName(const nString& n)
{
    // A table that is not connected only changes its name in memory.
    if (this->isConnected)
    {
        nString sql("ALTER TABLE ");
        // The statement needs the old name, so the base class may store the new one only after it
        // has run.
        AppendQuotedIdentifier(sql, this->name);
        sql.Append(" RENAME TO ");
        AppendQuotedIdentifier(sql, n);
        this->RunStatement(sql);
    }
    Table::SetName(n);
}

bool
Sqlite3Table::TableExists()
{
    Ptr<ValueTable> result = DbFactory::Instance()->CreateValueTable();
    Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
    // The table name is compared as a value here, not used as an identifier, so it is bound as a
    // parameter and needs no quoting. The type test keeps indexes and views of the same name out.
    if (cmd->Compile(this->database, "SELECT name FROM sqlite_master WHERE type='table' AND name=?", result))
    {
        cmd->BindString(0, this->name);
        cmd->Execute();
    }
    // When the statement does not compile, the result stays empty and the table counts as missing.
    return result->GetNumRows() > 0;
}

nString
Sqlite3Table::BuildColumnDefinition(const Column& column) const
{
    // Shared by CREATE TABLE and ADD COLUMN. A primary string column gives its quoted name
    // followed by TEXT PRIMARY KEY ON CONFLICT REPLACE.
    nString def = QuoteIdentifier(column.GetAttrId().GetName());
    def.Append(SqlTypeWord(column.GetAttrId().GetValueType()));
    if (Column::Primary == column.GetType())
    {
        // With this clause, inserting a row whose key is already stored replaces the stored row
        // instead of failing.
        def.Append(" PRIMARY KEY ON CONFLICT REPLACE");
    }
    return def;
}

bool
Sqlite3Table::CreateColumnIndex(const Column& column)
{
    const nString& colName = column.GetAttrId().GetName();
    nString sql("CREATE INDEX ");
    // Index names are unique within an SQLite database, not within a table, so the table name is
    // put in front: column Owner of table Items gets the index Items_Owner.
    AppendQuotedIdentifier(sql, this->name + "_" + colName);
    sql.Append(" ON ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" ( ");
    AppendQuotedIdentifier(sql, colName);
    sql.Append(" )");
    return this->RunStatement(sql, "create the index of");
}

void
Sqlite3Table::CreateTable()
{
    n_assert(this->database.isvalid());
    n_assert(this->name.IsValid());
    nString sql;
    sql.Append("CREATE TABLE ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" ( ");
    // At least one column is needed, since SQLite rejects a table with an empty column list.
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        this->columns[i].SetCommitted(true);
        if (i > 0)
        {
            sql.Append(",");
        }
        sql.Append(this->BuildColumnDefinition(this->columns[i]));
    }
    sql.Append(")");
    if (!this->RunStatement(sql, "create"))
    {
        return;
    }
    // SQLite has no index clause inside CREATE TABLE for plain indexes, so they follow as separate
    // statements once the table exists.
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        if (Column::Indexed == this->columns[i].GetType())
        {
            this->CreateColumnIndex(this->columns[i]);
        }
    }
}

void
Sqlite3Table::DropTable()
{
    n_assert(this->database.isvalid());
    n_assert(this->name.IsValid());
    nString sql("DROP TABLE ");
    // SQLite removes the table's indexes together with the table, so they need no statements of
    // their own.
    AppendQuotedIdentifier(sql, this->name);
    this->RunStatement(sql, "drop");
}

void
Sqlite3Table::ReadTableLayout(bool ignoreUnknownColumns)
{
    n_assert(this->database.isvalid());
    n_assert(this->name.IsValid());
    Ptr<ValueTable> info = this->RunQuery("PRAGMA table_info(" + QuoteIdentifier(this->name) + ")");
    if (0 == info->GetNumRows())
    {
        return;
    }
    IndexT nameCol = info->GetColumnIndex(Attr::AttrId("name"));
    IndexT pkCol = info->GetColumnIndex(Attr::AttrId("pk"));
    for (IndexT row = 0; row < info->GetNumRows(); row++)
    {
        const nString& colName = info->GetString(nameCol, row);
        // A stored column whose name is not a valid attribute cannot become a Column. It is
        // skipped when the caller allows unknown columns and is an error otherwise.
        if (!Attr::AttrId::IsValidName(colName))
        {
            if (!ignoreUnknownColumns)
            {
                n_error("Sqlite3Table::ReadTableLayout(): invalid column '%s' in table '%s'!", colName.Get(),
                        this->name.Get());
            }
            continue;
        }
        Attr::AttrId id(colName);
        if (!this->HasColumn(id))
        {
            // The pk field is 0 for a column outside the primary key and greater than 0 for a key
            // column.
            Column column(id, info->GetBool(pkCol, row) ? Column::Primary : Column::Default);
            // The column was just read from the database, so a later commit must not try to add it
            // again.
            column.SetCommitted(true);
            this->AddColumn(column);
        }
    }
    // Indexes are read after the columns, because ReadIndexedColumn can mark only columns that are
    // already in the list.
    Ptr<ValueTable> indexes = this->RunQuery("PRAGMA index_list(" + QuoteIdentifier(this->name) + ")");
    for (IndexT row = 0; row < indexes->GetNumRows(); row++)
    {
        const nString& indexName = indexes->GetString(indexes->GetColumnIndex(Attr::AttrId("name")), row);
        // SQLite reserves names starting with "sqlite_" for itself and uses them for the indexes
        // it makes for key and unique constraints. These do not make a column Indexed.
        if (!Util::MatchPattern(indexName.Get(), "sqlite_*"))
        {
            this->ReadIndexedColumn(indexName);
        }
    }
}

void
Sqlite3Table::ReadIndexedColumn(const nString& indexName)
{
    Ptr<ValueTable> info = this->RunQuery("PRAGMA index_info(" + QuoteIdentifier(indexName) + ")");
    // index_info returns one row per indexed column. An index over several columns, such as one
    // from CreateMultiColumnIndex, says nothing about a single column's type and is left out.
    if (1 != info->GetNumRows())
    {
        return;
    }
    const nString& colName = info->GetString(info->GetColumnIndex(Attr::AttrId("name")), 0);
    if (Attr::AttrId::IsValidName(colName) && this->HasColumn(Attr::AttrId(colName)))
    {
        Column& column = this->ColumnAt(this->GetColumnIndex(Attr::AttrId(colName)));
        // The primary type must survive, since update and delete find their rows through the
        // primary column.
        if (Column::Primary != column.GetType())
        {
            column.SetType(Column::Indexed);
        }
    }
}

void
Sqlite3Table::Connect(const Ptr<Database>& db, ConnectMode connectMode, bool ignoreUnknownColumns)
{
    n_assert(!this->IsConnected());
    n_assert(this->name.IsValid());
    // The base class goes first, because the layout methods below assert a valid database.
    Table::Connect(db, connectMode, ignoreUnknownColumns);
    // ForceCreate requires that the table is absent, AssumeExists reads the layout without looking
    // for the table first, and the remaining case reads the table if it exists and creates it if
    // not.
    if (ForceCreate == connectMode)
    {
        n_assert(!this->TableExists());
        this->CreateTable();
    }
    else if (AssumeExists == connectMode)
    {
        this->ReadTableLayout(ignoreUnknownColumns);
    }
    else if (this->TableExists())
    {
        this->ReadTableLayout(ignoreUnknownColumns);
    }
    else
    {
        this->CreateTable();
    }
    // The commands are still without SQL here. Their text needs the value table's columns, so the
    // first commit that uses a command compiles it.
    this->insertCommand = DbFactory::Instance()->CreateCommand();
    this->updateCommand = DbFactory::Instance()->CreateCommand();
    this->deleteCommand = DbFactory::Instance()->CreateCommand();
}

void
Sqlite3Table::Disconnect(bool dropTable)
{
    // Dropping needs the database, so it must happen before the base class disconnects.
    if (dropTable)
    {
        this->DropTable();
    }
    this->insertCommand = 0;
    this->updateCommand = 0;
    this->deleteCommand = 0;
    Table::Disconnect(dropTable);
}

void
Sqlite3Table::ClearCommands()
{
    // isvalid() asks whether the pointer is set, while IsValid() on the command, used by the
    // commit methods, asks whether it is compiled.
    if (this->insertCommand.isvalid())
    {
        this->insertCommand->Clear();
    }
    if (this->updateCommand.isvalid())
    {
        this->updateCommand->Clear();
    }
    if (this->deleteCommand.isvalid())
    {
        this->deleteCommand->Clear();
    }
}

void
Sqlite3Table::SetValueTable(const Ptr<ValueTable>& valTable)
{
    if (this->isConnected)
    {
        // The compiled texts list the old value table's columns and bind by position. Kept for a
        // table with other columns, they would write values to the wrong places.
        this->ClearCommands();
    }
    Table::SetValueTable(valTable);
}

void
Sqlite3Table::ClearValueTable()
{
    Table::ClearValueTable();
    if (this->isConnected)
    {
        // Without this, the commands compiled for the previous contents would be reused by the
        // next commit.
        this->ClearCommands();
    }
}

bool
Sqlite3Table::CommitUncommittedColumns()
{
    n_assert(this->HasUncommittedColumns());
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        Column& column = this->columns[i];
        if (column.IsCommitted())
        {
            continue;
        }
        // SQLite cannot add a primary key column to an existing table, so the primary column has
        // to be there from CREATE TABLE on.
        n_assert(column.GetType() != Column::Primary);
        // SQLite adds one column per ALTER TABLE statement, hence a statement for each column.
        nString sql("ALTER TABLE ");
        AppendQuotedIdentifier(sql, this->name);
        sql.Append(" ADD COLUMN ");
        sql.Append(this->BuildColumnDefinition(column));
        Ptr<Command> cmd = DbFactory::Instance()->CreateCommand();
        if (!cmd->CompileAndExecute(this->database, sql))
        {
            nString reason;
            reason.Format("Failed to add column '%s' to table '%s' (%s)!", column.GetAttrId().GetName().Get(),
                          this->name.Get(), cmd->GetError().Get());
            this->database->FailTransaction(reason);
            return false;
        }
        // Set as soon as the column exists and before its index is made, so that the flag
        // describes the column alone.
        column.SetCommitted(true);
        if ((Column::Indexed == column.GetType()) && !this->CreateColumnIndex(column))
        {
            return false;
        }
    }
    return true;
}

void
Sqlite3Table::CreateMultiColumnIndex(const Util::Array<Attr::AttrId>& columnIds)
{
    n_assert(this->IsConnected());
    // For table Items with the columns Owner and Slot, the index is called Items_Owner_Slot.
    nString indexName = this->name;
    for (IndexT i = 0; i < columnIds.Size(); i++)
    {
        n_assert(this->HasColumn(columnIds[i]));
        indexName.Append("_");
        indexName.Append(columnIds[i].GetName());
    }
    nString sql;
    sql.Append("CREATE INDEX ");
    AppendQuotedIdentifier(sql, indexName);
    sql.Append(" ON ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" ( ");
    // The order of the ids matters: SQLite can use the index for a search on its leading columns,
    // here Owner alone or Owner with Slot, but not as well for Slot alone.
    for (IndexT i = 0; i < columnIds.Size(); i++)
    {
        if (i > 0)
        {
            sql.Append(",");
        }
        AppendQuotedIdentifier(sql, columnIds[i].GetName());
    }
    sql.Append(" ) ");
    this->RunStatement(sql);
}

bool
Sqlite3Table::CommitChanges(bool resetModifiedState, bool useTransaction)
{
    n_assert(this->database.isvalid());
    n_assert(this->name.IsValid());
    // Uncommitted columns are a reason to write even without a value table or changed rows.
    if (!this->HasUncommittedColumns() && (!this->valueTable.isvalid() || !this->valueTable->IsModified()))
    {
        return true;
    }
    // a failed transaction writes nothing more: it is rolled back at its end
    if (this->database->IsTransactionFailed())
    {
        return false;
    }
    // With useTransaction false, the caller is responsible for the surrounding transaction and for
    // ending it.
    if (useTransaction)
    {
        this->database->BeginTransaction();
    }
    bool written = this->WriteChanges();
    if (useTransaction)
    {
        // EndTransaction stands first in the expression so that it runs even when writing failed.
        // In the other order, a failed write would skip it and leave the transaction open.
        written = this->database->EndTransaction() && written;
    }
    // After a failure the change marks stay, so the same rows are still known as changed at the
    // next commit.
    if (written && resetModifiedState && this->valueTable.isvalid())
    {
        this->valueTable->ResetModifiedState();
    }
    return written;
}

bool
Sqlite3Table::WriteChanges()
{
    // New columns must exist before any command is compiled, because the insert and update texts
    // may name them.
    if (this->HasUncommittedColumns() && !this->CommitUncommittedColumns())
    {
        return false;
    }
    if (!this->valueTable.isvalid())
    {
        return true;
    }
    ValueTable* vt = this->valueTable.get();
    bool hasNewRows = !vt->GetNewRows().IsEmpty();
    // Rows can be new and stored at once after a commit with resetModifiedState false. They need
    // the update command although they are still in the new list.
    bool hasStoredNewRows = hasNewRows && HasStoredNewRows(vt);
    bool hasModifiedRows = vt->HasModifiedRows();
    bool hasDeletedRows = !vt->GetDeletedRows().IsEmpty();
    bool hasPrimary = this->HasPrimaryColumn();
    // without a primary column only the rows inserted now are written: say so when others would be lost
    if (!hasPrimary && (hasDeletedRows || hasStoredNewRows || !vt->GetModifiedRowsExcludingNewAndDeleted().IsEmpty()))
    {
        n_warning("Sqlite3Table::CommitChanges(): table '%s' has no primary column, modified and deleted rows are "
                  "not written\n", this->name.Get());
    }
    // All needed commands are compiled before the first row is written, so an SQL error shows up
    // before any row command runs.
    if (hasNewRows && !this->insertCommand->IsValid() && !this->CompileInsertCommand())
    {
        return false;
    }
    if (hasPrimary && (hasModifiedRows || hasStoredNewRows) && !this->updateCommand->IsValid() &&
        !this->CompileUpdateCommand())
    {
        return false;
    }
    if (hasPrimary && hasDeletedRows && !this->deleteCommand->IsValid() && !this->CompileDeleteCommand())
    {
        return false;
    }
    // The && chain stops at the first step that fails. Steps that have no rows, or that lack the
    // primary column they depend on, count as done.
    return (!hasNewRows || this->ExecuteInsertCommand()) &&
           (!hasPrimary || !hasModifiedRows || this->ExecuteUpdateCommand()) &&
           (!hasPrimary || !hasDeletedRows || this->ExecuteDeleteCommand());
}

bool
Sqlite3Table::CommitDeletedRows()
{
    n_assert(this->database.isvalid());
    n_assert(this->name.IsValid());
    // Writes deletions only; new and modified rows keep their marks for CommitChanges.
    if (!this->valueTable.isvalid())
    {
        return true;
    }
    if (this->valueTable->GetDeletedRows().IsEmpty())
    {
        return true;
    }
    if (!this->HasPrimaryColumn())
    {
        n_warning("Sqlite3Table::CommitDeletedRows(): table '%s' has no primary column, deleted rows are not "
                  "written\n", this->name.Get());
        // The marks are dropped although nothing was written, so the next call finds no deleted
        // rows and does not warn again.
        this->valueTable->ClearDeletedRows();
        return true;
    }
    if (this->database->IsTransactionFailed())
    {
        return false;
    }
    // Compiling happens inside the transaction too, so that a compile error passed to
    // FailTransaction belongs to this transaction.
    this->database->BeginTransaction();
    bool written = (this->deleteCommand->IsValid() || this->CompileDeleteCommand()) && this->ExecuteDeleteCommand();
    // As in CommitChanges, the transaction is ended first, whatever the result of the deletion.
    written = this->database->EndTransaction() && written;
    if (written)
    {
        this->valueTable->ClearDeletedRows();
    }
    return written;
}

bool
Sqlite3Table::CompileInsertCommand()
{
    n_assert(this->database.isvalid());
    n_assert(this->insertCommand.isvalid());
    n_assert(this->valueTable.isvalid());
    nString sql;
    sql.Append("INSERT INTO ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" (");
    SizeT numColumns = this->valueTable->GetNumColumns();
    for (IndexT i = 0; i < numColumns; i++)
    {
        if (i > 0)
        {
            sql.Append(",");
        }
        // Parameter i belongs to value table column i, which ExecuteInsertCommand relies on.
        // Columns Id and Count give (Id,Count) VALUES (?,?), with the names quoted.
        AppendQuotedIdentifier(sql, this->valueTable->GetColumnId(i).GetName());
    }
    sql.Append(") VALUES (");
    for (IndexT i = 0; i < numColumns; i++)
    {
        sql.Append((i > 0) ? ",?" : "?");
    }
    sql.Append(")");
    return this->insertCommand->Compile(this->database, sql) ||
           this->Fail("CompileInsertCommand", this->insertCommand, InvalidIndex);
}

bool
Sqlite3Table::CompileUpdateCommand()
{
    n_assert(this->HasPrimaryColumn());
    n_assert(this->database.isvalid());
    n_assert(this->updateCommand.isvalid());
    n_assert(this->valueTable.isvalid());
    const Attr::AttrId& primaryId = this->GetPrimaryColumn().GetAttrId();
    n_assert(this->valueTable->HasColumn(this->GetPrimaryColumn().GetAttrId()));
    SizeT numColumns = this->valueTable->GetNumColumns();
    // With the primary column alone, SET would have no columns. The command stays uncompiled, and
    // the execute methods check for this case.
    if (1 == numColumns)
    {
        return true;
    }
    nString sql;
    sql.Append("UPDATE ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" SET ");
    // The loop index cannot decide about the comma: with the primary column at index 0, the first
    // column written has index 1 and must not get one.
    bool first = true;
    for (IndexT i = 0; i < numColumns; i++)
    {
        const Attr::AttrId& id = this->valueTable->GetColumnId(i);
        if (id != primaryId)
        {
            if (!first)
            {
                sql.Append(",");
            }
            first = false;
            AppendQuotedIdentifier(sql, id.GetName());
            sql.Append("=?");
        }
    }
    // The key is the last parameter. Columns Id, Count and Name with primary Id give SET
    // Count=?,Name=? WHERE Id=?, so Count is parameter 0, Name 1 and Id 2.
    sql.Append(" WHERE ");
    AppendQuotedIdentifier(sql, primaryId.GetName());
    sql.Append("=?");
    return this->updateCommand->Compile(this->database, sql) ||
           this->Fail("CompileUpdateCommand", this->updateCommand, InvalidIndex);
}

bool
Sqlite3Table::CompileDeleteCommand()
{
    n_assert(this->HasPrimaryColumn());
    n_assert(this->database.isvalid());
    n_assert(this->deleteCommand.isvalid());
    nString sql;
    sql.Append("DELETE FROM ");
    AppendQuotedIdentifier(sql, this->name);
    sql.Append(" WHERE ");
    AppendQuotedIdentifier(sql, this->GetPrimaryColumn().GetAttrId().GetName());
    // The key is the only parameter, so this text does not depend on the value table's other
    // columns.
    sql.Append("=?");
    return this->deleteCommand->Compile(this->database, sql) ||
           this->Fail("CompileDeleteCommand", this->deleteCommand, InvalidIndex);
}

bool
Sqlite3Table::ExecuteInsertCommand()
{
    n_assert(this->insertCommand.isvalid() && this->insertCommand->GetSqlCommand().IsValid());
    n_assert(this->valueTable);
    ValueTable* vt = this->valueTable.get();
    // the update command is compiled when the table has a primary column and another column to write
    IndexT primaryColIndex =
        this->updateCommand->IsValid() ? vt->GetColumnIndex(this->GetPrimaryColumn().GetAttrId()) : InvalidIndex;
    const Util::Array<IndexT>& newRows = vt->GetNewRows();
    for (IndexT i = 0; i < newRows.Size(); i++)
    {
        IndexT rowIndex = newRows[i];
        // A new row that is also deleted is not inserted; if it was stored earlier,
        // ExecuteDeleteCommand removes it.
        if (vt->IsRowDeleted(rowIndex))
        {
            continue;
        }
        // a commit that kept the new flags stored the row already: a second insert would break a plain
        // primary key (or store the row twice), so its values are written over the stored row
        if (vt->IsRowStored(rowIndex))
        {
            // When InvalidIndex shows that there is no update command, the stored row is left
            // alone and the loop goes on.
            if ((InvalidIndex != primaryColIndex) && !this->ExecuteUpdateCommand(rowIndex, primaryColIndex))
            {
                return false;
            }
            continue;
        }
        for (IndexT col = 0; col < vt->GetNumColumns(); col++)
        {
            this->BindValueTableCell(this->insertCommand.get(), col, col, rowIndex);
        }
        if (!this->insertCommand->Execute())
        {
            return this->Fail("ExecuteInsertCommand", this->insertCommand, rowIndex);
        }
        // Marked directly after the insert, so a later commit that still finds the row in the new
        // list updates it instead of inserting it again.
        vt->SetRowStored(rowIndex);
        this->NoteRowStored(rowIndex);
    }
    return true;
}

bool
Sqlite3Table::ExecuteUpdateCommand()
{
    n_assert(this->HasPrimaryColumn());
    n_assert(this->valueTable.isvalid());
    const Attr::AttrId& primaryId = this->GetPrimaryColumn().GetAttrId();
    n_assert(this->valueTable->HasColumn(this->GetPrimaryColumn().GetAttrId()));
    ValueTable* vt = this->valueTable.get();
    // Must come before the assertion below, because CompileUpdateCommand leaves the command
    // uncompiled in this case.
    if (1 == vt->GetNumColumns())
    {
        return true;
    }
    n_assert(this->updateCommand.isvalid() && this->updateCommand->IsValid());
    IndexT valueTablePrimaryColIndex = vt->GetColumnIndex(primaryId);
    n_assert(InvalidIndex != valueTablePrimaryColIndex);
    // New rows are left out because ExecuteInsertCommand handles them, and deleted rows because
    // their values are no longer needed.
    Util::Array<IndexT> rows = vt->GetModifiedRowsExcludingNewAndDeleted();
    for (IndexT i = 0; i < rows.Size(); i++)
    {
        if (!this->ExecuteUpdateCommand(rows[i], valueTablePrimaryColIndex))
        {
            return false;
        }
    }
    return true;
}

bool
Sqlite3Table::ExecuteUpdateCommand(IndexT rowIndex, IndexT primaryColIndex)
{
    n_assert(this->updateCommand.isvalid() && this->updateCommand->IsValid());
    ValueTable* vt = this->valueTable.get();
    // Counts parameters apart from columns, since the primary column is skipped. With the primary
    // at column 1 of three, columns 0 and 2 go to parameters 0 and 1, and the key goes to
    // parameter 2.
    IndexT param = 0;
    for (IndexT col = 0; col < vt->GetNumColumns(); col++)
    {
        if (col != primaryColIndex)
        {
            this->BindValueTableCell(this->updateCommand.get(), param++, col, rowIndex);
        }
    }
    // After the loop, param equals the number of columns in SET, which is the position of the "?"
    // in the WHERE clause.
    this->BindValueTableCell(this->updateCommand.get(), param, primaryColIndex, rowIndex);
    return this->updateCommand->Execute() || this->Fail("ExecuteUpdateCommand", this->updateCommand, rowIndex);
}

bool
Sqlite3Table::ExecuteDeleteCommand()
{
    n_assert(this->deleteCommand.isvalid() && this->deleteCommand->IsValid());
    n_assert(this->HasPrimaryColumn());
    n_assert(this->valueTable->HasColumn(this->GetPrimaryColumn().GetAttrId()));
    ValueTable* vt = this->valueTable.get();
    IndexT valueTablePrimaryColIndex = vt->GetColumnIndex(this->GetPrimaryColumn().GetAttrId());
    n_assert(InvalidIndex != valueTablePrimaryColIndex);
    const Util::Array<IndexT>& deletedRows = vt->GetDeletedRows();
    for (IndexT i = 0; i < deletedRows.Size(); i++)
    {
        IndexT rowIndex = deletedRows[i];
        // a row never stored (added and deleted between two commits) has nothing to delete, and
        // deleting its key would remove a stored row that shares it; a new row may have been stored
        // by a commit that kept the new flags
        if (!vt->IsRowStored(rowIndex))
        {
            continue;
        }
        this->BindValueTableCell(this->deleteCommand.get(), 0, valueTablePrimaryColIndex, rowIndex);
        if (!this->deleteCommand->Execute())
        {
            return this->Fail("ExecuteDeleteCommand", this->deleteCommand, rowIndex);
        }
    }
    return true;
}

void
Sqlite3Table::NoteRowStored(IndexT rowIndex)
{
    // Checks the type before the static_cast below, which does not check it itself.
    n_assert(this->database->IsA(Sqlite3Database::RTTI));
    static_cast<Sqlite3Database*>(this->database.get())->NoteRowStored(this->valueTable, rowIndex);
}

void
Sqlite3Table::BindValueTableCell(Command* cmd, IndexT parameterIndex, IndexT columnIndex, IndexT rowIndex)
{
    ValueTable* vt = this->valueTable.get();
    // The parameter and column indexes are separate because only an insert has them equal; update
    // moves the key to the end, and delete binds it to parameter 0.
    switch (vt->GetColumnValueType(columnIndex))
    {
    case Attr::IntType:
        cmd->BindInt(parameterIndex, vt->GetInt(columnIndex, rowIndex));
        break;
    case Attr::FloatType:
        cmd->BindFloat(parameterIndex, vt->GetFloat(columnIndex, rowIndex));
        break;
    case Attr::BoolType:
        cmd->BindBool(parameterIndex, vt->GetBool(columnIndex, rowIndex));
        break;
    case Attr::Vector3Type:
        cmd->BindVector3(parameterIndex, vt->GetVector3(columnIndex, rowIndex));
        break;
    case Attr::Vector4Type:
        cmd->BindVector4(parameterIndex, vt->GetVector4(columnIndex, rowIndex));
        break;
    case Attr::StringType:
        cmd->BindString(parameterIndex, vt->GetString(columnIndex, rowIndex));
        break;
    case Attr::Matrix44Type:
        cmd->BindMatrix44(parameterIndex, vt->GetMatrix44(columnIndex, rowIndex));
        break;
    case Attr::BlobType:
        cmd->BindBlob(parameterIndex, vt->GetBlob(columnIndex, rowIndex));
        break;
    case Attr::GuidType:
        cmd->BindGuid(parameterIndex, vt->GetGuid(columnIndex, rowIndex));
        break;
    default:
        n_error("Sqlite3Table::Sqlite3Table(): invalid attribute value type!");
    }
}
} // namespace Db2
