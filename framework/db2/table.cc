//------------------------------------------------------------------------------
//  db2/table.cc
//------------------------------------------------------------------------------
#include "db2/table.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/valuetable.h"

namespace Db2
{
FrameworkImplementClass(Db2::Table, Foundation::RefCounted);

Table::Table() :
    isConnected(false),
    columns(8, 8),
    primaryColumnIndex(InvalidIndex)
{
}

Table::~Table()
{
    if (this->isConnected)
    {
        Table::Disconnect(false);
    }
}

const nString&
Table::GetName() const
{
    return this->name;
}

bool
Table::IsConnected() const
{
    return this->isConnected;
}

const Ptr<Database>&
Table::GetDatabase() const
{
    return this->database;
}

const Ptr<ValueTable>&
Table::GetValueTable() const
{
    return this->valueTable;
}

SizeT
Table::GetNumColumns() const
{
    return this->columns.Size();
}

const Column&
Table::GetColumn(IndexT i) const
{
    return this->columns[i];
}

Column&
Table::ColumnAt(IndexT i)
{
    return this->columns[i];
}

void
Table::AddColumn(const Column& column)
{
    IndexT index = this->columns.Size();
    this->columns.Append(column);
    n_assert_text(!this->columnNameIndex.Contains(column.GetAttrId().GetName()), "!this->Contains(kvp.Key())");
    this->columnNameIndex.Add(column.GetAttrId().GetName(), index);
    this->columnIdIndex.Add(column.GetAttrId(), index);
    if (Column::Primary == column.GetType())
    {
        this->primaryColumnIndex = index;
    }
}

bool
Table::HasColumn(const Attr::AttrId& id) const
{
    return this->columnIdIndex.Contains(id);
}

IndexT
Table::GetColumnIndex(const Attr::AttrId& id) const
{
    n_assert(this->HasColumn(id));
    return this->columnIdIndex[id];
}

const Column&
Table::GetColumn(const Attr::AttrId& id) const
{
    return this->columns[this->GetColumnIndex(id)];
}

bool
Table::HasPrimaryColumn() const
{
    return InvalidIndex != this->primaryColumnIndex;
}

const Column&
Table::GetPrimaryColumn() const
{
    n_assert(InvalidIndex != this->primaryColumnIndex);
    return this->columns[this->primaryColumnIndex];
}

bool
Table::HasUncommittedColumns() const
{
    return !this->columns.IsEmpty() && !this->columns.Back().IsCommitted();
}

void
Table::SetName(const nString& n)
{
    this->name = n;
}

void
Table::CreateMultiColumnIndex(const Util::Array<Attr::AttrId>& /*columnIds*/)
{
}

Ptr<Dataset>
Table::CreateDataset()
{
    Ptr<Dataset> dataset = DbFactory::Instance()->CreateDataset();
    dataset->SetTable(this);
    return dataset;
}

bool
Table::CommitChanges(bool /*resetModifiedState*/, bool /*useTransaction*/)
{
    n_error("Db2::Table::CommitChanges() called!");
}

bool
Table::CommitUncommittedColumns()
{
    n_error("Db2::Table::CommitUncommittedColumns() called!");
}

bool
Table::CommitDeletedRows()
{
    n_error("Db2::Table::CommitDeletedRows() called!");
}

void
Table::Connect(const Ptr<Database>& db, ConnectMode /*connectMode*/, bool /*ignoreUnknownColumns*/)
{
    n_assert(!this->isConnected);
    n_assert(0 != db);
    this->database = db;
    this->isConnected = true;
}

void
Table::Disconnect(bool /*dropTable*/)
{
    n_assert(this->isConnected);
    this->database = 0;
    this->isConnected = false;
}

void
Table::SetValueTable(const Ptr<ValueTable>& valTable)
{
    n_assert(0 != valTable);
    n_assert(!this->valueTable.isvalid());
    this->valueTable = valTable;
}

void
Table::ClearValueTable()
{
    n_assert(this->valueTable.isvalid());
    this->valueTable = 0;
}
} // namespace Db2
