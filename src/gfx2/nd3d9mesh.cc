//------------------------------------------------------------------------------
//  gfx2/nd3d9mesh.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9mesh.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nD3D9Mesh, "nmesh2");
