//------------------------------------------------------------------------------
//  Test entry of the platform layer. Death tests re-run the program, so a
//  child never inherits the rasterizer's threads.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>

int
main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
