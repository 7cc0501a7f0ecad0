//------------------------------------------------------------------------------
//  gfx2/nwindowhandler.cc
//------------------------------------------------------------------------------
#include "gfx2/nwindowhandler.h"
#include "core/debug.h"

// Holds the single window handler, its state flags and its list of event receivers, and delivers
// events to them in the order they were added. The window methods here only check or set flags; a
// platform subclass overrides them to drive a real window.
nWindowHandler* nWindowHandler::Singleton = nullptr;

nWindowHandler::nWindowHandler() :
    windowOpen(false),
    windowMinimized(false),
    quitRequested(false),
    inNotifyEventHandlers(false),
    eventHandlers(0, 8)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nWindowHandler::~nWindowHandler()
{
    n_assert(0 != Singleton);
    // The subclass part is already gone here and its CloseWindow can no longer run, so the window
    // must be closed before destruction starts.
    n_assert(!this->windowOpen);
    Singleton = nullptr;
}

nWindowHandler*
nWindowHandler::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

bool
nWindowHandler::HasInstance()
{
    return 0 != Singleton;
}

bool
nWindowHandler::OpenWindow()
{
    n_assert(!this->windowOpen);
    this->windowOpen = true;
    // A newly opened window counts as minimized, which SetWindowStyle requires.
    this->windowMinimized = true;
    return true;
}

void
nWindowHandler::CloseWindow()
{
    this->windowOpen = false;
}

void
nWindowHandler::SetWindowStyle()
{
    n_assert(this->windowOpen);
    n_assert(this->windowMinimized);
}

void
nWindowHandler::RestoreWindow()
{
    n_assert(this->windowOpen);
}

void
nWindowHandler::MinimizeWindow()
{
    n_assert(this->windowOpen);
}

bool
nWindowHandler::ProcessWindowMessages()
{
    return true;
}

bool
nWindowHandler::IsWindowOpen() const
{
    return this->windowOpen;
}

bool
nWindowHandler::IsWindowMinimized() const
{
    return this->windowMinimized;
}

bool
nWindowHandler::IsQuitRequested() const
{
    return this->quitRequested;
}

/// index of a handler in a list of receivers, InvalidIndex when absent
static IndexT
FindHandler(const Util::Array<Ptr<nWindowEventHandler>>& handlers, const nWindowEventHandler* eventHandler)
{
    for (IndexT i = 0; i < handlers.Size(); i++)
    {
        if (handlers[i].get() == eventHandler)
        {
            return i;
        }
    }
    return InvalidIndex;
}

void
nWindowHandler::AddEventHandler(nWindowEventHandler* eventHandler)
{
    n_assert(0 != eventHandler);
    n_assert(InvalidIndex == FindHandler(this->eventHandlers, eventHandler));
    // The list must not change while NotifyEventHandlers walks it by index, so a receiver cannot
    // add or remove receivers from OnEvent.
    n_assert(!this->inNotifyEventHandlers);
    this->eventHandlers.Append(Ptr<nWindowEventHandler>(eventHandler));
    eventHandler->OnRegister();
}

void
nWindowHandler::RemoveEventHandler(nWindowEventHandler* eventHandler)
{
    n_assert(0 != eventHandler);
    n_assert(!this->inNotifyEventHandlers);
    IndexT index = FindHandler(this->eventHandlers, eventHandler);
    n_assert(InvalidIndex != index);
    // the receiver outlives its entry while it unregisters
    eventHandler->AddRef();
    // The list's reference goes away here. Without the extra one, the receiver could be destroyed
    // while still marked as registered, and its destructor would assert.
    this->eventHandlers.EraseIndex(index);
    eventHandler->OnUnregister();
    eventHandler->Release();
}

void
nWindowHandler::NotifyEventHandlers(const nWindowEvent& event)
{
    // An event raised from within OnEvent is dropped, not queued, which also prevents endless
    // recursion between receivers.
    if (this->inNotifyEventHandlers)
    {
        return;
    }
    this->inNotifyEventHandlers = true;
    for (IndexT i = 0; i < this->eventHandlers.Size(); i++)
    {
        this->eventHandlers[i]->OnEvent(event);
    }
    this->inNotifyEventHandlers = false;
}
