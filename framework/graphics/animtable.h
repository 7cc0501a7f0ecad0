#pragma once
//------------------------------------------------------------------------------
//  Graphics::AnimTable
//
//  Resolves the animation names of characters per character and category
//  through the binary animation table "export:anims/anims.bin": one column
//  per category, one row per animation name, each cell a range of clip names.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "util/stringatom.h"

#include <cstdint>

namespace Graphics
{
class CharEntity;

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

    /// one clip of a lookup's result
    struct AnimInfo
    {
        nString clipName;
        Util::Dictionary<Util::StringAtom, float> hotspots;
        float weight = 1.0f;
        float totalWeight = 1.0f;
        float cumulativeShare = 0.0f;
        double duration = 0.0;
        double fadeInTime = 0.0;
    };

    /// constructor, closed
    AnimTable();

    /// load the table file
    bool Open();
    /// empty the table
    void Close();
    /// true between a successful Open and Close
    bool IsOpen() const;
    /// one record of a character's valid clips for an animation, picked by weight with a value in [-1.1, 1.0]
    AnimInfo Lookup(CharEntity* charEntity, const nString& category, const nString& animName, float randomValue);
    /// every record of a character's valid clips for an animation
    Util::Array<AnimInfo> LookupAll(CharEntity* charEntity, const nString& category, const nString& animName);
    /// the record of a clip of the character named directly; a default record without a character
    AnimInfo LookupClip(CharEntity* charEntity, const nString& clipName);
    /// the records of the clips of a cell that the character has, with shares; empty without a character
    Util::Array<AnimInfo> GetValidAnimInfos(CharEntity* charEntity, const nString& category, const nString& animName);
    /// the cell of a category and animation name, with the "debug" fallbacks
    const AnimTableEntry& GetAnimInfo(const Util::StringAtom& category, const Util::StringAtom& animName);
    /// true when the table has a row of that name
    bool HasAnimation(const nString& animName) const;
    /// clip name at an index of the clip name list
    const Util::StringAtom& GetClipName(IndexT index) const;

    /// the record of a clip from its animation group
    static AnimInfo BuildAnimInfo(const nString& clipName, const nAnimation::Group& group);
    /// give every record the total weight and its cumulative share
    static void ComputeShares(Util::Array<AnimInfo>& animInfos);
    /// pick a record by weight with a random value in [-1.1, 1.0]; the first without a random selection
    static const AnimInfo& SelectAnimInfo(const Util::Array<AnimInfo>& animInfos, float randomValue,
                                          const nString& animName, const nString& animMapping);
    /// add the hotspots of a "time>name#time>..." text to a record
    static void ParseHotspots(const nString& text, AnimInfo& animInfo);

protected:
    /// destructor, the table must be closed
    virtual ~AnimTable();

private:
    /// fill the table from the file's bytes; false when they are inconsistent
    bool Parse(const uint8_t* buf, int bufSize);
    /// append the record of a clip of the character's skin animator; false when it lacks the clip
    static bool AppendValidAnimInfo(CharEntity* charEntity, const nString& clipName, Util::Array<AnimInfo>& animInfos);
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
