//------------------------------------------------------------------------------
//  tests/foundation/util/nringbuffertest.cc
//------------------------------------------------------------------------------
#include "util/nringbuffer.h"
#include "util/nstring.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// One row of the parameterized test: the values are added in the order of added, and expected
// lists what must remain, oldest first.
struct RingCase
{
    int capacity;
    std::vector<int> added;
    std::vector<int> expected;
};

// Reads through Size() and operator[] only, so index 0 has to be the oldest element still held.
std::vector<int>
Contents(const nRingBuffer<int>& ring)
{
    std::vector<int> result;
    for (int i = 0; i < ring.Size(); i++)
    {
        result.push_back(ring[i]);
    }
    return result;
}
} // namespace

class RingBufferTest : public testing::TestWithParam<RingCase> {};

TEST_P(RingBufferTest, KeepsNewestElementsOldestFirst)
{
    const RingCase& c = GetParam();
    nRingBuffer<int> ring(c.capacity);
    // With capacity 3 and the values 1 to 7, the first four are pushed out, which leaves 5, 6, 7
    // at indices 0 to 2.
    for (int v : c.added) ring.Add(v);
    EXPECT_EQ(Contents(ring), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingBufferTest, testing::Values(
    RingCase{ 3, {}, {} },
    RingCase{ 3, { 1, 2 }, { 1, 2 } },
    RingCase{ 3, { 1, 2, 3 }, { 1, 2, 3 } },
    RingCase{ 3, { 1, 2, 3, 4 }, { 2, 3, 4 } },
    RingCase{ 3, { 1, 2, 3, 4, 5, 6, 7 }, { 5, 6, 7 } },
    RingCase{ 1, { 1, 2 }, { 2 } }));

TEST(RingBufferTest, ResetKeepsSlotsAndInitializeAllocatesThem)
{
    nRingBuffer<nString> ring;
    EXPECT_EQ(ring.Capacity(), 0);
    ring.Initialize(2);
    ring.Add("a text long enough to live on the string heap");
    ring.Add("b");
    // The third Add() into two slots drops the long text, so index 0 moves on to "b".
    ring.Add("c");
    ASSERT_EQ(ring.Size(), 2);
    EXPECT_EQ(ring[0], "b");
    EXPECT_EQ(ring[1], "c");

    ring.Reset();
    EXPECT_EQ(ring.Size(), 0);
    EXPECT_EQ(ring.Capacity(), 2);
    ring.Add("d");
    ASSERT_EQ(ring.Size(), 1);
    EXPECT_EQ(ring[0], "d");
}

TEST(RingBufferDeathTest, PreconditionsStop)
{
    nRingBuffer<int> ring(2);
    ring.Add(1);
    // One element in two slots: index 1 is within the capacity but not within the size, and the
    // size is what counts.
    EXPECT_DEATH(ring[1], "this->elements && \\(index < this->size\\)");
    // a negative index would read before the block
    EXPECT_DEATH(ring[-1], "this->elements && \\(index < this->size\\)");
    EXPECT_DEATH(ring.Initialize(2), "0 == this->elements");

    nRingBuffer<int> uninitialised;
    // Each death statement runs in a child process, so this object is still without slots for the
    // next check.
    EXPECT_DEATH(uninitialised.Add(1), "0 != this->elements");
    EXPECT_DEATH(uninitialised.Initialize(0), "c > 0");
}
