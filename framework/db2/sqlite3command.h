#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3Command
//
//  A command over an SQLite prepared statement. Result columns are mapped
//  by name to the value table's columns when compiling; executing appends
//  one value-table row per result row with change tracking off.
//------------------------------------------------------------------------------
#include "db2/command.h"
#include "util/array.h"

struct sqlite3_stmt;

namespace Db2
{
class Sqlite3Command : public Command
{
    FrameworkDeclareClass(Sqlite3Command);

public:
    /// an empty command
    Sqlite3Command();

    bool Compile(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valueTable = 0) override;
    bool Execute() override;
    void Clear() override;
    bool IsValid() const override;
    IndexT IndexOf(const Attr::AttrId& attrId) const override;
    IndexT IndexOf(const nString& name) const override;

    void BindInt(const Attr::AttrId& attrId, int val) override;
    void BindInt(const nString& name, int val) override;
    void BindInt(IndexT index, int val) override;
    void BindFloat(const Attr::AttrId& attrId, float val) override;
    void BindFloat(const nString& name, float val) override;
    void BindFloat(IndexT index, float val) override;
    void BindBool(const Attr::AttrId& attrId, bool val) override;
    void BindBool(const nString& name, bool val) override;
    void BindBool(IndexT index, bool val) override;
    void BindVector3(const Attr::AttrId& attrId, const vector3& val) override;
    void BindVector3(const nString& name, const vector3& val) override;
    void BindVector3(IndexT index, const vector3& val) override;
    void BindVector4(const Attr::AttrId& attrId, const vector4& val) override;
    void BindVector4(const nString& name, const vector4& val) override;
    void BindVector4(IndexT index, const vector4& val) override;
    void BindString(const Attr::AttrId& attrId, const nString& val) override;
    void BindString(const nString& name, const nString& val) override;
    void BindString(IndexT index, const nString& val) override;
    void BindMatrix44(const Attr::AttrId& attrId, const matrix44& val) override;
    void BindMatrix44(const nString& name, const matrix44& val) override;
    void BindMatrix44(IndexT index, const matrix44& val) override;
    void BindBlob(const Attr::AttrId& attrId, const Util::Blob& val) override;
    void BindBlob(const nString& name, const Util::Blob& val) override;
    void BindBlob(IndexT index, const Util::Blob& val) override;
    void BindGuid(const Attr::AttrId& attrId, const nGuid& val) override;
    void BindGuid(const nString& name, const nGuid& val) override;
    void BindGuid(IndexT index, const nGuid& val) override;

protected:
    /// destructor, clears the statement
    virtual ~Sqlite3Command();

private:
    /// map the result columns to value-table columns
    void SetupResultIndexMap();
    /// append the current result row to the value table
    void ReadResultRow();
    /// store one result value of a stored type into its value-table cell by the column's value type
    void ReadResultCell(int column, int type, IndexT colIndex, IndexT rowIndex);
    /// warn, once per result column, that a stored value does not convert to the attribute's type
    void WarnUnconverted(int column, IndexT rowIndex, const char* typeName);
    /// take the error text from the connection
    void SetErrorFromSqlite();
    /// the error of a failed step: the text of its result code and the connection's message
    void SetErrorFromCode(int code);
    /// bind the bytes of a blob parameter
    void BindBytes(IndexT index, const void* ptr, int size);

    sqlite3_stmt* sqliteStatement;
    Util::Array<IndexT> resultIndexMap;
    Util::Array<int> warnedColumns;
};
} // namespace Db2
