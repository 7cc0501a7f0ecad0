// Minimal: class module only; the devices come with the input subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nDI8Server
//
//  The input server on the platform's input devices.
//------------------------------------------------------------------------------
#include "input/ninputserver.h"

class nDI8Server : public nInputServer
{
};
