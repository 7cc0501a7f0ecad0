//------------------------------------------------------------------------------
//  window/sdltranslate.cc
//------------------------------------------------------------------------------
#include "window/sdltranslate.h"

#include <SDL.h>

#include <algorithm>

namespace Window
{
namespace
{
/// a scancode range that maps onto a run of virtual keys
struct KeyRun
{
    // Both ends are inclusive, and the run relies on scancodes and virtual keys rising in step
    // between them.
    int firstScancode;
    int lastScancode;
    uint32_t firstVk;
};

// The digits need two entries because SDL places 0 behind 9, while here Vk0 comes before the code
// for 1; the keypad digits are split likewise. F13 to F24 stand apart because their scancodes do
// not follow F12 directly.
const KeyRun KeyRuns[] = {
    { SDL_SCANCODE_A, SDL_SCANCODE_Z, VkA },
    { SDL_SCANCODE_1, SDL_SCANCODE_9, Vk0 + 1 },
    { SDL_SCANCODE_0, SDL_SCANCODE_0, Vk0 },
    { SDL_SCANCODE_F1, SDL_SCANCODE_F12, VkF1 },
    { SDL_SCANCODE_F13, SDL_SCANCODE_F24, VkF1 + 12 },
    { SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, VkNumpad0 + 1 },
    { SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, VkNumpad0 },
};

struct KeyPair
{
    int scancode;
    uint32_t vk;
};

// Keys outside any run, matched one by one. Several scancodes may share a virtual key, as left and
// right Shift do, so the side is lost and the table cannot be read backwards.
const KeyPair KeyPairs[] = {
    { SDL_SCANCODE_BACKSPACE, VkBack }, { SDL_SCANCODE_TAB, VkTab }, { SDL_SCANCODE_RETURN, VkReturn },
    { SDL_SCANCODE_KP_ENTER, VkReturn }, { SDL_SCANCODE_LSHIFT, VkShift }, { SDL_SCANCODE_RSHIFT, VkShift },
    { SDL_SCANCODE_LCTRL, VkControl }, { SDL_SCANCODE_RCTRL, VkControl }, { SDL_SCANCODE_LALT, VkMenu },
    { SDL_SCANCODE_RALT, VkMenu }, { SDL_SCANCODE_PAUSE, VkPause }, { SDL_SCANCODE_CAPSLOCK, VkCapital },
    { SDL_SCANCODE_ESCAPE, VkEscape }, { SDL_SCANCODE_SPACE, VkSpace }, { SDL_SCANCODE_PAGEUP, VkPrior },
    { SDL_SCANCODE_PAGEDOWN, VkNext }, { SDL_SCANCODE_END, VkEnd }, { SDL_SCANCODE_HOME, VkHome },
    { SDL_SCANCODE_LEFT, VkLeft }, { SDL_SCANCODE_UP, VkUp }, { SDL_SCANCODE_RIGHT, VkRight },
    { SDL_SCANCODE_DOWN, VkDown }, { SDL_SCANCODE_SELECT, VkSelect }, { SDL_SCANCODE_EXECUTE, VkExecute },
    { SDL_SCANCODE_PRINTSCREEN, VkSnapshot }, { SDL_SCANCODE_INSERT, VkInsert }, { SDL_SCANCODE_DELETE, VkDelete },
    { SDL_SCANCODE_HELP, VkHelp }, { SDL_SCANCODE_LGUI, VkLWin }, { SDL_SCANCODE_RGUI, VkRWin },
    { SDL_SCANCODE_APPLICATION, VkApps }, { SDL_SCANCODE_KP_MULTIPLY, VkMultiply }, { SDL_SCANCODE_KP_PLUS, VkAdd },
    { SDL_SCANCODE_KP_COMMA, VkSeparator }, { SDL_SCANCODE_KP_MINUS, VkSubtract }, { SDL_SCANCODE_KP_PERIOD, VkDecimal },
    { SDL_SCANCODE_KP_DIVIDE, VkDivide }, { SDL_SCANCODE_NUMLOCKCLEAR, VkNumLock }, { SDL_SCANCODE_SCROLLLOCK, VkScroll },
    { SDL_SCANCODE_SEMICOLON, VkOem1 }, { SDL_SCANCODE_EQUALS, VkOemPlus }, { SDL_SCANCODE_COMMA, VkOemComma },
    { SDL_SCANCODE_MINUS, VkOemMinus }, { SDL_SCANCODE_PERIOD, VkOemPeriod }, { SDL_SCANCODE_SLASH, VkOem2 },
    { SDL_SCANCODE_GRAVE, VkOem3 }, { SDL_SCANCODE_LEFTBRACKET, VkOem4 }, { SDL_SCANCODE_BACKSLASH, VkOem5 },
    { SDL_SCANCODE_RIGHTBRACKET, VkOem6 }, { SDL_SCANCODE_APOSTROPHE, VkOem7 },
};

/// the WM_CHAR a key gives besides its key message, 0 for none
uint32_t
ControlCharOfKey(uint32_t vk)
{
    // The switch is on the virtual key, not the scancode, so keypad Enter gives 13 just as Return
    // does.
    switch (vk)
    {
        case VkBack:    return 8;
        case VkTab:     return 9;
        case VkReturn:  return 13;
        case VkEscape:  return 27;
        default:        return 0;
    }
}

// Appends at the back, so the order of the calls is the order in which the messages stand in the
// queue.
void
Push(std::deque<Message>* messages, uint32_t window, uint32_t message, uint64_t wParam, int64_t lParam)
{
    messages->push_back(Message{ window, message, wParam, lParam });
}

/// a motion that fits a signed word
int
ClampWord(int value)
{
    return std::clamp(value, -32768, 32767);
}

void
TranslateKey(const SDL_KeyboardEvent& key, std::deque<Message>* messages)
{
    uint32_t vk = VirtualKeyOfScancode(key.keysym.scancode);
    // A key found in neither table produces no message at all.
    if (0 == vk)
    {
        return;
    }
    bool down = (SDL_KEYDOWN == key.type);
    // Alt's own presses and releases count as SYS whatever the modifier state says, since on
    // release the state may no longer show Alt.
    bool sys = (0 != (key.keysym.mod & KMOD_ALT)) || (VkMenu == vk);
    uint32_t message = down ? (sys ? WmSysKeyDown : WmKeyDown) : (sys ? WmSysKeyUp : WmKeyUp);
    // bit 30: the key was down before, as for auto-repeat; bit 31: released
    int64_t lParam = 1 | (key.repeat ? (1 << 30) : 0) | (down ? 0 : (int64_t)1 << 31);
    // The release bit is shifted as a 64-bit value so that lParam stays positive: a release
    // carries 0x80000001, a repeated press 0x40000001.
    Push(messages, key.windowID, message, vk, lParam);
    uint32_t ch = ControlCharOfKey(vk);
    // The character follows its key message and comes with presses only, auto-repeated ones
    // included.
    if (down && ch)
    {
        Push(messages, key.windowID, WmChar, ch, 1);
    }
}

/// decode the UTF-8 text into one WM_CHAR per code point; malformed bytes give U+FFFD
void
TranslateText(const SDL_TextInputEvent& text, std::deque<Message>* messages)
{
    // Read as unsigned, because where char is signed, bytes from 0x80 up would be negative and
    // fail the lead-byte comparisons below.
    const unsigned char* s = (const unsigned char*)text.text;
    const unsigned char* end = s + SDL_strlen(text.text);
    while (s < end)
    {
        uint32_t cp = *s;
        int extra = (cp >= 0xF0) ? 3 : (cp >= 0xE0) ? 2 : (cp >= 0xC0) ? 1 : 0;
        // A continuation byte without a lead byte has no extra bytes to read, so it is replaced by
        // itself and decoding goes on at the next byte.
        if ((cp >= 0x80) && (cp < 0xC0))
        {
            cp = 0xFFFD;
        }
        else if (extra)
        {
            // Strips the length marker from the lead byte. For E2 82 AC, extra is 2 and the mask
            // 0x0F leaves 2; the loop then makes 0x82 and finally 0x20AC.
            cp &= (0x3F >> extra);
        }
        s++;
        for (int i = 0; (i < extra) && (cp != 0xFFFD); i++, s++)
        {
            // The break leaves s on the byte that did not fit, so that byte is decoded afresh: E2
            // followed by 'A' gives U+FFFD and then 'A'.
            if ((s >= end) || ((*s & 0xC0) != 0x80))
            {
                cp = 0xFFFD;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
        }
        // A code point above U+FFFF stays whole in one message and is not split into surrogates.
        Push(messages, text.windowID, WmChar, cp, 1);
    }
}

// Only a click count of exactly 2 makes a double click; a third quick press has count 3 and is a
// plain button-down again. A release ignores the count.
void
TranslateButton(const SDL_MouseButtonEvent& b, std::deque<Message>* messages)
{
    // Set by each case that does not return; other buttons, such as the side buttons, leave
    // without a message.
    uint32_t base;
    switch (b.button)
    {
        case SDL_BUTTON_LEFT:   base = WmLButtonDown; break;
        case SDL_BUTTON_RIGHT:  base = WmRButtonDown; break;
        case SDL_BUTTON_MIDDLE: base = WmMButtonDown; break;
        default: return;
    }
    // down, up and double click follow each other for every button
    uint32_t message = (SDL_MOUSEBUTTONUP == b.type) ? base + 1 : ((2 == b.clicks) ? base + 2 : base);
    Push(messages, b.windowID, message, 0, MakePointParam(b.x, b.y));
}

void
TranslateWindowEvent(const SDL_WindowEvent& w, std::deque<Message>* messages)
{
    switch (w.event)
    {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The WmSize messages here tell only the kind of change; lParam is 0, so the new width
            // and height are not in them.
            Push(messages, w.windowID, WmSize, SizeMinimized, 0);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            Push(messages, w.windowID, WmSize, SizeMaximized, 0);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // SDL sends this for every size change, ahead of any RESIZED event, which falls to the
        // default so that one resize is not reported twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Push(messages, w.windowID, WmSize, SizeRestored, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Push(messages, w.windowID, WmSetFocus, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Push(messages, w.windowID, WmKillFocus, 0, 0);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Push(messages, w.windowID, WmClose, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Push(messages, w.windowID, WmPaint, 0, 0);
            break;
        default:
            break;
    }
}
} // namespace

uint32_t
VirtualKeyOfScancode(int scancode)
{
    for (const KeyRun& run : KeyRuns)
    {
        if ((scancode >= run.firstScancode) && (scancode <= run.lastScancode))
        {
            // The distance into the run is added to its first virtual key: SDL_SCANCODE_C lies 2
            // behind A and gives VkA + 2.
            return run.firstVk + (uint32_t)(scancode - run.firstScancode);
        }
    }
    for (const KeyPair& pair : KeyPairs)
    {
        if (pair.scancode == scancode)
        {
            return pair.vk;
        }
    }
    // TranslateKey takes 0 as "no key", so no table entry may map to 0.
    return 0;
}

void
TranslateEvent(const SDL_Event& event, std::deque<Message>* messages)
{
    // SDL_Event is a union, so the type decides which member may be read.
    switch (event.type)
    {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, messages);
            break;
        case SDL_TEXTINPUT:
            TranslateText(event.text, messages);
            break;
        case SDL_MOUSEMOTION:
            // HTCLIENT with the triggering message in the high word
            Push(messages, event.motion.windowID, WmSetCursor, event.motion.windowID, 1 | ((int64_t)WmMouseMove << 16));
            Push(messages, event.motion.windowID, WmMouseMove, 0, MakePointParam(event.motion.x, event.motion.y));
            // Relative motion goes out as a third message, and only when there is some; the
            // position above is sent regardless.
            if ((0 != event.motion.xrel) || (0 != event.motion.yrel))
            {
                Push(messages, event.motion.windowID, WmInput, 0,
                     MakePointParam(ClampWord(event.motion.xrel), ClampWord(event.motion.yrel)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, messages);
            break;
        case SDL_MOUSEWHEEL:
        {
            // a flipped wheel reports the other way round; forward stays positive
            int notches = (SDL_MOUSEWHEEL_FLIPPED == event.wheel.direction) ? -event.wheel.y : event.wheel.y;
            // The casts keep the signed amount within bits 16 to 31: one notch back is -120, which
            // becomes 0xFF88 and then 0xFF880000. Without the 16-bit step the sign would fill the
            // upper bits of wParam.
            Push(messages, event.wheel.windowID, WmMouseWheel, (uint64_t)(uint16_t)(int16_t)(notches * 120) << 16, 0);
            break;
        }
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, messages);
            break;
        default:
            break;
    }
}
} // namespace Window
