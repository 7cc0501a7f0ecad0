#pragma once
//------------------------------------------------------------------------------
//  Attr::AttributeTable
//
//  A typed, column-oriented table of attribute values. Each column is an
//  attribute id; each row a fixed-size record in one contiguous buffer, so
//  a cell lies at row * rowPitch + the column's byte offset. Cell sizes by
//  type: int, float and bool 4, vector3 12, vector4 16, matrix44 64 bytes,
//  held in the row; string, blob and guid 4 bytes, a handle (1-based index)
//  of a value the table owns, 0 until a value is first stored. Offsets are
//  packed in column order without padding.
//
//  Rows grow by doubling (10 at first); columns added in a BeginAddColumns /
//  EndAddColumns batch re-lay the rows once. A new row and a new column take
//  their attributes' defaults. Deleting only flags a row. While change
//  tracking is on the table records new, modified and deleted rows and new
//  columns, so that a database can commit only the changes; a row's stored
//  flag, kept apart from that tracking, says whether a database holds it.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "attr/typedattrid.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"

#include <cstdint>

namespace Attr
{
class AttributeTable : public Foundation::RefCounted
{
    FrameworkDeclareClass(AttributeTable);

public:
    /// an empty table with change tracking on
    AttributeTable();

    /// switch change tracking on or off
    void SetModifiedTracking(bool b);
    /// true when change tracking is on
    bool GetModifiedTracking() const;
    /// true after a tracked change (column or row added, cell written, row deleted)
    bool IsModified() const;
    /// true after a cell was written while tracking
    bool HasModifiedRows() const;
    /// clear the tracked changes: new columns, new, modified and deleted rows
    void ResetModifiedState();

    /// start a batch of column additions
    void BeginAddColumns();
    /// add a column; outside a batch the rows are re-laid and the column filled with its default
    void AddColumn(const AttrId& id, bool recordAsNewColumn = true);
    /// end a batch: re-lay the rows once and fill the added columns with their defaults
    void EndAddColumns();
    /// true when the attribute is a column
    bool HasColumn(const AttrId& id) const;
    /// the column of an attribute; a missing attribute is a fatal error
    IndexT GetColumnIndex(const AttrId& id) const;
    /// number of columns
    SizeT GetNumColumns() const;
    /// the attribute of a column
    const AttrId& GetColumnId(IndexT colIndex) const;
    /// the value type of a column
    ValueType GetColumnValueType(IndexT colIndex) const;
    /// the indices of the read/write columns, in the order added
    const Util::Array<IndexT>& GetReadWriteColumns() const;
    /// the indices of the columns added as new while tracking
    const Util::Array<IndexT>& GetNewColumns() const;
    /// the byte offset of a column's cell in a row
    uint32_t GetColumnByteOffset(IndexT colIndex) const;
    /// bytes per row
    uint32_t GetRowPitch() const;

    /// append a row holding the defaults, returns its index
    IndexT AddRow();
    /// append a copy of a row, returns its index
    IndexT CopyRow(IndexT fromRowIndex);
    /// append a row with the values of another table's row, adding its missing columns when asked
    IndexT CopyExtRow(AttributeTable* other, IndexT otherRowIndex, bool createMissingColumns = false);
    /// flag a row deleted (while tracking) and clear its user data
    void DeleteRow(IndexT rowIndex);
    /// delete every row not deleted yet
    void DeleteAllRows();
    /// number of rows, deleted ones included
    SizeT GetNumRows() const;
    /// number of rows the buffer has room for
    SizeT GetNumAllocatedRows() const;
    /// true when the row is flagged deleted
    bool IsRowDeleted(IndexT rowIndex) const;
    /// true when the row is flagged new
    bool IsRowNew(IndexT rowIndex) const;
    /// flag a row as held by a database (written to it or read from it), or as not held; not a tracked change
    void SetRowStored(IndexT rowIndex, bool stored = true);
    /// true when the row was written to or read from a database
    bool IsRowStored(IndexT rowIndex) const;
    /// attach an untyped pointer to a row (not owned)
    void SetRowUserData(IndexT rowIndex, void* p);
    /// the pointer attached to a row
    void* GetRowUserData(IndexT rowIndex) const;
    /// store every column's default into a row
    void SetRowToDefaults(IndexT rowIndex);
    /// release every row and value; columns and tracking lists stay
    void Clear();

    /// set an int cell
    void SetInt(IndexT colIndex, IndexT rowIndex, int val);
    /// set an int cell by attribute
    void SetInt(const IntAttrId& id, IndexT rowIndex, int val);
    /// an int cell
    int GetInt(IndexT colIndex, IndexT rowIndex) const;
    /// an int cell by attribute
    int GetInt(const IntAttrId& id, IndexT rowIndex) const;
    /// set a float cell
    void SetFloat(IndexT colIndex, IndexT rowIndex, float val);
    /// set a float cell by attribute
    void SetFloat(const FloatAttrId& id, IndexT rowIndex, float val);
    /// a float cell
    float GetFloat(IndexT colIndex, IndexT rowIndex) const;
    /// a float cell by attribute
    float GetFloat(const FloatAttrId& id, IndexT rowIndex) const;
    /// set a bool cell
    void SetBool(IndexT colIndex, IndexT rowIndex, bool val);
    /// set a bool cell by attribute
    void SetBool(const BoolAttrId& id, IndexT rowIndex, bool val);
    /// a bool cell
    bool GetBool(IndexT colIndex, IndexT rowIndex) const;
    /// a bool cell by attribute
    bool GetBool(const BoolAttrId& id, IndexT rowIndex) const;
    /// set a vector3 cell
    void SetVector3(IndexT colIndex, IndexT rowIndex, const vector3& val);
    /// set a vector3 cell by attribute
    void SetVector3(const Vector3AttrId& id, IndexT rowIndex, const vector3& val);
    /// a vector3 cell
    vector3 GetVector3(IndexT colIndex, IndexT rowIndex) const;
    /// a vector3 cell by attribute
    vector3 GetVector3(const Vector3AttrId& id, IndexT rowIndex) const;
    /// set a vector4 cell
    void SetVector4(IndexT colIndex, IndexT rowIndex, const vector4& val);
    /// set a vector4 cell by attribute
    void SetVector4(const Vector4AttrId& id, IndexT rowIndex, const vector4& val);
    /// a vector4 cell
    vector4 GetVector4(IndexT colIndex, IndexT rowIndex) const;
    /// a vector4 cell by attribute
    vector4 GetVector4(const Vector4AttrId& id, IndexT rowIndex) const;
    /// set a string cell
    void SetString(IndexT colIndex, IndexT rowIndex, const nString& val);
    /// set a string cell by attribute
    void SetString(const StringAttrId& id, IndexT rowIndex, const nString& val);
    /// a string cell (the empty string when none was stored)
    const nString& GetString(IndexT colIndex, IndexT rowIndex) const;
    /// a string cell by attribute
    const nString& GetString(const StringAttrId& id, IndexT rowIndex) const;
    /// set a matrix44 cell
    void SetMatrix44(IndexT colIndex, IndexT rowIndex, const matrix44& val);
    /// set a matrix44 cell by attribute
    void SetMatrix44(const Matrix44AttrId& id, IndexT rowIndex, const matrix44& val);
    /// a matrix44 cell
    const matrix44& GetMatrix44(IndexT colIndex, IndexT rowIndex) const;
    /// a matrix44 cell by attribute
    const matrix44& GetMatrix44(const Matrix44AttrId& id, IndexT rowIndex) const;
    /// set a blob cell
    void SetBlob(IndexT colIndex, IndexT rowIndex, const Util::Blob& val);
    /// set a blob cell by attribute
    void SetBlob(const AttrId& id, IndexT rowIndex, const Util::Blob& val);
    /// a blob cell (the empty blob when none was stored)
    const Util::Blob& GetBlob(IndexT colIndex, IndexT rowIndex) const;
    /// a blob cell by attribute
    const Util::Blob& GetBlob(const AttrId& id, IndexT rowIndex) const;
    /// set a guid cell
    void SetGuid(IndexT colIndex, IndexT rowIndex, const nGuid& val);
    /// set a guid cell by attribute
    void SetGuid(const AttrId& id, IndexT rowIndex, const nGuid& val);
    /// a guid cell (the nil guid when none was stored)
    const nGuid& GetGuid(IndexT colIndex, IndexT rowIndex) const;
    /// a guid cell by attribute
    const nGuid& GetGuid(const AttrId& id, IndexT rowIndex) const;
    /// store an attribute into the column of its id
    void SetAttr(const Attribute& attr, IndexT rowIndex);

    /// the indices of the new rows, in the order added
    const Util::Array<IndexT>& GetNewRows() const;
    /// the indices of the deleted rows, in the order deleted
    const Util::Array<IndexT>& GetDeletedRows() const;
    /// the modified rows that are neither new nor deleted, ascending
    Util::Array<IndexT> GetModifiedRowsExcludingNewAndDeleted() const;
    /// clear one row's new flag
    void ClearNewRowFlag(IndexT rowIndex);
    /// clear every row's new flag
    void ClearNewRowFlags();
    /// forget the deleted rows; their flags stay
    void ClearDeletedRows();

    /// the rows not deleted whose cell equals the attribute, ascending
    Util::Array<IndexT> FindRowIndicesByAttr(const Attribute& attr, bool firstMatchOnly) const;
    /// the rows not deleted whose cells equal all the attributes, ascending
    Util::Array<IndexT> FindRowIndicesByAttrs(const Util::Array<Attribute>& attrs, bool firstMatchOnly) const;
    /// the first row matching the attribute, or -1
    IndexT FindRowIndexByAttr(const Attribute& attr) const;
    /// the first row matching all the attributes, or -1
    IndexT FindRowIndexByAttrs(const Util::Array<Attribute>& attrs) const;

    /// print the columns and every row's cells
    void PrintDebug() const;
    /// fill the cleared table from the first sheet of a spreadsheet; failures are fatal
    bool LoadXmlTable(const nString& path);

protected:
    /// release the owned values and the buffers
    virtual ~AttributeTable();

private:
    /// a column: its attribute, the attribute's value type and the byte offset of its cell in a row
    struct ColumnInfo
    {
        AttrId attrId;
        ValueType valueType;
        uint32_t byteOffset;
    };

    /// bytes a cell of a value type takes in a row
    static uint32_t GetValueTypeSize(ValueType type);
    /// recompute the offsets and the pitch, reallocate the rows and fill the columns from an index on
    void UpdateColumnLayout(IndexT firstNewColumn);
    /// move the rows into new buffers of a pitch and a row count
    void Realloc(uint32_t newPitch, SizeT newAllocRows);
    /// store a column's default into a row
    void SetColumnToDefault(IndexT colIndex, IndexT rowIndex);
    /// copy one cell between tables (or within one) by the column's type
    void CopyCell(const AttributeTable* from, IndexT fromCol, IndexT fromRow, IndexT toCol, IndexT toRow, const char* errorText);
    /// true when the cell equals the attribute's value (matrices never match)
    bool CellEquals(IndexT colIndex, IndexT rowIndex, const Attribute& attr) const;
    /// the cell's address, bounds asserted
    uint8_t* CellPtr(IndexT colIndex, IndexT rowIndex) const;
    /// the handle held by a string, blob or guid cell
    uint32_t GetHandle(IndexT colIndex, IndexT rowIndex) const;
    /// flag a written row when tracking
    void TrackWrite(IndexT rowIndex);
    /// free every owned value
    void ReleaseOwnedValues();
    /// store a spreadsheet cell's text, checked by the column's type; an invalid text is a fatal error
    void SetCellFromText(IndexT colIndex, IndexT rowIndex, const nString& text);
    /// a cell's text for the debug listing
    nString CellAsString(IndexT colIndex, IndexT rowIndex) const;

    Util::Array<ColumnInfo> columns;
    Util::Dictionary<AttrId, IndexT> indexMap;
    Util::Array<IndexT> readWriteColumns;
    Util::Array<IndexT> newColumns;
    Util::Array<IndexT> newRows;
    Util::Array<IndexT> deletedRows;
    Util::Array<void*> rowUserData;
    uint32_t rowPitch;
    SizeT numRows;
    SizeT allocRows;
    uint8_t* valueBuffer;
    uint8_t* rowModifiedBuffer;
    uint8_t* rowDeletedBuffer;
    uint8_t* rowNewBuffer;
    uint8_t* rowStoredBuffer;
    bool trackModifications;
    bool isModified;
    bool rowsModified;
    bool inBeginAddColumns;
    IndexT firstAddedColumn;
    // owned values of string, blob and guid cells; a cell's handle is index + 1
    Util::Array<nString*> strings;
    Util::Array<Util::Blob*> blobs;
    Util::Array<nGuid*> guids;
};

//------------------------------------------------------------------------------
inline void
AttributeTable::SetModifiedTracking(bool b)
{
    this->trackModifications = b;
}

inline bool
AttributeTable::GetModifiedTracking() const
{
    return this->trackModifications;
}

inline bool
AttributeTable::IsModified() const
{
    return this->isModified;
}

inline bool
AttributeTable::HasModifiedRows() const
{
    return this->rowsModified;
}

inline SizeT
AttributeTable::GetNumColumns() const
{
    return this->columns.Size();
}

inline const AttrId&
AttributeTable::GetColumnId(IndexT colIndex) const
{
    return this->columns[colIndex].attrId;
}

inline ValueType
AttributeTable::GetColumnValueType(IndexT colIndex) const
{
    return this->columns[colIndex].valueType;
}

inline const Util::Array<IndexT>&
AttributeTable::GetReadWriteColumns() const
{
    return this->readWriteColumns;
}

inline const Util::Array<IndexT>&
AttributeTable::GetNewColumns() const
{
    return this->newColumns;
}

inline uint32_t
AttributeTable::GetColumnByteOffset(IndexT colIndex) const
{
    return this->columns[colIndex].byteOffset;
}

inline uint32_t
AttributeTable::GetRowPitch() const
{
    return this->rowPitch;
}

inline SizeT
AttributeTable::GetNumRows() const
{
    return this->numRows;
}

inline SizeT
AttributeTable::GetNumAllocatedRows() const
{
    return this->allocRows;
}

inline const Util::Array<IndexT>&
AttributeTable::GetNewRows() const
{
    return this->newRows;
}

inline const Util::Array<IndexT>&
AttributeTable::GetDeletedRows() const
{
    return this->deletedRows;
}
} // namespace Attr
