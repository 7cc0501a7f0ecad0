#pragma once
//------------------------------------------------------------------------------
//  nStartupProbe
//
//  Minimal: graphics and sound count as available when their libraries load
//  (libEGL, SDL2), and no window of a running instance is found yet.
//
//  What the start-up checks ask of the system. Tests derive from it to fake
//  the answers.
//------------------------------------------------------------------------------

class nStartupProbe
{
public:
    /// destructor
    virtual ~nStartupProbe();

    /// bring the top-level window of a class and title to the front, restoring it when minimised; false when none is found
    virtual bool ActivateWindow(const char* windowClass, const char* windowTitle);
    /// true when a graphics device object can be created (it is released at once)
    virtual bool CanCreateGraphics();
    /// true when a sound device object for the default device can be created (released at once)
    virtual bool CanCreateSound();
};
