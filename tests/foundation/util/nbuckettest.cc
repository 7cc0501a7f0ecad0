//------------------------------------------------------------------------------
//  tests/foundation/util/nbuckettest.cc
//------------------------------------------------------------------------------
#include "util/nbucket.h"

#include <gtest/gtest.h>

// Checks that nBucket holds a fixed number of arrays, set by the template argument, which fill and
// allocate separately.
TEST(BucketTest, BucketsAreIndependentArrays)
{
    // The initial size of 0 reserves nothing, so bucket 1, which is never appended to, still has
    // capacity 0 below.
    nBucket<int, 4> bucket(0, 1024);
    bucket[0].Append(1);
    bucket[3].Append(2);
    bucket[3].Append(3);
    EXPECT_EQ(bucket[0].Size(), 1);
    EXPECT_EQ(bucket[1].Size(), 0);
    EXPECT_EQ(bucket[3].Size(), 2);
    EXPECT_EQ(bucket[3][1], 3);
    // the grow step given at construction is the first allocation
    EXPECT_EQ(bucket[0].Capacity(), 1024);
    EXPECT_EQ(bucket[1].Capacity(), 0);

    const nBucket<int, 4>& constBucket = bucket;
    EXPECT_EQ(constBucket[3].Back(), 3);
}

TEST(BucketDeathTest, IndexOutsideTheBucketsStops)
{
    nBucket<int, 4> bucket;
    // With 4 buckets the valid indices are 0 to 3.
    EXPECT_DEATH(bucket[4], "\\(bucketIndex >= 0\\) && \\(bucketIndex < NUMBUCKETS\\)");
    EXPECT_DEATH(bucket[-1], "\\(bucketIndex >= 0\\) && \\(bucketIndex < NUMBUCKETS\\)");
}
