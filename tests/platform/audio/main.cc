//------------------------------------------------------------------------------
//  Test entry: SDL audio uses its dummy driver unless the caller chose one.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>

#include <cstdlib>

int
main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "fast");
    return RUN_ALL_TESTS();
}
