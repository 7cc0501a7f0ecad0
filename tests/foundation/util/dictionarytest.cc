//------------------------------------------------------------------------------
//  tests/foundation/util/dictionarytest.cc
//------------------------------------------------------------------------------
#include "util/dictionary.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
typedef Util::Dictionary<std::string, int> StringDict;

std::vector<std::string>
KeysOf(const StringDict& dict)
{
    Util::Array<std::string> keys = dict.Keys();
    return std::vector<std::string>(keys.Begin(), keys.End());
}

std::vector<int>
ValuesOf(const StringDict& dict)
{
    Util::Array<int> values = dict.Values();
    return std::vector<int>(values.Begin(), values.End());
}
} // namespace

TEST(DictionaryTest, KeepsPairsSortedByKey)
{
    StringDict dict;
    dict.Add("delta", 4);
    dict.Add(Util::KeyValuePair<std::string, int>("alpha", 1));
    dict.Add("charlie", 3);
    dict.Add("bravo", 2);
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{ "alpha", "bravo", "charlie", "delta" }));
    EXPECT_EQ(ValuesOf(dict), (std::vector<int>{ 1, 2, 3, 4 }));
    EXPECT_EQ(dict.KeyAtIndex(2), "charlie");
    EXPECT_EQ(dict.ValueAtIndex(2), 3);
    EXPECT_EQ(dict.FindIndex("bravo"), 1);
    EXPECT_EQ(dict.FindIndex("echo"), InvalidIndex);

    dict["charlie"] = 30;
    const StringDict& constDict = dict;
    EXPECT_EQ(constDict["charlie"], 30);

    int value = 0;
    EXPECT_TRUE(dict.Find("delta", value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(dict.Find("echo", value));
    EXPECT_EQ(value, 4);
}

TEST(DictionaryTest, EmptyDictionaryAnswersLookups)
{
    StringDict dict;
    int value = 7;
    EXPECT_FALSE(dict.Find("any", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(dict.Contains("any"));
    EXPECT_EQ(dict.FindIndex("any"), InvalidIndex);
    EXPECT_TRUE(dict.IsEmpty());
    EXPECT_EQ(dict.Keys().Size(), 0);
}

TEST(DictionaryTest, EqualKeysAreKeptAndFound)
{
    StringDict dict;
    dict.Add("same", 1);
    dict.Add("other", 0);
    dict.Add("same", 2);
    EXPECT_EQ(dict.Size(), 3);
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{ "other", "same", "same" }));
    EXPECT_EQ(ValuesOf(dict), (std::vector<int>{ 0, 1, 2 }));
    EXPECT_EQ(dict.KeyAtIndex(dict.FindIndex("same")), "same");
}

TEST(DictionaryTest, BulkInsertSortsOnce)
{
    StringDict dict;
    dict.Add("middle", 50);
    dict.BeginBulkInsert();
    for (const char* key : { "zulu", "alpha", "mike", "bravo", "yankee" })
    {
        dict.Add(key, key[0]);
    }
    EXPECT_EQ(dict.Size(), 6);
    dict.EndBulkInsert();
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{ "alpha", "bravo", "middle", "mike", "yankee", "zulu" }));
    for (const char* key : { "zulu", "alpha", "mike", "bravo", "yankee" })
    {
        EXPECT_EQ(dict[key], key[0]) << key;
    }
    EXPECT_EQ(dict["middle"], 50);
}

TEST(DictionaryTest, EraseAndCopy)
{
    StringDict dict;
    for (const char* key : { "a", "b", "c", "d" }) dict.Add(key, key[0]);
    StringDict copy(dict);
    StringDict assigned;
    assigned.Add("x", 0);
    assigned = dict;

    dict.Erase("b");
    dict.EraseAtIndex(0);
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{ "c", "d" }));
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{ "a", "b", "c", "d" }));
    EXPECT_EQ(KeysOf(assigned), (std::vector<std::string>{ "a", "b", "c", "d" }));
    dict.Clear();
    EXPECT_EQ(dict.Size(), 0);
    EXPECT_FALSE(dict.Contains("c"));
}

TEST(DictionaryTest, MatchesStdMapUnderRandomAddAndErase)
{
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> keyDist(0, 300);
    Util::Dictionary<int, int> dict;
    std::map<int, int> reference;
    for (int step = 0; step < 3000; step++)
    {
        int key = keyDist(rng);
        if (reference.count(key))
        {
            ASSERT_TRUE(dict.Contains(key));
            ASSERT_EQ(dict[key], reference[key]);
            dict.Erase(key);
            reference.erase(key);
        }
        else
        {
            ASSERT_FALSE(dict.Contains(key));
            dict.Add(key, step);
            reference[key] = step;
        }
    }
    ASSERT_EQ(dict.Size(), (int)reference.size());
    int index = 0;
    for (const auto& [key, value] : reference)
    {
        EXPECT_EQ(dict.KeyAtIndex(index), key);
        EXPECT_EQ(dict.ValueAtIndex(index), value);
        index++;
    }
}

struct RefusedInBulk
{
    const char* name;
    std::function<void(StringDict&)> op;
    const char* assertion;
};

TEST(DictionaryDeathTest, BulkModeRefusesLookupsAndCopies)
{
    const char* own = "\n!this->inBulkInsert\n";
    const char* source = "\n!rhs.inBulkInsert\n";
    const std::vector<RefusedInBulk> refused = {
        { "FindIndex", [](StringDict& d) { d.FindIndex("a"); }, own },
        { "Contains", [](StringDict& d) { d.Contains("a"); }, own },
        { "Find", [](StringDict& d) { int v; d.Find("a", v); }, own },
        { "operator[]", [](StringDict& d) { d["a"]; }, own },
        { "Erase", [](StringDict& d) { d.Erase("a"); }, own },
        { "EraseAtIndex", [](StringDict& d) { d.EraseAtIndex(0); }, own },
        { "Clear", [](StringDict& d) { d.Clear(); }, own },
        { "KeyAtIndex", [](StringDict& d) { d.KeyAtIndex(0); }, own },
        { "Values", [](StringDict& d) { d.Values(); }, own },
        { "BeginBulkInsert", [](StringDict& d) { d.BeginBulkInsert(); }, own },
        { "assign to", [](StringDict& d) { StringDict other; d = other; }, own },
        { "assign from", [](StringDict& d) { StringDict other; other = d; }, source },
        { "copy", [](StringDict& d) { StringDict copy(d); }, source },
    };
    for (const RefusedInBulk& c : refused)
    {
        StringDict dict;
        dict.BeginBulkInsert();
        dict.Add("a", 1);
        EXPECT_DEATH(c.op(dict), c.assertion) << c.name;
    }
}

TEST(DictionaryDeathTest, MissingKeysAndModeErrors)
{
    StringDict dict;
    dict.Add("a", 1);
    EXPECT_DEATH(dict["b"], "InvalidIndex != keyValuePairIndex");
    EXPECT_DEATH(dict.Erase("b"), "InvalidIndex != eraseIndex");
    EXPECT_DEATH(dict.EndBulkInsert(), "\nthis->inBulkInsert\n");
    EXPECT_DEATH(dict.ValueAtIndex(1), "this->elements && \\(index < this->size\\)");
}
