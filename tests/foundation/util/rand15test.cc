//------------------------------------------------------------------------------
//  tests/foundation/util/rand15test.cc
//------------------------------------------------------------------------------
#include "util/rand15.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

// Seeds with srand, draws 10000 values from Util::Rand15, checks their range and spread, then
// seeds again and expects the first eight values to repeat.
TEST(Rand15Test, ValuesSpanFifteenBitsAndFollowTheSeed)
{
    srand(11);
    int low = 32767;
    int high = 0;
    int first[8];
    for (int i = 0; i < 10000; i++)
    {
        const int r = Util::Rand15();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        low = std::min(low, r);
        high = std::max(high, r);
        if (i < 8)
        {
            first[i] = r;
        }
    }
    // Evenly spread draws would put about 30 of the 10000 values below 100, so these bounds leave
    // ample room.
    EXPECT_LT(low, 100);
    EXPECT_GT(high, 32667);
    srand(11);
    for (int v : first)
    {
        EXPECT_EQ(Util::Rand15(), v);
    }
}
