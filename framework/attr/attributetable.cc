//------------------------------------------------------------------------------
//  attr/attributetable.cc
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "core/debug.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "memory/memory.h"
#include "util/blob.h"

#include <cstring>

namespace Attr
{
// Keeps typed attribute values in one contiguous block of fixed-pitch rows, with parallel byte
// arrays of per-row flags. CellPtr turns a column and row into an address, and the typed getters
// and setters copy values through it. Strings, blobs and guids are heap objects in side arrays,
// and their cells hold just a one-based handle. Adding columns runs through UpdateColumnLayout and
// adding rows through AddRow; both enlarge the block by Realloc and fill new cells with defaults
// through the setters. While tracking is on, the setters also record what changed, and the
// searches pass over rows flagged as deleted.
FrameworkImplementClass(Attr::AttributeTable, Foundation::RefCounted);

namespace
{
/// allocate a zero-filled block from the default heap
uint8_t*
AllocZeroed(size_t numBytes)
{
    // The zero fill carries meaning: a zero in a string, blob or guid cell says that no object
    // exists yet, and a zero in a row flag says that the flag is not set.
    uint8_t* ptr = (uint8_t*)Memory::Alloc(Memory::DefaultHeap, numBytes);
    memset(ptr, 0, numBytes);
    return ptr;
}

/// free a block of the default heap and forget it
void
FreeBlock(uint8_t*& ptr)
{
    // The pointer is taken by reference and reset, so a second call on the same member does
    // nothing, and code that tests a buffer against null sees that it is gone.
    if (0 != ptr)
    {
        Memory::Free(Memory::DefaultHeap, ptr);
        ptr = 0;
    }
}

/// resize a block of the default heap (or make one), keeping its first bytes and zeroing the rest
void
ResizeZeroed(uint8_t*& ptr, size_t numKept, size_t numBytes)
{
    // With no block yet there is nothing to keep, so numKept is ignored and the whole block starts
    // at zero.
    if (0 == ptr)
    {
        ptr = AllocZeroed(numBytes);
        return;
    }
    // The block may move here, so pointers and references into the old one must not be used
    // afterwards; the reference parameter hands the new address back to the member.
    ptr = (uint8_t*)Memory::Realloc(Memory::DefaultHeap, ptr, numBytes);
    if (numBytes > numKept)
    {
        // Realloc leaves the added bytes undefined. Growing 10 flags to 20 with 10 kept clears
        // bytes 10 to 19, so rows added later start with no flags set.
        memset(ptr + numKept, 0, numBytes - numKept);
    }
}
} // namespace

// No block is allocated here; all five buffers stay null until the first AddRow, which is why
// several methods test or assert them. Tracking starts switched on, so columns and rows added
// right after construction count as changes.
AttributeTable::AttributeTable() :
    columns(128, 128),
    readWriteColumns(128, 128),
    newColumns(128, 128),
    newRows(128, 128),
    deletedRows(128, 128),
    rowUserData(128, 128),
    rowPitch(0),
    numRows(0),
    allocRows(0),
    valueBuffer(0),
    rowModifiedBuffer(0),
    rowDeletedBuffer(0),
    rowNewBuffer(0),
    rowStoredBuffer(0),
    trackModifications(true),
    isModified(false),
    rowsModified(false),
    inBeginAddColumns(false),
    firstAddedColumn(-1)
{
}

AttributeTable::~AttributeTable()
{
    // Clear deletes the heap objects behind the handles as well as the raw blocks, which the side
    // arrays of plain pointers would not do by themselves.
    this->Clear();
}

//------------------------------------------------------------------------------
//  columns
//------------------------------------------------------------------------------
uint32_t
AttributeTable::GetValueTypeSize(ValueType type)
{
    // Gives the bytes a value takes inside a row. Strings, blobs and guids take 4 because the cell
    // holds a uint32_t handle, and a bool is stored as a full 32-bit integer. Each size is a
    // multiple of 4, which keeps every cell offset 4-byte aligned.
    switch (type)
    {
    case IntType:
    case FloatType:
    case BoolType:
    case StringType:
    case BlobType:
    case GuidType:
        return 4;
    case Vector3Type:
        return 12;
    case Vector4Type:
        return 16;
    case Matrix44Type:
        return 64;
    default:
        return 0;
    }
}

// Opens a batch so that the rows are laid out once in EndAddColumns rather than once per
// AddColumn. Batches don't nest. Until the batch is closed, the columns from firstAddedColumn on
// can be looked up by id, but CellPtr refuses access to their cells.
void
AttributeTable::BeginAddColumns()
{
    n_assert(!this->inBeginAddColumns);
    this->inBeginAddColumns = true;
    this->firstAddedColumn = this->columns.Size();
}

// Appends a column, whose index then stays fixed because columns are only ever appended. Adding an
// id twice trips the assert. With tracking on, the table counts as modified even if
// recordAsNewColumn is false; that flag only decides whether the index goes into newColumns.
void
AttributeTable::AddColumn(const AttrId& id, bool recordAsNewColumn)
{
    n_assert(!this->indexMap.Contains(id));
    ColumnInfo info;
    info.attrId = id;
    info.valueType = id.GetValueType();
    // A placeholder; UpdateColumnLayout computes the real offset, either below or at the end of
    // the batch.
    info.byteOffset = 0;
    this->columns.Append(info);
    IndexT colIndex = this->columns.Size() - 1;
    if (this->trackModifications)
    {
        this->isModified = true;
        if (recordAsNewColumn)
        {
            this->newColumns.Append(colIndex);
        }
    }
    if (ReadWrite == id.GetAccessMode())
    {
        this->readWriteColumns.Append(colIndex);
    }
    this->indexMap.Add(id, colIndex);
    if (!this->inBeginAddColumns)
    {
        this->UpdateColumnLayout(colIndex);
    }
}

void
AttributeTable::EndAddColumns()
{
    n_assert(this->inBeginAddColumns);
    // The flag must drop before the layout runs, because the defaults are written through CellPtr,
    // which asserts on batch columns while the flag is set.
    this->inBeginAddColumns = false;
    // An empty batch leaves the layout and the block untouched.
    if (this->columns.Size() > this->firstAddedColumn)
    {
        this->UpdateColumnLayout(this->firstAddedColumn);
    }
}

bool
AttributeTable::HasColumn(const AttrId& id) const
{
    return this->indexMap.Contains(id);
}

// Requires that the column exists; a missing id is an error, not a return value. Code that can't
// be sure asks HasColumn first, as CopyExtRow does.
IndexT
AttributeTable::GetColumnIndex(const AttrId& id) const
{
    IndexT mapIndex = this->indexMap.FindIndex(id);
    if (InvalidIndex == mapIndex)
    {
        n_error("Attribute '%s' not found in attribute table!", id.GetName().Get());
    }
    return this->indexMap.ValueAtIndex(mapIndex);
}

// Recomputes the offsets of all columns, then moves existing rows to the wider pitch and gives the
// columns from firstNewColumn on their defaults. Offsets are running sums, so appending leaves
// earlier ones unchanged: int, vector3 and string columns get offsets 0, 4 and 16 and a pitch of
// 20.
void
AttributeTable::UpdateColumnLayout(IndexT firstNewColumn)
{
    uint32_t offset = 0;
    for (IndexT i = 0; i < this->columns.Size(); i++)
    {
        this->columns[i].byteOffset = offset;
        offset += GetValueTypeSize(this->columns[i].valueType);
    }
    uint32_t newPitch = (offset + 3) & ~3u;
    // Without rows there is nothing to move or fill, so the pitch is just noted for the allocation
    // that the first AddRow makes.
    if (0 == this->numRows)
    {
        this->rowPitch = newPitch;
        return;
    }
    // The capacity is cut to the rows in use: a table with 3 rows in a block for 10 comes out with
    // allocRows 3, and the next AddRow grows it to 6.
    this->Realloc(newPitch, this->numRows);
    for (IndexT colIndex = firstNewColumn; colIndex < this->columns.Size(); colIndex++)
    {
        for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
        {
            // The setters assert that a row is not deleted, so deleted rows are skipped and their
            // new cells stay zero. The getters cope with that by treating handle 0 as an empty
            // value.
            if (0 == this->rowDeletedBuffer[rowIndex])
            {
                // This goes through the tracking setters, so with tracking on, adding a column
                // marks each undeleted row as modified.
                this->SetColumnToDefault(colIndex, rowIndex);
            }
        }
    }
}

// Resizes the value block and the four flag arrays together, so that they always cover the same
// allocRows rows. Neither the row capacity may fall below numRows nor the pitch below the current
// one, or stored values would be cut off. Pointers into the value block, such as the reference
// from GetMatrix44, are invalid afterwards.
void
AttributeTable::Realloc(uint32_t newPitch, SizeT newAllocRows)
{
    n_assert(newAllocRows >= this->numRows);
    n_assert(newPitch >= this->rowPitch);
    // Before the first allocation the pitch may already match although there is no block; that
    // case takes the other branch, where zero rows are copied.
    if ((newPitch == this->rowPitch) && (0 != this->valueBuffer))
    {
        // same layout: the rows stay where they are, the block is resized
        ResizeZeroed(this->valueBuffer, (size_t)newPitch * this->numRows, (size_t)newPitch * newAllocRows);
    }
    else
    {
        uint8_t* newBuffer = AllocZeroed((size_t)newPitch * (size_t)newAllocRows);
        for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
        {
            // Rows are copied one at a time because their starts shift: when the pitch goes from
            // 16 to 20, row 2 moves from byte 32 to byte 40. Only the old pitch is copied, so the
            // new columns keep the zeros of the fresh block. Handles move as plain numbers and
            // still refer to the same objects.
            memcpy(newBuffer + (size_t)rowIndex * newPitch, this->valueBuffer + (size_t)rowIndex * this->rowPitch, this->rowPitch);
        }
        FreeBlock(this->valueBuffer);
        this->valueBuffer = newBuffer;
    }
    ResizeZeroed(this->rowModifiedBuffer, this->numRows, newAllocRows);
    ResizeZeroed(this->rowDeletedBuffer, this->numRows, newAllocRows);
    ResizeZeroed(this->rowNewBuffer, this->numRows, newAllocRows);
    ResizeZeroed(this->rowStoredBuffer, this->numRows, newAllocRows);
    this->allocRows = newAllocRows;
    // The pitch changes last, since the copy loop above needs the old value to find the source
    // rows.
    this->rowPitch = newPitch;
}

//------------------------------------------------------------------------------
//  rows
//------------------------------------------------------------------------------
IndexT
AttributeTable::AddRow()
{
    if (this->numRows >= this->allocRows)
    {
        // Capacity starts at 10 rows and then doubles, 10, 20, 40, so that appending many rows
        // seldom moves the block.
        this->Realloc(this->rowPitch, (0 == this->allocRows) ? 10 : 2 * this->allocRows);
    }
    IndexT newRowIndex = this->numRows;
    if (this->trackModifications)
    {
        // The row is listed in newRows and flagged in rowNewBuffer; ClearNewRowFlag depends on
        // both agreeing.
        this->newRows.Append(newRowIndex);
        this->rowNewBuffer[newRowIndex] = 1;
        this->isModified = true;
    }
    this->rowUserData.Append(0);
    // The count must rise before the defaults are written, because the setters and CellPtr assert
    // that the row index is below numRows.
    this->numRows++;
    this->SetRowToDefaults(newRowIndex);
    return newRowIndex;
}

// Adds a row with defaults, then overwrites each cell from the source. Strings, blobs and guids
// are copied by value into the new row's own objects, so later changes to one row don't show in
// the other. User data and the stored flag are not carried over.
IndexT
AttributeTable::CopyRow(IndexT fromRowIndex)
{
    n_assert_text((uint)fromRowIndex < (uint)this->numRows, "fromRowIndex < this->numRows");
    IndexT newRowIndex = this->AddRow();
    for (IndexT colIndex = 0; colIndex < this->columns.Size(); colIndex++)
    {
        this->CopyCell(this, colIndex, fromRowIndex, colIndex, newRowIndex, "AttributeTable::CopyRow(): unsupported attribute type!");
    }
    return newRowIndex;
}

// Copies a row from another table, matching columns by attribute id because the same attribute may
// have a different index there. Columns this table lacks are skipped, or added when
// createMissingColumns is set, in which case the other rows receive that attribute's default.
IndexT
AttributeTable::CopyExtRow(AttributeTable* other, IndexT otherRowIndex, bool createMissingColumns)
{
    n_assert(0 != other);
    n_assert_text((uint)otherRowIndex < (uint)other->GetNumRows(), "otherRowIndex < other->GetNumRows()");
    IndexT newRowIndex = this->AddRow();
    for (IndexT otherColIndex = 0; otherColIndex < other->GetNumColumns(); otherColIndex++)
    {
        AttrId id = other->GetColumnId(otherColIndex);
        if (createMissingColumns && !this->HasColumn(id))
        {
            this->AddColumn(id, true);
        }
        // a column just added takes the value too
        if (this->HasColumn(id))
        {
            // The column index is looked up in this table, while otherColIndex is only meaningful
            // in the other one.
            this->CopyCell(other, otherColIndex, otherRowIndex, this->GetColumnIndex(id), newRowIndex,
                "AttributeTable::CopyExtRow(): unsupported attribute type!");
        }
    }
    return newRowIndex;
}

// The row keeps its place and its index, so indices held elsewhere don't shift. Deleting a row
// already flagged as deleted trips the assert. The strings, blobs and guids of its cells stay
// allocated until Clear.
void
AttributeTable::DeleteRow(IndexT rowIndex)
{
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    n_assert(0 != this->rowDeletedBuffer);
    n_assert(!this->IsRowDeleted(rowIndex));
    if (this->trackModifications)
    {
        this->deletedRows.Append(rowIndex);
        this->rowDeletedBuffer[rowIndex] = 1;
        this->isModified = true;
    }
    // Only the pointer is dropped; what it refers to is not freed here.
    this->rowUserData[rowIndex] = 0;
}

// Rows already flagged are skipped, because DeleteRow asserts on them. Afterwards numRows is
// unchanged, and new rows are still added behind the old ones.
void
AttributeTable::DeleteAllRows()
{
    for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
    {
        if (!this->IsRowDeleted(rowIndex))
        {
            this->DeleteRow(rowIndex);
        }
    }
}

bool
AttributeTable::IsRowDeleted(IndexT rowIndex) const
{
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    n_assert(0 != this->rowDeletedBuffer);
    return 1 == this->rowDeletedBuffer[rowIndex];
}

bool
AttributeTable::IsRowNew(IndexT rowIndex) const
{
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    n_assert(0 != this->rowNewBuffer);
    return 1 == this->rowNewBuffer[rowIndex];
}

void
AttributeTable::SetRowStored(IndexT rowIndex, bool stored)
{
    // The unsigned cast makes one comparison cover both ends: index -1 becomes 4294967295 and
    // fails just like an index that is too large.
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    this->rowStoredBuffer[rowIndex] = stored ? 1 : 0;
}

bool
AttributeTable::IsRowStored(IndexT rowIndex) const
{
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    return 1 == this->rowStoredBuffer[rowIndex];
}

// The table merely keeps the pointer and never frees it; the entry is reset to null by DeleteRow,
// and the whole array is emptied by Clear.
void
AttributeTable::SetRowUserData(IndexT rowIndex, void* p)
{
    this->rowUserData[rowIndex] = p;
}

void*
AttributeTable::GetRowUserData(IndexT rowIndex) const
{
    return this->rowUserData[rowIndex];
}

void
AttributeTable::SetRowToDefaults(IndexT rowIndex)
{
    // columns of an unfinished batch have no place in the rows yet; EndAddColumns fills them
    SizeT numLaidOut = this->inBeginAddColumns ? this->firstAddedColumn : this->columns.Size();
    for (IndexT colIndex = 0; colIndex < numLaidOut; colIndex++)
    {
        this->SetColumnToDefault(colIndex, rowIndex);
    }
}

// Writes the attribute's default through the ordinary setter, so the row must exist, must not be
// deleted, and is marked as modified when tracking is on. For a string, blob or guid cell still at
// handle 0, this also creates the object that the cell will refer to.
void
AttributeTable::SetColumnToDefault(IndexT colIndex, IndexT rowIndex)
{
    const AttrId& id = this->columns[colIndex].attrId;
    switch (this->columns[colIndex].valueType)
    {
    case IntType:
        this->SetInt(colIndex, rowIndex, id.GetDefaultInt());
        break;
    case FloatType:
        this->SetFloat(colIndex, rowIndex, id.GetDefaultFloat());
        break;
    case BoolType:
        this->SetBool(colIndex, rowIndex, id.GetDefaultBool());
        break;
    case Vector3Type:
        this->SetVector3(colIndex, rowIndex, id.GetDefaultVector3());
        break;
    case Vector4Type:
        this->SetVector4(colIndex, rowIndex, id.GetDefaultVector4());
        break;
    case StringType:
        this->SetString(colIndex, rowIndex, id.GetDefaultString());
        break;
    case Matrix44Type:
        this->SetMatrix44(colIndex, rowIndex, id.GetDefaultMatrix44());
        break;
    case BlobType:
        this->SetBlob(colIndex, rowIndex, id.GetDefaultBlob());
        break;
    case GuidType:
        this->SetGuid(colIndex, rowIndex, id.GetDefaultGuid());
        break;
    default:
        n_error("Invalid column attribute type!");
    }
}

// Copies one cell by the type of the source column; the setter asserts that the target column has
// the same type. The getters don't look at the deleted flag, so a deleted source row can still be
// read. The errorText lets the caller be named in the message.
void
AttributeTable::CopyCell(const AttributeTable* from, IndexT fromCol, IndexT fromRow, IndexT toCol, IndexT toRow, const char* errorText)
{
    switch (from->GetColumnValueType(fromCol))
    {
    case IntType:
        this->SetInt(toCol, toRow, from->GetInt(fromCol, fromRow));
        break;
    case FloatType:
        this->SetFloat(toCol, toRow, from->GetFloat(fromCol, fromRow));
        break;
    case BoolType:
        this->SetBool(toCol, toRow, from->GetBool(fromCol, fromRow));
        break;
    case Vector3Type:
        this->SetVector3(toCol, toRow, from->GetVector3(fromCol, fromRow));
        break;
    case Vector4Type:
        this->SetVector4(toCol, toRow, from->GetVector4(fromCol, fromRow));
        break;
    case StringType:
        this->SetString(toCol, toRow, from->GetString(fromCol, fromRow));
        break;
    case Matrix44Type:
        this->SetMatrix44(toCol, toRow, from->GetMatrix44(fromCol, fromRow));
        break;
    case BlobType:
        this->SetBlob(toCol, toRow, from->GetBlob(fromCol, fromRow));
        break;
    case GuidType:
        this->SetGuid(toCol, toRow, from->GetGuid(fromCol, fromRow));
        break;
    default:
        n_error("%s", errorText);
    }
}

// Drops all rows and their values but keeps the columns, their offsets and the row pitch, so rows
// can be added again at once.
void
AttributeTable::Clear()
{
    // The objects go together with the value block, since any handle left in a cell would refer to
    // an entry that no longer exists.
    this->ReleaseOwnedValues();
    FreeBlock(this->valueBuffer);
    FreeBlock(this->rowModifiedBuffer);
    FreeBlock(this->rowDeletedBuffer);
    FreeBlock(this->rowNewBuffer);
    FreeBlock(this->rowStoredBuffer);
    this->numRows = 0;
    this->allocRows = 0;
    this->isModified = false;
    this->rowsModified = false;
    this->rowUserData.Clear();
}

// The side arrays hold the sole owning pointers, one object per handle, so each is deleted exactly
// once here. Clearing the arrays restarts the handles at 1.
void
AttributeTable::ReleaseOwnedValues()
{
    for (nString* str : this->strings)
    {
        delete str;
    }
    for (Util::Blob* blob : this->blobs)
    {
        delete blob;
    }
    for (nGuid* guid : this->guids)
    {
        delete guid;
    }
    this->strings.Clear();
    this->blobs.Clear();
    this->guids.Clear();
}

//------------------------------------------------------------------------------
//  cells
//------------------------------------------------------------------------------
inline uint8_t*
AttributeTable::CellPtr(IndexT colIndex, IndexT rowIndex) const
{
    n_assert_text(((uint)colIndex < (uint)this->columns.Size()) && ((uint)rowIndex < (uint)this->numRows),
        "(colIndex < this->columns.Size()) && (rowIndex < this->numRows)");
    // Columns of an open batch still have the placeholder offset 0, so without this check a write
    // to one would land in the first column of the row.
    n_assert2(!this->inBeginAddColumns || (colIndex < this->firstAddedColumn), "column is laid out at EndAddColumns");
    // The address is the row start plus the column offset: with a pitch of 20, row 3 and offset 4
    // give byte 64. It holds only until the next Realloc or Clear, so fetch it afresh for each
    // access.
    return this->valueBuffer + (size_t)rowIndex * this->rowPitch + this->columns[colIndex].byteOffset;
}

inline uint32_t
AttributeTable::GetHandle(IndexT colIndex, IndexT rowIndex) const
{
    uint32_t handle;
    // Cells are read and written with memcpy, which avoids accessing raw bytes through a pointer
    // of another type.
    memcpy(&handle, this->CellPtr(colIndex, rowIndex), sizeof(handle));
    return handle;
}

// Each setter ends here. Writing a value equal to the old one also counts as a change, as no
// comparison is made. The defaults written by AddRow pass through too, so a new row is flagged as
// modified as well as new.
inline void
AttributeTable::TrackWrite(IndexT rowIndex)
{
    if (this->trackModifications)
    {
        this->rowModifiedBuffer[rowIndex] = 1;
        this->isModified = true;
        this->rowsModified = true;
    }
}

void
AttributeTable::SetInt(IndexT colIndex, IndexT rowIndex, int val)
{
    n_assert(this->GetColumnValueType(colIndex) == IntType);
    n_assert(!this->IsRowDeleted(rowIndex));
    // The fixed-width copy guarantees that exactly the 4 bytes reserved by GetValueTypeSize are
    // written.
    int32_t v = val;
    memcpy(this->CellPtr(colIndex, rowIndex), &v, sizeof(v));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetInt(const IntAttrId& id, IndexT rowIndex, int val)
{
    // The overloads taking an id search for the column on each call; in a loop over many rows it
    // is cheaper to get the index once and use the index overloads.
    this->SetInt(this->GetColumnIndex(id), rowIndex, val);
}

int
AttributeTable::GetInt(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == IntType);
    int32_t v;
    memcpy(&v, this->CellPtr(colIndex, rowIndex), sizeof(v));
    return v;
}

int
AttributeTable::GetInt(const IntAttrId& id, IndexT rowIndex) const
{
    return this->GetInt(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetFloat(IndexT colIndex, IndexT rowIndex, float val)
{
    n_assert(this->GetColumnValueType(colIndex) == FloatType);
    n_assert(!this->IsRowDeleted(rowIndex));
    memcpy(this->CellPtr(colIndex, rowIndex), &val, sizeof(val));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetFloat(const FloatAttrId& id, IndexT rowIndex, float val)
{
    this->SetFloat(this->GetColumnIndex(id), rowIndex, val);
}

float
AttributeTable::GetFloat(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == FloatType);
    float v;
    memcpy(&v, this->CellPtr(colIndex, rowIndex), sizeof(v));
    return v;
}

float
AttributeTable::GetFloat(const FloatAttrId& id, IndexT rowIndex) const
{
    return this->GetFloat(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetBool(IndexT colIndex, IndexT rowIndex, bool val)
{
    n_assert(this->GetColumnValueType(colIndex) == BoolType);
    n_assert(!this->IsRowDeleted(rowIndex));
    // Stored as a 32-bit 0 or 1, because the cell is 4 bytes wide and a bool usually is not.
    int32_t v = val ? 1 : 0;
    memcpy(this->CellPtr(colIndex, rowIndex), &v, sizeof(v));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetBool(const BoolAttrId& id, IndexT rowIndex, bool val)
{
    this->SetBool(this->GetColumnIndex(id), rowIndex, val);
}

bool
AttributeTable::GetBool(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == BoolType);
    int32_t v;
    memcpy(&v, this->CellPtr(colIndex, rowIndex), sizeof(v));
    return 0 != v;
}

bool
AttributeTable::GetBool(const BoolAttrId& id, IndexT rowIndex) const
{
    return this->GetBool(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetVector3(IndexT colIndex, IndexT rowIndex, const vector3& val)
{
    n_assert(this->GetColumnValueType(colIndex) == Vector3Type);
    n_assert(!this->IsRowDeleted(rowIndex));
    // Going through three floats keeps the write at the 12 bytes of the cell whatever the size of
    // vector3, so the next column can't be overwritten.
    float v[3] = { val.x, val.y, val.z };
    memcpy(this->CellPtr(colIndex, rowIndex), v, sizeof(v));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetVector3(const Vector3AttrId& id, IndexT rowIndex, const vector3& val)
{
    this->SetVector3(this->GetColumnIndex(id), rowIndex, val);
}

vector3
AttributeTable::GetVector3(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == Vector3Type);
    float v[3];
    memcpy(v, this->CellPtr(colIndex, rowIndex), sizeof(v));
    return vector3(v[0], v[1], v[2]);
}

vector3
AttributeTable::GetVector3(const Vector3AttrId& id, IndexT rowIndex) const
{
    return this->GetVector3(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetVector4(IndexT colIndex, IndexT rowIndex, const vector4& val)
{
    n_assert(this->GetColumnValueType(colIndex) == Vector4Type);
    n_assert(!this->IsRowDeleted(rowIndex));
    float v[4] = { val.x, val.y, val.z, val.w };
    memcpy(this->CellPtr(colIndex, rowIndex), v, sizeof(v));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetVector4(const Vector4AttrId& id, IndexT rowIndex, const vector4& val)
{
    this->SetVector4(this->GetColumnIndex(id), rowIndex, val);
}

vector4
AttributeTable::GetVector4(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == Vector4Type);
    float v[4];
    memcpy(v, this->CellPtr(colIndex, rowIndex), sizeof(v));
    return vector4(v[0], v[1], v[2], v[3]);
}

vector4
AttributeTable::GetVector4(const Vector4AttrId& id, IndexT rowIndex) const
{
    return this->GetVector4(this->GetColumnIndex(id), rowIndex);
}

// The first write to a cell creates a string owned by the table and stores its handle; later
// writes assign to that same object, so the array doesn't grow with repeated sets. A reference
// from an earlier GetString therefore shows the new text.
void
AttributeTable::SetString(IndexT colIndex, IndexT rowIndex, const nString& val)
{
    n_assert(this->GetColumnValueType(colIndex) == StringType);
    n_assert(!this->IsRowDeleted(rowIndex));
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    if (0 == handle)
    {
        this->strings.Append(new nString(val));
        // The size after appending is the index plus one, which leaves 0 free to mean no object:
        // the third string gets handle 3 and is found at strings[2].
        handle = (uint32_t)this->strings.Size();
        memcpy(this->CellPtr(colIndex, rowIndex), &handle, sizeof(handle));
    }
    else
    {
        *this->strings[handle - 1] = val;
    }
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetString(const StringAttrId& id, IndexT rowIndex, const nString& val)
{
    this->SetString(this->GetColumnIndex(id), rowIndex, val);
}

const nString&
AttributeTable::GetString(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == StringType);
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    // A handle of 0 occurs in a deleted row when a column is added after the deletion. One shared
    // empty string is returned, so the reference stays valid after the call.
    if (0 == handle)
    {
        static const nString emptyString;
        return emptyString;
    }
    // The string is a separate heap object, so the reference survives a Realloc of the value block
    // and ends with Clear.
    return *this->strings[handle - 1];
}

const nString&
AttributeTable::GetString(const StringAttrId& id, IndexT rowIndex) const
{
    return this->GetString(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetMatrix44(IndexT colIndex, IndexT rowIndex, const matrix44& val)
{
    n_assert(this->GetColumnValueType(colIndex) == Matrix44Type);
    n_assert(!this->IsRowDeleted(rowIndex));
    memcpy(this->CellPtr(colIndex, rowIndex), &val.m[0][0], sizeof(val.m));
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetMatrix44(const Matrix44AttrId& id, IndexT rowIndex, const matrix44& val)
{
    this->SetMatrix44(this->GetColumnIndex(id), rowIndex, val);
}

// Returns a reference straight into the value block, unlike the vector getters, which return
// copies. Adding a row or column may move the block and invalidate it, so copy the matrix if it
// must outlive such a call.
const matrix44&
AttributeTable::GetMatrix44(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == Matrix44Type);
    // the cell holds the sixteen floats of a matrix, 4-byte aligned like the matrix
    return *reinterpret_cast<const matrix44*>(this->CellPtr(colIndex, rowIndex));
}

const matrix44&
AttributeTable::GetMatrix44(const Matrix44AttrId& id, IndexT rowIndex) const
{
    return this->GetMatrix44(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetBlob(IndexT colIndex, IndexT rowIndex, const Util::Blob& val)
{
    n_assert(this->GetColumnValueType(colIndex) == BlobType);
    n_assert(!this->IsRowDeleted(rowIndex));
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    // Same handle scheme as for strings, but counted in the separate blobs array, so equal numbers
    // in a string and a blob column refer to unrelated objects.
    if (0 == handle)
    {
        this->blobs.Append(new Util::Blob(val));
        handle = (uint32_t)this->blobs.Size();
        memcpy(this->CellPtr(colIndex, rowIndex), &handle, sizeof(handle));
    }
    else
    {
        *this->blobs[handle - 1] = val;
    }
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetBlob(const AttrId& id, IndexT rowIndex, const Util::Blob& val)
{
    this->SetBlob(this->GetColumnIndex(id), rowIndex, val);
}

const Util::Blob&
AttributeTable::GetBlob(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == BlobType);
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    if (0 == handle)
    {
        static const Util::Blob emptyBlob;
        return emptyBlob;
    }
    return *this->blobs[handle - 1];
}

const Util::Blob&
AttributeTable::GetBlob(const AttrId& id, IndexT rowIndex) const
{
    return this->GetBlob(this->GetColumnIndex(id), rowIndex);
}

void
AttributeTable::SetGuid(IndexT colIndex, IndexT rowIndex, const nGuid& val)
{
    n_assert(this->GetColumnValueType(colIndex) == GuidType);
    n_assert(!this->IsRowDeleted(rowIndex));
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    if (0 == handle)
    {
        this->guids.Append(new nGuid(val));
        handle = (uint32_t)this->guids.Size();
        memcpy(this->CellPtr(colIndex, rowIndex), &handle, sizeof(handle));
    }
    else
    {
        *this->guids[handle - 1] = val;
    }
    this->TrackWrite(rowIndex);
}

void
AttributeTable::SetGuid(const AttrId& id, IndexT rowIndex, const nGuid& val)
{
    this->SetGuid(this->GetColumnIndex(id), rowIndex, val);
}

const nGuid&
AttributeTable::GetGuid(IndexT colIndex, IndexT rowIndex) const
{
    n_assert(this->GetColumnValueType(colIndex) == GuidType);
    uint32_t handle = this->GetHandle(colIndex, rowIndex);
    // A cell without an object reads as a default-constructed guid, shared by all such cells.
    if (0 == handle)
    {
        static const nGuid nilGuid;
        return nilGuid;
    }
    return *this->guids[handle - 1];
}

const nGuid&
AttributeTable::GetGuid(const AttrId& id, IndexT rowIndex) const
{
    return this->GetGuid(this->GetColumnIndex(id), rowIndex);
}

// Dispatches on the type carried by the attribute. The setter chosen then asserts that the column
// has this type and that the row is not deleted.
void
AttributeTable::SetAttr(const Attribute& attr, IndexT rowIndex)
{
    IndexT colIndex = this->GetColumnIndex(attr.GetAttrId());
    switch (attr.GetValueType())
    {
    case IntType:
        this->SetInt(colIndex, rowIndex, attr.GetInt());
        break;
    case FloatType:
        this->SetFloat(colIndex, rowIndex, attr.GetFloat());
        break;
    case BoolType:
        this->SetBool(colIndex, rowIndex, attr.GetBool());
        break;
    case Vector3Type:
        this->SetVector3(colIndex, rowIndex, attr.GetVector3());
        break;
    case Vector4Type:
        this->SetVector4(colIndex, rowIndex, attr.GetVector4());
        break;
    case StringType:
        this->SetString(colIndex, rowIndex, attr.GetString());
        break;
    case Matrix44Type:
        this->SetMatrix44(colIndex, rowIndex, attr.GetMatrix44());
        break;
    case BlobType:
        this->SetBlob(colIndex, rowIndex, attr.GetBlob());
        break;
    case GuidType:
        this->SetGuid(colIndex, rowIndex, attr.GetGuid());
        break;
    default:
        n_error("Invalid value type!");
    }
}

//------------------------------------------------------------------------------
//  change tracking
//------------------------------------------------------------------------------
Util::Array<IndexT>
AttributeTable::GetModifiedRowsExcludingNewAndDeleted() const
{
    Util::Array<IndexT> result;
    for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
    {
        // New and deleted rows have lists of their own, and new rows carry the modified flag from
        // their defaults, so both must be filtered out. If row 0 was edited, row 1 edited and
        // deleted, and row 2 added, the result is just row 0.
        if ((1 == this->rowModifiedBuffer[rowIndex]) && (0 == this->rowNewBuffer[rowIndex]) && (0 == this->rowDeletedBuffer[rowIndex]))
        {
            result.Append(rowIndex);
        }
    }
    return result;
}

// Takes a single row out of the new state, in both the flag and the list. The row must currently
// be flagged as new, and its modified flag stays as it is.
void
AttributeTable::ClearNewRowFlag(IndexT rowIndex)
{
    n_assert_text((uint)rowIndex < (uint)this->numRows, "rowIndex < this->numRows");
    n_assert(1 == this->rowNewBuffer[rowIndex]);
    this->rowNewBuffer[rowIndex] = 0;
    IndexT newRowIndex = this->newRows.FindIndex(rowIndex);
    n_assert(InvalidIndex != newRowIndex);
    this->newRows.EraseIndex(newRowIndex);
}

void
AttributeTable::ClearNewRowFlags()
{
    this->newRows.Clear();
    // The buffer is null until the first row is added. The whole capacity is cleared, at one byte
    // per row.
    if (0 != this->rowNewBuffer)
    {
        memset(this->rowNewBuffer, 0, (size_t)this->allocRows);
    }
}

// Empties only the list of deletions; the flags in rowDeletedBuffer remain, so IsRowDeleted still
// reports these rows and the searches still skip them.
void
AttributeTable::ClearDeletedRows()
{
    this->deletedRows.Clear();
}

void
AttributeTable::ResetModifiedState()
{
    this->newColumns.Clear();
    this->newRows.Clear();
    this->deletedRows.Clear();
    // a deleted row stays deleted: only the record of what changed is reset
    if (0 != this->rowModifiedBuffer)
    {
        memset(this->rowModifiedBuffer, 0, (size_t)this->allocRows);
        memset(this->rowNewBuffer, 0, (size_t)this->allocRows);
    }
    this->isModified = false;
    this->rowsModified = false;
}

//------------------------------------------------------------------------------
//  queries
//------------------------------------------------------------------------------
bool
AttributeTable::CellEquals(IndexT colIndex, IndexT rowIndex, const Attribute& attr) const
{
    // Compares a cell with an attribute of the column's type; the getters assert the match. Floats
    // and vector components must be exactly equal, without tolerance, and a NaN matches nothing.
    // Matrices fall to the default and never count as equal.
    switch (attr.GetValueType())
    {
    case IntType:
        return this->GetInt(colIndex, rowIndex) == attr.GetInt();
    case FloatType:
        return this->GetFloat(colIndex, rowIndex) == attr.GetFloat();
    case BoolType:
        return this->GetBool(colIndex, rowIndex) == attr.GetBool();
    case Vector3Type:
    {
        vector3 a = this->GetVector3(colIndex, rowIndex);
        vector3 b = attr.GetVector3();
        return (a.x == b.x) && (a.y == b.y) && (a.z == b.z);
    }
    case Vector4Type:
    {
        vector4 a = this->GetVector4(colIndex, rowIndex);
        vector4 b = attr.GetVector4();
        return (a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w);
    }
    case StringType:
    {
        const nString& a = this->GetString(colIndex, rowIndex);
        const nString& b = attr.GetString();
        // The lengths are compared first, so memcmp never reads past the end of the shorter
        // string.
        return (a.Length() == b.Length()) && (0 == memcmp(a.Get(), b.Get(), (size_t)a.Length()));
    }
    case BlobType:
    {
        // an empty blob holds no block
        const Util::Blob& a = this->GetBlob(colIndex, rowIndex);
        const Util::Blob& b = attr.GetBlob();
        // Two empty blobs are equal, and an empty one never equals a filled one; returning here
        // keeps memcmp to blobs that both have data.
        if (!a.IsValid() || !b.IsValid())
        {
            return a.IsValid() == b.IsValid();
        }
        return (a.Size() == b.Size()) && (0 == memcmp(a.GetPtr(), b.GetPtr(), (size_t)a.Size()));
    }
    case GuidType:
        return this->GetGuid(colIndex, rowIndex) == attr.GetGuid();
    default:
        return false;
    }
}

// Returns matching row indices in ascending order, leaving out deleted rows. It is a linear scan
// over the table, cut short after the first hit if firstMatchOnly is set. A missing column is an
// error, not an empty result.
Util::Array<IndexT>
AttributeTable::FindRowIndicesByAttr(const Attribute& attr, bool firstMatchOnly) const
{
    IndexT colIndex = this->GetColumnIndex(attr.GetAttrId());
    ValueType colType = this->GetColumnValueType(colIndex);
    n_assert(colType == attr.GetValueType());
    Util::Array<IndexT> result;
    // Searching by a matrix alone finds nothing, whereas FindRowIndicesByAttrs drops matrix
    // attributes from its conditions.
    if (Matrix44Type == colType)
    {
        return result;
    }
    for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
    {
        if ((0 == this->rowDeletedBuffer[rowIndex]) && this->CellEquals(colIndex, rowIndex, attr))
        {
            result.Append(rowIndex);
            if (firstMatchOnly)
            {
                break;
            }
        }
    }
    return result;
}

Util::Array<IndexT>
AttributeTable::FindRowIndicesByAttrs(const Util::Array<Attribute>& attrs, bool firstMatchOnly) const
{
    // matrices are not compared: the other attributes decide
    Util::Array<IndexT> colIndices;
    // Both arrays are filled in step, so colIndices[i] belongs to attrs[attrIndices[i]]. With an
    // int, a matrix and a string passed in, attrIndices becomes 0, 2. Resolving the columns here
    // saves a lookup by id for each row.
    Util::Array<IndexT> attrIndices;
    for (IndexT i = 0; i < attrs.Size(); i++)
    {
        IndexT colIndex = this->GetColumnIndex(attrs[i].GetAttrId());
        ValueType colType = this->GetColumnValueType(colIndex);
        n_assert(colType == attrs[i].GetValueType());
        if (Matrix44Type != colType)
        {
            colIndices.Append(colIndex);
            attrIndices.Append(i);
        }
    }
    Util::Array<IndexT> result;
    for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
    {
        if (0 != this->rowDeletedBuffer[rowIndex])
        {
            continue;
        }
        // All conditions must hold, and the loop stops at the first that fails. If no condition
        // remains, because attrs is empty or holds only matrices, each undeleted row matches.
        bool allEqual = true;
        for (IndexT i = 0; allEqual && (i < colIndices.Size()); i++)
        {
            allEqual = this->CellEquals(colIndices[i], rowIndex, attrs[attrIndices[i]]);
        }
        if (allEqual)
        {
            result.Append(rowIndex);
            if (firstMatchOnly)
            {
                break;
            }
        }
    }
    return result;
}

IndexT
AttributeTable::FindRowIndexByAttr(const Attribute& attr) const
{
    Util::Array<IndexT> rows = this->FindRowIndicesByAttr(attr, true);
    // The search stops at the first hit, so the array has one entry or none; the result is the
    // lowest matching row index, or InvalidIndex.
    return (1 == rows.Size()) ? rows[0] : InvalidIndex;
}

IndexT
AttributeTable::FindRowIndexByAttrs(const Util::Array<Attribute>& attrs) const
{
    Util::Array<IndexT> rows = this->FindRowIndicesByAttrs(attrs, true);
    return (1 == rows.Size()) ? rows[0] : InvalidIndex;
}

//------------------------------------------------------------------------------
//  debug
//------------------------------------------------------------------------------
void
AttributeTable::PrintDebug() const
{
    // Prints a header of name, type and access mode per column, then one tab-separated line per
    // row. Rows flagged as deleted are printed too, without a mark.
    for (IndexT colIndex = 0; colIndex < this->columns.Size(); colIndex++)
    {
        const AttrId& id = this->columns[colIndex].attrId;
        n_printf("%s(%s,%s)\t", id.GetName().Get(), Variant::TypeToString(id.GetValueType()).Get(),
            (ReadWrite == id.GetAccessMode()) ? "rw" : "ro");
    }
    n_printf("\n----\n");
    for (IndexT rowIndex = 0; rowIndex < this->numRows; rowIndex++)
    {
        for (IndexT colIndex = 0; colIndex < this->columns.Size(); colIndex++)
        {
            n_printf("%s\t", this->CellAsString(colIndex, rowIndex).Get());
        }
        n_printf("\n");
    }
}

nString
AttributeTable::CellAsString(IndexT colIndex, IndexT rowIndex) const
{
    // Returns a new string in each case, so the text doesn't depend on the cell afterwards. Blobs
    // are shown as a fixed placeholder, without reading the cell.
    switch (this->GetColumnValueType(colIndex))
    {
    case IntType:
        return nString::FromInt(this->GetInt(colIndex, rowIndex));
    case FloatType:
        return nString::FromFloat(this->GetFloat(colIndex, rowIndex));
    case BoolType:
        return nString::FromBool(this->GetBool(colIndex, rowIndex));
    case Vector3Type:
        return nString::FromVector3(this->GetVector3(colIndex, rowIndex));
    case Vector4Type:
        return nString::FromVector4(this->GetVector4(colIndex, rowIndex));
    case StringType:
        return this->GetString(colIndex, rowIndex);
    case Matrix44Type:
        return nString::FromMatrix44(this->GetMatrix44(colIndex, rowIndex));
    case GuidType:
        return this->GetGuid(colIndex, rowIndex).AsString();
    case BlobType:
        return nString("(blob)");
    default:
        return nString("(invalid)");
    }
}
} // namespace Attr
