//------------------------------------------------------------------------------
//  tests/framework/attr/attributetabletest.cc
//
//  Attribute tables: row layout and growth, column batches, cells of every
//  type, change tracking, copies, searches and the debug listing.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "attr/attributetable.h"
#include "core/ptr.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "support/printcapture.h"
#include "util/blob.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Exercises Attr::AttributeTable through a shared set of constant column definitions, one per
// value type, and checks it from the outside: byte offsets, allocated row counts, cell values and
// lists of row indices. Each test builds its own tables from these definitions, so no rows or
// flags carry over between tests. The int, float, string and blob defaults are neither zero nor
// empty, which tells a cell filled with its default from one left blank. The death tests at the
// end expect misuse to stop with a particular assertion text.
const Attr::AttributeDefinition<int> Count("TableTest_Count", Attr::ReadOnly, 7);
const Attr::AttributeDefinition<float> Speed("TableTest_Speed", Attr::ReadWrite, 1.5f);
const Attr::AttributeDefinition<bool> Flag("TableTest_Flag", Attr::ReadOnly, true);
const Attr::AttributeDefinition<vector3> Pos("TableTest_Pos", Attr::ReadWrite, vector3(1.0f, 2.0f, 3.0f));
const Attr::AttributeDefinition<vector4> Tint("TableTest_Tint", Attr::ReadOnly, vector4(0.5f, 0.5f, 0.5f, 1.0f));
const Attr::AttributeDefinition<nString> Title("TableTest_Title", Attr::ReadOnly, nString("untitled"));
const Attr::AttributeDefinition<matrix44> Pose("TableTest_Pose", Attr::ReadOnly, matrix44());
// The length is passed explicitly because the blob is raw bytes, not a terminated string.
const Attr::AttributeDefinition<Util::Blob> Data("TableTest_Data", Attr::ReadOnly, Util::Blob("\x01\x02", 2));
const Attr::AttributeDefinition<nGuid> Key("TableTest_Key", Attr::ReadWrite, nGuid::FromString("00000000-0000-0000-0000-000000000001"));
// Has no default value. A table accepts the column but gives it no bytes, and adding a row to such
// a table fails.
const Attr::AttributeDefinition<void> Nothing("TableTest_Nothing", Attr::ReadOnly);

/// a table with the given columns, added one by one
Ptr<Attr::AttributeTable>
MakeTable(std::initializer_list<const Attr::AttributeDefinitionBase*> defs)
{
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    for (const Attr::AttributeDefinitionBase* def : defs)
    {
        // Outside a BeginAddColumns batch each column is laid out as it is added, so the returned
        // table is ready for AddRow.
        table->AddColumn(*def);
    }
    return table;
}

/// the indices of an array
std::vector<IndexT>
Indices(const Util::Array<IndexT>& a)
{
    // A std::vector lets EXPECT_EQ compare against a literal list and print both sides when they
    // differ.
    return std::vector<IndexT>(a.begin(), a.end());
}

// gtest constructs the fixture anew for each TEST_F, so coreServer exists before the body runs and
// is destroyed after it.
class AttributeTableDeathTest : public testing::Test
{
protected:
    OpenCoreServer coreServer;
};
} // namespace

// One layout check: the columns in the order they are added, the byte offset expected for each,
// and the row size in bytes. offsets needs one entry per column. columns holds plain pointers, so
// the definitions must outlive the case, as the constants above do.
struct LayoutCase
{
    const char* name;
    std::vector<const Attr::AttributeDefinitionBase*> columns;
    std::vector<uint32_t> offsets;
    uint32_t pitch;
};

class AttributeTableLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(AttributeTableLayoutTest, PacksColumnsInOrderWithoutPadding)
{
    const LayoutCase& c = GetParam();
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    for (const Attr::AttributeDefinitionBase* def : c.columns)
    {
        table->AddColumn(*def);
    }
    // This has to be an ASSERT: with more columns than offsets the loop below would read past the
    // end of c.offsets.
    ASSERT_EQ(table->GetNumColumns(), (SizeT)c.offsets.size());
    for (IndexT i = 0; i < table->GetNumColumns(); i++)
    {
        EXPECT_EQ(table->GetColumnByteOffset(i), c.offsets[i]) << "column " << i;
    }
    EXPECT_EQ(table->GetRowPitch(), c.pitch);
}

// Offsets are running sums of the cell sizes. In IntVector3Bool the int takes bytes 0 to 3, the
// vector3 bytes 4 to 15 and the bool a full 4 bytes from 16, so the pitch is 20; a matrix44 adds
// 64 and makes it 84. In VoidTakesNothing the void column and the int after it share offset 64.
// The lambda turns name into the test's name, so it must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, AttributeTableLayoutTest, testing::Values(
    LayoutCase{ "IntVector3Bool", { &Count, &Pos, &Flag }, { 0, 4, 16 }, 20 },
    LayoutCase{ "ThenMatrix", { &Count, &Pos, &Flag, &Pose }, { 0, 4, 16, 20 }, 84 },
    // owned values take a 4-byte handle each
    LayoutCase{ "OwnedValues", { &Title, &Data, &Key, &Tint, &Speed }, { 0, 4, 8, 12, 28 }, 32 },
    LayoutCase{ "VoidTakesNothing", { &Pose, &Nothing, &Count }, { 0, 64, 64 }, 68 }),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(AttributeTableTest, RowsDoubleFromTenAndColumnsShrinkToTheRowCount)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count });
    std::vector<SizeT> allocated;
    for (int i = 0; i < 41; i++)
    {
        // AddRow runs first, as an argument, and returns the new row's index, so row i holds the
        // value i.
        table->SetInt(Count, table->AddRow(), i);
        allocated.push_back(table->GetNumAllocatedRows());
        // Deleting row 5 early, with growths still to come, shows that the deleted flag moves
        // along with the cells.
        if (5 == i)
        {
            table->DeleteRow(5);
        }
    }
    // values and flags survive every growth
    EXPECT_EQ(table->GetInt(Count, 4), 4);
    EXPECT_EQ(table->GetInt(Count, 40), 40);
    EXPECT_TRUE(table->IsRowDeleted(5));
    EXPECT_FALSE(table->IsRowDeleted(6));
    EXPECT_TRUE(table->IsRowNew(0));
    // allocated[n] is the capacity after n + 1 rows, so the 11th, 21st and 41st rows each trigger
    // a doubling: 10, 20, 40, 80.
    EXPECT_EQ(allocated[0], 10);
    EXPECT_EQ(allocated[9], 10);
    EXPECT_EQ(allocated[10], 20);
    EXPECT_EQ(allocated[20], 40);
    EXPECT_EQ(allocated[40], 80);

    Ptr<Attr::AttributeTable> small = MakeTable({ &Count });
    for (int i = 0; i < 5; i++)
    {
        small->SetInt(Count, small->AddRow(), i);
    }
    ASSERT_EQ(small->GetNumAllocatedRows(), 10);
    // Adding a column lays the rows out again with room for just the existing ones: 5 used of 10
    // allocated become 5 of 5, and the next AddRow has to grow the table again.
    small->AddColumn(Pos);
    EXPECT_EQ(small->GetNumAllocatedRows(), 5);
    for (IndexT row = 0; row < 5; row++)
    {
        EXPECT_EQ(small->GetInt(Count, row), row);
        EXPECT_EQ(small->GetVector3(Pos, row).z, 3.0f);
    }
    small->AddRow();
    EXPECT_EQ(small->GetNumAllocatedRows(), 10);
}

TEST(AttributeTableTest, NewRowsAndColumnsHoldTheDefaultsOfEveryType)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Speed, &Flag, &Pos });
    // One row exists before the later columns and one is added after them, so both ways of filling
    // defaults are checked: a new column into an old row, and a new row across all columns.
    IndexT before = table->AddRow();
    table->BeginAddColumns();
    for (const Attr::AttributeDefinitionBase* def : std::initializer_list<const Attr::AttributeDefinitionBase*>{ &Tint, &Title, &Pose, &Data, &Key })
    {
        table->AddColumn(*def);
    }
    table->EndAddColumns();
    IndexT after = table->AddRow();
    for (IndexT row : { before, after })
    {
        EXPECT_EQ(table->GetInt(Count, row), 7);
        EXPECT_EQ(table->GetFloat(Speed, row), 1.5f);
        EXPECT_TRUE(table->GetBool(Flag, row));
        EXPECT_EQ(table->GetVector3(Pos, row).y, 2.0f);
        EXPECT_EQ(table->GetVector4(Tint, row).w, 1.0f);
        EXPECT_STREQ(table->GetString(Title, row).Get(), "untitled");
        EXPECT_TRUE(table->GetMatrix44(Pose, row) == matrix44::identity);
        EXPECT_TRUE(table->GetBlob(Data, row) == Util::Blob("\x01\x02", 2));
        EXPECT_STREQ(table->GetGuid(Key, row).AsString().Get(), "00000000-0000-0000-0000-000000000001");
    }
}

TEST(AttributeTableTest, CellsOfEveryTypeKeepTheirValuesAcrossGrowth)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Title, &Count, &Pose, &Data, &Key, &Speed });
    nGuid guid;
    guid.Generate();
    // 25 rows pass the capacities 10 and 20, so cells go through two growths, and AddColumn(Flag)
    // below lays them out once more. Apart from the shared guid, the values depend on the row, so
    // a cell that landed in the wrong row would show.
    for (int i = 0; i < 25; i++)
    {
        IndexT row = table->AddRow();
        nString text;
        text.Format("row %d", i);
        table->SetString(Title, row, text);
        table->SetInt(Count, row, i * 3);
        matrix44 m;
        m.m[3][1] = (float)i;
        table->SetMatrix44(Pose, row, m);
        // The blob holds the text without its terminator, so its size is 5 for "row 0" and 6 for
        // "row 10".
        table->SetBlob(Data, row, Util::Blob(text.Get(), text.Length()));
        table->SetGuid(Key, row, guid);
        // Multiples of 0.25 in this range are exact in a float, so the check below can compare
        // with EXPECT_EQ.
        table->SetFloat(Speed, row, i * 0.25f);
    }
    table->AddColumn(Flag);
    for (IndexT row = 0; row < 25; row++)
    {
        nString text;
        text.Format("row %d", row);
        EXPECT_STREQ(table->GetString(Title, row).Get(), text.Get());
        EXPECT_EQ(table->GetInt(Count, row), row * 3);
        EXPECT_EQ(table->GetMatrix44(Pose, row).m[3][1], (float)row);
        EXPECT_EQ(table->GetBlob(Data, row).Size(), text.Length());
        EXPECT_TRUE(table->GetGuid(Key, row) == guid);
        EXPECT_EQ(table->GetFloat(Speed, row), row * 0.25f);
        EXPECT_TRUE(table->GetBool(Flag, row));
    }
}

TEST(AttributeTableTest, BatchLaysRowsOutOnceAtItsEnd)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count });
    table->SetInt(Count, table->AddRow(), 11);
    table->SetInt(Count, table->AddRow(), 22);
    table->BeginAddColumns();
    table->AddColumn(Pose);
    table->AddColumn(Title);
    // Still the old layout: only the 4-byte int counts until the batch ends.
    EXPECT_EQ(table->GetRowPitch(), 4u);
    EXPECT_EQ(table->GetNumAllocatedRows(), 10);
    // a row added inside the batch gets the new columns at its end
    IndexT inBatch = table->AddRow();
    table->EndAddColumns();
    // 4 bytes for the int, 64 for the matrix and 4 for the string handle make 72. The capacity
    // drops from 10 to the 3 rows in use.
    EXPECT_EQ(table->GetRowPitch(), 72u);
    EXPECT_EQ(table->GetNumAllocatedRows(), 3);
    EXPECT_EQ(table->GetInt(Count, 0), 11);
    EXPECT_EQ(table->GetInt(Count, 1), 22);
    EXPECT_EQ(table->GetInt(Count, inBatch), 7);
    for (IndexT row = 0; row < 3; row++)
    {
        EXPECT_TRUE(table->GetMatrix44(Pose, row) == matrix44::identity);
        EXPECT_STREQ(table->GetString(Title, row).Get(), "untitled");
    }
}

TEST(AttributeTableTest, TracksNewModifiedAndDeletedRows)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Speed });
    // A table with columns but no rows already counts as modified, until ResetModifiedState is
    // called.
    EXPECT_TRUE(table->IsModified());
    for (int i = 0; i < 4; i++)
    {
        table->AddRow();
    }
    EXPECT_EQ(Indices(table->GetNewRows()), (std::vector<IndexT>{ 0, 1, 2, 3 }));
    EXPECT_TRUE(table->IsRowNew(2));
    EXPECT_TRUE(table->HasModifiedRows());
    // new rows are modified too, but not reported as updates
    EXPECT_TRUE(Indices(table->GetModifiedRowsExcludingNewAndDeleted()).empty());
    // Clearing the new flag leaves a row modified, so it is then reported as an update: once all
    // the flags are gone, rows 0 to 3 appear in the modified list.
    table->ClearNewRowFlag(1);
    EXPECT_EQ(Indices(table->GetNewRows()), (std::vector<IndexT>{ 0, 2, 3 }));
    table->ClearNewRowFlags();
    EXPECT_EQ(Indices(table->GetModifiedRowsExcludingNewAndDeleted()), (std::vector<IndexT>{ 0, 1, 2, 3 }));

    // From here the lists reflect just the changes that follow: rows 3 and 1 written, row 2
    // deleted. Results come in row order, not in the order of the writes.
    table->ResetModifiedState();
    EXPECT_FALSE(table->IsModified());
    EXPECT_FALSE(table->HasModifiedRows());
    table->SetFloat(Speed, 3, 2.0f);
    table->SetInt(Count, 1, 5);
    int marker = 0;
    table->SetRowUserData(2, &marker);
    table->DeleteRow(2);
    EXPECT_EQ(table->GetRowUserData(2), nullptr);
    EXPECT_EQ(Indices(table->GetModifiedRowsExcludingNewAndDeleted()), (std::vector<IndexT>{ 1, 3 }));
    EXPECT_EQ(Indices(table->GetDeletedRows()), (std::vector<IndexT>{ 2 }));
    // A deleted row keeps its place and still counts here, so the indices of the other rows stay
    // valid.
    EXPECT_EQ(table->GetNumRows(), 4);

    // This empties the list of deletions to report but leaves the row's deleted flag set.
    table->ClearDeletedRows();
    EXPECT_TRUE(table->GetDeletedRows().IsEmpty());
    EXPECT_TRUE(table->IsRowDeleted(2));
    table->DeleteRow(0);
    // a committed deletion stays a deletion: the row does not come back to life
    table->ResetModifiedState();
    EXPECT_TRUE(table->IsRowDeleted(0));
    EXPECT_TRUE(table->IsRowDeleted(2));
    // Rows 0 and 2 were left at the default 7 too but are deleted, and row 1 was set to 5, so the
    // first match is row 3.
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Count, 7)), 3);
    EXPECT_TRUE(table->GetNewColumns().IsEmpty());
}

TEST(AttributeTableTest, WithoutTrackingDeletingOnlyClearsUserData)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count });
    // Switched off before the row is added, so that the row gets no new flag either.
    table->SetModifiedTracking(false);
    IndexT row = table->AddRow();
    int marker = 0;
    table->SetRowUserData(row, &marker);
    table->DeleteRow(row);
    EXPECT_EQ(table->GetRowUserData(row), nullptr);
    EXPECT_FALSE(table->IsRowDeleted(row));
    EXPECT_FALSE(table->IsRowNew(row));
    // As the row is not marked deleted, it can still be written, read and found. With tracking on,
    // SetInt on a deleted row fails an assertion.
    table->SetInt(Count, row, 9);
    EXPECT_EQ(table->GetInt(Count, row), 9);
    EXPECT_TRUE(table->GetDeletedRows().IsEmpty());
    EXPECT_FALSE(table->HasModifiedRows());
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Count, 9)), row);
}

TEST(AttributeTableTest, DeletedRowsGetNoValuesInColumnsAddedLater)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count });
    table->AddRow();
    table->AddRow();
    // Row 0 is deleted before the columns arrive, so its new cells stay empty or zero, while row 1
    // takes the defaults. Reading cells of a deleted row is allowed; writing them is not.
    table->DeleteRow(0);
    table->AddColumn(Title);
    table->AddColumn(Data);
    table->AddColumn(Key);
    table->AddColumn(Speed);
    EXPECT_TRUE(table->GetString(Title, 0).IsEmpty());
    EXPECT_FALSE(table->GetBlob(Data, 0).IsValid());
    EXPECT_FALSE(table->GetGuid(Key, 0).IsValid());
    EXPECT_EQ(table->GetFloat(Speed, 0), 0.0f);
    EXPECT_STREQ(table->GetString(Title, 1).Get(), "untitled");
    EXPECT_EQ(table->GetFloat(Speed, 1), 1.5f);
}

TEST(AttributeTableTest, ClearDropsRowsButKeepsColumnsAndChangeLists)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Title });
    table->AddRow();
    table->AddRow();
    table->DeleteRow(1);
    table->Clear();
    EXPECT_EQ(table->GetNumRows(), 0);
    EXPECT_EQ(table->GetNumColumns(), 2);
    EXPECT_EQ(table->GetRowPitch(), 8u);
    EXPECT_FALSE(table->IsModified());
    // The lists outlive the rows: they still name rows 0 and 1 although the table now has none, so
    // after Clear their entries can't be used as indices into the table.
    EXPECT_EQ(Indices(table->GetNewRows()), (std::vector<IndexT>{ 0, 1 }));
    EXPECT_EQ(Indices(table->GetDeletedRows()), (std::vector<IndexT>{ 1 }));
    // Indices start over at 0, and the slot takes the defaults again instead of the old values or
    // flags.
    IndexT row = table->AddRow();
    EXPECT_EQ(row, 0);
    EXPECT_STREQ(table->GetString(Title, row).Get(), "untitled");
    EXPECT_FALSE(table->IsRowDeleted(row));
}

TEST(AttributeTableTest, CopiedRowsOwnTheirValues)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Title, &Pos, &Data });
    IndexT row = table->AddRow();
    table->SetString(Title, row, "source");
    table->SetVector3(Pos, row, vector3(4.0f, 5.0f, 6.0f));
    IndexT copy = table->CopyRow(row);
    // The source is changed after the copy: if both rows shared one string handle, the copy would
    // read "changed" as well.
    table->SetString(Title, row, "changed");
    EXPECT_EQ(copy, 1);
    EXPECT_STREQ(table->GetString(Title, copy).Get(), "source");
    EXPECT_EQ(table->GetVector3(Pos, copy).x, 4.0f);
    EXPECT_TRUE(table->IsRowNew(copy));
}

TEST(AttributeTableTest, CopyFromAnotherTableFillsColumnsItAdds)
{
    Ptr<Attr::AttributeTable> source = MakeTable({ &Count, &Title, &Key });
    IndexT sourceRow = source->AddRow();
    source->SetInt(Count, sourceRow, 42);
    source->SetString(Title, sourceRow, "copied");
    nGuid guid;
    guid.Generate();
    source->SetGuid(Key, sourceRow, guid);

    Ptr<Attr::AttributeTable> target = MakeTable({ &Title, &Speed });
    target->AddRow();
    // With false, columns that the target lacks are skipped: Title is copied, Count and Key are
    // not, and Speed, which the source lacks, takes its default 1.5.
    IndexT kept = target->CopyExtRow(source, sourceRow, false);
    EXPECT_FALSE(target->HasColumn(Count));
    EXPECT_STREQ(target->GetString(Title, kept).Get(), "copied");
    EXPECT_EQ(target->GetFloat(Speed, kept), 1.5f);

    // With true, the missing columns Count and Key are added to Title and Speed. All four are
    // reported as new at the end, since ResetModifiedState was never called on the target.
    IndexT grown = target->CopyExtRow(source, sourceRow, true);
    ASSERT_TRUE(target->HasColumn(Count));
    // the added columns carry the copied values, the other rows their defaults
    EXPECT_EQ(target->GetInt(Count, grown), 42);
    EXPECT_TRUE(target->GetGuid(Key, grown) == guid);
    EXPECT_EQ(target->GetInt(Count, kept), 7);
    EXPECT_EQ(Indices(target->GetNewColumns()), (std::vector<IndexT>{ 0, 1, 2, 3 }));
}

TEST(AttributeTableTest, SearchesCompareExactlyAndSkipDeletedRows)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Speed, &Title, &Pos, &Pose, &Data, &Key });
    for (int i = 0; i < 6; i++)
    {
        IndexT row = table->AddRow();
        // The counts run 0, 1, 2, 0, 1, 2, so each value occurs in two rows, three apart.
        table->SetInt(Count, row, i % 3);
    }
    table->SetFloat(Speed, 2, 0.1f);
    table->SetFloat(Speed, 3, 0.1f + 1e-7f);
    table->SetString(Title, 4, "Untitled");
    table->SetVector3(Pos, 5, vector3(1.0f, 2.0f, 3.0001f));
    table->SetBlob(Data, 1, Util::Blob());
    table->DeleteRow(3);

    EXPECT_EQ(Indices(table->FindRowIndicesByAttr(Attr::Attribute(Count, 1), false)), (std::vector<IndexT>{ 1, 4 }));
    EXPECT_EQ(Indices(table->FindRowIndicesByAttr(Attr::Attribute(Count, 0), true)), (std::vector<IndexT>{ 0 }));
    // Row 3 holds 0 as well but is deleted, so even a search for all matches gives just row 0.
    EXPECT_EQ(Indices(table->FindRowIndicesByAttr(Attr::Attribute(Count, 0), false)), (std::vector<IndexT>{ 0 }));
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Speed, 0.1f)), 2);
    // The sum is a different float from 0.1f and was stored in row 3 only, which is deleted, so
    // nothing is found. A comparison with a tolerance would return row 2 here.
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Speed, 0.1f + 1e-7f)), InvalidIndex);
    // Case counts: the other rows hold the default "untitled".
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Title, "Untitled")), 4);
    // Row 5 is off by 0.0001 in z and row 3 is deleted, which leaves four rows with the default.
    EXPECT_EQ(Indices(table->FindRowIndicesByAttr(Attr::Attribute(Pos, vector3(1.0f, 2.0f, 3.0f)), false)),
        (std::vector<IndexT>{ 0, 1, 2, 4 }));
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Data, Util::Blob())), 1);
    EXPECT_EQ(Indices(table->FindRowIndicesByAttr(Attr::Attribute(Key, Key.GetDefaultValue().GetGuid()), false)).size(), 5u);
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Key, nGuid())), InvalidIndex);
    // matrices never match, and are ignored among several attributes
    EXPECT_EQ(table->FindRowIndexByAttr(Attr::Attribute(Pose, matrix44())), InvalidIndex);
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Pose, matrix44()));
    attrs.Append(Attr::Attribute(Count, 2));
    // Count is 2 in rows 2 and 5. The Speed appended next narrows this to row 2, as the attributes
    // other than the matrix must all match.
    EXPECT_EQ(Indices(table->FindRowIndicesByAttrs(attrs, false)), (std::vector<IndexT>{ 2, 5 }));
    attrs.Append(Attr::Attribute(Speed, 0.1f));
    EXPECT_EQ(table->FindRowIndexByAttrs(attrs), 2);
}

TEST(AttributeTableTest, SetAttrStoresByTheAttributeType)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Tint, &Title });
    IndexT row = table->AddRow();
    // The attribute carries both its definition and its value, so the caller names neither a
    // column nor a typed setter.
    table->SetAttr(Attr::Attribute(Count, -3), row);
    table->SetAttr(Attr::Attribute(Tint, vector4(1.0f, 2.0f, 3.0f, 4.0f)), row);
    table->SetAttr(Attr::Attribute(Title, "set"), row);
    EXPECT_EQ(table->GetInt(Count, row), -3);
    EXPECT_EQ(table->GetVector4(Tint, row).z, 3.0f);
    EXPECT_STREQ(table->GetString(Title, row).Get(), "set");
}

TEST(AttributeTableTest, ReadWriteColumnsAreListed)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Speed, &Flag, &Pos, &Key });
    // Indices follow the order given to MakeTable: Speed, Pos and Key are defined ReadWrite, Count
    // and Flag ReadOnly.
    EXPECT_EQ(Indices(table->GetReadWriteColumns()), (std::vector<IndexT>{ 1, 3, 4 }));
    EXPECT_EQ(table->GetColumnIndex(Pos), 3);
    EXPECT_EQ(table->GetColumnValueType(3), Attr::Vector3Type);
    EXPECT_TRUE(table->GetColumnId(4) == Attr::AttrId(Key));
}

TEST(AttributeTableTest, PrintDebugListsColumnsAndCells)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Speed, &Data });
    table->AddRow();
    // Created just before PrintDebug, so the text holds nothing printed while the table was built.
    PrintCapture capture;
    table->PrintDebug();
    // A tab follows every column, the last one included. The float prints with six decimals, and a
    // blob prints as a placeholder instead of its bytes.
    EXPECT_EQ(capture.Text(),
        "TableTest_Count(int,ro)\tTableTest_Speed(float,rw)\tTableTest_Data(blob,ro)\t\n----\n"
        "7\t1.500000\t(blob)\t\n");
}

TEST_F(AttributeTableDeathTest, MisuseFailsWithItsAssertion)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Count, &Title });
    IndexT row = table->AddRow();
    // EXPECT_DEATH runs its statement in a child process, so the table here is unchanged
    // afterwards and can serve for the next misuse. The expected text is a regular expression,
    // hence the escaped brackets.
    EXPECT_DEATH(table->GetColumnIndex(Speed), "Attribute 'TableTest_Speed' not found in attribute table!");
    EXPECT_DEATH(table->GetFloat(0, row), "this->GetColumnValueType\\(colIndex\\) == FloatType");
    EXPECT_DEATH(table->GetInt(0, 1), "\\(colIndex < this->columns.Size\\(\\)\\) && \\(rowIndex < this->numRows\\)");
    // A negative row is expected to be stopped by the same check as a row past the end.
    EXPECT_DEATH(table->GetInt(0, -1), "\\(colIndex < this->columns.Size\\(\\)\\) && \\(rowIndex < this->numRows\\)");
    EXPECT_DEATH(table->AddColumn(Count), "!this->indexMap.Contains\\(id\\)");
    EXPECT_DEATH(table->EndAddColumns(), "this->inBeginAddColumns");
    // Only the child process opens the batch, so here the table stays outside one.
    EXPECT_DEATH({ table->BeginAddColumns(); table->BeginAddColumns(); }, "!this->inBeginAddColumns");
    EXPECT_DEATH(table->CopyRow(-1), "fromRowIndex < this->numRows");
    EXPECT_DEATH(table->IsRowDeleted(-1), "rowIndex < this->numRows");
    EXPECT_DEATH(table->ClearNewRowFlag(5), "rowIndex < this->numRows");
    EXPECT_DEATH(table->GetRowUserData(1), "this->elements && \\(index < this->size\\)");
    // Done outside EXPECT_DEATH, in this process, so that the next two calls meet a deleted row.
    table->DeleteRow(row);
    EXPECT_DEATH(table->DeleteRow(row), "!this->IsRowDeleted\\(rowIndex\\)");
    EXPECT_DEATH(table->SetInt(Count, row, 1), "!this->IsRowDeleted\\(rowIndex\\)");
    // Deleting the row did not clear its new flag, so this first call passes and only the repeat
    // fails.
    table->ClearNewRowFlag(row);
    EXPECT_DEATH(table->ClearNewRowFlag(row), "1 == this->rowNewBuffer\\[rowIndex\\]");
}

TEST_F(AttributeTableDeathTest, VoidColumnsAndPendingColumnsAreRefused)
{
    Ptr<Attr::AttributeTable> table = MakeTable({ &Nothing });
    // Adding the void column itself is accepted; it is the first row that fails.
    EXPECT_DEATH(table->AddRow(), "Invalid column attribute type!");
    // The table has no rows here, since AddRow ran in the child process, yet the failure expected
    // is the one about the type.
    EXPECT_DEATH(table->SetAttr(Attr::Attribute(Nothing, 0), 0), "Invalid value type!");

    Ptr<Attr::AttributeTable> batch = MakeTable({ &Count });
    IndexT row = batch->AddRow();
    batch->BeginAddColumns();
    batch->AddColumn(Pose);
    // Pose is registered but has no bytes in the row until the batch ends, so reading it has to
    // fail instead of returning whatever lies behind the 4-byte row.
    EXPECT_DEATH(batch->GetMatrix44(Pose, row), "column is laid out at EndAddColumns");
}
