#pragma once
//------------------------------------------------------------------------------
//  Db2::Reader
//
//  Reads one table of a database, optionally only the rows whose attributes
//  equal given values, and hands out typed values row by row.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"

namespace Db2
{
class Database;
class Dataset;
class ValueTable;

class Reader : public Foundation::RefCounted
{
    FrameworkDeclareClass(Reader);

public:
    /// a closed reader
    Reader();

    /// set the database
    void SetDatabase(const Ptr<Database>& db);
    /// set the table to read
    void SetTableName(const nString& n);
    /// read only rows whose column equals the attribute's value
    void AddFilterAttr(const Attr::Attribute& attr);
    /// read the matching rows; false with the reason in GetError when the database has no such table
    bool Open();
    /// why the last Open failed, empty after one that succeeded
    const nString& GetError() const;
    /// release the rows and the database
    void Close();
    /// true while open
    bool IsOpen() const;
    /// number of rows read
    SizeT GetNumRows() const;
    /// make a row the current row
    void SetToRow(IndexT rowIndex);
    /// true when the attribute is a column
    bool HasAttr(const Attr::AttrId& attrId) const;

    bool GetBool(const Attr::AttrId& attrId) const;
    int GetInt(const Attr::AttrId& attrId) const;
    float GetFloat(const Attr::AttrId& attrId) const;
    const nString& GetString(const Attr::AttrId& attrId) const;
    vector3 GetVector3(const Attr::AttrId& attrId) const;
    vector4 GetVector4(const Attr::AttrId& attrId) const;
    const matrix44& GetMatrix44(const Attr::AttrId& attrId) const;
    const nGuid& GetGuid(const Attr::AttrId& attrId) const;
    const Util::Blob& GetBlob(const Attr::AttrId& attrId) const;

protected:
    /// destructor, closes an open reader
    virtual ~Reader();

private:
    /// the value-table column of an attribute
    IndexT ColumnOf(const Attr::AttrId& attrId) const;

    Ptr<Database> database;
    nString tableName;
    Util::Array<Attr::Attribute> filterAttrs;
    nString error;
    Ptr<Dataset> dataset;
    Ptr<ValueTable> valueTable;
    IndexT rowIndex;
    bool isOpen;
};
} // namespace Db2
