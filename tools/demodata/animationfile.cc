//------------------------------------------------------------------------------
//  demodata/animationfile.cc
//------------------------------------------------------------------------------
#include "animationfile.h"
#include "textfile.h"

#include <cstdio>
#include <cstring>

namespace DemoData
{
namespace
{
/// the bytes of the metadata field, its text ended by a zero inside it
const size_t MetaDataSize = 512;

// Shifting instead of copying memory makes the bytes little-endian on any host: 258 becomes 02 01
// 00 00.
void
PutInt(std::string& out, int32_t value)
{
    const uint32_t u = (uint32_t)value;
    for (int shift = 0; shift < 32; shift += 8)
    {
        out += (char)((u >> shift) & 0xff);
    }
}

void
PutFloat(std::string& out, float value)
{
    // Copies the bit pattern, not the rounded value, so the float is restored exactly.
    uint32_t u;
    std::memcpy(&u, &value, sizeof(u));
    PutInt(out, (int32_t)u);
}

void
PutVector(std::string& out, const vector4& v)
{
    PutFloat(out, v.x);
    PutFloat(out, v.y);
    PutFloat(out, v.z);
    PutFloat(out, v.w);
}

/// the keyed curves of a group; -1 when one of them holds another count of keys than the group
int
KeyedCurves(const AnimationFile::Group& group)
{
    int keyed = 0;
    for (const AnimationFile::Curve& curve : group.curves)
    {
        // A curve without keys is constant and takes no column in the key rows.
        if (curve.keys.empty())
        {
            continue;
        }
        if ((int32_t)curve.keys.size() != group.numKeys)
        {
            return -1;
        }
        keyed++;
    }
    return keyed;
}
} // namespace

std::string
AnimationFile::Bytes(const std::vector<Group>& groups)
{
    // The tag 'NAX3' as a little-endian number, hence the reversed letters.
    std::string header = "3XAN";
    std::string groupTable;
    std::string curveTable;
    std::string keyBlock;
    int32_t numKeys = 0;
    for (const Group& group : groups)
    {
        const int keyed = KeyedCurves(group);
        // The text needs at least one zero after it, so 511 characters are the most that fit.
        if ((keyed < 0) || (group.metaData.size() >= MetaDataSize))
        {
            // An empty result can stand for failure because a valid file has at least its 12
            // header bytes, even without groups.
            return std::string();
        }
        PutInt(groupTable, (int32_t)group.curves.size());
        PutInt(groupTable, 0);
        PutInt(groupTable, group.numKeys);
        PutInt(groupTable, keyed);
        PutFloat(groupTable, group.keyTime);
        PutFloat(groupTable, group.fadeInFrames);
        PutInt(groupTable, group.loopType);
        std::string meta = group.metaData;
        meta.resize(MetaDataSize, '\0');
        groupTable += meta;
        // the curve records, then the key rows: row k holds key k of every keyed curve in curve order
        int keyedIndex = 0;
        for (const Curve& curve : group.curves)
        {
            PutInt(curveTable, curve.interpolation);
            // The index of the curve's first key, counted in vectors over the whole file. In a
            // first group with two keyed curves they get 0 and 1, and key k of the second lies at
            // 1 + 2 * k.
            PutInt(curveTable, curve.keys.empty() ? -1 : numKeys + keyedIndex++);
            PutInt(curveTable, curve.keys.empty() ? 0 : 1);
            PutVector(curveTable, curve.constant);
        }
        for (int32_t k = 0; k < group.numKeys; k++)
        {
            for (const Curve& curve : group.curves)
            {
                if (!curve.keys.empty())
                {
                    // KeyedCurves has checked that each keyed curve holds numKeys keys, so the
                    // index stays in range.
                    PutVector(keyBlock, curve.keys[k]);
                }
            }
        }
        // Moved on only after the group's curves are written, as they count from its start. Two
        // keyed curves of 25 keys put the next group's first key at 50.
        numKeys += keyed * group.numKeys;
    }
    // The header is finished last because the key total is known only after all groups.
    PutInt(header, (int32_t)groups.size());
    PutInt(header, numKeys);
    return header + groupTable + curveTable + keyBlock;
}

bool
AnimationFile::Write(const std::filesystem::path& file, const std::vector<Group>& groups)
{
    const std::string bytes = Bytes(groups);
    if (bytes.empty())
    {
        std::fprintf(stderr, "demodata: the animation '%s' has unsound groups\n", file.c_str());
        return false;
    }
    return TextFile::Write(file, bytes);
}
} // namespace DemoData
