//------------------------------------------------------------------------------
//  gfx2/nd3d9windowhandler.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9windowhandler.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx2/nd3d9server.h"
#include "window/backend.h"

// Works out where the game window goes on the adapter's monitor and handles its cursor, paint and
// mouse events. RestoreWindow turns the display mode into a rectangle, stores it and places the
// window; OnMouseMoved and GetWindowRect read the stored values later. The cursor, paint and mouse
// methods fetch the device from the server on each call and skip it while there is none. The
// server is not owned and must outlive the handler.
nD3D9WindowHandler::nD3D9WindowHandler(nD3D9Server* server) :
    d3d9Server(server),
    windowX(0),
    windowY(0),
    windowWidth(0),
    windowHeight(0)
{
    n_assert(server);
}

void
nD3D9WindowHandler::RestoreWindow()
{
    n_assert(this->d3d9Server);
    this->ShowRestored();
    Window::Rect monitor{ 0, 0, 0, 0 };
    GetBackend()->GetMonitorRect((int)this->d3d9Server->GetAdapter(), &monitor);
    int w = this->displayMode.GetWidth();
    int h = this->displayMode.GetHeight();
    int scaledW = (int)(w * this->displayMode.GetRelSize());
    int scaledH = (int)(h * this->displayMode.GetRelSize());
    if (nDisplayMode2::Fullscreen != this->displayMode.GetType())
    {
        Window::Rect r{ 0, 0, scaledW, scaledH };
        // The mode gives the drawing area and the frame is added around it: with 8 pixels per
        // side, 0..640 becomes -8..648, so the width is 656. Only the size is taken from the
        // result.
        GetBackend()->AdjustWindowRect(&r, this->windowedStyle);
        this->windowX = this->displayMode.GetXPos() + monitor.left;
        this->windowY = this->displayMode.GetYPos() + monitor.top;
        this->windowWidth = r.right - r.left;
        this->windowHeight = r.bottom - r.top;
    }
    else if ((0 != this->d3d9Server->GetAdapter()) && (nDisplayMode2::Secondary == this->displayMode.GetAdapter()))
    {
        // Centres the scaled size: 640 wide on a monitor from 1920 to 3840 gives (1920 - 640) / 2
        // + 1920 = 2560.
        this->windowX = ((monitor.right - monitor.left) - scaledW) / 2 + monitor.left;
        this->windowY = ((monitor.bottom - monitor.top) - scaledH) / 2 + monitor.top;
        this->windowWidth = scaledW;
        this->windowHeight = scaledH;
    }
    else
    {
        // Covers the monitor from its corner with the unscaled mode size.
        this->windowX = monitor.left;
        this->windowY = monitor.top;
        this->windowWidth = w;
        this->windowHeight = h;
    }
    this->PlaceWindow(this->windowX, this->windowY, this->windowWidth, this->windowHeight);
}

bool
nD3D9WindowHandler::OnSetCursor()
{
    n_assert(this->d3d9Server);
    Gfx::Device* device = this->d3d9Server->GetD3D9Device();
    if (!device)
    {
        // False leaves the cursor to the default handling.
        return false;
    }
    switch (this->d3d9Server->GetCursorVisibility())
    {
        case nGfxServer2::None:
        case nGfxServer2::Hidden:
            GetBackend()->ShowSystemCursor(false);
            device->ShowCursor(false);
            return true;
        case nGfxServer2::System:
            // the default handling shows the arrow
            device->ShowCursor(false);
            return false;
        case nGfxServer2::Custom:
            GetBackend()->ShowSystemCursor(false);
            device->ShowCursor(true);
            return true;
        default:
            return false;
    }
}

void
nD3D9WindowHandler::OnPaint()
{
    n_assert(this->d3d9Server);
    Gfx::Device* device = this->d3d9Server->GetD3D9Device();
    if ((nDisplayMode2::Fullscreen != this->displayMode.GetType()) && device && !this->d3d9Server->InDialogBoxMode())
    {
        device->Present();
    }
}

void
nD3D9WindowHandler::OnIdle()
{
    n_assert(this->d3d9Server);
}

bool
nD3D9WindowHandler::OnCloseRequested()
{
    return true;
}

void
nD3D9WindowHandler::OnMouseMoved(int x, int y)
{
    n_assert(this->d3d9Server);
    Gfx::Device* device = this->d3d9Server->GetD3D9Device();
    if ((nDisplayMode2::Fullscreen == this->displayMode.GetType()) && device &&
        (0 == (this->d3d9Server->GetDeviceCaps().cursorCaps & Gfx::CursorCapsColor)))
    {
        // Adding the window's corner gives screen coordinates: x 100 on a monitor starting at 1920
        // becomes 2020.
        device->SetCursorPosition(x + this->windowX, y + this->windowY, 0);
    }
}

// All four are zero until RestoreWindow has run; for windowed types the size includes the frame.
void
nD3D9WindowHandler::GetWindowRect(int& x, int& y, int& w, int& h) const
{
    x = this->windowX;
    y = this->windowY;
    w = this->windowWidth;
    h = this->windowHeight;
}
