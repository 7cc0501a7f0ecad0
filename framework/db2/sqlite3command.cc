//------------------------------------------------------------------------------
//  db2/sqlite3command.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3command.h"
#include "db2/sqlite3database.h"
#include "db2/valuetable.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace Db2
{
// Runs one SQL statement through SQLite and fills a value table with its result. Compile prepares
// the statement and maps result columns to value-table columns, the Bind methods set its
// parameters, and Execute steps through the rows, handing each to ReadResultRow and each non-null
// cell to ReadResultCell. Parameter indices are zero-based here and one-based in SQLite. After
// Execute the statement is reset, so it can be bound and run again until Clear or another Compile
// finalizes it. Failures leave their reason in the error text.
FrameworkImplementClass(Db2::Sqlite3Command, Foundation::RefCounted);

namespace
{
/// polls of a busy database before Execute gives up (0.1 ms each)
const int MaxBusyPolls = 20000;

// Indexed by SQLite's primary result code, so the order must not change. The empty entries are 0,
// which is no error, and 5, SQLITE_BUSY, which Execute handles apart from this table.
const char* const ErrorTexts[] = {
    0,
    "Sqlite3Command::SQLITE_ERROR: SQL error or missing database",
    "Sqlite3Command::SQLITE_INTERNAL: Internal logic error in SQLite",
    "Sqlite3Command::SQLITE_PERM: Access permission denied",
    "Sqlite3Command::SQLITE_ABORT: Callback routine requested an abort",
    0,
    "Sqlite3Command::SQLITE_LOCKED: A table in the database is locked",
    "Sqlite3Command::SQLITE_NOMEM: A malloc() failed",
    "Sqlite3Command::SQLITE_READONLY: Attempt to write a readonly database",
    "Sqlite3Command::SQLITE_INTERRUPT: Operation terminated by sqlite3_interrupt()",
    "Sqlite3Command::SQLITE_IOERR: Some kind of disk I/O error occurred",
    "Sqlite3Command::SQLITE_CORRUPT: The database disk image is malformed",
    "Sqlite3Command::SQLITE_NOTFOUND: Table or record not found",
    "Sqlite3Command::SQLITE_FULL: Insertion failed because database is full",
    "Sqlite3Command::SQLITE_CANTOPEN: Unable to open the database file",
    "Sqlite3Command::SQLITE_PROTOCOL: Database lock protocol error",
    "Sqlite3Command::SQLITE_EMPTY: Database is empty",
    "Sqlite3Command::SQLITE_SCHEMA: The database schema changed",
    "Sqlite3Command::SQLITE_TOOBIG: String or BLOB exceeds size limit",
    "Sqlite3Command::SQLITE_CONSTRAINT: Abort due to constraint violation",
    "Sqlite3Command::SQLITE_MISMATCH: Data type mismatch",
    "Sqlite3Command::SQLITE_MISUSE: Library used incorrectly",
    "Sqlite3Command::SQLITE_NOLFS: Uses OS features not supported on host",
    "Sqlite3Command::SQLITE_AUTH: Authorization denied",
    "Sqlite3Command::SQLITE_FORMAT: Auxiliary database format error",
    "Sqlite3Command::SQLITE_RANGE: 2nd parameter to sqlite3_bind out of range",
    "Sqlite3Command::SQLITE_NOTADB: File opened that is not a database file",
};
/// the type of a result value after SQLite's numeric conversion: a text that reads as a number
/// gives SQLITE_INTEGER or SQLITE_FLOAT, any other text stays SQLITE_TEXT
int
NumericType(sqlite3_stmt* statement, int column, int type)
{
    if (SQLITE_TEXT != type)
    {
        return type;
    }
    // The numeric conversion may change the value it is applied to, so it runs on a copy and the
    // statement's own value stays text. '12' gives SQLITE_INTEGER, '1.5' SQLITE_FLOAT and 'abc'
    // stays SQLITE_TEXT.
    sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(statement, column));
    const int numericType = sqlite3_value_numeric_type(value);
    sqlite3_value_free(value);
    return numericType;
}

/// an INTEGER or REAL value, or a text that reads as one, as SQLite's cast to an integer gives it
/// (a real is cut toward zero); false for any other value and for one outside the range
bool
ReadInteger(sqlite3_stmt* statement, int column, int storedType, long long minValue, long long maxValue,
            long long& value)
{
    const int type = NumericType(statement, column, storedType);
    if (SQLITE_FLOAT == type)
    {
        const double d = sqlite3_column_double(statement, column);
        // The bounds are one wider than the range because the cast cuts the fraction: with INT_MAX
        // as maximum, 2147483647.9 passes and becomes 2147483647, while 2147483648.0 fails. The
        // negated comparisons also turn away a NaN. For the long long limits the upper bound
        // rounds to 2^63, and the strict comparison still keeps the cast in range.
        if (!(d > (double)minValue - 1.0) || !(d < (double)maxValue + 1.0))
        {
            return false;
        }
        value = (long long)d;
        return true;
    }
    if (SQLITE_INTEGER != type)
    {
        return false;
    }
    // Read at 64 bits first, so that a value too large for the wanted range is noticed and not cut
    // to its low bits.
    value = sqlite3_column_int64(statement, column);
    return (value >= minValue) && (value <= maxValue);
}

/// an INTEGER or REAL value, or a text that reads as one, narrowed to a float; false for any other
/// value and for one a float cannot hold
bool
ReadFloat(sqlite3_stmt* statement, int column, int storedType, float& value)
{
    const int type = NumericType(statement, column, storedType);
    if ((SQLITE_FLOAT != type) && (SQLITE_INTEGER != type))
    {
        return false;
    }
    const double d = sqlite3_column_double(statement, column);
    // Tested before narrowing, since casting a double outside the float range is undefined. 1e39
    // is refused here, as FLT_MAX is about 3.4e38.
    if (!std::isfinite(d) || (std::fabs(d) > (double)FLT_MAX))
    {
        return false;
    }
    value = (float)d;
    return true;
}

/// the bytes of a BLOB value of exactly a size; false for any other value
bool
ReadExactBlob(sqlite3_stmt* statement, int column, int storedType, void* dest, int size)
{
    // Type and size must both match: a text of 12 bytes is not accepted as a vector3. The bytes
    // are copied at once because SQLite's pointer holds only until the next step, reset or
    // conversion.
    if ((SQLITE_BLOB != storedType) || (size != sqlite3_column_bytes(statement, column)))
    {
        return false;
    }
    memcpy(dest, sqlite3_column_blob(statement, column), (size_t)size);
    return true;
}

/// a blob of exactly count floats, each of them a finite number
bool
ReadFiniteFloats(sqlite3_stmt* statement, int column, int storedType, float* dest, int count)
{
    if (!ReadExactBlob(statement, column, storedType, dest, count * (int)sizeof(float)))
    {
        return false;
    }
    for (int i = 0; i < count; i++)
    {
        // One infinite or NaN component rejects the whole value. dest has been overwritten by
        // then, so a caller must not use it after false.
        if (!std::isfinite(dest[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

Sqlite3Command::Sqlite3Command() :
    sqliteStatement(0)
{
}

Sqlite3Command::~Sqlite3Command()
{
    this->Clear();
}

bool
Sqlite3Command::Compile(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valTable)
{
    // Clear drops the value table along with the old statement, so it has to run before the base
    // class Compile and not after it.
    this->Clear();
    Command::Compile(db, cmd, valTable);
    n_assert(db->IsA(Sqlite3Database::RTTI));
    sqlite3* handle = static_cast<Sqlite3Database*>(db.get())->GetSqliteHandle();
    const char* cmdTail = 0;
    if (SQLITE_OK != sqlite3_prepare_v2(handle, cmd.Get(), -1, &this->sqliteStatement, &cmdTail))
    {
        this->SetErrorFromSqlite();
        return false;
    }
    // SQLite reports success with a null statement for a command that is empty or only a comment;
    // such a command stops here.
    n_assert(0 != this->sqliteStatement);
    n_assert(0 != cmdTail);
    // The tail points behind the first statement. SQLite would leave a second one unexecuted
    // without a word, so any remaining text is raised as an error.
    if (0 != *cmdTail)
    {
        n_error("Sqlite3Command::Compile(): Only one SQL statement allowed (cmd: %s)\n", cmd.Get());
    }
    // Statements such as INSERT or UPDATE return no columns and need no map.
    if (this->valueTable.isvalid() && (sqlite3_column_count(this->sqliteStatement) > 0))
    {
        this->SetupResultIndexMap();
    }
    return true;
}

void
Sqlite3Command::SetupResultIndexMap()
{
    int numColumns = sqlite3_column_count(this->sqliteStatement);
    // A value table without columns takes its layout from the statement. A name that occurs twice
    // in the result gets a single column.
    if (0 == this->valueTable->GetNumColumns())
    {
        for (int i = 0; i < numColumns; i++)
        {
            Attr::AttrId id(sqlite3_column_name(this->sqliteStatement, i));
            if (!this->valueTable->HasColumn(id))
            {
                this->valueTable->AddColumn(id, false);
            }
        }
    }
    // Entries are appended in result order, so any left from an earlier statement would push the
    // new ones out of place. Compile has emptied the map through Clear.
    n_assert(this->resultIndexMap.Size() == 0);
    for (int i = 0; i < numColumns; i++)
    {
        Attr::AttrId id(sqlite3_column_name(this->sqliteStatement, i));
        if (this->valueTable->HasColumn(id))
        {
            this->resultIndexMap.Append(this->valueTable->GetColumnIndex(id));
        }
    }
}

// Returns true once SQLite reports the statement done. On failure the rows read up to then stay in
// the value table, and the reason is in the error text.
bool
Sqlite3Command::Execute()
{
    n_assert(this->IsValid());
    bool tracking = false;
    if (this->valueTable.isvalid())
    {
        // Filling in rows from the database should not count as modifying them, so tracking is off
        // during the loop. Its earlier state is put back after success and failure alike.
        tracking = this->valueTable->GetModifiedTracking();
        this->valueTable->SetModifiedTracking(false);
    }
    bool success = false;
    int busyPolls = 0;
    for (;;)
    {
        int result = sqlite3_step(this->sqliteStatement);
        // The low byte is the primary code. An extended code such as 266, a read error, becomes
        // 10, SQLITE_IOERR, and so matches the comparisons and the text table.
        int code = result & 0xFF;
        if (SQLITE_ROW == code)
        {
            if (this->valueTable.isvalid())
            {
                this->ReadResultRow();
            }
        }
        else if ((SQLITE_BUSY == code) && (busyPolls < MaxBusyPolls))
        {
            // The count runs over the whole call and does not restart with each row. 20000 waits
            // of 0.0001 seconds come to at least 2 seconds, after which SQLITE_BUSY is treated as
            // an error.
            busyPolls++;
            n_sleep(0.0001);
        }
        else if (SQLITE_DONE == code)
        {
            success = true;
            break;
        }
        else if ((SQLITE_ERROR == code) || (SQLITE_BUSY == code))
        {
            this->SetErrorFromSqlite();
            break;
        }
        else
        {
            this->SetErrorFromCode(code);
            break;
        }
    }
    // A statement must be reset before it can take new values or run again. Its bindings survive
    // the reset, so a parameter not bound anew keeps its last value. After a failed step the reset
    // returns that step's error once more, which is why the result is checked only on success.
    int err = sqlite3_reset(this->sqliteStatement);
    if (this->valueTable.isvalid())
    {
        this->valueTable->SetModifiedTracking(tracking);
    }
    if (success)
    {
        n_assert(SQLITE_OK == err);
    }
    return success;
}

void
Sqlite3Command::ReadResultRow()
{
    n_assert(0 != this->sqliteStatement);
    n_assert(this->valueTable.isvalid());
    IndexT rowIndex = this->valueTable->AddRow();
    int numColumns = sqlite3_data_count(this->sqliteStatement);
    for (int i = 0; (i < numColumns) && (i < this->resultIndexMap.Size()); i++)
    {
        // The type is read before any value is fetched, because SQLite leaves it undefined after a
        // conversion. The cell readers receive it as an argument for that reason.
        const int type = sqlite3_column_type(this->sqliteStatement, i);
        if (SQLITE_NULL != type)
        {
            this->ReadResultCell(i, type, this->resultIndexMap[i], rowIndex);
        }
    }
}

void
Sqlite3Command::ReadResultCell(int column, int type, IndexT colIndex, IndexT rowIndex)
{
    // values of another type convert as SQLite converts them; a value that does not convert, or
    // leaves the attribute's range, keeps the column's default
    ValueTable* vt = this->valueTable.get();
    sqlite3_stmt* statement = this->sqliteStatement;
    switch (vt->GetColumnValueType(colIndex))
    {
    case Attr::IntType:
    {
        long long value = 0;
        // A stored 3000000000 lies beyond INT_MAX, so it is refused with a warning and not wrapped
        // to a negative number.
        if (ReadInteger(statement, column, type, INT_MIN, INT_MAX, value))
        {
            vt->SetInt(colIndex, rowIndex, (int)value);
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "integer");
    }
    case Attr::FloatType:
    {
        float value = 0.0f;
        if (ReadFloat(statement, column, type, value))
        {
            vt->SetFloat(colIndex, rowIndex, value);
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "float");
    }
    case Attr::BoolType:
    {
        long long value = 0;
        if (ReadInteger(statement, column, type, LLONG_MIN, LLONG_MAX, value))
        {
            // Only 1 is true, the value BindBool writes; 0, 2 and -1 all read as false. A real is
            // cut first, so 1.7 counts as true.
            vt->SetBool(colIndex, rowIndex, 1 == value);
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "bool");
    }
    case Attr::Vector3Type:
    {
        float v[3];
        if (ReadFiniteFloats(statement, column, type, v, 3))
        {
            vt->SetVector3(colIndex, rowIndex, vector3(v[0], v[1], v[2]));
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "finite vector3");
    }
    case Attr::Vector4Type:
    {
        float v[4];
        if (ReadFiniteFloats(statement, column, type, v, 4))
        {
            vt->SetVector4(colIndex, rowIndex, vector4(v[0], v[1], v[2], v[3]));
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "finite vector4");
    }
    case Attr::StringType:
        // a number reads as SQLite's text of it; a blob is no text
        if (SQLITE_BLOB != type)
        {
            vt->SetString(colIndex, rowIndex, (const char*)sqlite3_column_text(statement, column));
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "string");
    case Attr::Matrix44Type:
    {
        matrix44 m;
        if (ReadExactBlob(statement, column, type, &m.m[0][0], 16 * sizeof(float)))
        {
            vt->SetMatrix44(colIndex, rowIndex, m);
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "matrix44");
    }
    case Attr::BlobType:
    {
        // any stored value is taken as its bytes (pragmas report defaults as text); no bytes are an empty blob
        const void* bytes = sqlite3_column_blob(statement, column);
        // The size is asked for after the bytes, since fetching them may convert the value: the
        // integer 42 becomes the two characters of its text, and the size must belong to that
        // form.
        const int size = sqlite3_column_bytes(statement, column);
        vt->SetBlob(colIndex, rowIndex, ((0 != bytes) && (size > 0)) ? Util::Blob(bytes, size) : Util::Blob());
        return;
    }
    case Attr::GuidType:
    {
        unsigned char bytes[16];
        if (ReadExactBlob(statement, column, type, bytes, sizeof(bytes)))
        {
            nGuid guid;
            guid.SetBinary(bytes, sizeof(bytes));
            vt->SetGuid(colIndex, rowIndex, guid);
            return;
        }
        return this->WarnUnconverted(column, rowIndex, "guid");
    }
    default:
        n_error("Sqlite3Command::ReadResultRow(): invalid attribute type!");
    }
}

void
Sqlite3Command::WarnUnconverted(int column, IndexT rowIndex, const char* typeName)
{
    // Each column warns once per compiled statement, so a thousand bad cells in one column give
    // one message, naming the first row. Clear empties the list, and running the same statement
    // again does not.
    if (InvalidIndex != this->warnedColumns.FindIndex(column))
    {
        return;
    }
    this->warnedColumns.Append(column);
    nString value;
    if (SQLITE_BLOB == sqlite3_column_type(this->sqliteStatement, column))
    {
        value.Format("a blob of %d bytes", sqlite3_column_bytes(this->sqliteStatement, column));
    }
    else
    {
        value.Format("'%s'", (const char*)sqlite3_column_text(this->sqliteStatement, column));
    }
    // SQLite gives no table name for a column computed by an expression, and the message then
    // shows a question mark.
    const char* table = sqlite3_column_table_name(this->sqliteStatement, column);
    n_warning("Db2::Sqlite3Command: table '%s', column '%s', row %d: %s is no %s value, using the attribute's "
              "default\n",
              table ? table : "?", sqlite3_column_name(this->sqliteStatement, column), rowIndex, value.Get(),
              typeName);
}

void
Sqlite3Command::Clear()
{
    this->warnedColumns.Clear();
    if (0 != this->sqliteStatement)
    {
        sqlite3_finalize(this->sqliteStatement);
        // Set to null so that a later Clear, such as the destructor's, does not finalize the same
        // statement twice.
        this->sqliteStatement = 0;
    }
    this->valueTable = 0;
    this->resultIndexMap.Clear();
}

bool
Sqlite3Command::IsValid() const
{
    return (0 != this->sqliteStatement) && !sqlite3_expired(this->sqliteStatement);
}

IndexT
Sqlite3Command::IndexOf(const Attr::AttrId& attrId) const
{
    return this->IndexOf(attrId.GetName());
}

// Finds a parameter written as :name in the SQL. In "a = :A AND b = :B" SQLite numbers B as 2, and
// this returns 1; the Bind methods add the one again. SQLite answers 0 for an unknown name, which
// the assertion catches.
IndexT
Sqlite3Command::IndexOf(const nString& name) const
{
    n_assert(0 != this->sqliteStatement);
    nString wildcard(":");
    wildcard.Append(name);
    int index = sqlite3_bind_parameter_index(this->sqliteStatement, wildcard.Get());
    n_assert2(0 != index, "Invalid wildcard name.");
    return index - 1;
}

// The handle holds the message of its most recent failure, so this has to run before another
// SQLite call on the same database replaces it.
void
Sqlite3Command::SetErrorFromSqlite()
{
    n_assert(this->database->IsA(Sqlite3Database::RTTI));
    sqlite3* handle = static_cast<Sqlite3Database*>(this->database.get())->GetSqliteHandle();
    this->error = sqlite3_errmsg(handle);
}

void
Sqlite3Command::SetErrorFromCode(int code)
{
    // Puts SQLite's own message into error, from where it is added in brackets behind the general
    // text. Code 19 gives the SQLITE_CONSTRAINT text followed by the constraint that failed. Codes
    // without an entry, or above SQLITE_NOTADB, get the fallback text.
    this->SetErrorFromSqlite();
    const char* text = ((code > 0) && (code <= SQLITE_NOTADB) && ErrorTexts[code])
                           ? ErrorTexts[code]
                           : "Sqlite3Command::DisplayError: unknown error code (SHOULDN'T HAPPEN!)";
    nString reason(text);
    reason.Append(" (");
    reason.Append(this->error);
    reason.Append(")");
    this->error = reason;
}

void
Sqlite3Command::BindBytes(IndexT index, const void* ptr, int size)
{
    n_assert(0 != this->sqliteStatement);
    // SQLITE_TRANSIENT makes SQLite take its own copy during the call. The vector methods depend
    // on this, as they pass local arrays that are gone by the time Execute runs.
    int err = sqlite3_bind_blob(this->sqliteStatement, index + 1, ptr, size, SQLITE_TRANSIENT);
    n_assert(SQLITE_OK == err);
}

void
Sqlite3Command::BindInt(IndexT index, int val)
{
    n_assert(0 != this->sqliteStatement);
    int err = sqlite3_bind_int(this->sqliteStatement, index + 1, val);
    n_assert(SQLITE_OK == err);
}

void
Sqlite3Command::BindFloat(IndexT index, float val)
{
    n_assert(0 != this->sqliteStatement);
    // Every float fits a double exactly, so the value read back by ReadFloat is the same. SQLite
    // stores a NaN as NULL.
    int err = sqlite3_bind_double(this->sqliteStatement, index + 1, (double)val);
    n_assert(SQLITE_OK == err);
}

void
Sqlite3Command::BindBool(IndexT index, bool val)
{
    this->BindInt(index, val ? 1 : 0);
}

void
Sqlite3Command::BindVector3(IndexT index, const vector3& val)
{
    // The components are packed into 12 bytes whatever the layout of vector3, which is the exact
    // size ReadResultCell asks for.
    const float v[3] = { val.x, val.y, val.z };
    this->BindBytes(index, v, sizeof(v));
}

void
Sqlite3Command::BindVector4(IndexT index, const vector4& val)
{
    const float v[4] = { val.x, val.y, val.z, val.w };
    this->BindBytes(index, v, sizeof(v));
}

void
Sqlite3Command::BindString(IndexT index, const nString& val)
{
    n_assert(0 != this->sqliteStatement);
    // The length -1 makes SQLite read up to the terminating zero, so a text ends at its first zero
    // byte.
    int err = sqlite3_bind_text(this->sqliteStatement, index + 1, val.Get(), -1, SQLITE_TRANSIENT);
    n_assert(SQLITE_OK == err);
}

void
Sqlite3Command::BindMatrix44(IndexT index, const matrix44& val)
{
    // Written as 64 bytes in memory order, the form in which ReadResultCell copies them back.
    this->BindBytes(index, &val.m[0][0], 16 * sizeof(float));
}

void
Sqlite3Command::BindBlob(IndexT index, const Util::Blob& val)
{
    if (val.IsValid())
    {
        this->BindBytes(index, val.GetPtr(), val.Size());
    }
    else
    {
        // an empty blob is stored as NULL, never as the previous row's value
        n_assert(0 != this->sqliteStatement);
        // ReadResultRow skips NULL cells, so an empty blob comes back as the column's default.
        int err = sqlite3_bind_null(this->sqliteStatement, index + 1);
        n_assert(SQLITE_OK == err);
    }
}

void
Sqlite3Command::BindGuid(IndexT index, const nGuid& val)
{
    const unsigned char* ptr = 0;
    SizeT size = val.GetBinary(ptr);
    // ReadResultCell accepts a guid only as a blob of exactly 16 bytes, so the size written here
    // has to match that.
    this->BindBytes(index, ptr, size);
}

// the name and id forms find the parameter, then bind by index
#define DB2_BIND_BY_NAME(METHOD, TYPE) \
    void Sqlite3Command::METHOD(const Attr::AttrId& attrId, TYPE val) { this->METHOD(this->IndexOf(attrId), val); } \
    void Sqlite3Command::METHOD(const nString& name, TYPE val) { this->METHOD(this->IndexOf(name), val); }

// Each line defines two overloads, by attribute id and by name. Both search the statement's
// parameters on every call, so a loop over many rows can call IndexOf once and bind by index.
DB2_BIND_BY_NAME(BindInt, int)
DB2_BIND_BY_NAME(BindFloat, float)
DB2_BIND_BY_NAME(BindBool, bool)
DB2_BIND_BY_NAME(BindVector3, const vector3&)
DB2_BIND_BY_NAME(BindVector4, const vector4&)
DB2_BIND_BY_NAME(BindString, const nString&)
DB2_BIND_BY_NAME(BindMatrix44, const matrix44&)
DB2_BIND_BY_NAME(BindBlob, const Util::Blob&)
DB2_BIND_BY_NAME(BindGuid, const nGuid&)
} // namespace Db2
