#pragma once
//------------------------------------------------------------------------------
//  ForkingDeathTests
//
//  Makes every test start with death tests that fork the test process. A test
//  that runs threads of its own switches to the thread-safe style, which
//  starts a fresh process instead; this listener keeps that choice from
//  reaching the tests that follow it in the same run.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>

class ForkingDeathTests : public testing::EmptyTestEventListener
{
public:
    /// install the listener and the forking style
    static void Install()
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        testing::UnitTest::GetInstance()->listeners().Append(new ForkingDeathTests);
    }

private:
    void OnTestStart(const testing::TestInfo&) override { GTEST_FLAG_SET(death_test_style, "fast"); }
};
