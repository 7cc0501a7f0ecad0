#pragma once
//------------------------------------------------------------------------------
//  Db2::Writer
//
//  Collects rows of typed values for a set of columns and, when closed,
//  creates or extends the table and commits the rows in one transaction.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "db2/column.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Attr
{
class AttributeTable;
}

namespace Db2
{
class Database;
class ValueTable;

class Writer : public Foundation::RefCounted
{
    FrameworkDeclareClass(Writer);

public:
    /// a closed writer
    Writer();

    /// set the database
    void SetDatabase(const Ptr<Database>& db);
    /// set the table to write
    void SetTableName(const nString& n);
    /// drop a stored table of the name when closing
    void SetReplaceTable(bool b);
    /// add a column; its type is what a new table gets
    void AddColumn(const Column& col);
    /// start collecting rows
    bool Open();
    /// start collecting rows with the columns and rows of an attribute table
    bool OpenFromTable(Attr::AttributeTable* sourceTable);
    /// write the collected rows in one transaction (or the enclosing one); false when the database refused
    /// them, which leaves it as it was (the reason in the database's error)
    bool Close();
    /// true while open
    bool IsOpen() const;
    /// start a row
    void BeginRow();
    /// end the row
    void EndRow();

    void SetBool(const Attr::AttrId& attrId, bool val);
    void SetInt(const Attr::AttrId& attrId, int val);
    void SetFloat(const Attr::AttrId& attrId, float val);
    void SetString(const Attr::AttrId& attrId, const nString& val);
    void SetVector3(const Attr::AttrId& attrId, const vector3& val);
    void SetVector4(const Attr::AttrId& attrId, const vector4& val);
    void SetMatrix44(const Attr::AttrId& attrId, const matrix44& val);
    void SetGuid(const Attr::AttrId& attrId, const nGuid& val);
    void SetBlob(const Attr::AttrId& attrId, const Util::Blob& val);

protected:
    /// destructor, closes (and writes) an open writer
    virtual ~Writer();

private:
    /// create or extend the table and commit the rows, inside the transaction
    bool WriteTable();
    /// create the value table with the writer's columns
    void SetupValueTable();
    /// the value-table column of an attribute, inside a row
    IndexT ColumnOf(const Attr::AttrId& attrId) const;

    Ptr<Database> database;
    bool isOpen;
    bool inBeginRow;
    nString tableName;
    Util::Array<Column> columns;
    Util::Dictionary<Attr::AttrId, IndexT> columnMap;
    Ptr<ValueTable> valueTable;
    IndexT rowIndex;
    bool replaceTable;
};
} // namespace Db2
