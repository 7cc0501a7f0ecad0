// Minimal: class module only; frame capture comes with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nCaptureServer
//
//  Captures rendered frames to image files.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nCaptureServer : public nRoot
{
};
