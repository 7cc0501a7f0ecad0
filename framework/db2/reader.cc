//------------------------------------------------------------------------------
//  db2/reader.cc
//------------------------------------------------------------------------------
#include "db2/reader.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/filterset.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"

namespace Db2
{
// Loads the rows of one table into a value table and serves typed values from the current row. The
// caller sets the database, the table name and optional filter attributes, then calls Open, which
// runs the query once and keeps the result. SetToRow picks the row that the getters read, and each
// getter looks up its column by attribute on every call. Close lets go of the result and of the
// database.
FrameworkImplementClass(Db2::Reader, Foundation::RefCounted);

Reader::Reader() :
    rowIndex(InvalidIndex),
    isOpen(false)
{
}

Reader::~Reader()
{
    // Close asserts that the reader is open, so a reader that was never opened or is already
    // closed must skip it.
    if (this->isOpen)
    {
        this->Close();
    }
}

void
Reader::SetDatabase(const Ptr<Database>& db)
{
    this->database = db;
}

void
Reader::SetTableName(const nString& n)
{
    this->tableName = n;
}

void
Reader::AddFilterAttr(const Attr::Attribute& attr)
{
    this->filterAttrs.Append(attr);
}

bool
Reader::Open()
{
    n_assert(!this->isOpen);
    n_assert(this->database.isvalid());
    this->error.Clear();
    // A missing table is reported as an ordinary failure: the reader stays closed, keeps its
    // database, and Open can be called again.
    if (!this->database->HasTable(this->tableName))
    {
        this->error.Format("Db2::Reader(): database '%s' has no table '%s'!", this->database->GetFilename().Get(),
                           this->tableName.Get());
        return false;
    }
    this->dataset = this->database->GetTableByName(this->tableName)->CreateDataset();
    this->dataset->AddAllTableColumns();
    SizeT numFilterAttrs = this->filterAttrs.Size();
    for (IndexT i = 0; i < numFilterAttrs; i++)
    {
        this->dataset->Filter()->AddEqualCheck(this->filterAttrs[i]);
        // And goes between two checks and not after the last, so three attributes give a And b And
        // c. Without attributes the filter stays empty.
        if (i < numFilterAttrs - 1)
        {
            this->dataset->Filter()->AddAnd();
        }
    }
    this->dataset->PerformQuery(false);
    this->valueTable = this->dataset->Values();
    this->isOpen = true;
    return true;
}

const nString&
Reader::GetError() const
{
    return this->error;
}

void
Reader::Close()
{
    n_assert(this->isOpen);
    this->valueTable = 0;
    this->dataset = 0;
    // The database is released too, so SetDatabase must come before another Open. The table name
    // and the filter attributes stay, and attributes added later join the old ones.
    this->database = 0;
    this->isOpen = false;
}

bool
Reader::IsOpen() const
{
    return this->isOpen;
}

SizeT
Reader::GetNumRows() const
{
    n_assert(this->isOpen);
    return this->valueTable->GetNumRows();
}

void
Reader::SetToRow(IndexT index)
{
    n_assert(this->isOpen);
    // Valid rows run from 0 to GetNumRows() - 1, so an empty result has no row to select.
    n_assert_text((index >= 0) && (index < this->GetNumRows()), "(rowIndex >= 0) && (rowIndex < this->GetNumRows())");
    this->rowIndex = index;
}

bool
Reader::HasAttr(const Attr::AttrId& attrId) const
{
    n_assert(this->isOpen);
    return this->valueTable->HasColumn(attrId);
}

IndexT
Reader::ColumnOf(const Attr::AttrId& attrId) const
{
    n_assert(this->isOpen);
    return this->valueTable->GetColumnIndex(attrId);
}

// The getters read the row chosen by SetToRow. Until its first call rowIndex is InvalidIndex, so a
// row has to be set before any value is read.
bool
Reader::GetBool(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetBool(this->ColumnOf(attrId), this->rowIndex);
}

int
Reader::GetInt(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetInt(this->ColumnOf(attrId), this->rowIndex);
}

float
Reader::GetFloat(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetFloat(this->ColumnOf(attrId), this->rowIndex);
}

const nString&
Reader::GetString(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetString(this->ColumnOf(attrId), this->rowIndex);
}

vector3
Reader::GetVector3(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetVector3(this->ColumnOf(attrId), this->rowIndex);
}

vector4
Reader::GetVector4(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetVector4(this->ColumnOf(attrId), this->rowIndex);
}

const matrix44&
Reader::GetMatrix44(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetMatrix44(this->ColumnOf(attrId), this->rowIndex);
}

const nGuid&
Reader::GetGuid(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetGuid(this->ColumnOf(attrId), this->rowIndex);
}

const Util::Blob&
Reader::GetBlob(const Attr::AttrId& attrId) const
{
    return this->valueTable->GetBlob(this->ColumnOf(attrId), this->rowIndex);
}
} // namespace Db2
