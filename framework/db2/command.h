#pragma once
//------------------------------------------------------------------------------
//  Db2::Command
//
//  A compiled SQL statement with positional or named (":name") parameters
//  and an optional value table that receives the result rows. Parameter
//  indices are 0-based.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

class vector3;
class vector4;
class matrix44;
class nGuid;

namespace Db2
{
class Database;
class ValueTable;

class Command : public Foundation::RefCounted
{
public:
    /// store the text, the database and the value table
    virtual bool Compile(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valueTable = 0);
    /// run the statement
    virtual bool Execute() = 0;
    /// forget the compiled statement, the value table and the result mapping
    virtual void Clear() = 0;
    /// true when compiled and still usable
    virtual bool IsValid() const = 0;
    /// the index of the parameter named after an attribute
    virtual IndexT IndexOf(const Attr::AttrId& attrId) const = 0;
    /// the index of the parameter ":" + name
    virtual IndexT IndexOf(const nString& name) const = 0;

    virtual void BindInt(const Attr::AttrId& attrId, int val) = 0;
    virtual void BindInt(const nString& name, int val) = 0;
    virtual void BindInt(IndexT index, int val) = 0;
    virtual void BindFloat(const Attr::AttrId& attrId, float val) = 0;
    virtual void BindFloat(const nString& name, float val) = 0;
    virtual void BindFloat(IndexT index, float val) = 0;
    virtual void BindBool(const Attr::AttrId& attrId, bool val) = 0;
    virtual void BindBool(const nString& name, bool val) = 0;
    virtual void BindBool(IndexT index, bool val) = 0;
    virtual void BindVector3(const Attr::AttrId& attrId, const vector3& val) = 0;
    virtual void BindVector3(const nString& name, const vector3& val) = 0;
    virtual void BindVector3(IndexT index, const vector3& val) = 0;
    virtual void BindVector4(const Attr::AttrId& attrId, const vector4& val) = 0;
    virtual void BindVector4(const nString& name, const vector4& val) = 0;
    virtual void BindVector4(IndexT index, const vector4& val) = 0;
    virtual void BindString(const Attr::AttrId& attrId, const nString& val) = 0;
    virtual void BindString(const nString& name, const nString& val) = 0;
    virtual void BindString(IndexT index, const nString& val) = 0;
    virtual void BindMatrix44(const Attr::AttrId& attrId, const matrix44& val) = 0;
    virtual void BindMatrix44(const nString& name, const matrix44& val) = 0;
    virtual void BindMatrix44(IndexT index, const matrix44& val) = 0;
    virtual void BindBlob(const Attr::AttrId& attrId, const Util::Blob& val) = 0;
    virtual void BindBlob(const nString& name, const Util::Blob& val) = 0;
    virtual void BindBlob(IndexT index, const Util::Blob& val) = 0;
    virtual void BindGuid(const Attr::AttrId& attrId, const nGuid& val) = 0;
    virtual void BindGuid(const nString& name, const nGuid& val) = 0;
    virtual void BindGuid(IndexT index, const nGuid& val) = 0;

    /// compile, then execute when that succeeded
    bool CompileAndExecute(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valueTable = 0);
    /// set the statement text
    void SetSqlCommand(const nString& cmd);
    /// the statement text
    const nString& GetSqlCommand() const;
    /// the last error
    const nString& GetError() const;
    /// set the error text
    void SetError(const nString& err);
    /// the database
    const Ptr<Database>& GetDatabase() const;
    /// the value table receiving the result rows
    const Ptr<ValueTable>& GetValueTable() const;

protected:
    /// destructor
    virtual ~Command();

    nString sqlCommand;
    nString error;
    Ptr<Database> database;
    Ptr<ValueTable> valueTable;
};
} // namespace Db2
