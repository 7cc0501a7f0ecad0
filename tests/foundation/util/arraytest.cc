//------------------------------------------------------------------------------
//  tests/foundation/util/arraytest.cc
//------------------------------------------------------------------------------
#include "util/array.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
std::vector<int>
ToVector(const Util::Array<int>& a)
{
    return std::vector<int>(a.Begin(), a.End());
}
} // namespace

TEST(ArrayTest, GrowthSequence)
{
    Util::Array<int> a;
    std::vector<int> capacities;
    for (int i = 0; i < 200; i++)
    {
        a.Append(i);
        if (capacities.empty() || capacities.back() != a.Capacity()) capacities.push_back(a.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{ 8, 12, 18, 27, 40, 60, 90, 135, 202 }));

    Util::Array<int> one(1, 4);
    one.Append(1);
    one.Append(2);
    EXPECT_EQ(one.Capacity(), 17);

    Util::Array<int> zeroGrow(0, 0);
    zeroGrow.Append(1);
    EXPECT_EQ(zeroGrow.Capacity(), 16);
}

TEST(ArrayTest, AppendOfOwnElementSurvivesGrowth)
{
    Util::Array<std::string> a(1, 1);
    a.Append("first element, long enough to live on the heap");
    a.Append(a[0]);
    EXPECT_EQ(a[1], a[0]);
}

TEST(ArrayTest, MovingAppendTakesTheElementEvenFromItselfAcrossGrowth)
{
    Util::Array<std::unique_ptr<int>> a(1, 1);
    a.Append(std::make_unique<int>(7));
    a.Append(std::move(a[0]));
    ASSERT_EQ(a.Size(), 2);
    EXPECT_EQ(a[0], nullptr);
    ASSERT_NE(a[1], nullptr);
    EXPECT_EQ(*a[1], 7);
}

TEST(ArrayTest, InsertEraseKeepOrder)
{
    Util::Array<int> a;
    for (int i = 0; i < 5; i++) a.Append(i);
    a.Insert(5, 5);
    a.Insert(0, -1);
    a.Insert(3, 100);
    EXPECT_EQ(ToVector(a), (std::vector<int>{ -1, 0, 1, 100, 2, 3, 4, 5 }));
    a.EraseIndex(3);
    a.EraseIndex(a.Size() - 1);
    EXPECT_EQ(ToVector(a), (std::vector<int>{ -1, 0, 1, 2, 3, 4 }));
    a.EraseSwap(0);
    EXPECT_EQ(ToVector(a), (std::vector<int>{ 4, 0, 1, 2, 3 }));
    int* next = a.Erase(a.Begin() + 1);
    EXPECT_EQ(*next, 1);
}

TEST(ArrayTest, ShiftedStringsKeepTheirValues)
{
    auto text = [](int i) { return "element " + std::to_string(i) + ", long enough to live on the heap"; };
    Util::Array<std::string> a(2, 2);
    for (int i = 0; i < 5; i++) a.Append(text(i));
    a.Insert(0, a[2]);
    a.Insert(3, a[a.Size() - 1]);
    a.EraseIndex(1);
    EXPECT_EQ(std::vector<std::string>(a.Begin(), a.End()),
              (std::vector<std::string>{ text(2), text(1), text(4), text(2), text(3), text(4) }));
    a.Erase(a.Begin());
    a.EraseIndex(a.Size() - 1);
    EXPECT_EQ(std::vector<std::string>(a.Begin(), a.End()), (std::vector<std::string>{ text(1), text(4), text(2), text(3) }));
}

TEST(ArrayTest, InsertSortedPlacesEqualElementsBehindTheRun)
{
    struct Item
    {
        int key;
        int tag;
        bool operator<(const Item& o) const { return key < o.key; }
        bool operator>(const Item& o) const { return key > o.key; }
        bool operator==(const Item& o) const { return key == o.key; }
        bool operator!=(const Item& o) const { return key != o.key; }
    };
    Util::Array<Item> a;
    int tag = 0;
    for (int key : { 5, 3, 5, 9, 1, 5, 3, 0, 9 })
    {
        a.InsertSorted(Item{ key, tag++ });
    }
    std::vector<std::pair<int, int>> got;
    for (const Item& it : a) got.push_back({ it.key, it.tag });
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{ { 0, 7 }, { 1, 4 }, { 3, 1 }, { 3, 6 }, { 5, 0 }, { 5, 2 }, { 5, 5 }, { 9, 3 }, { 9, 8 } }));
    for (const Item& it : a) EXPECT_NE(a.BinarySearchIndex(it), InvalidIndex);
    EXPECT_EQ(a.BinarySearchIndex(Item{ 4, 0 }), InvalidIndex);
}

TEST(ArrayTest, BinarySearchMatchesLinearSearchOnSortedInput)
{
    for (int n = 0; n < 40; n++)
    {
        Util::Array<int> a;
        for (int i = 0; i < n; i++) a.Append(i * 2);
        for (int probe = -1; probe <= n * 2; probe++)
        {
            IndexT expected = (probe >= 0 && probe % 2 == 0 && probe / 2 < n) ? probe / 2 : InvalidIndex;
            ASSERT_EQ(a.BinarySearchIndex(probe), expected) << "n " << n << " probe " << probe;
        }
    }
}

TEST(ArrayTest, SortIsStableAcrossRunAndMergeSizes)
{
    struct Item
    {
        int key;
        std::string tag;
        bool operator<(const Item& o) const { return key < o.key; }
    };
    std::mt19937 rng(7);
    for (int n : { 0, 1, 2, 31, 32, 33, 64, 65, 97, 1000 })
    {
        Util::Array<Item> a;
        std::vector<std::pair<int, int>> expected;
        for (int i = 0; i < n; i++)
        {
            int key = (int)(rng() % 10);
            a.Append(Item{ key, "item number " + std::to_string(i) + ", long enough for the heap" });
            expected.push_back({ key, i });
        }
        // a stable sort by key equals a sort by key, then original position
        std::sort(expected.begin(), expected.end());
        a.Sort();
        ASSERT_EQ(a.Size(), n);
        for (int i = 0; i < n; i++)
        {
            ASSERT_EQ(a[i].key, expected[i].first) << "n " << n << " index " << i;
            ASSERT_EQ(a[i].tag, "item number " + std::to_string(expected[i].second) + ", long enough for the heap") << "n " << n << " index " << i;
        }
    }
}

TEST(ArrayTest, AssignmentReusesOrReallocates)
{
    Util::Array<std::string> big;
    for (int i = 0; i < 20; i++) big.Append(std::to_string(i));
    Util::Array<std::string> small;
    small.Append("x");
    small = big;
    EXPECT_EQ(small.Size(), 20);
    EXPECT_EQ(small[19], "19");
    Util::Array<std::string> three;
    three.Append("a");
    big = three;
    EXPECT_EQ(big.Size(), 1);
    EXPECT_EQ(big[0], "a");
    Util::Array<std::string>& alias = big;
    big = alias;
    EXPECT_EQ(big.Size(), 1);
}

TEST(ArrayDeathTest, IndexChecksCatchNegativeAndPastEnd)
{
    Util::Array<int> a;
    a.Append(1);
    EXPECT_DEATH(a[1], "this->elements && \\(index < this->size\\)");
    EXPECT_DEATH(a[-1], "this->elements && \\(index < this->size\\)");
    EXPECT_DEATH(a.Insert(-1, 0), "index <= this->size");
    Util::Array<int> empty;
    EXPECT_DEATH(empty.Front(), "this->elements && \\(this->size > 0\\)");
}
