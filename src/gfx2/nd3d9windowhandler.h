#pragma once
//------------------------------------------------------------------------------
//  nD3D9WindowHandler
//
//  The game window of the device server: placed on the monitor of the
//  server's adapter, with the device cursor, repainting by presenting, and
//  a close request that quits.
//------------------------------------------------------------------------------
#include "gfx2/nwin32windowhandler.h"

class nD3D9Server;

class nD3D9WindowHandler : public nWin32WindowHandler
{
public:
    /// the window of a server
    explicit nD3D9WindowHandler(nD3D9Server* server);

    void RestoreWindow() override;
    bool OnSetCursor() override;
    void OnPaint() override;
    void OnIdle() override;
    bool OnCloseRequested() override;
    void OnMouseMoved(int x, int y) override;

    /// the window rectangle of the last RestoreWindow: x, y, width, height
    void GetWindowRect(int& x, int& y, int& w, int& h) const;

private:
    nD3D9Server* d3d9Server;
    int windowX;
    int windowY;
    int windowWidth;
    int windowHeight;
};
