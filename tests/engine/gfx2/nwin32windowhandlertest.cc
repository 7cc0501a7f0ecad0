//------------------------------------------------------------------------------
//  tests/engine/gfx2/nwin32windowhandlertest.cc
//
//  The game window on the null window backend: opening, placement, the
//  message-to-event table, receivers and the input events of the window.
//------------------------------------------------------------------------------
#include "gfx2/nwin32windowhandler.h"
#include "input/ninputserver.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/// a receiver that keeps every event
class RecordingReceiver : public nWindowEventHandler
{
public:
    // Stores a copy of each event in the order of arrival, so a test can count and inspect them
    // after the pump has returned.
    void OnEvent(const nWindowEvent& event) override { this->events.push_back(event); }
    std::vector<nWindowEvent> events;
};

// Sets up an open window handler on the null backend with one registered receiver. A test usually
// brings the window up with Show, feeds it messages with Send, and then looks at the receiver's
// events, at the window state the backend recorded, or at the queue of the input server.
class Win32WindowHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The backend is a static pointer and has to be set before the handler opens its window on
        // it.
        nWin32WindowHandler::SetBackend(&this->backend);
        this->input = static_cast<nInputServer*>(this->kernel.New("ninputserver", "/sys/servers/input"));
        this->handler = new nWin32WindowHandler;
        ASSERT_TRUE(this->handler->OpenWindow());
        this->receiver = new RecordingReceiver;
        // An extra reference for the fixture on top of the one from new, which is why TearDown
        // releases twice.
        this->receiver->AddRef();
        this->handler->AddEventHandler(this->receiver);
    }

    void TearDown() override
    {
        // Taken off the handler's list before its references are given up, so the handler is never
        // left with a dead receiver.
        this->handler->RemoveEventHandler(this->receiver);
        this->receiver->Release();
        this->receiver->Release();
        this->handler->CloseWindow();
        delete this->handler;
        // Cleared last, because the window is closed through it, and still before the backend, a
        // member of this fixture, is destroyed.
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// post one message to the window and pump
    void Send(uint32_t message, uint64_t wParam, int64_t lParam)
    {
        // Posting only queues the message; the pump delivers it. When Send returns, the resulting
        // event has already reached the receiver.
        this->backend.Post(Window::Message{ this->handler->GetHwnd(), message, wParam, lParam });
        this->handler->ProcessWindowMessages();
    }

    /// open the window as a client area of w × h
    void Show(int w, int h, nDisplayMode2::Type type)
    {
        nDisplayMode2& mode = this->handler->GetDisplayMode();
        mode.SetWidth((ushort)w);
        mode.SetHeight((ushort)h);
        mode.SetType(type);
        // SetWindowStyle insists on a minimized window, so it comes before RestoreWindow. A test
        // that calls Show a second time has to minimize the window in between.
        this->handler->SetWindowStyle();
        this->handler->RestoreWindow();
    }

    Window::NullBackend backend;
    nKernelServer kernel;
    nInputServer* input = nullptr;
    nWin32WindowHandler* handler = nullptr;
    RecordingReceiver* receiver = nullptr;
};

struct MessageCase
{
    // Appears in failure messages and, with other characters replaced, as the name of the test.
    const char* name;
    uint32_t message;
    // For key messages this is the Windows virtual key code; for the wheel, the amount is in the
    // upper half of the low 32 bits.
    uint64_t wParam;
    int64_t lParam;
    // NoEvent means that the receiver must not be called at all.
    nWindowEvent::Type type;
    // The engine's own key number, which differs from the virtual key code: 0x41 arrives as 39.
    int key;
    int character;
    nWindowEvent::Button button;
};

class WindowMessageTest : public Win32WindowHandlerTest, public testing::WithParamInterface<MessageCase> {};
} // namespace

TEST_F(Win32WindowHandlerTest, OpensMinimizedAndPublishesItsId)
{
    EXPECT_TRUE(this->handler->IsWindowOpen());
    EXPECT_TRUE(this->handler->IsWindowMinimized());
    EXPECT_NE(this->handler->GetHwnd(), 0u);
    nEnv* env = static_cast<nEnv*>(this->kernel.Lookup("/sys/env/hwnd"));
    ASSERT_NE(env, nullptr);
    // The window id is also published as an integer variable in the kernel's name space, where it
    // can be found without the handler.
    EXPECT_EQ(env->GetI(), (int)this->handler->GetHwnd());
    const Window::NullBackend::WindowState& w = this->backend.GetWindow(this->handler->GetHwnd());
    EXPECT_TRUE(w.minimized);
    // The style of the restored window with the minimize bit added.
    EXPECT_EQ(w.style, 0x00CF0000u | Window::StyleMinimize);
    // The window has no width until RestoreWindow sizes it from the display mode.
    EXPECT_EQ(w.outer.right - w.outer.left, 0);
}

TEST_F(Win32WindowHandlerTest, HasTheKeyboardFocusOnlyWhileItsWindowHoldsIt)
{
    EXPECT_FALSE(this->handler->HasKeyboardFocus());
    // A second window shows that focus elsewhere in the same backend does not count.
    const uint32_t other = this->backend.CreateWindow("other", 0);
    this->backend.SetFocusWindow(other);
    EXPECT_FALSE(this->handler->HasKeyboardFocus());
    this->backend.SetFocusWindow(this->handler->GetHwnd());
    EXPECT_TRUE(this->handler->HasKeyboardFocus());
    // The window is destroyed behind the handler's back. The handler must then report no focus,
    // although it was the holder a moment ago.
    this->backend.DestroyWindow(this->handler->GetHwnd());
    EXPECT_FALSE(this->handler->HasKeyboardFocus());
}

TEST_F(Win32WindowHandlerTest, RestoreSizesTheWindowForItsClientArea)
{
    // Show sets only the size and the type, so the position has to be in the display mode before
    // it.
    this->handler->GetDisplayMode().SetXPos(10);
    this->handler->GetDisplayMode().SetYPos(20);
    this->Show(640, 480, nDisplayMode2::Windowed);
    EXPECT_FALSE(this->handler->IsWindowMinimized());
    const Window::NullBackend::WindowState& w = this->backend.GetWindow(this->handler->GetHwnd());
    EXPECT_EQ(w.style, 0x00CF0000u);
    EXPECT_EQ(w.outer.left, 10);
    EXPECT_EQ(w.outer.top, 20);
    // The mode gives the size of the client area. The outer window is 16 wider for its frame, 656
    // in all, so that exactly 640 remain inside.
    EXPECT_EQ(w.outer.right - w.outer.left, 640 + 16);
    EXPECT_FALSE(w.topmost);
    Window::Rect client;
    ASSERT_TRUE(this->backend.GetClientRect(this->handler->GetHwnd(), &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    // The window is restored by now, which is the state SetWindowStyle refuses.
    EXPECT_DEATH(this->handler->SetWindowStyle(), "this->windowMinimized");
    this->handler->MinimizeWindow();
    EXPECT_TRUE(this->handler->IsWindowMinimized());
}

TEST_F(Win32WindowHandlerTest, StyleAndTopmostFollowTheModeType)
{
    // The adapter matters for the style: the same full screen mode gives one style on the
    // secondary adapter and another on the primary one below.
    this->handler->GetDisplayMode().SetAdapter(nDisplayMode2::Secondary);
    this->Show(800, 600, nDisplayMode2::Fullscreen);
    EXPECT_EQ(this->backend.GetWindow(this->handler->GetHwnd()).style, 0x00080000u);
    // Back to minimized, or the SetWindowStyle inside the next Show would fail.
    this->handler->MinimizeWindow();
    this->handler->GetDisplayMode().SetAdapter(nDisplayMode2::Primary);
    this->Show(800, 600, nDisplayMode2::Fullscreen);
    EXPECT_EQ(this->backend.GetWindow(this->handler->GetHwnd()).style, 0x90000000u);
    this->handler->MinimizeWindow();
    this->Show(800, 600, nDisplayMode2::AlwaysOnTop);
    // Here the type alone puts the window on top; the windowed mode leaves this flag off.
    EXPECT_TRUE(this->backend.GetWindow(this->handler->GetHwnd()).topmost);
}

TEST_P(WindowMessageTest, MessageBecomesItsEvent)
{
    const MessageCase& c = GetParam();
    this->Show(200, 100, nDisplayMode2::Windowed);
    this->Send(c.message, c.wParam, c.lParam);
    if (nWindowEvent::NoEvent == c.type)
    {
        EXPECT_TRUE(this->receiver->events.empty()) << c.name;
        return;
    }
    // Exactly one event: a message that raised two would be as wrong as one that raised none.
    ASSERT_EQ(this->receiver->events.size(), 1u) << c.name;
    const nWindowEvent& e = this->receiver->events[0];
    EXPECT_EQ(e.type, c.type) << c.name;
    EXPECT_EQ(e.key, c.key) << c.name;
    EXPECT_EQ(e.character, c.character) << c.name;
    EXPECT_EQ(e.button, c.button) << c.name;
}

// The key rows pick places where a fixed offset would fail: digits 1 to 9 give 29 to 37, but 0
// follows at 38, and A to Z run from 39 to 64. Codes without a key, such as 0x03 and 0xDF, still
// raise an event, with key 0. A character keeps its low byte, so 0x141 becomes 0x41. The wheel
// amount is signed: 120 is forward, 0xFF88 is -120 and so backward, and 0 raises nothing.
INSTANTIATE_TEST_SUITE_P(Table, WindowMessageTest, testing::Values(
    MessageCase{ "lbutton key", Window::WmKeyDown, 0x01, 0, nWindowEvent::KeyDown, 1, 0, nWindowEvent::NoButton },
    MessageCase{ "mbutton key", Window::WmKeyDown, 0x04, 0, nWindowEvent::KeyDown, 3, 0, nWindowEvent::NoButton },
    MessageCase{ "no key 0x03", Window::WmKeyDown, 0x03, 0, nWindowEvent::KeyDown, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "return", Window::WmKeyUp, 0x0D, 0, nWindowEvent::KeyUp, 6, 0, nWindowEvent::NoButton },
    MessageCase{ "capital", Window::WmKeyDown, 0x14, 0, nWindowEvent::KeyDown, 11, 0, nWindowEvent::NoButton },
    MessageCase{ "escape", Window::WmKeyDown, 0x1B, 0, nWindowEvent::KeyDown, 12, 0, nWindowEvent::NoButton },
    MessageCase{ "space", Window::WmKeyDown, 0x20, 0, nWindowEvent::KeyDown, 13, 0, nWindowEvent::NoButton },
    MessageCase{ "help", Window::WmKeyDown, 0x2F, 0, nWindowEvent::KeyDown, 28, 0, nWindowEvent::NoButton },
    MessageCase{ "digit 0", Window::WmKeyDown, 0x30, 0, nWindowEvent::KeyDown, 38, 0, nWindowEvent::NoButton },
    MessageCase{ "digit 1", Window::WmKeyDown, 0x31, 0, nWindowEvent::KeyDown, 29, 0, nWindowEvent::NoButton },
    MessageCase{ "digit 9", Window::WmKeyDown, 0x39, 0, nWindowEvent::KeyDown, 37, 0, nWindowEvent::NoButton },
    MessageCase{ "A", Window::WmKeyDown, 0x41, 0, nWindowEvent::KeyDown, 39, 0, nWindowEvent::NoButton },
    MessageCase{ "Z", Window::WmKeyDown, 0x5A, 0, nWindowEvent::KeyDown, 64, 0, nWindowEvent::NoButton },
    MessageCase{ "apps", Window::WmKeyDown, 0x5D, 0, nWindowEvent::KeyDown, 67, 0, nWindowEvent::NoButton },
    MessageCase{ "numpad 0", Window::WmSysKeyDown, 0x60, 0, nWindowEvent::KeyDown, 68, 0, nWindowEvent::NoButton },
    MessageCase{ "F24", Window::WmKeyDown, 0x87, 0, nWindowEvent::KeyDown, 107, 0, nWindowEvent::NoButton },
    MessageCase{ "scroll", Window::WmKeyDown, 0x91, 0, nWindowEvent::KeyDown, 109, 0, nWindowEvent::NoButton },
    MessageCase{ "oem 1", Window::WmKeyDown, 0xBA, 0, nWindowEvent::KeyDown, 110, 0, nWindowEvent::NoButton },
    MessageCase{ "oem plus", Window::WmKeyDown, 0xBB, 0, nWindowEvent::KeyDown, 120, 0, nWindowEvent::NoButton },
    MessageCase{ "oem comma", Window::WmKeyDown, 0xBC, 0, nWindowEvent::KeyDown, 117, 0, nWindowEvent::NoButton },
    MessageCase{ "oem period", Window::WmKeyDown, 0xBE, 0, nWindowEvent::KeyDown, 119, 0, nWindowEvent::NoButton },
    MessageCase{ "oem 3", Window::WmKeyDown, 0xC0, 0, nWindowEvent::KeyDown, 112, 0, nWindowEvent::NoButton },
    MessageCase{ "oem 7", Window::WmKeyDown, 0xDE, 0, nWindowEvent::KeyDown, 116, 0, nWindowEvent::NoButton },
    MessageCase{ "oem 8", Window::WmKeyDown, 0xDF, 0, nWindowEvent::KeyDown, 0, 0, nWindowEvent::NoButton },
    // a window keeps the Windows-key key-up
    MessageCase{ "lwin up windowed", Window::WmSysKeyUp, 0x5B, 0, nWindowEvent::KeyUp, 65, 0, nWindowEvent::NoButton },
    MessageCase{ "char low byte", Window::WmChar, 0x141, 0, nWindowEvent::Char, 0, 0x41, nWindowEvent::NoButton },
    MessageCase{ "rbutton dblclk", Window::WmRButtonDblClk, 0, Window::MakePointParam(20, 10), nWindowEvent::DoubleClick, 0, 0, nWindowEvent::RightButton },
    MessageCase{ "mbutton up", Window::WmMButtonUp, 0, 0, nWindowEvent::ButtonUp, 0, 0, nWindowEvent::MiddleButton },
    MessageCase{ "lbutton down", Window::WmLButtonDown, 0, 0, nWindowEvent::ButtonDown, 0, 0, nWindowEvent::LeftButton },
    MessageCase{ "wheel forward", Window::WmMouseWheel, 120u << 16, 0, nWindowEvent::MouseWheelForward, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "wheel backward", Window::WmMouseWheel, (uint64_t)0xFF88u << 16, 0, nWindowEvent::MouseWheelBackward, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "wheel zero", Window::WmMouseWheel, 0, 0, nWindowEvent::NoEvent, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "minimized", Window::WmSize, Window::SizeMaxHide, 0, nWindowEvent::WindowMinimized, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "restored", Window::WmSize, Window::SizeMaximized, 0, nWindowEvent::WindowRestored, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "kill focus", Window::WmKillFocus, 0, 0, nWindowEvent::KillFocus, 0, 0, nWindowEvent::NoButton },
    MessageCase{ "close", Window::WmClose, 0, 0, nWindowEvent::NoEvent, 0, 0, nWindowEvent::NoButton }),
    [](const testing::TestParamInfo<MessageCase>& info)
    {
        std::string name = info.param.name;
        // Test names allow only letters, digits and underscores, so "no key 0x03" becomes
        // "no_key_0x03". Row names must stay distinct after this. The cast keeps isalnum away from
        // negative values.
        for (char& ch : name) if (!isalnum((unsigned char)ch)) ch = '_';
        return name;
    });

TEST_F(Win32WindowHandlerTest, MousePositionsAreRelativeToTheClientArea)
{
    this->Show(200, 100, nDisplayMode2::Windowed);
    // The relative position is the absolute one divided by the client size: 50 / 200 = 0.25 and
    // -10 / 100 = -0.1. The negative y shows that packed coordinates are read as signed and are
    // not clamped to the window.
    this->Send(Window::WmMouseMove, 0, Window::MakePointParam(50, -10));
    ASSERT_EQ(this->receiver->events.size(), 1u);
    EXPECT_EQ(this->receiver->events[0].absX, 50.0f);
    EXPECT_EQ(this->receiver->events[0].absY, -10.0f);
    EXPECT_FLOAT_EQ(this->receiver->events[0].relX, 0.25f);
    EXPECT_FLOAT_EQ(this->receiver->events[0].relY, -0.1f);

    // a client area of width 0 and height 1 divides by 1
    this->handler->MinimizeWindow();
    // An outer width of 16 is all frame, which leaves a client width of 0.
    this->backend.SetPosition(this->handler->GetHwnd(), Window::Rect{ 0, 0, 16, 39 }, false);
    this->Send(Window::WmLButtonDown, 0, Window::MakePointParam(3, 4));
    ASSERT_EQ(this->receiver->events.size(), 2u);
    // With the divisor raised to 1 the relative value equals the absolute one, 3 / 1, instead of
    // becoming infinite.
    EXPECT_EQ(this->receiver->events[1].relX, 3.0f);
    EXPECT_EQ(this->receiver->events[1].relY, 4.0f);
}

TEST_F(Win32WindowHandlerTest, FullScreenSwallowsWindowsKeysAndSystemCommands)
{
    this->Show(640, 480, nDisplayMode2::Fullscreen);
    // The same 0x5B key-up that reaches the receiver in windowed mode is dropped in full screen,
    // and so is 0x5C.
    this->Send(Window::WmSysKeyUp, 0x5B, 0);
    this->Send(Window::WmSysKeyUp, 0x5C, 0);
    EXPECT_TRUE(this->receiver->events.empty());
    const uint32_t swallowed[] = { Window::ScSize, Window::ScMove, Window::ScMaximize, Window::ScKeyMenu, Window::ScMonitorPower };
    for (uint32_t sc : swallowed)
    {
        // WindowProc is called directly because its return value is the point: 1 means the handler
        // has dealt with the command itself.
        EXPECT_EQ(this->handler->WindowProc(Window::Message{ this->handler->GetHwnd(), Window::WmSysCommand, sc, 0 }), 1) << sc;
    }
    // Minimizing is not held back, so full screen can still be left this way.
    EXPECT_EQ(this->handler->WindowProc(Window::Message{ this->handler->GetHwnd(), Window::WmSysCommand, Window::ScMinimize, 0 }), 0);
    // Another key sent by the same message still arrives, so the filter works on the key and not
    // on the message.
    this->Send(Window::WmSysKeyUp, 0x41, 0);
    ASSERT_EQ(this->receiver->events.size(), 1u);
    EXPECT_EQ(this->receiver->events[0].key, 39);
}

TEST_F(Win32WindowHandlerTest, CloseRequestOfThePlainHandlerChangesNothing)
{
    this->Send(Window::WmClose, 0, 0);
    // A close message neither sets the quit flag nor ends the pump here; the window stays open
    // until CloseWindow is called.
    EXPECT_FALSE(this->handler->IsQuitRequested());
    EXPECT_TRUE(this->handler->ProcessWindowMessages());
    EXPECT_TRUE(this->handler->IsWindowOpen());
}

TEST_F(Win32WindowHandlerTest, ReceiversAreCheckedAndReentrantEventsDropped)
{
    // The receiver was registered in SetUp, and registering it twice is an error. The failure
    // happens in a child process, so the list here is unchanged.
    EXPECT_DEATH(this->handler->AddEventHandler(this->receiver), "InvalidIndex == ");
    RecordingReceiver* stranger = new RecordingReceiver;
    // Removing a handler that was never added is an error too, not a call without effect.
    EXPECT_DEATH(this->handler->RemoveEventHandler(stranger), "InvalidIndex != index");
    stranger->Release();

    // a receiver that raises an event while handling one
    class Echo : public nWindowEventHandler
    {
    public:
        void OnEvent(const nWindowEvent& e) override
        {
            this->calls++;
            // Sends the event out again while it is still being delivered. If the handler did not
            // drop such nested events, this would call itself without end.
            nWindowHandler::Instance()->NotifyEventHandlers(e);
        }
        int calls = 0;
    };
    Echo* echo = new Echo;
    this->handler->AddEventHandler(echo);
    this->Send(Window::WmSetFocus, 0, 0);
    // One call only, and the other receiver also sees just the original event, so the nested one
    // reached nobody.
    EXPECT_EQ(echo->calls, 1);
    EXPECT_EQ(this->receiver->events.size(), 1u);
    this->handler->RemoveEventHandler(echo);
    // Checked before Release, which gives up the test's own reference and may destroy the object.
    EXPECT_FALSE(echo->IsRegistered());
    echo->Release();
}

TEST_F(Win32WindowHandlerTest, WindowEventsBecomeInputEvents)
{
    this->Show(200, 100, nDisplayMode2::Windowed);
    // The input events are not read until all eight messages are through, so the queue must keep
    // them in the order of sending.
    this->Send(Window::WmSetFocus, 0, 0);
    this->Send(Window::WmKeyDown, 0x41, 0);
    // Only the low byte of the character is kept, so 0x1E9 is expected as 0xE9 below.
    this->Send(Window::WmChar, 0x1E9, 0);
    this->Send(Window::WmMouseMove, 0, Window::MakePointParam(101, 50));
    this->Send(Window::WmRButtonDown, 0, Window::MakePointParam(10, 20));
    this->Send(Window::WmRButtonUp, 0, Window::MakePointParam(10, 20));
    // The wheel has no line in the expected list: the window event it raises does not become an
    // input event. Eight messages therefore give seven entries.
    this->Send(Window::WmMouseWheel, 120u << 16, 0);
    this->Send(Window::WmKillFocus, 0, 0);

    // The meaning of value depends on the type: the key number for keys, the character for Char,
    // and the button number for buttons, where the right one is 1.
    struct Expected { nInputEvent::Type type; int device; int value; int absX; };
    const Expected expected[] = {
        { nInputEvent::FocusGained, 0, 0, 0 },
        { nInputEvent::KeyDown, nInputEvent::KeyboardDevice, 39, 0 },
        { nInputEvent::Char, nInputEvent::KeyboardDevice, 0xE9, 0 },
        { nInputEvent::MouseMove, nInputEvent::MouseDevice, 0, 101 },
        { nInputEvent::ButtonDown, nInputEvent::MouseDevice, 1, 10 },
        { nInputEvent::ButtonUp, nInputEvent::MouseDevice, 1, 10 },
        { nInputEvent::FocusLost, 0, 0, 0 },
    };
    nInputEvent* e = this->input->FirstEvent();
    for (const Expected& x : expected)
    {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, x.type);
        EXPECT_EQ(e->deviceId, x.device);
        EXPECT_EQ(e->value, x.value);
        EXPECT_EQ(e->absX, x.absX);
        e = this->input->NextEvent(e);
    }
    // The queue must end here, so an event too many fails as well as a missing one.
    EXPECT_EQ(e, nullptr);
    // the mouse is held while the button is down
    const std::vector<std::string>& log = this->backend.GetLog();
    std::vector<std::string> captures;
    // rfind with start position 0 can match only at the beginning of the line, so this keeps the
    // capture calls and skips all other log entries.
    for (const std::string& line : log) if (line.rfind("SetMouseCapture", 0) == 0) captures.push_back(line);
    // Guards the indexing below. The first entry is not compared; the next two must be the capture
    // on button down and its release on button up, in that order.
    ASSERT_GE(captures.size(), 3u);
    EXPECT_EQ(captures[1], "SetMouseCapture(1, true)");
    EXPECT_EQ(captures[2], "SetMouseCapture(1, false)");
}
