#pragma once
//------------------------------------------------------------------------------
//  Story::ScriptTable
//
//  One table of the static database, read whole and grouped into blocks:
//  the rows that hold the same guid in the block attribute form a block.
//  The rows themselves are read through the table's reader, which stays
//  open while the table is open.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "db2/reader.h"
#include "foundation/refcounted.h"
#include "kernel/nguid.h"
#include "util/array.h"
#include "util/dictionary.h"

namespace Story
{
class ScriptTable : public Foundation::RefCounted
{
    FrameworkDeclareClass(ScriptTable);

public:
    /// a closed table with a new reader
    ScriptTable();

    /// set the database table to read; the reader must be closed
    void SetTableName(const nString& name);
    /// set the guid attribute whose value groups the rows
    void SetBlockAttrId(const Attr::AttrId& attrId);
    /// read the table from the static database and build the blocks
    void Open();
    /// close the reader and drop the blocks
    void Close();
    /// true between Open and Close
    bool IsOpen() const;
    /// true when a block of the guid exists
    bool ContainsGuid(const nGuid& guid) const;
    /// the ascending row indices of the block of a guid that must exist
    const Util::Array<int>& GetBlock(const nGuid& guid) const;
    /// the reader, for reading the rows of a block
    const Ptr<Db2::Reader>& GetReader() const;

protected:
    /// destructor, closes an open table
    virtual ~ScriptTable();

private:
    /// group the rows of the open reader by their block guid
    void BuildBlocks();

    bool isOpen;
    Ptr<Db2::Reader> reader;
    Attr::AttrId blockAttrId;
    Util::Array<Util::Array<int>> blocks;
    Util::Dictionary<nGuid, int> blockIndexMap;
};
//------------------------------------------------------------------------------
inline bool
ScriptTable::IsOpen() const
{
    return this->isOpen;
}

inline const Ptr<Db2::Reader>&
ScriptTable::GetReader() const
{
    return this->reader;
}
} // namespace Story
