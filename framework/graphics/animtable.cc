//------------------------------------------------------------------------------
//  graphics/animtable.cc
//------------------------------------------------------------------------------
#include "graphics/animtable.h"
#include "character/nskinanimator.h"
#include "graphics/charentity.h"
#include "kernel/nfile.h"
#include "kernel/nfileserver2.h"
#include "memory/memory.h"

#include <cstdlib>
#include <cstring>

namespace Graphics
{
// Loads a binary animation table and resolves a category and animation name into the clips a given
// character can play. Open reads the whole file into a scratch buffer and Parse turns it into two
// name maps, a clip name list and a flat cell array, which the lookups depend on until Close
// empties them. A lookup goes from names to a cell, from the cell to a range of clip names, and
// from each clip name to a record built from the character's own animation data. Missing names,
// empty cells and missing clips fall back to the "debug" row. Shares are computed over the
// finished list, and Lookup then picks one record by weight.
FrameworkImplementClass(Graphics::AnimTable, Foundation::RefCounted);
ImplementSingleton(Graphics::AnimTable);

namespace
{
/// the common header of every chunk
struct ChunkHeader
{
    uint32_t magic = 0;
    // Counts the chunk's header as well as its data, so start + size is where the next chunk
    // begins.
    uint32_t size = 0;
    uint32_t count = 0;
    // Points into the buffer given to Parse, so a header must not be kept after Open frees that
    // buffer.
    const uint8_t* start = nullptr;
};

/// size of the common chunk header, and of the entry chunk's header with height and element size
const uint32_t HeaderSize = 12;
// The entry chunk has two more 32-bit fields after the common header, the height at offset 12 and
// the element size at 16, so its cells begin at 20.
const uint32_t EntryHeaderSize = 20;

uint32_t
ReadU32(const uint8_t* p)
{
    // Assembles the value byte by byte, low byte first, so neither alignment nor the host's byte
    // order matters: 78 56 34 12 gives 0x12345678. The casts come before the shifts because a byte
    // promoted to int could overflow when shifted by 24.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

uint16_t
ReadU16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

/// reads the chunk header at ptr; false when its bytes are not inside the buffer
bool
ReadHeader(const uint8_t* ptr, const uint8_t* end, ChunkHeader& header)
{
    // Compares the remaining length instead of computing ptr + HeaderSize, which could point
    // beyond the buffer. Callers move ptr only by a size that ChunkFits has accepted, so the
    // difference is not negative.
    if ((end - ptr) < (ptrdiff_t)HeaderSize)
    {
        return false;
    }
    header.magic = ReadU32(ptr);
    header.size = ReadU32(ptr + 4);
    header.count = ReadU32(ptr + 8);
    header.start = ptr;
    return true;
}

/// true when the chunk's size covers its header and lies inside the buffer
bool
ChunkFits(const ChunkHeader& header, const uint8_t* end, uint32_t headerSize)
{
    // The lower bound matters as much as the upper one: callers subtract the header size from this
    // unsigned size, which would wrap to a huge number for a smaller chunk.
    return (header.size >= headerSize) && ((ptrdiff_t)header.size <= (end - header.start));
}

/// true when the chunk holds count 16-bit indices, each below the number of strings
bool
IndicesValid(const ChunkHeader& header, SizeT numStrings)
{
    // Widened to 64 bits so that doubling a large count cannot wrap. A chunk of size 20 has 8
    // bytes of data and so room for at most 4 indices. ChunkFits must have passed first.
    if ((uint64_t)header.count * 2 > header.size - HeaderSize)
    {
        return false;
    }
    for (uint32_t i = 0; i < header.count; i++)
    {
        if (ReadU16(header.start + HeaderSize + 2 * i) >= numStrings)
        {
            return false;
        }
    }
    return true;
}

/// fills a name index from a chunk of string indices: name -> position
void
FillIndexMap(const ChunkHeader& header, const Util::Array<Util::StringAtom>& strings,
             Util::Dictionary<Util::StringAtom, int>& indexMap)
{
    indexMap.Reserve(header.count);
    indexMap.BeginBulkInsert();
    for (uint32_t i = 0; i < header.count; i++)
    {
        // The position in the chunk becomes the column or row number. The string index is used
        // unchecked here, so IndicesValid must have accepted the chunk before.
        indexMap.Add(strings[ReadU16(header.start + HeaderSize + 2 * i)], (int)i);
    }
    indexMap.EndBulkInsert();
}
} // namespace

AnimTable::AnimTable() :
    filename("export:anims/anims.bin"),
    tableWidth(0),
    isOpen(false)
{
    ConstructSingleton;
}

AnimTable::~AnimTable()
{
    // The owner has to call Close before the last reference goes; destruction does not close the
    // table by itself.
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
AnimTable::Open()
{
    n_assert(!this->IsOpen());
    nFile* file = nFileServer2::Instance()->NewFileObject();
    if (!file->Open(this->filename, "r"))
    {
        n_printf("AnimTable: Failed to open anim table file '%s'!\n", this->filename.Get());
        file->Release();
        return false;
    }
    const int bufSize = file->GetSize();
    // Asks for at least one byte, so that an empty file still gets a real block and is rejected
    // below through the same path as a short read.
    uint8_t* buf = (uint8_t*)Memory::Alloc(Memory::ScratchHeap, bufSize > 0 ? bufSize : 1);
    n_assert(0 != buf);
    const bool complete = (bufSize > 0) && (file->Read(buf, bufSize) == bufSize);
    file->Close();
    file->Release();
    const bool valid = complete && this->Parse(buf, bufSize);
    // Freed before the result is looked at, so success and failure share one release.
    Memory::Free(Memory::ScratchHeap, buf);
    if (!valid)
    {
        n_error("AnimTable: '%s' is not a valid anim table file!\n", this->filename.Get());
        return false;
    }
    this->isOpen = true;
    return true;
}

bool
AnimTable::Parse(const uint8_t* buf, int bufSize)
{
    const uint8_t* end = buf + bufSize;
    // Only this first tag is answered with false; a wrong tag on a later chunk trips an assert
    // instead. With the usual compilers 'ATBL' has 'A' in the top byte, so the file starts with
    // the bytes "LBTA".
    if ((bufSize < 4) || (ReadU32(buf) != 'ATBL'))
    {
        return false;
    }
    const uint8_t* ptr = buf + 4;

    // string table
    ChunkHeader ust;
    if (!ReadHeader(ptr, end, ust))
    {
        return false;
    }
    n_assert_text(ust.magic == 'USTT', "ustHeader->magic == 'USTT'");
    // Each string takes at least its terminator, so a count above the number of data bytes cannot
    // be right. The test also bounds the Reserve below.
    if (!ChunkFits(ust, end, HeaderSize) || (ust.count > ust.size - HeaderSize))
    {
        return false;
    }
    Util::Array<Util::StringAtom> strings;
    strings.Reserve(ust.count);
    const char* str = (const char*)ust.start + HeaderSize;
    const char* ustEnd = (const char*)ust.start + ust.size;
    for (uint32_t i = 0; i < ust.count; i++)
    {
        // The search stops at the chunk's end, so an unterminated last string, or a count higher
        // than the strings present, yields null and rejects the file.
        const char* terminator = (const char*)memchr(str, 0, ustEnd - str);
        if (!terminator)
        {
            return false;
        }
        strings.Append(Util::StringAtom(str));
        str = terminator + 1;
    }
    ptr = ust.start + ust.size;

    // categories, animation names and clip names
    ChunkHeader cols, rows, enms;
    if (!ReadHeader(ptr, end, cols))
    {
        return false;
    }
    n_assert_text(cols.magic == 'COLS', "columnsHeader->magic == 'COLS'");
    if (!ChunkFits(cols, end, HeaderSize) || !IndicesValid(cols, strings.Size()))
    {
        return false;
    }
    ptr = cols.start + cols.size;
    if (!ReadHeader(ptr, end, rows))
    {
        return false;
    }
    n_assert_text(rows.magic == 'ROWS', "rowsHeader->magic == 'ROWS'");
    if (!ChunkFits(rows, end, HeaderSize) || !IndicesValid(rows, strings.Size()))
    {
        return false;
    }
    ptr = rows.start + rows.size;
    if (!ReadHeader(ptr, end, enms))
    {
        return false;
    }
    n_assert_text(enms.magic == 'ENMS', "animNameHeader->magic == 'ENMS'");
    if (!ChunkFits(enms, end, HeaderSize) || !IndicesValid(enms, strings.Size()))
    {
        return false;
    }
    ptr = enms.start + enms.size;

    // entries
    ChunkHeader etbl;
    if (!ReadHeader(ptr, end, etbl))
    {
        return false;
    }
    n_assert_text(etbl.magic == 'ETBL', "entryHeader->magic == 'ETBL'");
    if (!ChunkFits(etbl, end, EntryHeaderSize))
    {
        return false;
    }
    const uint32_t width = etbl.count;
    const uint32_t height = ReadU32(etbl.start + 12);
    const uint32_t elmSize = ReadU32(etbl.start + 16);
    n_assert_text(elmSize == sizeof(AnimTableEntry), "entryHeader->elmSize == sizeof(AnimTableEntry)");
    // Every category needs a column and every animation name a row, because the map values index
    // the cells directly. The product is taken in 64 bits; once it fits the chunk, the 32-bit
    // width * height used below cannot wrap either.
    if ((width != cols.count) || (height != rows.count) ||
        ((uint64_t)width * height * sizeof(AnimTableEntry) > etbl.size - EntryHeaderSize))
    {
        return false;
    }
    const uint8_t* entryData = etbl.start + EntryHeaderSize;
    Util::Array<AnimTableEntry> table;
    table.Reserve(width * height);
    for (uint32_t i = 0; i < width * height; i++)
    {
        AnimTableEntry entry;
        // A cell takes four bytes, the first clip index and then the clip count.
        entry.firstAnim = ReadU16(entryData + 4 * i);
        entry.numAnims = ReadU16(entryData + 4 * i + 2);
        // A range starting at 10 with 3 clips needs at least 13 clip names. Empty cells skip the
        // test, so their firstAnim must not be used as an index.
        if ((entry.numAnims > 0) && ((uint32_t)entry.firstAnim + entry.numAnims > enms.count))
        {
            return false;
        }
        table.Append(entry);
    }
    ptr = etbl.start + etbl.size;
    // The entry chunk has to be the last one; trailing bytes are not accepted.
    n_assert(ptr == (buf + bufSize));

    // Members are filled only after all checks have passed, so a file rejected with false leaves
    // the table empty.
    FillIndexMap(cols, strings, this->categoryIndexMap);
    FillIndexMap(rows, strings, this->animNameIndexMap);
    this->animNames.Reserve(enms.count);
    for (uint32_t i = 0; i < enms.count; i++)
    {
        this->animNames.Append(strings[ReadU16(enms.start + HeaderSize + 2 * i)]);
    }
    this->entries = table;
    this->tableWidth = (int)width;
    return true;
}

void
AnimTable::Close()
{
    // Clearing the lists matters for opening again: Parse appends to animNames, and leftover names
    // would shift the clips that the cells' ranges refer to.
    n_assert(this->IsOpen());
    this->categoryIndexMap.Clear();
    this->animNameIndexMap.Clear();
    this->animNames.Clear();
    this->entries.Clear();
    this->tableWidth = 0;
    this->isOpen = false;
}

bool
AnimTable::IsOpen() const
{
    return this->isOpen;
}

AnimTable::AnimInfo
AnimTable::Lookup(CharEntity* charEntity, const nString& category, const nString& animName, float randomValue)
{
    n_assert(charEntity);
    n_assert(category.IsValid());
    n_assert(animName.IsValid());
    n_assert(randomValue >= -1.1f && randomValue <= 1.0f);
    const Util::Array<AnimInfo> validAnimInfos = this->GetValidAnimInfos(charEntity, category, animName);
    // Without a character the list comes back empty and this assert fires, so callers must make
    // sure that the entity has one.
    n_assert(validAnimInfos.Size() > 0);
    // SelectAnimInfo returns a reference into the local array; returning by value copies the
    // record before the array is destroyed.
    return SelectAnimInfo(validAnimInfos, randomValue, animName, charEntity->GetAnimationMapping());
}

Util::Array<AnimTable::AnimInfo>
AnimTable::LookupAll(CharEntity* charEntity, const nString& category, const nString& animName)
{
    n_assert(charEntity);
    n_assert(category.IsValid());
    n_assert(animName.IsValid());
    Util::Array<AnimInfo> validAnimInfos = this->GetValidAnimInfos(charEntity, category, animName);
    n_assert(validAnimInfos.Size() > 0);
    return validAnimInfos;
}

AnimTable::AnimInfo
AnimTable::LookupClip(CharEntity* charEntity, const nString& clipName)
{
    n_assert(charEntity);
    n_assert(clipName.IsValid());
    if (0 == charEntity->GetCharacter())
    {
        return AnimInfo();
    }
    // ComputeShares is not run for a directly named clip, so the record keeps the default
    // totalWeight of 1 and cumulativeShare of 0, whatever its own weight.
    Util::Array<AnimInfo> animInfos;
    if (!AppendValidAnimInfo(charEntity, clipName, animInfos))
    {
        n_error("AnimTable: Load AnimData failed! Clip %s not found.", clipName.Get());
    }
    return animInfos[0];
}

Util::Array<AnimTable::AnimInfo>
AnimTable::GetValidAnimInfos(CharEntity* charEntity, const nString& category, const nString& animName)
{
    n_assert(charEntity);
    n_assert(category.IsValid());
    n_assert(animName.IsValid());
    const Util::StringAtom categoryAtom(category.Get());
    const Util::StringAtom animNameAtom(animName.Get());
    Util::Array<AnimInfo> validAnimInfos;
    if (0 == charEntity->GetCharacter())
    {
        return validAnimInfos;
    }
    const AnimTableEntry& animTableEntry = this->GetAnimInfo(categoryAtom, animNameAtom);
    if (0 == animTableEntry.numAnims)
    {
        n_error("No animation defined in anims.xml for '%s'/'%s'!", category.Get(), animName.Get());
    }
    n_assert(animTableEntry.numAnims > 0);
    for (int i = 0; i < animTableEntry.numAnims; i++)
    {
        // Clips the character lacks are skipped, so the result can be shorter than the cell's
        // range.
        AppendValidAnimInfo(charEntity, this->animNames[animTableEntry.firstAnim + i].Value(), validAnimInfos);
    }
    if (validAnimInfos.IsEmpty())
    {
        n_printf("WARNING: no valid animation clip exists on character '%s' and anim '%s'!\n",
                 charEntity->GetResourceName().Get(), animName.Get());
        // The cell had clips, but this character has none of them. The replacement is the first
        // clip of the "debug" row in the same category.
        const AnimTableEntry& debugEntry = this->GetAnimInfo(categoryAtom, Util::StringAtom("debug"));
        if (0 == debugEntry.numAnims)
        {
            n_error("No placeholder animation 'debug' defined in anims.xml for '%s'/'%s'!", category.Get(),
                    animName.Get());
        }
        const nString clipName = this->animNames[debugEntry.firstAnim].Value();
        if (!AppendValidAnimInfo(charEntity, clipName, validAnimInfos))
        {
            n_error("Character '%s' has no placeholder clip '%s'!\n", charEntity->GetResourceName().Get(),
                    clipName.Get());
        }
    }
    n_assert(validAnimInfos.Size() > 0);
    // Has to wait until the list is final, since each share depends on the weights of all records.
    ComputeShares(validAnimInfos);
    return validAnimInfos;
}

bool
AnimTable::AppendValidAnimInfo(CharEntity* charEntity, const nString& clipName, Util::Array<AnimInfo>& animInfos)
{
    const nSkinAnimator* skinAnimator = charEntity->GetCharacter();
    // The clip name leads to a clip index, the clip to an animation group, and the group holds the
    // keys and metadata for the record.
    const int clipIndex = skinAnimator->GetClipIndexByName(clipName);
    if (-1 == clipIndex)
    {
        return false;
    }
    const nAnimation* animation = skinAnimator->GetAnimation();
    const int group = skinAnimator->GetClipAt(clipIndex).GetAnimGroupIndex();
    // a clip naming a group the animation lacks cannot play
    if ((group < 0) || (group >= animation->GetNumGroups()))
    {
        return false;
    }
    animInfos.Append(BuildAnimInfo(clipName, animation->GetGroupAt(group)));
    return true;
}

const AnimTable::AnimTableEntry&
AnimTable::GetAnimInfo(const Util::StringAtom& category, const Util::StringAtom& animName)
{
    const IndexT columnIndex = this->categoryIndexMap.FindIndex(category);
    if (InvalidIndex == columnIndex)
    {
        n_error("AnimTable::GetAnimInfo(): category '%s' not found in anims.xml", category.Value());
    }
    // FindIndex gives a slot in the dictionary, not a column; the column number is the value
    // stored in that slot.
    const int column = this->categoryIndexMap.ValueAtIndex(columnIndex);
    int row;
    const IndexT nameIndex = this->animNameIndexMap.FindIndex(animName);
    if (InvalidIndex == nameIndex)
    {
        n_warning("AnimTable::GetAnimInfo(): animation name '%s' not found in anims.xml", animName.Value());
        // An unknown animation name only warns and uses the "debug" row, whereas an unknown
        // category is an error.
        row = this->GetDebugRow();
    }
    else
    {
        row = this->animNameIndexMap.ValueAtIndex(nameIndex);
    }
    AnimTableEntry& entry = this->Cell(column, row);
    if (0 == entry.numAnims)
    {
        n_warning("AnimTable::GetAnimInfo(): emtpy animinfo for anim state '%s' in anims.xml", animName.Value());
        // entry refers to the table itself, so this writes the debug range into the empty cell.
        // Later lookups of the same cell find it filled and do not warn again.
        entry = this->Cell(column, this->GetDebugRow());
        n_assert2(entry.numAnims > 0, "AnimTable::GetAnimInfo(): 'Debug' animation state empty in anims.xml");
    }
    return entry;
}

bool
AnimTable::HasAnimation(const nString& animName) const
{
    // Tells only that a row exists; its cell may still be empty for a given category.
    return this->animNameIndexMap.Contains(Util::StringAtom(animName.Get()));
}

const Util::StringAtom&
AnimTable::GetClipName(IndexT index) const
{
    // The index counts in the clip name list, as firstAnim does, and not in the animation name
    // rows.
    return this->animNames[index];
}

AnimTable::AnimInfo
AnimTable::BuildAnimInfo(const nString& clipName, const nAnimation::Group& group)
{
    AnimInfo animInfo;
    animInfo.clipName = clipName;
    // 30 keys with a key time of 0.04 give a duration of 1.2, and 5 fade-in frames give 0.2.
    animInfo.duration = (double)group.GetNumKeys() * (double)group.GetKeyTime();
    animInfo.fadeInTime = (double)group.GetFadeInFrames() * (double)group.GetKeyTime();
    const Util::Dictionary<nString, nVariant>& metaData = group.GetMetaData();
    const IndexT weightIndex = metaData.FindIndex("Weighting");
    if (InvalidIndex != weightIndex)
    {
        const nVariant& weighting = metaData.ValueAtIndex(weightIndex);
        // The weight must be stored as a float, since an integer variant trips the assert. Without
        // the entry the weight stays at its default of 1.
        n_assert_text(nVariant::Float == weighting.GetType(), "Float == this->type");
        animInfo.weight = weighting.GetFloat();
    }
    const IndexT hotspotIndex = metaData.FindIndex("Hotspot");
    if (InvalidIndex != hotspotIndex)
    {
        ParseHotspots(metaData.ValueAtIndex(hotspotIndex).ToString(), animInfo);
    }
    return animInfo;
}

void
AnimTable::ComputeShares(Util::Array<AnimInfo>& animInfos)
{
    // Weights 1, 1 and 2 give a total of 4 and cumulative shares of 0.25, 0.5 and 1.
    float totalWeight = 0.0f;
    for (int i = 0; i < animInfos.Size(); i++)
    {
        totalWeight += animInfos[i].weight;
    }
    float runningWeight = 0.0f;
    for (int i = 0; i < animInfos.Size(); i++)
    {
        runningWeight += animInfos[i].weight;
        animInfos[i].totalWeight = totalWeight;
        // a zero total leaves every share at 0 instead of NaN
        animInfos[i].cumulativeShare = (totalWeight > 0.0f) ? (runningWeight / totalWeight) : 0.0f;
    }
}

const AnimTable::AnimInfo&
AnimTable::SelectAnimInfo(const Util::Array<AnimInfo>& animInfos, float randomValue,
                          const nString& animName, const nString& animMapping)
{
    n_assert(randomValue >= -1.1f && randomValue <= 1.0f);
    n_assert(animInfos.Size() > 0);
    // A negative value such as -1 asks for no random selection, while the small tolerance lets a
    // zero with rounding error still count as random. A single record needs no draw.
    if ((animInfos.Size() > 1) && (randomValue > -1e-7f))
    {
        // the running sum adds in the order the total was summed, so 1.0 always ends on a record
        const float pick = randomValue * animInfos[0].totalWeight;
        float runningWeight = 0.0f;
        for (int i = 0; i < animInfos.Size(); i++)
        {
            runningWeight += animInfos[i].weight;
            // With weights 1, 1 and 2, a random value of 0.5 gives a pick of 2 and takes the
            // second record, and 0.6 gives 2.4 and takes the third. If all weights are zero, pick
            // is 0 and the first record is taken. ComputeShares must have set totalWeight before.
            if (pick <= runningWeight)
            {
                return animInfos[i];
            }
        }
        n_error("AnimTable::Lookup: can't happen!");
    }
    if (animInfos.Size() > 1)
    {
        n_printf("AnimTable::Lookup: Warning: more than one clips found but no random selection\n");
        n_printf("AnimationName:'%s'\n AnimationMapping:'%s'\n", animName.Get(), animMapping.Get());
    }
    return animInfos[0];
}

void
AnimTable::ParseHotspots(const nString& text, AnimInfo& animInfo)
{
    // "0.5>left#0.25" splits into a time without a name, stored as "default" at 0.5, and "left" at
    // 0.25. Pieces of another shape or without a valid number are skipped silently.
    Util::Array<nString> definitions = text.Tokenize(">");
    for (int i = 0; i < definitions.Size(); i++)
    {
        Util::Array<nString> parts = definitions[i].Tokenize("#");
        if ((1 == parts.Size()) && parts[0].IsValidFloat())
        {
            animInfo.hotspots.Add(Util::StringAtom("default"), (float)atof(parts[0].Get()));
        }
        else if ((2 == parts.Size()) && parts[1].IsValidFloat())
        {
            animInfo.hotspots.Add(Util::StringAtom(parts[0].Get()), (float)atof(parts[1].Get()));
        }
    }
}

int
AnimTable::GetDebugRow() const
{
    const IndexT rowIndex = this->animNameIndexMap.FindIndex(Util::StringAtom("debug"));
    // Parse does not require this row, so a table without it opens normally and fails only when a
    // fallback is first needed.
    n_assert2(rowIndex != InvalidIndex, "AnimTable::GetAnimInfo(): 'Debug' animation not defined in anims.xml");
    return this->animNameIndexMap.ValueAtIndex(rowIndex);
}

AnimTable::AnimTableEntry&
AnimTable::Cell(int column, int row)
{
    // Cells lie row after row: with a width of 10, column 2 of row 3 is entry 32. The numbers come
    // from the name maps, which Parse has matched to the table's width and height.
    return this->entries[row * this->tableWidth + column];
}
} // namespace Graphics
