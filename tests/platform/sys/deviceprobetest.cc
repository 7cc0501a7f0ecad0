//------------------------------------------------------------------------------
//  tests/platform/sys/deviceprobetest.cc
//
//  The device probes open the devices for real: they succeed on the test
//  machine's software rasterizer and SDL's dummy audio, and fail where the
//  device cannot be opened (each failure in a process of its own, so that
//  no driver state of the test process takes part).
//------------------------------------------------------------------------------
#include "sys/deviceprobe.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DeviceProbeTest, GraphicsAndSoundOpenOnTheTestMachine)
{
    EXPECT_TRUE(Sys::DeviceProbe::CanCreateGraphics());
    EXPECT_TRUE(Sys::DeviceProbe::CanCreateSound());
    // released at once: a second try works as well
    EXPECT_TRUE(Sys::DeviceProbe::CanCreateGraphics());
    EXPECT_TRUE(Sys::DeviceProbe::CanCreateSound());
}

TEST(DeviceProbeDeathTest, DevicesThatCannotOpenAreReported)
{
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            exit(Sys::DeviceProbe::CanCreateSound() ? 0 : 3);
        },
        testing::ExitedWithCode(3), "CanCreateSound");
    EXPECT_EXIT(
        {
            setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
            setenv("EGL_PLATFORM", "surfaceless", 1);
            setenv("MESA_LOADER_DRIVER_OVERRIDE", "no-such-driver", 1);
            exit(Sys::DeviceProbe::CanCreateGraphics() ? 0 : 3);
        },
        testing::ExitedWithCode(3), "CanCreateGraphics");
}
