// Minimal: class module only; no resource pools yet.
#pragma once
//------------------------------------------------------------------------------
//  nResourceServer
//
//  Creates and finds resources in one pool per resource type.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nResourceServer : public nRoot
{
};
