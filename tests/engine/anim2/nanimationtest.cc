//------------------------------------------------------------------------------
//  tests/engine/anim2/nanimationtest.cc
//
//  Animation groups: metadata texts, hotspots, hotspot events over time
//  intervals and the conversion of times to key indices.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "mathlib/vector3.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// the hotspots of a group as "time:name,name" pieces
std::string
HotspotText(const nAnimation::Group& group)
{
    std::string text;
    // Hotspots come in the dictionary's order, so the text also shows the sorting: "A#5>B#5" gives
    // "0.200000:A,B".
    for (int i = 0; i < group.GetHotspots().Size(); i++)
    {
        text += (i > 0 ? " " : "") + std::to_string(group.GetHotspots().KeyAtIndex(i)) + ":";
        const Util::Array<nString>& names = group.GetHotspots().ValueAtIndex(i);
        for (int n = 0; n < names.Size(); n++)
        {
            text += (n > 0 ? "," : "") + std::string(names[n].Get());
        }
    }
    return text;
}

/// a group of 25 keys of 0.04 s (1 s) with hotspots from a metadata text
nAnimation::Group
HotspotGroup(const char* hotspots, nAnimation::LoopType loopType)
{
    nAnimation::Group group;
    group.SetNumKeys(25);
    group.SetKeyTime(0.04f);
    group.SetLoopType(loopType);
    // A text the group refuses is recorded as a failure here, but the group is still returned and
    // the calling test goes on.
    EXPECT_TRUE(group.SetMetaData(nString("Hotspot=") + hotspots));
    return group;
}
} // namespace

TEST(AnimationGroupTest, MetaDataStoresTypedValuesAndLaterEntriesWin)
{
    nAnimation::Group group;
    // Two parts are a name and a string value; three parts put a type word in front, in upper or
    // lower case. Empty entries between semicolons are skipped, and a vector's numbers may be
    // parted by commas or blanks.
    ASSERT_TRUE(group.SetMetaData(";float=Speed=1.5;;Name=Walk;INT=Count=3;Bool=Loops=on;vector3=Dir=1,2 3;Name=Run"));
    const Util::Dictionary<nString, nVariant>& meta = group.GetMetaData();
    // Six entries leave five keys, because the second Name replaces the first.
    ASSERT_EQ(meta.Size(), 5);
    EXPECT_EQ(meta["Speed"].GetType(), nVariant::Float);
    EXPECT_FLOAT_EQ(meta["Speed"].GetFloat(), 1.5f);
    EXPECT_STREQ(meta["Name"].GetString().Get(), "Run");
    EXPECT_EQ(meta["Count"].GetInt(), 3);
    EXPECT_TRUE(meta["Loops"].GetBool());
    EXPECT_TRUE(meta["Dir"].GetVector3().IsEqual(vector3(1.0f, 2.0f, 3.0f), 0.0f));
}

TEST(AnimationGroupTest, MetaDataWithOneOrFourPartsIsRefused)
{
    // In the last text a well-formed entry comes first, so one bad entry is enough to refuse the
    // whole text.
    for (const char* text : { "A=B=C=D", "Speed", "a=b;Speed" })
    {
        nAnimation::Group group;
        EXPECT_FALSE(group.SetMetaData(text)) << text;
    }
}

TEST(AnimationGroupDeathTest, MetaDataTypeWordComesFirst)
{
    OpenCoreServer coreServer;
    nAnimation::Group group;
    // This text has three parts, so "Speed" is looked up as a type and the program stops, where a
    // wrong number of parts only returns false. The brackets are escaped because the expected
    // message is a regular expression.
    EXPECT_DEATH(group.SetMetaData("Speed=float=1.5"), "Variant::StringToType\\(\\): invalid type string 'Speed'!");
}

TEST(AnimationGroupTest, HotspotsAreSortedTimesCarryingNamesInReadingOrder)
{
    struct HotspotCase
    {
        const char* text;
        std::string hotspots;
    };
    // The cases cover one name with several times, a number without a name (called "default"), two
    // names sharing a time, and empty pieces with the later time written first. The expected times
    // go through the same float product and to_string as the group's, so both sides print alike.
    const HotspotCase cases[] = {
        { "Fire#10,20>Land#30", std::to_string((double)(10.0f * 0.04f)) + ":Fire " + std::to_string((double)(20.0f * 0.04f)) +
                                    ":Fire " + std::to_string((double)(30.0f * 0.04f)) + ":Land" },
        { "12", std::to_string((double)(12.0f * 0.04f)) + ":default" },
        { "A#5>B#5", std::to_string((double)(5.0f * 0.04f)) + ":A,B" },
        { ">>Late#20>Early#1,", std::to_string((double)(1.0f * 0.04f)) + ":Early " + std::to_string((double)(20.0f * 0.04f)) + ":Late" },
    };
    for (const HotspotCase& c : cases)
    {
        // No key time is set on these groups, yet a hotspot number still counts as steps of 0.04
        // s.
        nAnimation::Group group;
        ASSERT_TRUE(group.SetMetaData(nString("Hotspot=") + c.text));
        EXPECT_EQ(HotspotText(group), c.hotspots) << c.text;
    }
    // the time is the single-precision product, widened
    nAnimation::Group group;
    ASSERT_TRUE(group.SetMetaData("Hotspot=Fire#10"));
    // Compared exactly, since the printed texts above show only six decimals.
    EXPECT_EQ(group.GetHotspots().KeyAtIndex(0), (double)(10.0f * 0.04f));
}

TEST(AnimationGroupTest, NewMetaDataReplacesTheHotspots)
{
    nAnimation::Group group;
    ASSERT_TRUE(group.SetMetaData("Hotspot=A#5"));
    // The same text again: if hotspots piled up, the result would list A twice at 0.2 s.
    ASSERT_TRUE(group.SetMetaData("Hotspot=A#5"));
    EXPECT_EQ(HotspotText(group), std::to_string((double)(5.0f * 0.04f)) + ":A");
}

TEST(AnimationGroupDeathTest, MalformedHotspotsAreFatal)
{
    OpenCoreServer coreServer;
    nAnimation::Group group;
    // Three ways to be malformed: more than two parts around '#', nothing after it, and a time
    // that is no number. Unlike a wrong count of '=' parts, these end the program instead of
    // returning false.
    EXPECT_DEATH(group.SetMetaData("Hotspot=A#B#5"), "Hotspot has wrong format! Hotspot: 'A#B#5'");
    EXPECT_DEATH(group.SetMetaData("Hotspot=A#"), "Hotspot 'A' has not time!");
    EXPECT_DEATH(group.SetMetaData("Hotspot=A#x"), "Invalid Hotspot time 'x' on Hotpsot 'A' float expected!");
}

TEST(AnimationGroupTest, EmitAnimEventsCoversStartButNotEndAndWrapsOnlyWhenRepeating)
{
    struct EmitCase
    {
        double start;
        double end;
        nAnimation::LoopType loopType;
        int count;
        std::vector<std::string> names;
    };
    // The group lasts 1 s with A at 0.2 and B at 0.8. From 0.9 to 1.3 the end wraps to 0.3, so a
    // repeating group passes A while a clamped one passes nothing. A hotspot exactly at the start
    // counts and one exactly at the end does not, so adjoining intervals report it once. From 2.1
    // to 2.9 both ends wrap, to 0.1 and 0.9.
    const EmitCase cases[] = {
        { 0.1, 0.5, nAnimation::Repeat, 1, { "A" } },
        { 0.9, 1.3, nAnimation::Repeat, 1, { "A" } },
        { 0.9, 1.3, nAnimation::Clamp, 0, {} },
        // wrapped past both hotspots: the indices at 0.7 and 0.25 are equal
        { 0.7, 1.25, nAnimation::Repeat, 2, { "B", "A" } },
        { 0.2, 0.2, nAnimation::Repeat, 0, {} },
        { (double)(5.0f * 0.04f), 0.3, nAnimation::Repeat, 1, { "A" } },
        { 0.1, (double)(5.0f * 0.04f), nAnimation::Repeat, 0, {} },
        // the remainder keeps the dividend's sign: -0.5 lies before every hotspot
        { -0.5, 0.3, nAnimation::Repeat, 1, { "A" } },
        { 2.1, 2.9, nAnimation::Repeat, 2, { "A", "B" } },
    };
    for (const EmitCase& c : cases)
    {
        nAnimation::Group group = HotspotGroup("A#5>B#20", c.loopType);
        Util::Array<nAnimation::AnimEvent> events;
        EXPECT_EQ(group.EmitAnimEvents(c.start, c.end, events), c.count) << c.start << " " << c.end;
        std::vector<std::string> names;
        for (const nAnimation::AnimEvent& event : events)
        {
            names.push_back(event.name.Get());
            // The records carry time 0 and weight 1 whichever hotspot they come from.
            EXPECT_EQ(event.time, 0.0);
            EXPECT_EQ(event.weight, 1.0f);
        }
        // The order matters too: across the wrap, B at 0.8 is passed before A at 0.2.
        EXPECT_EQ(names, c.names) << c.start << " " << c.end;
    }
}

TEST(AnimationGroupTest, EmitAnimEventsCountsTimesNotRecords)
{
    nAnimation::Group group = HotspotGroup("A#5>B#5", nAnimation::Repeat);
    Util::Array<nAnimation::AnimEvent> events;
    // Both names share the time 0.2, so the return value is 1 although two records are appended.
    // Callers that need the number of records must take it from the array.
    EXPECT_EQ(group.EmitAnimEvents(0.0, 0.5, events), 1);
    EXPECT_EQ(events.Size(), 2);
}

TEST(AnimationGroupTest, EmitAnimEventsOnAZeroLengthGroupEmitsNothing)
{
    // The number of keys is left unset, so the group has no length to wrap times by. The hotspot
    // at time 0 would otherwise lie inside the interval from 0 to 1.
    nAnimation::Group group;
    ASSERT_TRUE(group.SetMetaData("Hotspot=A#0"));
    Util::Array<nAnimation::AnimEvent> events;
    EXPECT_EQ(group.EmitAnimEvents(0.0, 1.0, events), 0);
    EXPECT_TRUE(events.IsEmpty());
}

TEST(AnimationGroupTest, TimeToIndexWrapsOrClampsAndScalesByStride)
{
    struct IndexCase
    {
        float time;
        nAnimation::LoopType loopType;
        int startFrame;
        int key0;
        int key1;
        float inbetween;
    };
    // With 10 keys of 0.04 s, time 0.41 is frame 10.25: Repeat wraps to keys 0 and 1, Clamp holds
    // key 9 twice, and both keep the fraction 0.25. The start frame is taken off the frame number:
    // 0.13 is frame 3.25, less 2 gives keys 1 and 2. At 0.02 with start frame 2, both indices fall
    // below zero and clamp to key 0.
    const IndexCase cases[] = {
        { 0.41f, nAnimation::Repeat, 0, 0, 1, 0.25f },
        { 0.41f, nAnimation::Clamp, 0, 9, 9, 0.25f },
        { -0.01f, nAnimation::Clamp, 0, 0, 1, 0.0f },
        { 0.38f, nAnimation::Repeat, 0, 9, 0, 0.5f },
        // frame -1.25 truncates to -1, which wraps to the last key
        { -0.05f, nAnimation::Repeat, 0, 9, 0, 0.0f },
        { 0.13f, nAnimation::Repeat, 2, 1, 2, 0.25f },
        { 0.02f, nAnimation::Clamp, 2, 0, 0, 0.5f },
        { 1e30f, nAnimation::Clamp, 0, 9, 9, 1.0f },
    };
    for (const IndexCase& c : cases)
    {
        nAnimation::Group group;
        group.SetNumKeys(10);
        group.SetKeyTime(0.04f);
        group.SetKeyStride(3);
        group.SetStartFrame(c.startFrame);
        group.SetLoopType(c.loopType);
        // Starting values that no case expects, so an output left unwritten fails the test.
        int key0 = -1;
        int key1 = -1;
        float inbetween = -1.0f;
        group.TimeToIndex(c.time, key0, key1, inbetween);
        // Results are positions in the interleaved key array: with a stride of 3, key 9 is
        // expected as 27.
        EXPECT_EQ(key0, c.key0 * 3) << c.time;
        EXPECT_EQ(key1, c.key1 * 3) << c.time;
        EXPECT_NEAR(inbetween, c.inbetween, 1e-4f) << c.time;
    }
}

TEST(AnimationGroupDeathTest, TimeToIndexWithoutKeysFails)
{
    nAnimation::Group group;
    // Only the key time is set, so with zero keys no index can pass the range check.
    group.SetKeyTime(0.04f);
    int key0 = 0;
    int key1 = 0;
    float inbetween = 0.0f;
    EXPECT_DEATH(group.TimeToIndex(0.1f, key0, key1, inbetween), "\\(keyIndex0 >= 0\\) && \\(keyIndex0 < this->numKeys\\)");
}
