//------------------------------------------------------------------------------
//  anim2/nmemoryanimation.cc
//------------------------------------------------------------------------------
#include "anim2/nmemoryanimation.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "io/uri.h"
#include "kernel/nclassmodule.h"
#include "mathlib/quaternion.h"
#include "memory/memory.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Loads a nax2 animation file into memory and samples its curves at a given time. LoadNax2 takes
// the header, the group table and the curve table in file order, checks each one before using its
// counts, and only then fills the groups and curves and reads the key block into keyArray.
// SampleCurves later indexes keyArray without range checks of its own, relying on what the load
// has proved about first key, key count and stride. IsSoundNax2 runs the same checks over a file
// already in memory, without building an animation.
nImplementEngineClass(nMemoryAnimation, "nanimation");

namespace
{
// The value of a multi-character constant is up to the compiler. With the first letter in the top
// byte, as common compilers do it, ReadUint32 matches files that begin with the bytes '3', 'X',
// 'A', 'N'.
const uint32_t Nax2Magic = 'NAX3';

/// what the header says of a file
enum HeaderCheck
{
    HeaderSound,
    HeaderObsolete,
    HeaderNoGroups,
    HeaderDamaged,
};

/// the fields of the header
struct Nax2Header
{
    int32_t numGroups;
    int32_t numKeys;
};

uint32_t
ReadUint32(const unsigned char* p)
{
    // Assembling the value byte by byte works for any host byte order and any alignment of p. The
    // casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
    // signed int. Bytes 02 01 00 00 give 2 + 256 = 258.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

int32_t
ReadInt32(const unsigned char* p)
{
    // The bit pattern is kept, so FF FF FF FF becomes -1, the first key index of a curve without
    // keys.
    return (int32_t)ReadUint32(p);
}

float
ReadFloat(const unsigned char* p)
{
    const uint32_t bits = ReadUint32(p);
    float f;
    // Copying the bits avoids reading an integer through a float pointer, which the aliasing rules
    // forbid.
    memcpy(&f, &bits, sizeof(f));
    return f;
}

/// the group record fields by byte offset
enum GroupField
{
    GroupNumCurves = 0,
    GroupStartFrame = 4,
    GroupNumKeys = 8,
    GroupKeyStride = 12,
    GroupKeyTime = 16,
    GroupFadeInFrames = 20,
    GroupLoopType = 24,
    // The last field: 28 + MetaDataSize (512) makes up the 540 bytes of GroupRecordSize.
    GroupMetaData = 28,
};

/// the curve record fields by byte offset
enum CurveField
{
    CurveIpolType = 0,
    CurveFirstKeyIndex = 4,
    CurveIsAnimated = 8,
    // Four floats follow from here: 12 + 16 = 28, the CurveRecordSize.
    CurveConstValue = 12,
};

/// the bytes a file of these counts needs
int64_t
RequiredSize(int64_t numGroups, int64_t numCurves, int64_t numKeys)
{
    // The parameters are 64 bits wide so that large counts from a file do not wrap around in int.
    // 2 groups, 3 curves and 10 keys need 12 + 1080 + 84 + 160 = 1336 bytes.
    return nMemoryAnimation::HeaderSize + nMemoryAnimation::GroupRecordSize * numGroups +
           nMemoryAnimation::CurveRecordSize * numCurves + nMemoryAnimation::KeySize * numKeys;
}

HeaderCheck
CheckHeader(const unsigned char* header, int64_t fileSize, Nax2Header& out)
{
    // The magic comes first, since the counts mean nothing in another format. In that case out is
    // left unfilled, so callers may use it only after HeaderSound.
    if (ReadUint32(header) != Nax2Magic)
    {
        return HeaderObsolete;
    }
    out.numGroups = ReadInt32(header + 4);
    out.numKeys = ReadInt32(header + 8);
    if (0 == out.numGroups)
    {
        return HeaderNoGroups;
    }
    // The curve count is not in the header, so curves count as 0 here and CheckGroupTable repeats
    // the test with their real number. This first test already keeps the group table within the
    // file size, before memory is allocated for it.
    if ((out.numGroups < 0) || (out.numKeys < 0) || (RequiredSize(out.numGroups, 0, out.numKeys) > fileSize))
    {
        return HeaderDamaged;
    }
    return HeaderSound;
}

/// checks the group records; the sum of their curve counts goes to numCurves
bool
CheckGroupTable(const unsigned char* groupTable, const Nax2Header& header, int64_t fileSize, int64_t& numCurves)
{
    numCurves = 0;
    for (int i = 0; i < header.numGroups; i++)
    {
        const unsigned char* record = groupTable + (size_t)i * nMemoryAnimation::GroupRecordSize;
        const int32_t groupCurves = ReadInt32(record + GroupNumCurves);
        // The metadata text must have its zero inside its 512 bytes, because SetupGroups builds a
        // string from it that reads up to the first zero.
        if ((groupCurves < 0) || (ReadInt32(record + GroupNumKeys) < 0) ||
            (nullptr == memchr(record + GroupMetaData, 0, nMemoryAnimation::MetaDataSize)))
        {
            return false;
        }
        numCurves += groupCurves;
    }
    // With the curves summed, the full size can be tested. A file longer than needed passes; a
    // shorter one fails.
    return RequiredSize(header.numGroups, numCurves, header.numKeys) <= fileSize;
}

/// true when every key of a keyed curve of a group lies inside the key block
bool
CheckKeyedCurve(const unsigned char* groupRecord, int32_t firstKey, int32_t numFileKeys)
{
    const int64_t groupKeys = ReadInt32(groupRecord + GroupNumKeys);
    const int64_t stride = ReadInt32(groupRecord + GroupKeyStride);
    const float keyTime = ReadFloat(groupRecord + GroupKeyTime);
    // The last key used is firstKey + (groupKeys - 1) * stride: first key 4, 3 keys and stride 2
    // use keys 4, 6 and 8, so the file needs at least 9. The 64-bit operands keep the product from
    // overflowing. A NaN key time fails the comparison with 0, and isfinite turns away infinity.
    return (groupKeys >= 1) && (stride >= 0) && (keyTime > 0.0f) && std::isfinite(keyTime) &&
           (firstKey + (groupKeys - 1) * stride < numFileKeys);
}

/// checks the first-key indices of the curve records against their groups and the key block
bool
CheckCurveTable(const unsigned char* groupTable, const unsigned char* curveTable, const Nax2Header& header)
{
    // The curve records of all groups lie one after another in group order, so one pointer runs
    // through the whole table and is not reset per group.
    const unsigned char* curve = curveTable;
    for (int i = 0; i < header.numGroups; i++)
    {
        const unsigned char* groupRecord = groupTable + (size_t)i * nMemoryAnimation::GroupRecordSize;
        const int32_t groupCurves = ReadInt32(groupRecord + GroupNumCurves);
        for (int c = 0; c < groupCurves; c++, curve += nMemoryAnimation::CurveRecordSize)
        {
            const int32_t firstKey = ReadInt32(curve + CurveFirstKeyIndex);
            // -1 marks a constant curve and needs no keys, so the key fields of a group are
            // checked only through its keyed curves. A group made up of constants may have a key
            // count of 0.
            if ((firstKey < -1) || ((firstKey >= 0) && !CheckKeyedCurve(groupRecord, firstKey, header.numKeys)))
            {
                return false;
            }
        }
    }
    return true;
}

/// a block of the scratch heap, freed when it goes out of scope
class ScratchBlock
{
public:
    // An empty table still gets one byte, so a size of 0 never reaches the allocator.
    explicit ScratchBlock(int64_t size) :
        ptr((unsigned char*)Memory::Alloc(Memory::ScratchHeap, (size_t)(size > 0 ? size : 1)))
    {
    }
    ~ScratchBlock()
    {
        Memory::Free(Memory::ScratchHeap, this->ptr);
    }
    // A copy would free the same block a second time.
    ScratchBlock(const ScratchBlock&) = delete;
    ScratchBlock& operator=(const ScratchBlock&) = delete;

    unsigned char* ptr;
};

/// reads exactly a number of bytes; false when the stream ends before
bool
ReadComplete(IO::Stream* stream, void* dst, int64_t size)
{
    // A size of 0 succeeds without touching the stream, which covers a file whose groups have no
    // curves.
    return (size <= 0) || (stream->Read(dst, (IO::Stream::Size)size) == (IO::Stream::Size)size);
}

// The attribute tells the compiler that control does not come back, so LoadNax2 needs no return
// after a call.
[[noreturn]] void
Damaged(const nString& filename)
{
    n_error("nMemoryAnimation::LoadNax2(): File %s is damaged!", filename.Get());
}
} // namespace

nMemoryAnimation::nMemoryAnimation() :
    keyArray(nullptr),
    numKeys(0)
{
}

nMemoryAnimation::~nMemoryAnimation()
{
    // The unload has to happen here: once the base destructor runs, virtual calls no longer reach
    // UnloadResource of this class, and the key block would stay allocated.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nMemoryAnimation::SaveCmds(nPersistServer* ps)
{
    return nAnimation::SaveCmds(ps);
}

int
nMemoryAnimation::GetByteSize()
{
    // Counts the keys alone, not the groups or curves: 100 keys give 1600 bytes. LoadNax2 uses
    // this as both the allocation and the read size, so numKeys must be set before.
    return this->numKeys * KeySize;
}

bool
nMemoryAnimation::LoadResource()
{
    n_assert_text(!this->IsLoaded(), "this->IsUnloaded()");
    if (!this->LoadNax2(this->GetFilename()))
    {
        return false;
    }
    // The state changes only after the whole load, as LoadNax2 itself asserts that nothing is
    // loaded yet.
    this->SetState(Valid);
    return true;
}

void
nMemoryAnimation::UnloadResource()
{
    if (!this->IsLoaded())
    {
        return;
    }
    this->groups.SetSize(0);
    if (this->keyArray)
    {
        Memory::Free(Memory::ResourceHeap, this->keyArray);
        // LoadNax2 asserts a null pointer before it allocates, so the reset is what lets the
        // resource be loaded again.
        this->keyArray = nullptr;
    }
    this->SetState(Unloaded);
}

bool
nMemoryAnimation::LoadNax2(const nString& filename)
{
    n_assert_text(!this->IsLoaded(), "this->IsUnloaded()");
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(filename.Get()));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        n_error("nMemoryAnimation::LoadNax2(): Could not open file %s!", filename.Get());
    }
    const int64_t fileSize = stream->GetSize();

    unsigned char headerBytes[HeaderSize];
    if (!ReadComplete(stream, headerBytes, HeaderSize))
    {
        Damaged(filename);
    }
    Nax2Header header;
    // HeaderSound is the one result that lets the load go on; the others end in a fatal error,
    // each with its own message.
    switch (CheckHeader(headerBytes, fileSize, header))
    {
    case HeaderObsolete:
        n_error("nMemoryAnimation::LoadNax2(): File %s has obsolete file format!", filename.Get());
    case HeaderNoGroups:
        n_error("nMemoryAnimation::LoadNax2(): File %s has no groups! Invalid Export ?", filename.Get());
    case HeaderDamaged:
        Damaged(filename);
    case HeaderSound:
        break;
    }

    ScratchBlock groupTable((int64_t)header.numGroups * GroupRecordSize);
    int64_t numCurves = 0;
    // The order matters: the table is checked only once it was read completely, and numCurves is
    // valid only after the check succeeds.
    if (!ReadComplete(stream, groupTable.ptr, (int64_t)header.numGroups * GroupRecordSize) ||
        !CheckGroupTable(groupTable.ptr, header, fileSize, numCurves))
    {
        Damaged(filename);
    }
    ScratchBlock curveTable(numCurves * CurveRecordSize);
    if (!ReadComplete(stream, curveTable.ptr, numCurves * CurveRecordSize) ||
        !CheckCurveTable(groupTable.ptr, curveTable.ptr, header))
    {
        Damaged(filename);
    }

    // The three steps build on each other: SetupGroups walks the groups created here, and
    // SetupCurves walks the curve counts that SetupGroups has set.
    this->SetNumGroups(header.numGroups);
    this->numKeys = header.numKeys;
    this->SetupGroups(groupTable.ptr, filename);
    this->SetupCurves(curveTable.ptr);

    if (this->numKeys > 0)
    {
        n_assert(0 == this->keyArray);
        this->keyArray = (vector4*)Memory::Alloc(Memory::ResourceHeap, (size_t)this->GetByteSize());
        // The file bytes go straight into the final array and are converted there, so no second
        // buffer is needed.
        unsigned char* keyBytes = (unsigned char*)this->keyArray;
        if (!ReadComplete(stream, keyBytes, this->GetByteSize()))
        {
            Damaged(filename);
        }
        float* keyFloats = (float*)this->keyArray;
        for (int i = 0; i < this->numKeys * 4; i++)
        {
            // ReadFloat has taken its four bytes before the result is written over them, so
            // converting in place loses nothing. Float 9 is the y of key 2 and comes from byte 36.
            keyFloats[i] = ReadFloat(keyBytes + (size_t)i * 4);
        }
    }
    stream->Close();
    return true;
}

bool
nMemoryAnimation::IsSoundNax2(const void* data, int size)
{
    const unsigned char* bytes = (const unsigned char*)data;
    Nax2Header header;
    // The size test must stand first, as CheckHeader reads 12 bytes without asking whether they
    // are there.
    if ((size < HeaderSize) || (HeaderSound != CheckHeader(bytes, size, header)))
    {
        return false;
    }
    const unsigned char* groupTable = bytes + HeaderSize;
    int64_t numCurves = 0;
    if (!CheckGroupTable(groupTable, header, size, numCurves))
    {
        return false;
    }
    // CheckGroupTable has shown that the curve table lies within the buffer. With 2 groups it
    // starts at byte 12 + 1080 = 1092.
    return CheckCurveTable(groupTable, groupTable + (size_t)header.numGroups * GroupRecordSize, header);
}

void
nMemoryAnimation::SetupGroups(const unsigned char* groupTable, const nString& filename)
{
    // Expects a table that CheckGroupTable has accepted; the counts are not tested again.
    for (int i = 0; i < this->GetNumGroups(); i++)
    {
        const unsigned char* record = groupTable + (size_t)i * GroupRecordSize;
        Group& group = this->GetGroupAt(i);
        group.SetNumCurves(ReadInt32(record + GroupNumCurves));
        group.SetStartFrame(ReadInt32(record + GroupStartFrame));
        group.SetNumKeys(ReadInt32(record + GroupNumKeys));
        group.SetKeyStride(ReadInt32(record + GroupKeyStride));
        group.SetKeyTime(ReadFloat(record + GroupKeyTime));
        group.SetFadeInFrames(ReadFloat(record + GroupFadeInFrames));
        group.SetLoopType((LoopType)ReadInt32(record + GroupLoopType));
        const nString metaData((const char*)record + GroupMetaData);
        if (!group.SetMetaData(metaData))
        {
            n_error("MetaData error:\n String: %s\n Name: %s\n File: %s", metaData.Get(), this->GetName(),
                    filename.Get());
        }
    }
}

void
nMemoryAnimation::SetupCurves(const unsigned char* curveTable)
{
    // Advances across group borders in the same order as CheckCurveTable, so each curve gets the
    // record that was checked against its group.
    const unsigned char* record = curveTable;
    for (int i = 0; i < this->GetNumGroups(); i++)
    {
        Group& group = this->GetGroupAt(i);
        for (int c = 0; c < group.GetNumCurves(); c++, record += CurveRecordSize)
        {
            Curve& curve = group.GetCurveAt(c);
            curve.SetIpolType((Curve::IpolType)ReadInt32(record + CurveIpolType));
            curve.SetFirstKeyIndex(ReadInt32(record + CurveFirstKeyIndex));
            curve.SetIsAnimated(ReadInt32(record + CurveIsAnimated));
            curve.SetConstValue(vector4(ReadFloat(record + CurveConstValue), ReadFloat(record + CurveConstValue + 4),
                                        ReadFloat(record + CurveConstValue + 8),
                                        ReadFloat(record + CurveConstValue + 12)));
        }
    }
}

// dst needs room for numCurves values and is filled from index 0, whatever firstCurveIndex is.
void
nMemoryAnimation::SampleCurves(float time, int groupIndex, int firstCurveIndex, int numCurves, vector4* dst)
{
    const Group& group = this->GetGroupAt(groupIndex);
    const vector4* srcKeys = (this->numKeys > 0) ? this->keyArray : nullptr;
    // key indices are needed only by keyed curves: a group of constants may have no keys
    bool indexed = false;
    int keyIndex0 = 0;
    int keyIndex1 = 0;
    float inbetween = 0.0f;
    for (int i = 0; i < numCurves; i++)
    {
        const Curve& curve = group.GetCurveAt(firstCurveIndex + i);
        const int firstKey = curve.GetFirstKeyIndex();
        if (-1 == firstKey)
        {
            dst[i] = curve.GetConstValue();
            continue;
        }
        if (!indexed)
        {
            // The time and the group are the same for the whole call, so the indices are worked
            // out once, at the first keyed curve, and reused.
            group.TimeToIndex(time, keyIndex0, keyIndex1, inbetween);
            indexed = true;
        }
        n_assert(0 != srcKeys);
        // The indices are added unscaled, so the key stride has to be in them already: with first
        // key 2 and stride 4, key 3 of the curve is at 2 + 12 = 14.
        const vector4& a = srcKeys[firstKey + keyIndex0];
        const vector4& b = srcKeys[firstKey + keyIndex1];
        switch (curve.GetIpolType())
        {
        case Curve::Step:
            // Holds the first of the two keys and ignores inbetween.
            dst[i] = a;
            break;
        case Curve::Quat:
        {
            // These keys are rotations stored as x, y, z, w; Slerp keeps the result a unit
            // quaternion, which a componentwise blend would not.
            const quaternion q = quaternion::Slerp(quaternion(a.x, a.y, a.z, a.w), quaternion(b.x, b.y, b.z, b.w), inbetween);
            dst[i].Set(q.x, q.y, q.z, q.w);
            break;
        }
        case Curve::Linear:
            // Blends each component: 2 and 4 at inbetween 0.25 give 2.5.
            dst[i] = vector4::Lerp(a, b, inbetween);
            break;
        default:
            // SetupCurves stores the type as the file gives it, so an unknown one shows up here,
            // when a keyed curve is sampled.
            n_error("nMemoryAnimation::SampleCurves(): invalid curveIpolType %d!", (int)curve.GetIpolType());
        }
    }
}
