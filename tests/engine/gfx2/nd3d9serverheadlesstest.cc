//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9serverheadlesstest.cc
//
//  The server on the headless GL device with SDL's video up on its
//  offscreen driver, as the game and the demo views run without a screen:
//  no desktop bounds the display, so it keeps the size it asks for.
//------------------------------------------------------------------------------
#include "support/glgfx.h"
#include "window/sdlbackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(D3D9ServerHeadlessTest, AHeadlessDisplayKeepsItsSizeWithoutADesktop)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // the game's window backend starts SDL's video; the driver's made-up display is no monitor
    Window::SdlBackend sdl;
    ASSERT_EQ(sdl.GetMonitorCount(), 0);
    const struct
    {
        int width;
        int height;
    } sizes[] = { { 1280, 800 }, { 1920, 1080 }, { 800, 600 } };
    for (const auto& size : sizes)
    {
        nKernelServer kernel;
        GLGfx gl(&kernel);
        ASSERT_TRUE(gl.Open(size.width, size.height)) << "no GL device: " << gl.LastError();
        EXPECT_EQ(gl.Get()->GetPresentParams().backBufferWidth, (uint32_t)size.width);
        EXPECT_EQ(gl.Get()->GetPresentParams().backBufferHeight, (uint32_t)size.height);
        EXPECT_EQ(gl.Get()->GetDisplayMode().GetWidth(), size.width);
        EXPECT_EQ(gl.Get()->GetDisplayMode().GetHeight(), size.height);
        EXPECT_EQ(gl.Read().size(), (size_t)size.width * size.height * 4) << "the back buffer has the asked size";
    }
}
