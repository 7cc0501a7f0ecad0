//------------------------------------------------------------------------------
//  Test entry of the platform layer on a real X11 display: a virtual X
//  server of the run's own, SDL on its X11 driver, audio on its dummy one.
//------------------------------------------------------------------------------
#include "x11server.h"

#include <gtest/gtest.h>

#include <cstdlib>

/// SDL's X11 driver asks the session bus once and keeps what it read for the process
extern "C" const char*
__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

namespace
{
/// the X server lives while the tests run, not while they are listed
class X11Environment : public testing::Environment
{
public:
    void SetUp() override
    {
        std::string reason;
        X11Server::Start(1024, 768, &reason);
    }
    void TearDown() override
    {
        X11Server::Stop();
    }
};
} // namespace

int
main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::AddGlobalTestEnvironment(new X11Environment);
    return RUN_ALL_TESTS();
}
