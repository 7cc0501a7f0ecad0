//------------------------------------------------------------------------------
//  input/ndi8server.cc
//------------------------------------------------------------------------------
#include "input/ndi8server.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nDI8Server, "ninputserver");
