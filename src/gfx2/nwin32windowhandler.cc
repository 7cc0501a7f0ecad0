//------------------------------------------------------------------------------
//  gfx2/nwin32windowhandler.cc
//------------------------------------------------------------------------------
#include "gfx2/nwin32windowhandler.h"
#include "core/debug.h"
#include "input/ninputwindoweventhandler.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "window/backend.h"
#include "window/nullbackend.h"

namespace
{
// Opens, styles, places and closes one window through a replaceable backend, and turns its
// messages into window events. The window starts minimized, SetWindowStyle is accepted only in
// that state, and RestoreWindow then shows and positions it. ProcessWindowMessages drains the
// queue into WindowProc, which hands finished events to the base class's receivers. Title, icon,
// size and type come from displayMode.
Window::Backend* CurrentBackend = nullptr;

/// a virtual-key run and the engine code of its first key
struct KeyRun
{
    uint32_t firstVk;
    uint32_t lastVk;
    int firstKey;
};

// The runs cover the codes 1 to 120 without gaps or repeats, so a longer run shifts the codes
// after it. No virtual key is in two runs, so the search order does not affect the result. The
// digits are split to put 1 to 9 first and 0 after them.
const KeyRun KeyRuns[] = {
    { 0x01, 0x02, 1 }, { 0x04, 0x04, 3 }, { 0x08, 0x09, 4 }, { 0x0D, 0x0D, 6 },
    { 0x10, 0x14, 7 }, { 0x1B, 0x1B, 12 }, { 0x20, 0x2F, 13 }, { 0x31, 0x39, 29 },
    { 0x30, 0x30, 38 }, { 0x41, 0x5A, 39 }, { 0x5B, 0x5D, 65 }, { 0x60, 0x87, 68 },
    { 0x90, 0x91, 108 }, { 0xBA, 0xBA, 110 }, { 0xBF, 0xC0, 111 }, { 0xDB, 0xDE, 113 },
    { 0xBC, 0xBE, 117 }, { 0xBB, 0xBB, 120 },
};

/// the left and right Windows keys
const int LeftWindowsKey = 65;
// Both codes come from the run that starts at 0x5B: 0x5B gives 65 and 0x5C gives 66. They must
// follow if that run's codes move.
const int RightWindowsKey = 66;
} // namespace

nWin32WindowHandler::nWin32WindowHandler() :
    hWnd(0),
    windowedStyle(WindowedStyle),
    fullscreenStyle(FullscreenStyle),
    childFullscreenStyle(ChildFullscreenStyle),
    inputEventHandler(nullptr)
{
}

nWin32WindowHandler::~nWin32WindowHandler()
{
}

void
nWin32WindowHandler::SetBackend(Window::Backend* backend)
{
    // Only the pointer is kept and nothing here deletes it, so the caller must keep the backend
    // alive while handlers use it.
    CurrentBackend = backend;
}

Window::Backend*
nWin32WindowHandler::GetBackend()
{
    // Built on the first call and kept afterwards, so the result is never null and callers use it
    // unchecked.
    static Window::NullBackend nullBackend;
    return CurrentBackend ? CurrentBackend : &nullBackend;
}

int
nWin32WindowHandler::TranslateKey(uint32_t vk)
{
    for (const KeyRun& run : KeyRuns)
    {
        if ((vk >= run.firstVk) && (vk <= run.lastVk))
        {
            // The offset within the run is added to its first code: 0x43 lies 2 past 0x41 and
            // gives 39 + 2 = 41.
            return run.firstKey + (int)(vk - run.firstVk);
        }
    }
    // No run yields 0, so it marks a key without a code, such as 0x03. WindowProc still sends the
    // event with that key value.
    return 0;
}

bool
nWin32WindowHandler::OpenWindow()
{
    n_assert(!this->windowOpen);
    // Created minimized to agree with the windowMinimized flag set below, which SetWindowStyle
    // asserts.
    this->hWnd = GetBackend()->CreateWindow(this->displayMode.GetWindowTitle().Get(), this->windowedStyle | Window::StyleMinimize);
    n_assert(this->hWnd);

    nKernelServer* kernel = nKernelServer::Instance();
    nEnv* env = static_cast<nEnv*>(kernel->Lookup("/sys/env/hwnd"));
    if (!env)
    {
        env = static_cast<nEnv*>(kernel->New("nenv", "/sys/env/hwnd"));
    }
    // A variable left from an earlier opening is reused; one that holds another type is refused
    // rather than overwritten.
    n_assert((nArg::Void == env->GetType()) || (nArg::Int == env->GetType()));
    env->SetI((int)this->hWnd);

    // This reference is held in inputEventHandler besides the one the receiver list takes;
    // CloseWindow gives both back.
    this->inputEventHandler = new nInputWindowEventHandler(this);
    this->AddEventHandler(this->inputEventHandler);

    this->windowOpen = true;
    this->windowMinimized = true;
    return true;
}

void
nWin32WindowHandler::CloseWindow()
{
    n_assert(this->windowOpen);
    // Removal must come before Release, because a receiver's destructor asserts that it is no
    // longer registered.
    this->RemoveEventHandler(this->inputEventHandler);
    this->inputEventHandler->Release();
    this->inputEventHandler = nullptr;
    if (this->hWnd)
    {
        GetBackend()->DestroyWindow(this->hWnd);
        this->hWnd = 0;
        this->windowOpen = false;
    }
}

uint32_t
nWin32WindowHandler::GetStyle() const
{
    if (nDisplayMode2::Fullscreen != this->displayMode.GetType())
    {
        return this->windowedStyle;
    }
    // Fullscreen on adapter 1 takes the child style; other adapter numbers take the plain
    // fullscreen style.
    return (1 == this->displayMode.GetAdapter()) ? this->childFullscreenStyle : this->fullscreenStyle;
}

void
nWin32WindowHandler::SetWindowStyle()
{
    n_assert(this->hWnd);
    n_assert(this->windowOpen);
    // The style changes only between OpenWindow or MinimizeWindow and the next RestoreWindow.
    n_assert(this->windowMinimized);
    GetBackend()->SetStyle(this->hWnd, this->GetStyle());
}

void
nWin32WindowHandler::ShowRestored()
{
    n_assert(this->hWnd);
    n_assert(this->windowOpen);
    Window::Backend* backend = GetBackend();
    // Title and icon are read again on each restore, so changes to displayMode show up then. An
    // empty icon name leaves the current icon in place.
    backend->SetTitle(this->hWnd, this->displayMode.GetWindowTitle().Get());
    if (!this->displayMode.GetIcon().IsEmpty())
    {
        backend->SetIcon(this->hWnd, this->displayMode.GetIcon().Get());
    }
    backend->Restore(this->hWnd);
}

void
nWin32WindowHandler::PlaceWindow(int x, int y, int w, int h)
{
    bool topmost = (nDisplayMode2::AlwaysOnTop == this->displayMode.GetType());
    // The rectangle holds corners, not a size: x = 100 and w = 640 give a right edge of 740.
    GetBackend()->SetPosition(this->hWnd, Window::Rect{ x, y, x + w, y + h }, topmost);
    this->windowMinimized = false;
}

void
nWin32WindowHandler::RestoreWindow()
{
    this->ShowRestored();
    int w = this->displayMode.GetWidth();
    int h = this->displayMode.GetHeight();
    if (nDisplayMode2::Fullscreen == this->displayMode.GetType())
    {
        this->PlaceWindow(0, 0, w, h);
    }
    else
    {
        Window::Rect r{ 0, 0, w, h };
        // The display mode gives the client size, and this call widens it by the frame. The left
        // and top edges can become negative, hence the differences below: with 8 pixel borders,
        // 0..800 becomes -8..808, a width of 816.
        GetBackend()->AdjustWindowRect(&r, this->windowedStyle);
        this->PlaceWindow(this->displayMode.GetXPos(), this->displayMode.GetYPos(), r.right - r.left, r.bottom - r.top);
    }
}

void
nWin32WindowHandler::MinimizeWindow()
{
    n_assert(this->hWnd);
    n_assert(this->windowOpen);
    // A second call while minimized does nothing.
    if (!this->windowMinimized)
    {
        GetBackend()->Minimize(this->hWnd);
        this->windowMinimized = true;
    }
}

bool
nWin32WindowHandler::ProcessWindowMessages()
{
    Window::Backend* backend = GetBackend();
    Window::Message msg;
    // Messages for other windows are taken and passed over. The loop runs until the queue is
    // empty, even after a quit request.
    while (backend->PeekMessage(&msg))
    {
        if (msg.window == this->hWnd)
        {
            this->WindowProc(msg);
        }
    }
    return !this->quitRequested;
}

uint32_t
nWin32WindowHandler::GetHwnd() const
{
    return this->hWnd;
}

bool
nWin32WindowHandler::HasKeyboardFocus() const
{
    // Without the test for 0, a missing window would match a backend that reports 0 for no focus.
    return (0 != this->hWnd) && (GetBackend()->GetFocusWindow() == this->hWnd);
}

bool
nWin32WindowHandler::OnSetCursor()
{
    return false;
}

void
nWin32WindowHandler::OnPaint()
{
}

void
nWin32WindowHandler::OnIdle()
{
}

void
nWin32WindowHandler::SetWindowMinimized(bool minimized)
{
    this->windowMinimized = minimized;
}

bool
nWin32WindowHandler::OnCloseRequested()
{
    // Close requests are refused unless a subclass overrides this, so the base never sets
    // quitRequested.
    return false;
}

void
nWin32WindowHandler::OnMouseMoved(int /*x*/, int /*y*/)
{
}

void
nWin32WindowHandler::SetMousePosition(nWindowEvent& event, int64_t lParam)
{
    // The low word is x and the high word is y: 0x00C80064 gives x = 100 and y = 200.
    event.absX = (float)Window::LowWord((uint64_t)lParam);
    event.absY = (float)Window::HighWord((uint64_t)lParam);
    Window::Rect r;
    float w;
    float h;
    if (GetBackend()->GetClientRect(this->hWnd, &r))
    {
        w = (float)(r.right - r.left);
        h = (float)(r.bottom - r.top);
    }
    else
    {
        w = (float)this->displayMode.GetWidth();
        h = (float)this->displayMode.GetHeight();
    }
    // The divisor is at least 1, so an empty client area causes no division by zero. At x = 320 in
    // a client 640 wide, relX is 0.5.
    event.relX = event.absX / ((w <= 1.0f) ? 1.0f : w);
    event.relY = event.absY / ((h <= 1.0f) ? 1.0f : h);
}

// Cases that break send their event to the receivers at the end; cases that return send nothing
// there.
int64_t
nWin32WindowHandler::WindowProc(const Window::Message& msg)
{
    using namespace Window;
    nWindowEvent event;
    bool fullscreen = (nDisplayMode2::Fullscreen == this->displayMode.GetType());
    switch (msg.message)
    {
        case WmPaint:
            this->OnPaint();
            return 0;
        case WmSize:
        {
            bool minimized = (SizeMinimized == msg.wParam) || (SizeMaxHide == msg.wParam);
            this->SetWindowMinimized(minimized);
            event.type = minimized ? nWindowEvent::WindowMinimized : nWindowEvent::WindowRestored;
            break;
        }
        case WmSetFocus:
            event.type = nWindowEvent::SetFocus;
            break;
        case WmKillFocus:
            event.type = nWindowEvent::KillFocus;
            break;
        case WmClose:
            // The window is not destroyed here. The flag makes ProcessWindowMessages return false,
            // and closing is left to its caller.
            if (this->OnCloseRequested())
            {
                this->quitRequested = true;
            }
            return 0;
        case WmEraseBkgnd:
            return 1;
        case WmSetCursor:
            if (this->OnSetCursor())
            {
                return 1;
            }
            // the default handling: the window's arrow
            GetBackend()->ShowSystemCursor(true);
            return 0;
        case WmKeyDown:
        case WmSysKeyDown:
            event.type = nWindowEvent::KeyDown;
            event.key = TranslateKey((uint32_t)msg.wParam);
            break;
        case WmKeyUp:
            event.type = nWindowEvent::KeyUp;
            event.key = TranslateKey((uint32_t)msg.wParam);
            break;
        case WmSysKeyUp:
            event.key = TranslateKey((uint32_t)msg.wParam);
            if (fullscreen && ((LeftWindowsKey == event.key) || (RightWindowsKey == event.key)))
            {
                // Returns before the notification, so receivers get no KeyUp for these two keys.
                return 1;
            }
            event.type = nWindowEvent::KeyUp;
            break;
        case WmChar:
            event.type = nWindowEvent::Char;
            event.character = (uchar)(msg.wParam & 0xFF);
            break;
        case WmSysCommand:
            if (fullscreen && ((ScSize == msg.wParam) || (ScMove == msg.wParam) || (ScMaximize == msg.wParam) ||
                               (ScKeyMenu == msg.wParam) || (ScMonitorPower == msg.wParam)))
            {
                return 1;
            }
            return 0;
        case WmMouseMove:
            event.type = nWindowEvent::MouseMove;
            this->SetMousePosition(event, msg.lParam);
            // Notified here rather than at the end so that receivers see the move before
            // OnMouseMoved runs; the return prevents a second notification.
            this->NotifyEventHandlers(event);
            this->OnMouseMoved((int)event.absX, (int)event.absY);
            return 0;
        case WmLButtonDown: case WmRButtonDown: case WmMButtonDown:
        case WmLButtonUp: case WmRButtonUp: case WmMButtonUp:
        case WmLButtonDblClk: case WmRButtonDblClk: case WmMButtonDblClk:
        {
            // three messages per button: down, up, double click
            uint32_t offset = msg.message - WmLButtonDown;
            const nWindowEvent::Type kinds[] = { nWindowEvent::ButtonDown, nWindowEvent::ButtonUp, nWindowEvent::DoubleClick };
            // An offset of 4 gives 4 % 3 = 1, ButtonUp, and 4 / 3 = 1, RightButton. This relies on
            // consecutive message numbers in the order left, right, middle.
            event.type = kinds[offset % 3];
            event.button = (nWindowEvent::Button)(offset / 3);
            this->SetMousePosition(event, msg.lParam);
            break;
        }
        case WmMouseWheel:
        {
            int delta = HighWord(msg.wParam);
            if (0 == delta)
            {
                return 0;
            }
            // Only the direction survives: deltas of 120 and 240 both give one forward event.
            event.type = (delta > 0) ? nWindowEvent::MouseWheelForward : nWindowEvent::MouseWheelBackward;
            break;
        }
        default:
            return 0;
    }
    this->NotifyEventHandlers(event);
    return 0;
}
