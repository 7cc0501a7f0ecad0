// Minimal: registered and created at /sys/servers/time; keeps no time yet.
#pragma once
//------------------------------------------------------------------------------
//  nTimeServer
//
//  The engine's clock.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nTimeServer : public nRoot
{
};
