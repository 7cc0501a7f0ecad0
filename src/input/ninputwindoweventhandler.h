#pragma once
//------------------------------------------------------------------------------
//  nInputWindowEventHandler
//
//  The game window's receiver that turns window events into input events of
//  the input server at /sys/servers/input (none there: dropped): keys and
//  characters of the keyboard device, moves and buttons of the mouse device,
//  focus changes. The mouse is captured before a button-down event is
//  queued and released before a button-up. Wheel events are not forwarded.
//------------------------------------------------------------------------------
#include "gfx2/nwindoweventhandler.h"

class nInputServer;
class nWin32WindowHandler;

class nInputWindowEventHandler : public nWindowEventHandler
{
public:
    /// a receiver for the events of a window
    explicit nInputWindowEventHandler(nWin32WindowHandler* windowHandler);

    void OnEvent(const nWindowEvent& event) override;

private:
    /// keep or let go of the mouse
    void SetCapture(bool capture);
    /// queue an input event of a device
    void Post(nInputServer* input, const nWindowEvent& event, int type, int device, int value, bool withPosition);

    nWin32WindowHandler* windowHandler;
};
