//------------------------------------------------------------------------------
//  tests/platform/input/sdlsmoketest.cc
//
//  The SDL backend on a window of SDL's offscreen driver: events pushed into
//  SDL's queue reach the mouse as records while the window layer pumps; the
//  axes carry the mouse's own motion, never the jump of a cursor warp.
//  The offscreen driver never gives a window the keyboard focus, so the
//  positive case replaces the focus query.
//------------------------------------------------------------------------------
#include "input/sdlbackend.h"
#include "window/sdlbackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
/// the window layer stays up for the process, as SDL's video does
Window::SdlBackend&
Windows()
{
    static Window::SdlBackend windows;
    return windows;
}

uint32_t FocusWindow = 0;

bool
TestFocus(uint32_t window)
{
    return window == FocusWindow;
}

class SdlInputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!this->window)
        {
            this->window = Windows().CreateWindow("input", 0);
        }
        ASSERT_NE(this->window, 0u) << "no SDL window (SDL_VIDEODRIVER=offscreen): " << SDL_GetError();
        ASSERT_EQ(this->input.Open(), Input::Ok);
        std::vector<Input::DeviceInstance> found;
        this->input.EnumDevices([](const Input::DeviceInstance& d, void* user) {
            static_cast<std::vector<Input::DeviceInstance>*>(user)->push_back(d);
            return true;
        }, &found);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].deviceType, (uint32_t)Input::KeyboardType);
        ASSERT_EQ(found[1].deviceType, (uint32_t)Input::MouseType);
        ASSERT_EQ(this->input.CreateDevice(found[1].instance, &this->mouse), Input::Ok);
        Input::Capabilities caps{};
        ASSERT_EQ(this->mouse->GetCapabilities(&caps), Input::Ok);
        EXPECT_EQ(caps.axes, 3);
        EXPECT_EQ(caps.buttons, 8);
        this->mouse->SetDataFormat(Input::MouseFormat);
        this->mouse->SetCooperativeLevel(this->window, Input::CoopForeground | Input::CoopNonExclusive);
        this->mouse->SetProperty(Input::BufferSizeProperty, 128);
    }
    void TearDown() override
    {
        delete this->mouse;
        this->input.Close();
    }

    /// push SDL events and pump the window layer
    void Pump(std::initializer_list<SDL_Event> events)
    {
        for (SDL_Event e : events)
        {
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        Window::Message msg;
        while (Windows().PeekMessage(&msg))
        {
        }
    }

    /// a motion to a position by a relative movement
    SDL_Event Motion(int x, int y, int dx, int dy)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = this->window;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        return e;
    }

    /// the axis records taken from the mouse, as (offset, data) pairs
    std::vector<std::pair<uint32_t, int32_t>> TakeAxes()
    {
        Input::Record records[64];
        uint32_t count = 64;
        EXPECT_EQ(this->mouse->GetDeviceData(records, &count, 0), Input::Ok);
        std::vector<std::pair<uint32_t, int32_t>> axes;
        for (uint32_t i = 0; i < count; i++)
        {
            axes.emplace_back(records[i].offset, (int32_t)records[i].data);
        }
        return axes;
    }
    SDL_Event Button(Uint32 type, Uint8 button)
    {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = this->window;
        e.button.button = button;
        e.button.clicks = 1;
        return e;
    }

    static uint32_t window;
    Input::SdlBackend input{ &Windows() };
    Input::Device* mouse = nullptr;
};

uint32_t SdlInputTest::window = 0;
} // namespace

TEST_F(SdlInputTest, PushedMouseEventsArriveAsRecords)
{
    FocusWindow = this->window;
    this->input.SetFocusQuery(TestFocus);
    // what SDL still queues, and the first position, come before the mouse is acquired
    this->Pump({ this->Motion(10, 10, 4, 4) });
    ASSERT_EQ(this->mouse->Acquire(), Input::Ok);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = this->window;
    wheel.wheel.y = -1;
    this->Pump({ this->Motion(13, 6, 3, -4), this->Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                 this->Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), wheel });

    Input::Record records[16];
    uint32_t count = 16;
    ASSERT_EQ(this->mouse->GetDeviceData(records, &count, 0), Input::Ok);
    struct { uint32_t offset; int32_t data; } expected[] = {
        { Input::MouseX, 3 }, { Input::MouseY, -4 }, { Input::MouseButton0 + 1, 0x80 }, { Input::MouseButton0 + 1, 0 },
        { Input::MouseWheel, -120 },
    };
    ASSERT_EQ(count, 5u);
    for (uint32_t i = 0; i < count; i++)
    {
        EXPECT_EQ(records[i].offset, expected[i].offset) << i;
        EXPECT_EQ((int32_t)records[i].data, expected[i].data) << i;
        EXPECT_GT(records[i].sequence, i == 0 ? 0u : records[i - 1].sequence) << i;
    }
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
}

TEST_F(SdlInputTest, WithoutTheKeyboardFocusTheMouseCannotBeAcquired)
{
    this->input.SetFocusQuery(nullptr);
    EXPECT_EQ(this->mouse->Acquire(), Input::HandleExists);
    this->Pump({ this->Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT) });
    Input::Record records[4];
    uint32_t count = 4;
    EXPECT_EQ(this->mouse->GetDeviceData(records, &count, 0), Input::NotAcquired);
    EXPECT_EQ(count, 0u);
}

// the battle re-centres the cursor every frame; the warp's own motion event must not turn the tower back
TEST_F(SdlInputTest, ACursorWarpBetweenMotionsAddsNoMovement)
{
    FocusWindow = this->window;
    this->input.SetFocusQuery(TestFocus);
    ASSERT_EQ(this->mouse->Acquire(), Input::Ok);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(this->window);
    ASSERT_NE(sdlWindow, nullptr);
    const std::vector<std::pair<uint32_t, int32_t>> expected = { { Input::MouseX, 7 }, { Input::MouseY, 2 } };
    for (int frame = 0; frame < 3; frame++)
    {
        this->Pump({ this->Motion(107, 52, 7, 2) });
        // the warp back to the centre comes back through SDL's queue as a motion event of its own
        SDL_WarpMouseInWindow(sdlWindow, 100, 50);
        SDL_PumpEvents();
        this->Pump({});
        EXPECT_EQ(this->TakeAxes(), expected) << "frame " << frame;
    }
    // an echo as a platform delivers it: the jump in position with no motion of the device
    this->Pump({ this->Motion(100, 50, 0, 0), this->Motion(95, 50, -5, 0) });
    EXPECT_EQ(this->TakeAxes(), (std::vector<std::pair<uint32_t, int32_t>>{ { Input::MouseX, -5 } }));
}
