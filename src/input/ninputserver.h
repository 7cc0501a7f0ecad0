// Minimal: the event queue and the focus steps the window feeds; devices, mappings and input states come with the input subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nInputServer
//
//  Collects input events and maps them to the application's input states.
//------------------------------------------------------------------------------
#include "input/ninputevent.h"
#include "kernel/nroot.h"
#include "util/nlist.h"

class nInputServer : public nRoot
{
public:
    /// free the queued events
    virtual ~nInputServer();

    /// a new unlinked event, null when none can be made
    nInputEvent* NewEvent();
    /// append an event to the queue
    void LinkEvent(nInputEvent* e);
    /// free every queued event
    void FlushEvents();
    /// the first queued event, null when none
    nInputEvent* FirstEvent() const;
    /// the event after one, null at the end
    nInputEvent* NextEvent(const nInputEvent* e) const;

    /// the window got the focus: key and button states reset, an obtain-focus event queued
    void ObtainFocus();
    /// the window lost the focus: a lose-focus event queued
    void LoseFocus();

private:
    /// queue an event of a type without further fields
    void PostFocusEvent(nInputEvent::Type type);

    nList events;
};
