//------------------------------------------------------------------------------
//  tests/platform/gfx/glwindowtest.cc
//
//  A device on an SDL window (SDL's offscreen video driver): Present shows
//  the back buffer upside down in GL's window rows, so the image's top row
//  is the window's top row; the driver's made-up display is no desktop.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsystem.h"
#include "gfx/surface.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
/// one hidden window for the process; SDL's video stays up and the window
/// stays open: tearing either down destroys EGL objects of the driver, and
/// the leak checker then reports the driver's allocations
SDL_Window*
TestWindow()
{
    static SDL_Window* window = nullptr;
    if (!window && (0 == SDL_InitSubSystem(SDL_INIT_VIDEO)))
    {
        window = SDL_CreateWindow("gfx", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    return window;
}

TEST(GLWindowTest, PresentFlipsTheBackBufferIntoTheWindow)
{
    SDL_Window* window = TestWindow();
    ASSERT_NE(window, nullptr) << "no SDL window (SDL_VIDEODRIVER=offscreen): " << SDL_GetError();
    Gfx::GLSystem system;
    Gfx::PresentParameters params{};
    params.backBufferWidth = 8;
    params.backBufferHeight = 8;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    params.deviceWindow = SDL_GetWindowID(window);
    params.windowed = 1;
    Gfx::Device* device = nullptr;
    ASSERT_EQ(system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device), Gfx::Ok) << system.GetLastError();

    // the top half of the image red through the scissor, the rest black
    ASSERT_EQ(device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0), Gfx::Ok);
    Gfx::Surface* plain = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 8, Gfx::FmtX8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(plain->LockRect(&locked, 0), Gfx::Ok);
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 8; x++)
        {
            const uint8_t bgra[4] = {0, 0, (uint8_t)(y < 4 ? 255 : 0), 255};
            std::memcpy(static_cast<uint8_t*>(locked.bits) + y * locked.pitch + x * 4, bgra, 4);
        }
    }
    plain->UnlockRect();
    Gfx::Surface* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(&backBuffer), Gfx::Ok);
    ASSERT_EQ(device->UpdateSurface(plain, backBuffer), Gfx::Ok);
    backBuffer->Release();
    plain->Release();

    ASSERT_EQ(device->Present(), Gfx::Ok);
    // GL's window row 0 is the bottom of the window
    std::vector<uint8_t> rows(8 * 8 * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 8, 8, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    EXPECT_EQ(rows[0 * 32 + 2], 0) << "bottom row";
    EXPECT_EQ(rows[7 * 32 + 2], 255) << "top row";

    EXPECT_FALSE(device->ShowCursor(true));
    EXPECT_TRUE(device->ShowCursor(false));
    Gfx::Surface* cursor = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 8, Gfx::FmtR5G6B5, Gfx::PoolSystemMem, &cursor), Gfx::Ok);
    EXPECT_EQ(device->SetCursorProperties(1, 1, cursor), Gfx::InvalidCall) << "cursor images are A8R8G8B8";
    cursor->Release();
    device->SetCursorPosition(2, 3, 0);
    delete device;
}

TEST(GLWindowTest, AHeadlessVideoDriverOffersNoDesktopAndNoModes)
{
    // the offscreen driver makes up a display of its own, which bounds nothing
    ASSERT_NE(TestWindow(), nullptr) << "no SDL window (SDL_VIDEODRIVER=offscreen): " << SDL_GetError();
    ASSERT_GT(SDL_GetNumVideoDisplays(), 0);
    Gfx::GLSystem system;
    Gfx::DisplayMode desktop{ 1, 1, 1, Gfx::FmtUnknown };
    ASSERT_EQ(system.GetAdapterDisplayMode(0, &desktop), Gfx::Ok);
    EXPECT_EQ(desktop.width, 0u);
    EXPECT_EQ(desktop.height, 0u);
    EXPECT_EQ(desktop.format, Gfx::FmtX8R8G8B8) << "headless targets still take the true-colour format";
    EXPECT_EQ(system.GetAdapterModeCount(0, Gfx::FmtX8R8G8B8), 0u);
    Gfx::DisplayMode listed;
    EXPECT_EQ(system.EnumAdapterModes(0, Gfx::FmtX8R8G8B8, 0, &listed), Gfx::InvalidCall);
}
} // namespace
