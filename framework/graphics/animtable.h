// Minimal: GetValidAnimInfos, Lookup, LookupAll, LookupClip and BuildAnimInfo are missing (they need the character entity).
#pragma once
//------------------------------------------------------------------------------
//  Graphics::AnimTable
//
//  Resolves the animation names of characters per character and category
//  through the binary animation table "export:anims/anims.bin": one column
//  per category, one row per animation name, each cell a range of clip names.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "util/stringatom.h"

#include <cstdint>

namespace Graphics
{
class AnimTable : public Foundation::RefCounted
{
    FrameworkDeclareClass(AnimTable);
    DeclareSingleton(AnimTable);

public:
    /// one cell of the table, also its file form
    struct AnimTableEntry
    {
        uint16_t firstAnim = 0;
        uint16_t numAnims = 0;
    };

    /// constructor, closed
    AnimTable();

    /// load the table file
    bool Open();
    /// empty the table
    void Close();
    /// true between a successful Open and Close
    bool IsOpen() const;
    /// the cell of a category and animation name, with the "debug" fallbacks
    const AnimTableEntry& GetAnimInfo(const Util::StringAtom& category, const Util::StringAtom& animName);
    /// true when the table has a row of that name
    bool HasAnimation(const nString& animName) const;
    /// clip name at an index of the clip name list
    const Util::StringAtom& GetClipName(IndexT index) const;

protected:
    /// destructor, the table must be closed
    virtual ~AnimTable();

private:
    /// fill the table from the file's bytes; false when they are inconsistent
    bool Parse(const uint8_t* buf, int bufSize);
    /// the row of "debug", asserted
    int GetDebugRow() const;
    /// the cell at a column and row
    AnimTableEntry& Cell(int column, int row);

    nString filename;
    Util::Dictionary<Util::StringAtom, int> categoryIndexMap;
    Util::Dictionary<Util::StringAtom, int> animNameIndexMap;
    Util::Array<Util::StringAtom> animNames;
    Util::Array<AnimTableEntry> entries;
    int tableWidth;
    bool isOpen;
};
} // namespace Graphics
