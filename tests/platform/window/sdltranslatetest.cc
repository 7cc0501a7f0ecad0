//------------------------------------------------------------------------------
//  tests/platform/window/sdltranslatetest.cc
//
//  SDL events into Win32-like messages, and the SDL backend on a driver
//  without a display.
//------------------------------------------------------------------------------
#include "window/nullbackend.h"
#include "window/sdlbackend.h"
#include "window/sdltranslate.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace
{
// A vk of 0 means that the scancode has no virtual key, as in the table's last entry.
struct KeyCase
{
    SDL_Scancode scancode;
    uint32_t vk;
};

// Holds no state; it only gives TEST_P its parameter type.
class VirtualKeyTest : public testing::TestWithParam<KeyCase> {};

SDL_Event
KeyEvent(Uint32 type, SDL_Scancode sc, Uint16 mod)
{
    SDL_Event e;
    // SDL_Event is a union, so all of it is cleared before the fields of one member are filled in.
    memset(&e, 0, sizeof(e));
    e.type = type;
    e.key.type = type;
    // An arbitrary id, which a later test expects to find in the message's window.
    e.key.windowID = 7;
    e.key.keysym.scancode = sc;
    // The modifiers travel in the event itself, so Alt can be tested without a pressed key.
    e.key.keysym.mod = mod;
    return e;
}

std::deque<Window::Message>
Translate(const SDL_Event& e)
{
    std::deque<Window::Message> out;
    // The messages are put into the queue in the order a window would get them; one event may give
    // several.
    Window::TranslateEvent(e, &out);
    return out;
}
} // namespace

TEST_P(VirtualKeyTest, ScancodeGivesTheKeyOfItsUsPosition)
{
    EXPECT_EQ(Window::VirtualKeyOfScancode(GetParam().scancode), GetParam().vk) << SDL_GetScancodeName(GetParam().scancode);
}

// Runs of keys are tested at both ends because SDL's numbering differs from the virtual keys': SDL
// puts 0 after 9, also on the keypad, and F13 does not follow F12. Left and right Shift, Ctrl and
// Alt share one code each, while the two GUI keys have their own. The test name is built from the
// scancode, so a scancode may stand in the table only once: gtest needs unique names.
INSTANTIATE_TEST_SUITE_P(Table, VirtualKeyTest, testing::Values(
    KeyCase{ SDL_SCANCODE_A, 0x41 }, KeyCase{ SDL_SCANCODE_Z, 0x5A }, KeyCase{ SDL_SCANCODE_1, 0x31 },
    KeyCase{ SDL_SCANCODE_9, 0x39 }, KeyCase{ SDL_SCANCODE_0, 0x30 }, KeyCase{ SDL_SCANCODE_F1, 0x70 },
    KeyCase{ SDL_SCANCODE_F12, 0x7B }, KeyCase{ SDL_SCANCODE_F13, 0x7C }, KeyCase{ SDL_SCANCODE_F24, 0x87 },
    KeyCase{ SDL_SCANCODE_KP_0, 0x60 }, KeyCase{ SDL_SCANCODE_KP_9, 0x69 }, KeyCase{ SDL_SCANCODE_KP_DIVIDE, 0x6F },
    KeyCase{ SDL_SCANCODE_LSHIFT, 0x10 }, KeyCase{ SDL_SCANCODE_RSHIFT, 0x10 }, KeyCase{ SDL_SCANCODE_LCTRL, 0x11 },
    KeyCase{ SDL_SCANCODE_RCTRL, 0x11 }, KeyCase{ SDL_SCANCODE_LALT, 0x12 }, KeyCase{ SDL_SCANCODE_RALT, 0x12 },
    KeyCase{ SDL_SCANCODE_LGUI, 0x5B }, KeyCase{ SDL_SCANCODE_RGUI, 0x5C }, KeyCase{ SDL_SCANCODE_LEFT, 0x25 },
    KeyCase{ SDL_SCANCODE_DELETE, 0x2E }, KeyCase{ SDL_SCANCODE_SEMICOLON, 0xBA }, KeyCase{ SDL_SCANCODE_EQUALS, 0xBB },
    KeyCase{ SDL_SCANCODE_SLASH, 0xBF }, KeyCase{ SDL_SCANCODE_GRAVE, 0xC0 }, KeyCase{ SDL_SCANCODE_LEFTBRACKET, 0xDB },
    KeyCase{ SDL_SCANCODE_APOSTROPHE, 0xDE }, KeyCase{ SDL_SCANCODE_KP_ENTER, 0x0D }, KeyCase{ SDL_SCANCODE_NONUSBACKSLASH, 0 }),
    [](const testing::TestParamInfo<KeyCase>& info) { return "Scancode" + std::to_string((int)info.param.scancode); });

TEST(SdlTranslateTest, ControlKeysAlsoGiveTheirCharacter)
{
    // The expected characters are the ASCII control codes of the keys.
    const struct { SDL_Scancode sc; uint64_t ch; } keys[] = {
        { SDL_SCANCODE_BACKSPACE, 8 }, { SDL_SCANCODE_TAB, 9 }, { SDL_SCANCODE_RETURN, 13 }, { SDL_SCANCODE_ESCAPE, 27 } };
    for (const auto& k : keys)
    {
        std::deque<Window::Message> m = Translate(KeyEvent(SDL_KEYDOWN, k.sc, 0));
        // Stops the test before m[1] is read from a shorter queue.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].message, Window::WmKeyDown);
        EXPECT_EQ(m[1].message, Window::WmChar);
        EXPECT_EQ(m[1].wParam, k.ch);
        // A release gives the key-up message alone; the character belongs to the press.
        EXPECT_EQ(Translate(KeyEvent(SDL_KEYUP, k.sc, 0)).size(), 1u);
    }
    // with Alt held, keys go as the system variants
    std::deque<Window::Message> sys = Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_F4, KMOD_LALT));
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_EQ(sys[0].message, Window::WmSysKeyUp);
    EXPECT_EQ(sys[0].window, 7u);
}

TEST(SdlTranslateTest, TextGivesOneCharPerCodePoint)
{
    SDL_Event e;
    memset(&e, 0, sizeof(e));
    e.type = SDL_TEXTINPUT;
    // UTF-8 sequences of one, two, three and four bytes, then a lead byte whose second byte is
    // missing because the string ends there.
    strcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3");
    std::deque<Window::Message> m = Translate(e);
    // 0x1F600 does not fit in 16 bits and still comes as one message, not as a surrogate pair. The
    // cut-off sequence gives the replacement character 0xFFFD instead of being dropped.
    const uint64_t expected[] = { 'a', 0xE9, 0x20AC, 0x1F600, 0xFFFD };
    ASSERT_EQ(m.size(), 5u);
    for (size_t i = 0; i < m.size(); i++)
    {
        EXPECT_EQ(m[i].message, Window::WmChar);
        EXPECT_EQ(m[i].wParam, expected[i]) << i;
    }
}

TEST(SdlTranslateTest, MouseAndWindowEvents)
{
    SDL_Event e;
    memset(&e, 0, sizeof(e));
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    // A negative coordinate shows that the packed 16-bit words are read back with their sign: -2
    // is stored as 0xFFFE and must not return as 65534.
    e.motion.y = -2;
    std::deque<Window::Message> m = Translate(e);
    ASSERT_EQ(m.size(), 2u);
    // The cursor message has to come before the move.
    EXPECT_EQ(m[0].message, Window::WmSetCursor);
    EXPECT_EQ(m[1].message, Window::WmMouseMove);
    EXPECT_EQ(Window::LowWord(m[1].lParam), 300);
    EXPECT_EQ(Window::HighWord(m[1].lParam), -2);

    // Without clearing, the bytes of the motion would be read as button fields, since the members
    // of the union overlap.
    memset(&e, 0, sizeof(e));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_MIDDLE;
    // The click count alone turns a press into a double click; with 1 the same event is a plain
    // press.
    e.button.clicks = 2;
    EXPECT_EQ(Translate(e)[0].message, Window::WmMButtonDblClk);
    e.button.clicks = 1;
    EXPECT_EQ(Translate(e)[0].message, Window::WmMButtonDown);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(Translate(e)[0].message, Window::WmRButtonUp);

    memset(&e, 0, sizeof(e));
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    // One wheel step is 120 units in the high word of wParam, so -1 gives -120.
    EXPECT_EQ(Window::HighWord(Translate(e)[0].wParam), -120);
    // A flipped wheel reports the opposite sign, which the translation turns back: the same y of
    // -1 now gives 120.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Window::HighWord(Translate(e)[0].wParam), 120);

    // Minimizing and restoring share WmSize and differ only in wParam; the other messages carry 0
    // there.
    const struct { Uint8 event; uint32_t message; uint64_t wParam; } windowEvents[] = {
        { SDL_WINDOWEVENT_MINIMIZED, Window::WmSize, Window::SizeMinimized },
        { SDL_WINDOWEVENT_RESTORED, Window::WmSize, Window::SizeRestored },
        { SDL_WINDOWEVENT_FOCUS_GAINED, Window::WmSetFocus, 0 },
        { SDL_WINDOWEVENT_FOCUS_LOST, Window::WmKillFocus, 0 },
        { SDL_WINDOWEVENT_CLOSE, Window::WmClose, 0 },
        { SDL_WINDOWEVENT_EXPOSED, Window::WmPaint, 0 },
    };
    for (const auto& w : windowEvents)
    {
        memset(&e, 0, sizeof(e));
        e.type = SDL_WINDOWEVENT;
        e.window.event = w.event;
        std::deque<Window::Message> out = Translate(e);
        // The cast prints the event as a number; a Uint8 would be streamed as a character.
        ASSERT_EQ(out.size(), 1u) << (int)w.event;
        EXPECT_EQ(out[0].message, w.message);
        EXPECT_EQ(out[0].wParam, w.wParam);
    }
}

TEST(NullWindowBackendTest, QueueFeedsTheInputHookWithKeyboardAndMouseOnly)
{
    Window::NullBackend backend;
    std::vector<uint32_t> hooked;
    // The lambda captures nothing and reaches the vector through the user pointer, so hooked has
    // to live as long as messages can be reported.
    backend.SetInputHook([](const Window::Message& m, void* user) { static_cast<std::vector<uint32_t>*>(user)->push_back(m.message); }, &hooked);
    EXPECT_EQ(backend.CreateWindow("a", 0), 1u);
    EXPECT_EQ(backend.CreateWindow("b", 0), 2u);
    const uint32_t posted[] = { Window::WmPaint, Window::WmKeyDown, Window::WmChar, Window::WmClose, Window::WmMouseWheel, Window::WmLButtonDown };
    for (uint32_t m : posted) backend.Post(Window::Message{ 1, m, 0, 0 });
    Window::Message msg;
    int taken = 0;
    while (backend.PeekMessage(&msg)) taken++;
    // All six messages are delivered although the hook sees four: it watches the queue and takes
    // nothing out of it.
    EXPECT_EQ(taken, 6);
    EXPECT_EQ(hooked, (std::vector<uint32_t>{ Window::WmKeyDown, Window::WmChar, Window::WmMouseWheel, Window::WmLButtonDown }));
}

TEST(SdlWindowBackendTest, OpensAWindowOnADriverWithoutDisplay)
{
    Window::SdlBackend backend;
    uint32_t id = backend.CreateWindow("smoke", Window::StyleOverlappedWindow);
    ASSERT_NE(id, 0u) << SDL_GetError();
    // the driver's made-up display is no desktop
    EXPECT_EQ(backend.GetMonitorCount(), 0);
    Window::Rect monitor;
    // With no monitors, even index 0 is out of range and must be refused.
    EXPECT_FALSE(backend.GetMonitorRect(0, &monitor));
    backend.SetTitle(id, "smoke test");
    backend.Restore(id);
    backend.SetPosition(id, Window::Rect{ 0, 0, 64, 48 }, false);
    Window::Rect client;
    ASSERT_TRUE(backend.GetClientRect(id, &client));
    // Position and size are given as edges, so from origin 0 the right and bottom edges equal the
    // client's width and height.
    EXPECT_EQ(client.right, 64);
    EXPECT_EQ(client.bottom, 48);
    // the pump returns once the queue is empty
    Window::Message msg;
    // The limit of 1000 makes a pump that never runs dry fail at the next check instead of hanging
    // the test.
    for (int i = 0; (i < 1000) && backend.PeekMessage(&msg); i++) {}
    EXPECT_FALSE(backend.PeekMessage(&msg));
}

TEST(SdlWindowBackendTest, AQuitRequestAsksEveryOpenWindowToClose)
{
    Window::SdlBackend backend;
    const uint32_t first = backend.CreateWindow("first", Window::StyleOverlappedWindow);
    const uint32_t closed = backend.CreateWindow("closed", Window::StyleOverlappedWindow);
    const uint32_t last = backend.CreateWindow("last", Window::StyleOverlappedWindow);
    ASSERT_NE(last, 0u) << SDL_GetError();
    // Destroys the middle window, so the list of open windows has a gap when the quit arrives.
    backend.DestroyWindow(closed);
    Window::Message msg;
    // Empties the queue of what creating and destroying the windows left behind, so that the loop
    // below sees the effect of the quit request.
    for (int i = 0; (i < 1000) && backend.PeekMessage(&msg); i++) {}
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL returns 1 for a queued event, 0 for a filtered one and a negative value for an error.
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    std::vector<uint32_t> closing;
    while (backend.PeekMessage(&msg))
    {
        if (Window::WmClose == msg.message)
        {
            closing.push_back(msg.window);
        }
    }
    // One close message for each window still open, in the order of their creation, and none for
    // the destroyed one.
    EXPECT_EQ(closing, (std::vector<uint32_t>{ first, last }));
}
