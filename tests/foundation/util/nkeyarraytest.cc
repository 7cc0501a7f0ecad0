//------------------------------------------------------------------------------
//  tests/foundation/util/nkeyarraytest.cc
//------------------------------------------------------------------------------
#include "util/nkeyarray.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Checks that nKeyArray stays sorted by its signed integer keys, keeps equal keys in the order
// they were added, and finds entries by key. EntriesOf reads the array by index, so comparing its
// result checks order as well as contents.
std::vector<std::pair<int, std::string>>
EntriesOf(const nKeyArray<std::string>& a)
{
    std::vector<std::pair<int, std::string>> result;
    for (IndexT i = 0; i < a.Size(); i++) result.push_back({ a.GetKeyAt(i), a.GetElementAt(i) });
    return result;
}
} // namespace

TEST(nKeyArrayTest, KeepsKeyOrderAndInsertionOrderOfEqualKeys)
{
    nKeyArray<std::string> a(2);
    a.Add(5, "five first");
    a.Add(3, "three");
    a.Add(5, "five second");
    a.Add(9, "nine");
    a.Add(-7, "minus seven");
    EXPECT_EQ(EntriesOf(a), (std::vector<std::pair<int, std::string>>{
        { -7, "minus seven" }, { 3, "three" }, { 5, "five first" }, { 5, "five second" }, { 9, "nine" } }));

    std::string found;
    EXPECT_TRUE(a.Find(-7, found));
    EXPECT_EQ(found, "minus seven");
    EXPECT_TRUE(a.Find(5, found));
    // Two entries have key 5, and the test accepts either, since both texts begin with "five".
    EXPECT_EQ(found.substr(0, 4), "five");
    EXPECT_FALSE(a.Find(4, found));
    // Lies below the smallest stored key, so the search has to end cleanly at the front.
    EXPECT_FALSE(a.Find(INT32_MIN, found));
}

TEST(nKeyArrayTest, FindOnEmptyArrayIsFalse)
{
    nKeyArray<int> a(0);
    int found = 42;
    EXPECT_FALSE(a.Find(1, found));
    // A failed search must leave the caller's variable as it was.
    EXPECT_EQ(found, 42);
    EXPECT_EQ(a.Size(), 0);
}

TEST(nKeyArrayTest, FindsEveryKeyOfALargeTable)
{
    nKeyArray<int> a(16);
    // four-character command ids, added out of order, some with the top bit set
    for (int i = 0; i < 300; i++)
    {
        // The unsigned product wraps around and scatters the keys over the whole range, negative
        // ones included. Setting the lowest bit makes every key odd.
        int32_t key = (int32_t)((uint32_t)(i * 2654435761u) | 1u);
        a.Add(key, i);
    }
    for (IndexT i = 1; i < a.Size(); i++) ASSERT_LE(a.GetKeyAt(i - 1), a.GetKeyAt(i));
    for (int i = 0; i < 300; i++)
    {
        int32_t key = (int32_t)((uint32_t)(i * 2654435761u) | 1u);
        int found = -1;
        ASSERT_TRUE(a.Find(key, found)) << i;
        EXPECT_EQ(found, i);
        // The key plus one is even, so it cannot be in the array, though it lies right beside a
        // stored key.
        EXPECT_FALSE(a.Find(key + 1, found));
    }
}

TEST(nKeyArrayDeathTest, IndexChecks)
{
    nKeyArray<int> a(4);
    a.Add(1, 10);
    EXPECT_DEATH(a.GetElementAt(1), "\n\\(index >= 0\\) && \\(index < this->elements.Size\\(\\)\\)\n");
    EXPECT_DEATH(a.GetKeyAt(-1), "\n\\(index >= 0\\) && \\(index < this->elements.Size\\(\\)\\)\n");
}
