// Minimal: class module only; no variable declarations or contexts yet.
#pragma once
//------------------------------------------------------------------------------
//  nVariableServer
//
//  The engine's variable declarations and global variables.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nVariableServer : public nRoot
{
};
