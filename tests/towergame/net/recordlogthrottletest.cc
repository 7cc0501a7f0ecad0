//------------------------------------------------------------------------------
//  recordlogthrottletest.cc
//------------------------------------------------------------------------------
#include "net/recordlogthrottle.h"

#include <gtest/gtest.h>

namespace
{
/// number of count records noted at a time that may be logged
int
Logged(RecordLogThrottle& throttle, double now, int count)
{
    // The throttle comes in by reference and keeps its state, so calls in a row act as one stream
    // of records.
    int logged = 0;
    for (int i = 0; i < count; i++)
    {
        logged += throttle.Note(now) ? 1 : 0;
    }
    return logged;
}

TEST(RecordLogThrottleTest, LogsAFewASecondAndCountsTheRest)
{
    RecordLogThrottle throttle;
    EXPECT_EQ(Logged(throttle, 10.0, 50), RecordLogThrottle::MaxLoggedPerSecond);
    // 10.9 is still in the second that began at 10.0, whose allowance is spent; 11.0 opens a new
    // one.
    EXPECT_EQ(Logged(throttle, 10.9, 5), 0);
    EXPECT_EQ(Logged(throttle, 11.0, 5), RecordLogThrottle::MaxLoggedPerSecond);
    // 60 records were noted and two seconds' allowance logged; the rest must be counted as
    // suppressed.
    EXPECT_EQ(throttle.GetSuppressed(), 50 + 5 + 5 - 2 * RecordLogThrottle::MaxLoggedPerSecond);
    EXPECT_FALSE(throttle.IsFlooding());
}

TEST(RecordLogThrottleTest, FloodsOnlyWithoutACalmSecondBetween)
{
    RecordLogThrottle burst;
    // Exactly the limit is not a flood yet; the one record more at 0.5 makes it one.
    Logged(burst, 0.0, RecordLogThrottle::MaxUnheardInARow);
    EXPECT_FALSE(burst.IsFlooding());
    Logged(burst, 0.5, 1);
    EXPECT_TRUE(burst.IsFlooding());

    // ten a second for long floods; a calm second or a silent one between starts the count again
    RecordLogThrottle steady;
    // Just enough seconds at ten records each to pass the limit: a limit of 100 would give 11
    // seconds and 110 records, while the loop below stops at 100.
    const int seconds = RecordLogThrottle::MaxUnheardInARow / 10 + 1;
    for (int s = 0; s < seconds - 1; s++)
    {
        Logged(steady, (double)s, 10);
    }
    // Both copies start from the same state, one second short of flooding, so only what follows
    // sets the three apart.
    RecordLogThrottle calm = steady;
    RecordLogThrottle silent = steady;
    Logged(steady, (double)seconds - 1.0, 10);
    EXPECT_TRUE(steady.IsFlooding());
    // A second with no more records than may be logged counts as calm, so the ten after it start
    // from nothing.
    Logged(calm, (double)seconds - 1.0, RecordLogThrottle::MaxLoggedPerSecond);
    Logged(calm, (double)seconds, 10);
    EXPECT_FALSE(calm.IsFlooding());
    // Here nothing at all is noted for several seconds, which must clear the count as well.
    Logged(silent, (double)seconds + 5.0, 10);
    EXPECT_FALSE(silent.IsFlooding());
}
} // namespace
