#pragma once
//------------------------------------------------------------------------------
//  nStartupProbe
//
//  What the start-up checks ask of the system: graphics and sound are tried
//  for real (a context is created, the default audio output opened, both
//  released at once), and a running instance's window is found by its title
//  and raised where the display server allows it (X11). Tests derive from it
//  to fake the answers.
//------------------------------------------------------------------------------

class nStartupProbe
{
public:
    /// destructor
    virtual ~nStartupProbe();

    /// bring the top-level window of a class and title to the front, restoring it when minimized; false when none is found
    virtual bool ActivateWindow(const char* windowClass, const char* windowTitle);
    /// true when a graphics device object can be created (it is released at once)
    virtual bool CanCreateGraphics();
    /// true when a sound device object for the default device can be created (released at once)
    virtual bool CanCreateSound();
};
