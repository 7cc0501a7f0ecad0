//------------------------------------------------------------------------------
//  tests/platform/x11/sdlwindowtest.cc
//
//  The SDL window backend and the GL device's cursor on a real X11 display:
//  full screen at a mode smaller than the screen, the window's icon, the
//  system's arrow beside the device's cursor image, and a mouse motion
//  against the device's centring of the pointer.
//------------------------------------------------------------------------------
#include "x11server.h"
#include "gfx/device.h"
#include "gfx/gl/glsystem.h"
#include "gfx/surface.h"
#include "window/sdlbackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace
{
/// how long the X server may take to answer on a loaded machine
const int DeadlineMs = 20000;

/// run SDL's event loop until a condition holds or the deadline passed
template <class CONDITION>
bool
PumpUntil(CONDITION condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DeadlineMs);
    while (std::chrono::steady_clock::now() < deadline)
    {
        SDL_PumpEvents();
        if (condition())
        {
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

/// take every message now queued
std::vector<Window::Message>
Drain(Window::Backend& backend)
{
    std::vector<Window::Message> messages;
    Window::Message msg;
    while (backend.PeekMessage(&msg))
    {
        messages.push_back(msg);
    }
    return messages;
}

class SdlWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_X11();
        this->window = this->backend.CreateWindow("x11 test", Window::StyleOverlappedWindow | Window::StyleMinimize);
        ASSERT_NE(this->window, 0u) << SDL_GetError();
    }
    void TearDown() override
    {
        if (this->window)
        {
            this->backend.DestroyWindow(this->window);
        }
    }

    SDL_Window* Sdl() const
    {
        return SDL_GetWindowFromID(this->window);
    }

    /// a windowed device of a square back buffer on the test's window, null when the system cannot make one
    Gfx::Device* OpenDevice(Gfx::GLSystem& system, uint32_t size)
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = size;
        params.backBufferHeight = size;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        params.deviceWindow = this->window;
        params.windowed = 1;
        Gfx::Device* device = nullptr;
        return (Gfx::Ok == system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device)) ? device
                                                                                                        : nullptr;
    }

    Window::SdlBackend backend;
    uint32_t window = 0;
};
} // namespace

TEST_F(SdlWindowTest, FullScreenAtASmallerModeCoversTheScreenWithTheModeAsClientArea)
{
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    ASSERT_EQ(desktop.w, 1024);
    this->backend.SetStyle(this->window, Window::StylePopup | Window::StyleVisible);
    this->backend.Restore(this->window);
    this->backend.SetPosition(this->window, Window::Rect{ 0, 0, 640, 480 }, false);
    // the screen has no 640 x 480 mode, and the bare server no window manager: the window covers the
    // whole screen, as the X server itself reports
    int x = -1, y = -1, w = 0, h = 0;
    EXPECT_TRUE(PumpUntil([&] {
        return X11Server::WindowGeometry("x11 test", &x, &y, &w, &h) && (w == desktop.w) && (h == desktop.h);
    })) << x << ", " << y << ": " << w << " x " << h;
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Window::Rect client{};
    ASSERT_TRUE(this->backend.GetClientRect(this->window, &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);

    // the screen's last pixel is the client area's last pixel
    Drain(this->backend);
    SDL_Event motion;
    std::memset(&motion, 0, sizeof(motion));
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = this->window;
    motion.motion.x = desktop.w - 1;
    motion.motion.y = desktop.h - 1;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    bool seen = false;
    for (const Window::Message& msg : Drain(this->backend))
    {
        if (Window::WmMouseMove == msg.message)
        {
            EXPECT_EQ(Window::LowWord((uint64_t)msg.lParam), 639);
            EXPECT_EQ(Window::HighWord((uint64_t)msg.lParam), 479);
            seen = true;
        }
    }
    EXPECT_TRUE(seen);

    // a window style leaves full screen
    this->backend.SetStyle(this->window, Window::StyleOverlappedWindow);
    this->backend.SetPosition(this->window, Window::Rect{ 10, 10, 330, 250 }, false);
    EXPECT_FALSE(SDL_GetWindowFlags(this->Sdl()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(PumpUntil([&] { return X11Server::WindowGeometry("x11 test", &x, &y, &w, &h) && (320 == w) && (240 == h); }))
        << w << " x " << h;
    ASSERT_TRUE(this->backend.GetClientRect(this->window, &client));
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 240);
}

TEST_F(SdlWindowTest, TheIconOfANameIsTheBitmapInTheIconFolder)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("icons" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(image, nullptr);
    SDL_FillRect(image, nullptr, 0xFF336699);
    ASSERT_EQ(SDL_SaveBMP(image, (folder / "ICON.bmp").c_str()), 0);
    SDL_FreeSurface(image);
    this->backend.SetIconFolder(folder.string());

    const struct
    {
        const char* name;
        bool found;
    } cases[] = { { "ICON", true }, { "Missing", false }, { "../ICON", false }, { "", false } };
    for (const auto& c : cases)
    {
        EXPECT_EQ(this->backend.SetIcon(this->window, c.name), c.found) << c.name;
    }

    // the window manager reads the icon from the window's _NET_WM_ICON: width, height, then the pixels
    const std::vector<unsigned long> icon = X11Server::WindowProperty("x11 test", "_NET_WM_ICON");
    ASSERT_GE(icon.size(), 2u + 16u * 8u);
    EXPECT_EQ(icon[0], 16u);
    EXPECT_EQ(icon[1], 8u);
    EXPECT_EQ(icon[2] & 0xFFFFFFFFu, 0xFF336699u);
    std::filesystem::remove_all(folder);
}

TEST_F(SdlWindowTest, TheSystemArrowStaysApartFromTheDevicesCursor)
{
    Gfx::GLSystem system;
    Gfx::Device* device = this->OpenDevice(system, 16);
    ASSERT_NE(device, nullptr) << system.GetLastError();
    Gfx::Surface* image = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(16, 16, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &image), Gfx::Ok);
    ASSERT_EQ(device->SetCursorProperties(0, 0, image), Gfx::Ok);
    image->Release();
    SDL_Cursor* arrow = SDL_GetDefaultCursor();
    ASSERT_NE(arrow, nullptr);

    // what the window handler does for each cursor visibility, in the order it does it
    enum Visibility { System, Custom, Hidden };
    auto apply = [&](Visibility v) {
        if (Custom == v)
        {
            this->backend.ShowSystemCursor(false);
            device->ShowCursor(true);
        }
        else if (Hidden == v)
        {
            this->backend.ShowSystemCursor(false);
            device->ShowCursor(false);
        }
        else
        {
            device->ShowCursor(false);
            this->backend.ShowSystemCursor(true);
        }
    };
    const struct
    {
        Visibility visibility;
        bool shown;
        bool isArrow;
    } steps[] = {
        { System, true, true },
        { Custom, true, false },
        // after the device's image the system's arrow comes back, and shows
        { System, true, true },
        { Hidden, false, true },
        { Custom, true, false },
        { Hidden, false, true },
        { System, true, true },
    };
    int index = 0;
    for (const auto& s : steps)
    {
        apply(s.visibility);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), s.shown ? SDL_ENABLE : SDL_DISABLE) << "step " << index;
        EXPECT_EQ(SDL_GetCursor() == arrow, s.isArrow) << "step " << index;
        index++;
    }
    // the frame hides the device's cursor again: the arrow of System stays
    device->ShowCursor(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    delete device;
    EXPECT_EQ(SDL_GetCursor(), arrow);
}

TEST_F(SdlWindowTest, AMotionBeforeTheDeviceCentresThePointerCountsInItsOwnDirection)
{
    Gfx::GLSystem system;
    Gfx::Device* device = this->OpenDevice(system, 64);
    ASSERT_NE(device, nullptr) << system.GetLastError();
    SDL_ShowWindow(this->Sdl());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(this->Sdl(), &width, &height);
    const int cx = width / 2;
    const int cy = height / 2;
    device->SetCursorPosition(cx, cy, 0);
    int x = -1;
    int y = -1;
    ASSERT_TRUE(PumpUntil([&]() {
        SDL_GetMouseState(&x, &y);
        return (cx == x) && (cy == y);
    })) << x << ", " << y;
    Drain(this->backend);

    // the mouse moves while the game works on its frame; the game then centres the pointer before it reads the motion
    ASSERT_TRUE(X11Server::MovePointerBy(30, 0));
    ASSERT_TRUE(X11Server::WaitForPointerMotion(this->Sdl(), DeadlineMs));
    device->SetCursorPosition(cx, cy, 0);
    // once the server has answered a round trip, the events of the warp are queued too
    ASSERT_TRUE(X11Server::SyncWindow(this->Sdl()));
    SDL_PumpEvents();
    int moved = 0;
    for (const Window::Message& msg : Drain(this->backend))
    {
        if (Window::WmInput == msg.message)
        {
            moved += Window::LowWord((uint64_t)msg.lParam);
        }
    }
    EXPECT_EQ(moved, 30);
    delete device;
}
