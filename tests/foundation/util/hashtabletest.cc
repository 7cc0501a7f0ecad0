//------------------------------------------------------------------------------
//  tests/foundation/util/hashtabletest.cc
//------------------------------------------------------------------------------
#include "util/hashtable.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
/// key whose hash code is its value, so tests choose the bucket
struct Key
{
    int value;

    // Keys that are equal modulo the number of buckets share a bucket: with 4 buckets, 1, 5, 9 and
    // 13 all fall into bucket 1.
    int HashCode() const { return this->value; }
    bool operator==(const Key& rhs) const { return this->value == rhs.value; }
    bool operator!=(const Key& rhs) const { return this->value != rhs.value; }
    // Pairs within a bucket come out in key order, so a key needs an ordering besides equality.
    bool operator<(const Key& rhs) const { return this->value < rhs.value; }
    bool operator>(const Key& rhs) const { return this->value > rhs.value; }
};

typedef Util::HashTable<Key, std::string> Table;

// Keeps the order in which AllPairs delivers the pairs, so a comparison also checks bucket
// placement and the order inside each bucket.
std::vector<std::pair<int, std::string>>
PairsOf(const Table& table)
{
    std::vector<std::pair<int, std::string>> result;
    Util::Array<Util::KeyValuePair<Key, std::string>> pairs = table.AllPairs();
    for (const auto& kvp : pairs) result.push_back({ kvp.Key().value, kvp.Value() });
    return result;
}
} // namespace

TEST(HashTableTest, AddFindEraseAcrossSharedBuckets)
{
    Table table(4);
    EXPECT_FALSE(table.Contains(Key{ 0 }));
    // Modulo 4, keys 4 and 8 go to bucket 0, keys 5, 1 and 13 to bucket 1, and 2 to bucket 2. They
    // are added out of order, so the table has to sort them.
    for (int v : { 5, 1, 4, 8, 2, 13 })
    {
        table.Add(Key{ v }, "v" + std::to_string(v));
    }
    EXPECT_EQ(table.Size(), 6);
    // bucket after bucket, each in key order
    EXPECT_EQ(PairsOf(table), (std::vector<std::pair<int, std::string>>{
        { 4, "v4" }, { 8, "v8" }, { 1, "v1" }, { 5, "v5" }, { 13, "v13" }, { 2, "v2" } }));
    EXPECT_EQ(table[Key{ 5 }], "v5");
    EXPECT_EQ(table[Key{ 2 }], "v2");
    // Key 9 would belong to bucket 1, which already holds three pairs, so only a key comparison
    // can rule it out.
    EXPECT_FALSE(table.Contains(Key{ 9 }));

    // The index operator returns a reference, so this changes the stored value in place without
    // adding a pair.
    table[Key{ 13 }] = "thirteen";
    table.Erase(Key{ 1 });
    // The new pair has to land between 5 and 13, in a bucket that has just lost its first entry.
    table.Add(Util::KeyValuePair<Key, std::string>(Key{ 9 }, "v9"));
    EXPECT_EQ(PairsOf(table), (std::vector<std::pair<int, std::string>>{
        { 4, "v4" }, { 8, "v8" }, { 5, "v5" }, { 9, "v9" }, { 13, "thirteen" }, { 2, "v2" } }));

    table.Clear();
    EXPECT_EQ(table.Size(), 0);
    EXPECT_FALSE(table.Contains(Key{ 4 }));
    table.Add(Key{ 4 }, "again");
    EXPECT_EQ(table[Key{ 4 }], "again");
}

TEST(HashTableTest, DefaultTableHas128Buckets)
{
    Table table;
    EXPECT_EQ(table.Capacity(), 128);
    table.Add(Key{ 3 }, "a");
    // 131 is 128 + 3, so both keys share bucket 3.
    table.Add(Key{ 131 }, "b");
    EXPECT_EQ(PairsOf(table), (std::vector<std::pair<int, std::string>>{ { 3, "a" }, { 131, "b" } }));
}

// A bucket with a single pair answers without comparing the key.
TEST(HashTableTest, SinglePairBucketAnswersForAnyKeyInIt)
{
    Table table(4);
    table.Add(Key{ 1 }, "one");
    // Contains does compare the key, unlike the index operator, so a caller unsure whether a key
    // is present has to ask Contains first.
    EXPECT_FALSE(table.Contains(Key{ 5 }));
    EXPECT_EQ(table[Key{ 5 }], "one");
}

TEST(HashTableTest, NegativeHashCodeStaysInRange)
{
    Table table(7);
    // In C++ -3 % 7 is -3, so a plain remainder would index in front of the first bucket.
    table.Add(Key{ -3 }, "minus three");
    table.Add(Key{ 3 }, "three");
    EXPECT_TRUE(table.Contains(Key{ -3 }));
    EXPECT_EQ(table[Key{ -3 }], "minus three");
    table.Erase(Key{ -3 });
    EXPECT_FALSE(table.Contains(Key{ -3 }));
}

TEST(HashTableTest, MatchesStdMapUnderRandomAddAndErase)
{
    std::mt19937 rng(99);
    // 501 possible keys over 16 buckets are about 31 per bucket, so searches run through buckets
    // holding many pairs.
    std::uniform_int_distribution<int> keyDist(0, 500);
    Table table(16);
    std::map<int, std::string> reference;
    for (int step = 0; step < 4000; step++)
    {
        Key key{ keyDist(rng) };
        bool present = reference.count(key.value) != 0;
        ASSERT_EQ(table.Contains(key), present) << key.value;
        // Each step toggles the key, removing it if present and adding it if absent, so neither
        // the duplicate nor the missing-key assertion is ever due.
        if (present)
        {
            ASSERT_EQ(table[key], reference[key.value]);
            table.Erase(key);
            reference.erase(key.value);
        }
        else
        {
            table.Add(key, std::to_string(step));
            reference[key.value] = std::to_string(step);
        }
        ASSERT_EQ(table.Size(), (int)reference.size());
    }
    for (const auto& [value, text] : reference) EXPECT_EQ(table[Key{ value }], text);
}

TEST(HashTableDeathTest, DuplicateAndMissingKeysStop)
{
    Table table(4);
    // The newlines in the pattern require the expression to fill a whole line of the message, so a
    // longer condition containing it does not match.
    EXPECT_DEATH(table.Erase(Key{ 1 }), "\nthis->size > 0\n");
    EXPECT_DEATH(table[Key{ 1 }], "\n0 != numHashElements\n");
    table.Add(Key{ 1 }, "one");
    EXPECT_DEATH(table.Add(Key{ 1 }, "again"), "\n!this->Contains\\(kvp.Key\\(\\)\\)\n");
    // Erase searches for the key even in a bucket with a single pair, where the index operator
    // would answer with "one".
    EXPECT_DEATH(table.Erase(Key{ 5 }), "\nInvalidIndex != hashElementIndex\n");
    // 9 % 4 is 1, so bucket 1 now holds two pairs and looking up 5 really compares keys.
    table.Add(Key{ 9 }, "nine");
    EXPECT_DEATH(table[Key{ 5 }], "\nInvalidIndex != hashElementIndex\n");
    EXPECT_DEATH(table[Key{ 2 }], "\n0 != numHashElements\n");
}
