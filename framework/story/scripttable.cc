//------------------------------------------------------------------------------
//  story/scripttable.cc
//------------------------------------------------------------------------------
#include "story/scripttable.h"
#include "db2/dbfactory.h"
#include "db2/dbserver.h"

namespace Story
{
// Loads a database table and indexes its rows by guid, so that the rows of one block are found
// without a search through the table. The table name and block attribute must be set before Open,
// which fills the block array and the map from guid to array index. Lookups use these two
// together, and Close empties both.
FrameworkImplementClass(Story::ScriptTable, Foundation::RefCounted);

namespace
{
/// a row and its block guid, ordered by the guid only
struct GuidRow
{
    nGuid guid;
    int rowIndex;

    bool operator<(const GuidRow& rhs) const { return this->guid < rhs.guid; }
};
} // namespace

ScriptTable::ScriptTable() :
    isOpen(false),
    reader(Db2::DbFactory::Instance()->CreateReader())
{
}

ScriptTable::~ScriptTable()
{
    if (this->isOpen)
    {
        this->Close();
    }
}

void
ScriptTable::SetTableName(const nString& name)
{
    // The name takes part in opening the reader, so it can change only while the reader is closed.
    n_assert(!this->reader->IsOpen());
    this->reader->SetTableName(name);
}

void
ScriptTable::SetBlockAttrId(const Attr::AttrId& attrId)
{
    this->blockAttrId = attrId;
}

void
ScriptTable::Open()
{
    n_assert(!this->isOpen);
    n_assert(!this->reader->IsOpen());
    this->reader->SetDatabase(Db2::DbServer::Instance()->GetStaticDatabase());
    this->reader->Open();
    n_assert(this->reader->IsOpen());
    n_assert(this->blockAttrId.IsValid());
    // The attribute can be checked only now, as the columns are looked up in the open reader.
    n_assert(this->reader->HasAttr(this->blockAttrId));
    this->BuildBlocks();
    this->isOpen = true;
}

// Sorting by guid brings equal guids together, so one pass over the runs yields the blocks. Rows
// 0, 1, 2 with guids B, A, B sort to A1, B0, B2 and give the blocks [1] and [0, 2], mapped as A to
// 0 and B to 1. A table without rows gives no blocks.
void
ScriptTable::BuildBlocks()
{
    const SizeT numRows = this->reader->GetNumRows();
    Util::Array<GuidRow> rows(numRows, 16);
    for (int i = 0; i < numRows; i++)
    {
        this->reader->SetToRow(i);
        rows.Append(GuidRow{ this->reader->GetGuid(this->blockAttrId), i });
    }
    rows.Sort();

    IndexT i = 0;
    while (i < rows.Size())
    {
        Util::Array<int> block;
        const nGuid key = rows[i].guid;
        // This loop advances the outer index too; its first test always holds, so each block gets
        // at least one row.
        for (; (i < rows.Size()) && (rows[i].guid == key); i++)
        {
            block.Append(rows[i].rowIndex);
        }
        // The sort above compares guids only and promises no row order within a run.
        block.Sort();
        // The size before the append is the index the new block will get, so the map entry comes
        // first.
        this->blockIndexMap.Add(key, this->blocks.Size());
        this->blocks.Append(block);
    }
}

void
ScriptTable::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
    if (this->reader->IsOpen())
    {
        this->reader->Close();
    }
    // BuildBlocks only adds, so leftovers would mix with the blocks of a later Open.
    this->blocks.Clear();
    this->blockIndexMap.Clear();
}

bool
ScriptTable::ContainsGuid(const nGuid& guid) const
{
    return this->blockIndexMap.Contains(guid);
}

// The reference points into the table's own storage and must not be used after Close.
const Util::Array<int>&
ScriptTable::GetBlock(const nGuid& guid) const
{
    n_assert(this->blockIndexMap.Contains(guid));
    return this->blocks[this->blockIndexMap[guid]];
}
} // namespace Story
