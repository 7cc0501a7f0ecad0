//------------------------------------------------------------------------------
//  tests/foundation/util/npriorityarraytest.cc
//------------------------------------------------------------------------------
#include "util/npriorityarray.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{
// Checks that nPriorityArray keeps the elements of highest priority once its fixed capacity is
// reached. Each case gives the capacity, the elements with their priorities in the order of
// adding, and the elements expected to remain. SortedContents sorts what it reads, so slot order
// does not matter, but the expected list must be written in ascending order.
struct PriorityCase
{
    int maximum;
    std::vector<std::pair<int, float>> added;
    std::vector<int> kept;
};

std::vector<int>
SortedContents(const nPriorityArray<int>& a)
{
    std::vector<int> result;
    for (int i = 0; i < a.Size(); i++)
    {
        result.push_back(a[i]);
    }
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

class PriorityArrayTest : public testing::TestWithParam<PriorityCase> {};

TEST_P(PriorityArrayTest, KeepsHighestPriorities)
{
    const PriorityCase& c = GetParam();
    nPriorityArray<int> a(c.maximum);
    for (const auto& [elm, pri] : c.added) a.Add(elm, pri);
    EXPECT_EQ(SortedContents(a), c.kept);
}

// In the last case 20 replaces 10 and 21 replaces 11, which leaves 12. In the one before, 7
// replaces 1, and then 6 is dropped because the lowest priority kept is already 7.
INSTANTIATE_TEST_SUITE_P(Cases, PriorityArrayTest, testing::Values(
    PriorityCase{ 2, {}, {} },
    PriorityCase{ 3, { { 1, 1.0f }, { 2, 0.5f } }, { 1, 2 } },
    PriorityCase{ 2, { { 1, 1.0f }, { 5, 5.0f }, { 3, 3.0f } }, { 3, 5 } },
    // an equal priority does not replace the lowest
    PriorityCase{ 2, { { 1, 1.0f }, { 5, 5.0f }, { 3, 3.0f }, { 33, 3.0f } }, { 3, 5 } },
    PriorityCase{ 2, { { 1, 1.0f }, { 5, 5.0f }, { 0, 0.5f } }, { 1, 5 } },
    // the replaced slot is the lowest one even when it is not the last
    PriorityCase{ 3, { { 9, 9.0f }, { 1, 1.0f }, { 8, 8.0f }, { 7, 7.0f }, { 6, 6.0f } }, { 7, 8, 9 } },
    // of equal lowest priorities the first slot is replaced first
    PriorityCase{ 3, { { 10, 2.0f }, { 11, 2.0f }, { 12, 2.0f }, { 20, 4.0f }, { 21, 4.0f } }, { 12, 20, 21 } }));

TEST(PriorityArrayDeathTest, PreconditionsStop)
{
    EXPECT_DEATH(nPriorityArray<int>(0), "size > 0");
    nPriorityArray<int> a(2);
    a.Add(1, 1.0f);
    // The limit is the number of elements added, not the capacity: index 1 would fit a capacity of
    // 2, but only one element is present.
    EXPECT_DEATH(a[1], "\\(index >= 0\\) && \\(index < this->numElements\\)");
    EXPECT_DEATH(a[-1], "\\(index >= 0\\) && \\(index < this->numElements\\)");
}
