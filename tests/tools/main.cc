//------------------------------------------------------------------------------
//  Test entry: crash reports are off unless a test switches them on.
//------------------------------------------------------------------------------
#include "debug/minidump.h"

#include <gtest/gtest.h>

int
main(int argc, char** argv)
{
    Debug::MiniDump::SetEnabled(false);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "fast");
    return RUN_ALL_TESTS();
}
