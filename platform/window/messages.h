#pragma once
//------------------------------------------------------------------------------
//  Window messages
//
//  The window layer delivers Win32-like messages: Win32's message numbers,
//  wParam and lParam packing and virtual-key codes, so window procedures
//  written against them keep working. Mouse positions are packed as the
//  signed low and high words of lParam; the wheel delta (multiples of 120)
//  is the signed high word of wParam. WmInput carries the mouse's own
//  motion since the last one, packed in lParam like a position; it never
//  echoes a cursor warp.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Window
{
/// message numbers
enum : uint32_t
{
    WmSize = 0x0005,
    WmSetFocus = 0x0007,
    WmKillFocus = 0x0008,
    WmPaint = 0x000F,
    WmClose = 0x0010,
    WmEraseBkgnd = 0x0014,
    WmSetCursor = 0x0020,
    WmInput = 0x00FF,
    WmKeyDown = 0x0100,
    WmKeyUp = 0x0101,
    WmChar = 0x0102,
    WmSysKeyDown = 0x0104,
    WmSysKeyUp = 0x0105,
    WmSysCommand = 0x0112,
    WmMouseMove = 0x0200,
    WmLButtonDown = 0x0201,
    WmLButtonUp = 0x0202,
    WmLButtonDblClk = 0x0203,
    WmRButtonDown = 0x0204,
    WmRButtonUp = 0x0205,
    WmRButtonDblClk = 0x0206,
    WmMButtonDown = 0x0207,
    WmMButtonUp = 0x0208,
    WmMButtonDblClk = 0x0209,
    WmMouseWheel = 0x020A,
};

/// WM_SIZE kinds and WM_SYSCOMMAND commands
enum : uint32_t
{
    SizeRestored = 0,
    SizeMinimized = 1,
    SizeMaximized = 2,
    SizeMaxHide = 4,

    ScSize = 0xF000,
    ScMove = 0xF010,
    ScMinimize = 0xF020,
    ScMaximize = 0xF030,
    ScKeyMenu = 0xF100,
    ScRestore = 0xF120,
    ScMonitorPower = 0xF170,
};

/// window styles
enum : uint32_t
{
    StyleOverlappedWindow = 0x00CF0000,
    StylePopup = 0x80000000,
    StyleVisible = 0x10000000,
    StyleMinimize = 0x20000000,
    StyleSysMenu = 0x00080000,
};

/// virtual-key codes
enum : uint32_t
{
    VkLButton = 0x01,
    VkRButton = 0x02,
    VkMButton = 0x04,
    VkBack = 0x08,
    VkTab = 0x09,
    VkReturn = 0x0D,
    VkShift = 0x10,
    VkControl = 0x11,
    VkMenu = 0x12,
    VkPause = 0x13,
    VkCapital = 0x14,
    VkEscape = 0x1B,
    VkSpace = 0x20,
    VkPrior = 0x21,
    VkNext = 0x22,
    VkEnd = 0x23,
    VkHome = 0x24,
    VkLeft = 0x25,
    VkUp = 0x26,
    VkRight = 0x27,
    VkDown = 0x28,
    VkSelect = 0x29,
    VkPrint = 0x2A,
    VkExecute = 0x2B,
    VkSnapshot = 0x2C,
    VkInsert = 0x2D,
    VkDelete = 0x2E,
    VkHelp = 0x2F,
    Vk0 = 0x30,
    VkA = 0x41,
    VkLWin = 0x5B,
    VkRWin = 0x5C,
    VkApps = 0x5D,
    VkNumpad0 = 0x60,
    VkMultiply = 0x6A,
    VkAdd = 0x6B,
    VkSeparator = 0x6C,
    VkSubtract = 0x6D,
    VkDecimal = 0x6E,
    VkDivide = 0x6F,
    VkF1 = 0x70,
    VkF24 = 0x87,
    VkNumLock = 0x90,
    VkScroll = 0x91,
    VkOem1 = 0xBA,
    VkOemPlus = 0xBB,
    VkOemComma = 0xBC,
    VkOemMinus = 0xBD,
    VkOemPeriod = 0xBE,
    VkOem2 = 0xBF,
    VkOem3 = 0xC0,
    VkOem4 = 0xDB,
    VkOem5 = 0xDC,
    VkOem6 = 0xDD,
    VkOem7 = 0xDE,
};

/// one message of a window
struct Message
{
    uint32_t window;
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
};

/// a rectangle in pixels, right and bottom exclusive
struct Rect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

/// lParam of a mouse position
inline int64_t MakePointParam(int x, int y) { return (int64_t)(((uint32_t)(uint16_t)y << 16) | (uint16_t)x); }
/// the signed low word
inline int LowWord(uint64_t v) { return (int16_t)(v & 0xFFFF); }
/// the signed high word
inline int HighWord(uint64_t v) { return (int16_t)((v >> 16) & 0xFFFF); }
} // namespace Window
