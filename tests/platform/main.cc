//------------------------------------------------------------------------------
//  Test entry of the platform layer. SDL audio uses its dummy driver unless
//  the caller chose one; SDL video is headless, so that no message box ever
//  waits for a click. Death tests re-run the program, so a child never
//  inherits the rasterizer's threads.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>

#include <cstdlib>

int
main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
