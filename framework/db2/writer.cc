//------------------------------------------------------------------------------
//  db2/writer.cc
//------------------------------------------------------------------------------
#include "db2/writer.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/table.h"
#include "db2/valuetable.h"

namespace Db2
{
FrameworkImplementClass(Db2::Writer, Foundation::RefCounted);

Writer::Writer() :
    isOpen(false),
    inBeginRow(false),
    columns(8, 8),
    rowIndex(InvalidIndex),
    replaceTable(false)
{
}

Writer::~Writer()
{
    if (this->isOpen)
    {
        this->Close();
    }
}

void
Writer::SetDatabase(const Ptr<Database>& db)
{
    this->database = db;
}

void
Writer::SetTableName(const nString& n)
{
    this->tableName = n;
}

void
Writer::SetReplaceTable(bool b)
{
    this->replaceTable = b;
}

void
Writer::AddColumn(const Column& col)
{
    n_assert(!this->columnMap.Contains(col.GetAttrId()));
    this->columnMap.Add(col.GetAttrId(), this->columns.Size());
    this->columns.Append(col);
}

void
Writer::SetupValueTable()
{
    this->valueTable = DbFactory::Instance()->CreateValueTable();
}

bool
Writer::Open()
{
    n_assert(!this->isOpen);
    n_assert(!this->inBeginRow);
    this->SetupValueTable();
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        this->valueTable->AddColumn(this->columns[i].GetAttrId(), false);
    }
    this->isOpen = true;
    return true;
}

bool
Writer::OpenFromTable(Attr::AttributeTable* sourceTable)
{
    n_assert(!this->isOpen);
    n_assert(!this->inBeginRow);
    this->SetupValueTable();
    for (IndexT i = 0; i < sourceTable->GetNumColumns(); i++)
    {
        const Attr::AttrId& id = sourceTable->GetColumnId(i);
        if (!this->columnMap.Contains(id))
        {
            this->AddColumn(Column(id, Column::Default));
        }
    }
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        this->valueTable->AddColumn(this->columns[i].GetAttrId(), false);
    }
    for (IndexT row = 0; row < sourceTable->GetNumRows(); row++)
    {
        this->valueTable->CopyExtRow(sourceTable, row, false);
    }
    this->isOpen = true;
    return true;
}

bool
Writer::Close()
{
    n_assert(this->isOpen);
    n_assert(!this->inBeginRow);
    n_assert(this->database.isvalid());
    this->database->BeginTransaction();
    bool written = !this->database->IsTransactionFailed() && this->WriteTable();
    written = this->database->EndTransaction() && written;
    this->valueTable = 0;
    this->database = 0;
    this->isOpen = false;
    return written;
}

bool
Writer::WriteTable()
{
    if (this->replaceTable && this->database->HasTable(this->tableName))
    {
        this->database->DeleteTable(this->tableName);
        if (this->database->IsTransactionFailed())
        {
            return false;
        }
    }
    Ptr<Table> table;
    bool isNewTable = !this->database->HasTable(this->tableName);
    if (isNewTable)
    {
        table = DbFactory::Instance()->CreateTable();
        table->SetName(this->tableName);
    }
    else
    {
        table = this->database->GetTableByName(this->tableName);
    }
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        if (!table->HasColumn(this->columns[i].GetAttrId()))
        {
            table->AddColumn(this->columns[i]);
        }
    }
    if (isNewTable)
    {
        this->database->AddTable(table);
        if (this->database->IsTransactionFailed())
        {
            return false;
        }
    }
    if (this->valueTable->GetNumColumns() < table->GetNumColumns())
    {
        this->valueTable->ClearNewRowFlags();
    }
    table->SetValueTable(this->valueTable);
    bool written = table->CommitChanges(true, true);
    table->ClearValueTable();
    return written;
}

bool
Writer::IsOpen() const
{
    return this->isOpen;
}

void
Writer::BeginRow()
{
    n_assert(this->isOpen);
    n_assert(!this->inBeginRow);
    n_assert(this->valueTable.isvalid());
    this->inBeginRow = true;
    this->rowIndex = this->valueTable->AddRow();
}

void
Writer::EndRow()
{
    n_assert(this->isOpen);
    n_assert(this->inBeginRow);
    this->inBeginRow = false;
    this->rowIndex = InvalidIndex;
}

IndexT
Writer::ColumnOf(const Attr::AttrId& attrId) const
{
    n_assert(this->inBeginRow);
    return this->valueTable->GetColumnIndex(attrId);
}

void
Writer::SetBool(const Attr::AttrId& attrId, bool val)
{
    this->valueTable->SetBool(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetInt(const Attr::AttrId& attrId, int val)
{
    this->valueTable->SetInt(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetFloat(const Attr::AttrId& attrId, float val)
{
    this->valueTable->SetFloat(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetString(const Attr::AttrId& attrId, const nString& val)
{
    this->valueTable->SetString(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetVector3(const Attr::AttrId& attrId, const vector3& val)
{
    this->valueTable->SetVector3(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetVector4(const Attr::AttrId& attrId, const vector4& val)
{
    this->valueTable->SetVector4(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetMatrix44(const Attr::AttrId& attrId, const matrix44& val)
{
    this->valueTable->SetMatrix44(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetGuid(const Attr::AttrId& attrId, const nGuid& val)
{
    this->valueTable->SetGuid(this->ColumnOf(attrId), this->rowIndex, val);
}

void
Writer::SetBlob(const Attr::AttrId& attrId, const Util::Blob& val)
{
    this->valueTable->SetBlob(this->ColumnOf(attrId), this->rowIndex, val);
}
} // namespace Db2
