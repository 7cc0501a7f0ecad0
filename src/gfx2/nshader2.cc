//------------------------------------------------------------------------------
//  gfx2/nshader2.cc
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nShader2, "nresource");
