#pragma once
//------------------------------------------------------------------------------
//  DemoData::AnimationFile
//
//  Writes nax2 animation files: the 'NAX3' header, one record per group,
//  one per curve and the key block, all little-endian. The keyed curves
//  of a group share its key rows: key k of the group's i-th keyed curve
//  lies at the group's first key + i + k × (keyed curves of the group);
//  a curve without keys is constant.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class AnimationFile
{
public:
    /// how a curve is sampled between its keys
    enum Interpolation
    {
        Step = 1,
        Quat = 2,
        Linear = 3,
    };
    /// how a group is sampled past its last key
    enum LoopType
    {
        Clamp = 0,
        Repeat = 1,
    };
    /// one curve: its keys, or a constant value when it has none
    struct Curve
    {
        Interpolation interpolation;
        vector4 constant;
        std::vector<vector4> keys;
    };
    /// one group (a clip): its keys' count and spacing, fade, loop and metadata text, and its curves, whose
    /// keyed ones all hold the group's key count
    struct Group
    {
        int32_t numKeys;
        float keyTime;
        float fadeInFrames;
        LoopType loopType;
        std::string metaData;
        std::vector<Curve> curves;
    };

    /// the bytes of a file of groups; empty when a group's keyed curve lacks keys or its metadata is too long
    static std::string Bytes(const std::vector<Group>& groups);
    /// write a file of groups; false with a message when the groups are unsound or the file cannot be written
    static bool Write(const std::filesystem::path& file, const std::vector<Group>& groups);
};
} // namespace DemoData
