#pragma once
//------------------------------------------------------------------------------
//  nWindowHandler
//
//  The platform-neutral part of the game window: its display mode, its
//  state flags and the registered receivers of its events. A singleton.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gfx2/ndisplaymode2.h"
#include "gfx2/nwindoweventhandler.h"
#include "util/array.h"

class nWindowHandler
{
public:
    nWindowHandler();
    /// asserts that the window was closed
    virtual ~nWindowHandler();
    /// the singleton
    static nWindowHandler* Instance();
    /// true while a window handler exists
    static bool HasInstance();

    /// open the window, minimized
    virtual bool OpenWindow();
    /// close the window
    virtual void CloseWindow();
    /// give the window the style of the display mode
    virtual void SetWindowStyle();
    /// show and place the window
    virtual void RestoreWindow();
    /// minimize the window
    virtual void MinimizeWindow();
    /// handle the pending messages; false once a quit was requested
    virtual bool ProcessWindowMessages();
    /// true while the window exists
    virtual bool IsWindowOpen() const;
    /// true while the window is minimized
    virtual bool IsWindowMinimized() const;
    /// true once the user asked to close the window
    virtual bool IsQuitRequested() const;

    /// register a receiver of events
    void AddEventHandler(nWindowEventHandler* eventHandler);
    /// remove a registered receiver
    void RemoveEventHandler(nWindowEventHandler* eventHandler);
    /// hand an event to every receiver; an event raised meanwhile is dropped
    void NotifyEventHandlers(const nWindowEvent& event);
    /// the display mode the window is laid out for
    nDisplayMode2& GetDisplayMode();

protected:
    nDisplayMode2 displayMode;
    bool windowOpen;
    bool windowMinimized;
    bool quitRequested;
    bool inNotifyEventHandlers;
    Util::Array<Ptr<nWindowEventHandler>> eventHandlers;

private:
    static nWindowHandler* Singleton;
};

//------------------------------------------------------------------------------
inline nDisplayMode2&
nWindowHandler::GetDisplayMode()
{
    return this->displayMode;
}
