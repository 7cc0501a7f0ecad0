//------------------------------------------------------------------------------
//  db2/sqlite3dataset.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3dataset.h"
#include "db2/command.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/filterset.h"
#include "db2/sqlidentifier.h"
#include "db2/table.h"
#include "db2/valuetable.h"

namespace Db2
{
// Turns a dataset's value table and filter into a SELECT, and passes commits on to the table. Each
// operation connects, does its work and disconnects again, so it must start on a dataset that is
// not connected. The value table's columns decide both what is selected and which columns the
// table has to gain.
FrameworkImplementClass(Db2::Sqlite3Dataset, Db2::Dataset);

bool
Sqlite3Dataset::Connect()
{
    Dataset::Connect();
    const Util::Array<IndexT>& newColumns = this->values->GetNewColumns();
    // A new column unknown to the table is only added to its layout here. PerformQuery() commits
    // it before it selects.
    for (IndexT i = 0; i < newColumns.Size(); i++)
    {
        const Attr::AttrId& id = this->values->GetColumnId(newColumns[i]);
        if (!this->table->HasColumn(id))
        {
            this->table->AddColumn(Column(id, Column::Default));
        }
    }
    n_assert(!this->queryCommand.isvalid());
    return true;
}

void
Sqlite3Dataset::Disconnect()
{
    this->queryCommand = 0;
    Dataset::Disconnect();
}

nString
Sqlite3Dataset::BuildColumnList() const
{
    n_assert(this->table.isvalid());
    SizeT numColumns = this->values->GetNumColumns();
    // A value table without columns asks for everything the table has. Otherwise the names are
    // quoted and joined by single commas, in value-table order.
    if (0 == numColumns)
    {
        return nString("*");
    }
    nString list;
    for (IndexT i = 0; i < numColumns; i++)
    {
        if (i > 0)
        {
            list.Append(",");
        }
        AppendQuotedIdentifier(list, this->values->GetColumnId(i).GetName());
    }
    return list;
}

void
Sqlite3Dataset::PerformQuery(bool appendRows)
{
    n_assert(!this->IsConnected());
    n_assert(this->values.isvalid());
    n_assert(this->table.isvalid());
    this->Connect();
    if (!appendRows)
    {
        this->values->Clear();
    }
    // The SELECT names these columns, so they have to exist in the database before it is compiled.
    if (this->table->HasUncommittedColumns() && !this->table->CommitUncommittedColumns())
    {
        n_error("%s", this->table->GetDatabase()->GetError().Get());
    }
    this->queryCommand = DbFactory::Instance()->CreateCommand();
    nString sql("SELECT ");
    sql.Append(this->BuildColumnList());
    sql.Append(" FROM ");
    AppendQuotedIdentifier(sql, this->table->GetName());
    bool hasFilter = !this->filter->IsEmpty();
    if (hasFilter)
    {
        sql.Append(" WHERE ");
        sql.Append(this->filter->AsSqlWhere());
    }
    if (!this->queryCommand->Compile(this->table->GetDatabase(), sql, this->values))
    {
        n_error("Sqlite3Dataset::PerformQuery: error compiling SQL statement:\n%s\nWith error:\n%s\n", sql.Get(),
                this->queryCommand->GetError().Get());
    }
    if (hasFilter)
    {
        // Binding needs the compiled statement, and the values have to follow the order of the
        // placeholders in the WHERE text, starting at index 0.
        this->filter->BindValuesToCommand(this->queryCommand, 0);
    }
    // Separates kept rows from queried ones. With 3 rows kept and 2 found, only rows 3 and 4 are
    // marked as stored below; rows not yet written keep their state.
    IndexT firstQueriedRow = this->values->GetNumRows();
    if (!this->queryCommand->Execute())
    {
        n_error("Sqlite3Dataset::PerformQuery: error executing SQL statement:\n%s\nWith error:\n%s\n", sql.Get(),
                this->queryCommand->GetError().Get());
    }
    for (IndexT rowIndex = firstQueriedRow; rowIndex < this->values->GetNumRows(); rowIndex++)
    {
        this->values->SetRowStored(rowIndex);
    }
    this->Disconnect();
}

bool
Sqlite3Dataset::CommitChanges(bool resetModifiedState)
{
    n_assert(!this->IsConnected());
    this->Connect();
    // The result is held back so that the dataset disconnects whether or not the write succeeded.
    bool written = this->table->CommitChanges(resetModifiedState, true);
    this->Disconnect();
    return written;
}

bool
Sqlite3Dataset::CommitDeletedRows()
{
    n_assert(!this->IsConnected());
    this->Connect();
    bool written = this->table->CommitDeletedRows();
    this->Disconnect();
    return written;
}
} // namespace Db2
