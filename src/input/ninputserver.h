// Minimal: class module only; events and mappings come with the input subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nInputServer
//
//  Collects input events and maps them to the application's input states.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nInputServer : public nRoot
{
};
