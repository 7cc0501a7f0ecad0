// Minimal: class module only; playback comes with the video subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nVideoServer
//
//  Creates video players and plays full-screen videos.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nVideoServer : public nRoot
{
};
