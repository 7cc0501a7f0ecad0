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

TEST(KeyTest, EveryEngineCodeTranslatesToTheFrameworkKeyOfTheSameMeaning)
{
    // engine codes 0 to 120 in order
    const int expected[] = {
        0, 0, 0, 0,                                          // not keys
        1, 2, 4, 5, 6, 7, 8, 9, 10, 15,                      // bs tab return shift ctrl menu pause capital esc space
        16, 17, 18, 19, 20, 22, 21, 23,                      // prior next end home left up right down
        24, 25, 26, 27, 28, 29, 30,                          // select print exec snap insert delete help
        113, 114, 115, 116, 117, 118, 119, 120, 121, 112,    // digits 1 to 9, then 0
        122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, // a to m
        135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, // n to z
        31, 32, 33,                                          // lwin rwin apps
        35, 36, 37, 38, 39, 40, 41, 42, 43, 44,              // num0 to num9
        45, 46, 48, 47, 49, 50,                              // mult plus sep minus decimal divide
        51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,      // f1 to f12
        63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,      // f13 to f24
        75, 76, 77, 78, 79, 80, 82, 81, 83, 84, 85, 86, 87,  // numlock to equality
    };
    Util::FixedArray<Key::Code> table = Key::EngineKeyTable();
    ASSERT_EQ(table.Size(), (int)(sizeof(expected) / sizeof(expected[0])));
    for (int engineCode = 0; engineCode < table.Size(); engineCode++)
    {
        EXPECT_EQ(table[engineCode], expected[engineCode]) << "engine code " << engineCode;
    }
    EXPECT_EQ(table[19], Key::FromString("Up"));
    EXPECT_EQ(table[39], Key::A_Key);
}
} // namespace
