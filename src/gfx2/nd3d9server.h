// Minimal: the base's shape batches only; window, device and drawing come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Server
//
//  The graphics server of the platform's device: render window, device,
//  resources and drawing.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"

class nD3D9Server : public nGfxServer2
{
};
