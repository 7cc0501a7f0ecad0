#pragma once
//------------------------------------------------------------------------------
//  SDL event translation
//
//  Turns SDL events into the window layer's Win32-like messages:
//  - keys by their US-layout position (scancode) into virtual-key codes;
//    both Shift keys give VK_SHIFT, both Control keys VK_CONTROL, both Alt
//    keys VK_MENU; keys go down and up as the SYS variants while Alt is held;
//  - Backspace, Tab, Return and Escape also give WM_CHAR 8, 9, 13 and 27,
//    and text input gives one WM_CHAR per code point;
//  - a button-down with two clicks becomes the DBLCLK message;
//  - mouse motion gives WM_SETCURSOR, then WM_MOUSEMOVE;
//  - window events give WM_SIZE, WM_SETFOCUS, WM_KILLFOCUS, WM_CLOSE and,
//    for EXPOSED, WM_PAINT.
//------------------------------------------------------------------------------
#include "window/messages.h"

#include <deque>

union SDL_Event;

namespace Window
{
/// the virtual-key code of an SDL scancode, 0 for none
uint32_t VirtualKeyOfScancode(int scancode);
/// append the messages of one SDL event
void TranslateEvent(const SDL_Event& event, std::deque<Message>* messages);
} // namespace Window
