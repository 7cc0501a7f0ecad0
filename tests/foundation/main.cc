//------------------------------------------------------------------------------
//  Test entry: crash reports are off unless a test switches them on; SDL
//  video is headless, so that no message box ever waits for a click.
//------------------------------------------------------------------------------
#include "debug/minidump.h"
#include "support/forkingdeathtests.h"

#include <gtest/gtest.h>

#include <cstdlib>

int
main(int argc, char** argv)
{
    Debug::MiniDump::SetEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    ForkingDeathTests::Install();
    return RUN_ALL_TESTS();
}
