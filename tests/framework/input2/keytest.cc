//------------------------------------------------------------------------------
//  tests/framework/input2/keytest.cc
//
//  Key names in both directions, the key groups and the translation of the
//  engine's key codes.
//------------------------------------------------------------------------------
#include "input2/key.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Input2::Key;

TEST(KeyTest, EveryCodeRoundTripsThroughItsName)
{
    for (int code = 0; code < Key::NumKeyCodes; code++)
    {
        EXPECT_EQ(Key::FromString(Key::ToString(Key::Code(code))), code) << Key::ToString(Key::Code(code)).AsCharPtr();
    }
    EXPECT_EQ(Key::ToString(Key::Shift), "Shift");
    EXPECT_EQ(Key::ToString(Key::LaunchApp2), "LaunchApp2");
    EXPECT_EQ(Key::ToString(Key::Z_Key), "Z_Key");
}

TEST(KeyTest, NamesOfTheThreeLookupBranches)
{
    const struct
    {
        const char* name;
        int code;
    } cases[] = {
        {"Key5", 117}, {"Q_Key", 138}, {"Shift", 5}, {"InvalidKey", 0}, {"Key0", 112}, {"A_Key", 122}, {"F24", 74},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Key::FromString(c.name), c.code) << c.name;
    }
}

TEST(KeyDeathTest, UnknownCodesNamesAndGroupsAreFatal)
{
    EXPECT_DEATH(Key::ToString(Key::NumKeyCodes), "Invalid Keycode. Can't convert to string.");
    // without a console the fatal text is the unformatted message
    EXPECT_DEATH(Key::FromString("shift"), "Invalid KeyName \"%s\". Can't convert to key Code.");
    // a five-character name with "_Key" is only looked up among the letters
    EXPECT_DEATH(Key::FromString("1_Key"), "Invalid KeyName");
    EXPECT_DEATH(Key::GetGroupKeys(Key::Group(6)), "Invalid Key Group. Can't collect the keys.");
}

TEST(KeyTest, GroupsListTheirCodesInOrder)
{
    const struct
    {
        Key::Group group;
        std::vector<int> codes;
    } cases[] = {
        {Key::Numbers, {112, 113, 114, 115, 116, 117, 118, 119, 120, 121}},
        {Key::ArrowKeys, {20, 21, 22, 23}},
        {Key::NavigationKeys, {16, 17, 19, 18, 28, 29}},
    };
    for (const auto& c : cases)
    {
        Util::Array<Key::Code> keys = Key::GetGroupKeys(c.group);
        ASSERT_EQ(keys.Size(), (int)c.codes.size()) << c.group;
        for (size_t i = 0; i < c.codes.size(); i++)
        {
            EXPECT_EQ(keys[(IndexT)i], c.codes[i]) << c.group << " " << i;
        }
    }
    const struct
    {
        Key::Group group;
        int first;
        int last;
    } ranges[] = {{Key::Letters, 122, 147}, {Key::NumPad, 35, 50}, {Key::FunctionKeys, 51, 74}};
    for (const auto& r : ranges)
    {
        Util::Array<Key::Code> keys = Key::GetGroupKeys(r.group);
        ASSERT_EQ(keys.Size(), r.last - r.first + 1) << r.group;
        EXPECT_EQ(keys.Front(), r.first);
        EXPECT_EQ(keys.Back(), r.last);
    }
}

TEST(KeyTest, EngineCodesMapOneToOneOntoTheFrameworkKeysTheWindowCanSend)
{
    Util::FixedArray<Key::Code> table = Key::EngineKeyTable();
    ASSERT_EQ(table.Size(), 121);
    for (int engineCode = 0; engineCode < 4; engineCode++)
    {
        EXPECT_EQ(table[engineCode], Key::InvalidKey) << engineCode;
    }
    std::vector<int> seen(Key::NumKeyCodes, 0);
    for (int engineCode = 4; engineCode < 121; engineCode++)
    {
        const int code = table[engineCode];
        ASSERT_GT(code, 0) << engineCode;
        ASSERT_LT(code, Key::NumKeyCodes) << engineCode;
        seen[code]++;
    }
    for (int code = 0; code < Key::NumKeyCodes; code++)
    {
        const bool neverSent = (0 == code) || (3 == code) || ((code >= 11) && (code <= 14)) || (34 == code) ||
                               ((code >= 88) && (code <= 111));
        EXPECT_EQ(seen[code], neverSent ? 0 : 1) << Key::ToString(Key::Code(code)).AsCharPtr();
    }
    const struct
    {
        int engineCode;
        int code;
    } spots[] = {{13, 15}, {19, 22}, {20, 21}, {38, 112}, {39, 122}, {68, 35}, {107, 74}, {114, 82}, {115, 81}};
    for (const auto& s : spots)
    {
        EXPECT_EQ(table[s.engineCode], s.code) << s.engineCode;
    }
}
} // namespace
