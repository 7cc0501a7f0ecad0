// Minimal: class module only; fog settings come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nFogServer
//
//  Keeps the fog settings that shaders read.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nFogServer : public nRoot
{
};
