//------------------------------------------------------------------------------
//  gfx2/nd3d9server_main.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nD3D9Server, "ngfxserver2");
