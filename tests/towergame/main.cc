//------------------------------------------------------------------------------
//  Test entry: crash reports are off unless a test switches them on.
//------------------------------------------------------------------------------
#include "debug/minidump.h"
#include "support/forkingdeathtests.h"

#include <gtest/gtest.h>

int
main(int argc, char** argv)
{
    Debug::MiniDump::SetEnabled(false);
    testing::InitGoogleTest(&argc, argv);
    ForkingDeathTests::Install();
    return RUN_ALL_TESTS();
}
