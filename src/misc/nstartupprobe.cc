//------------------------------------------------------------------------------
//  misc/nstartupprobe.cc
//------------------------------------------------------------------------------
#include "misc/nstartupprobe.h"
#include "sys/deviceprobe.h"
#include "sys/windowactivator.h"

// Forwards each start-up question to the Sys layer and returns its answer unchanged.
// ActivateWindow ignores the window class and searches by title alone, so the title has to
// identify the application's window.
nStartupProbe::~nStartupProbe()
{
}

bool
nStartupProbe::ActivateWindow(const char* /*windowClass*/, const char* windowTitle)
{
    return Sys::WindowActivator::Activate(windowTitle);
}

bool
nStartupProbe::CanCreateGraphics()
{
    return Sys::DeviceProbe::CanCreateGraphics();
}

bool
nStartupProbe::CanCreateSound()
{
    return Sys::DeviceProbe::CanCreateSound();
}
