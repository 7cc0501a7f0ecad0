//------------------------------------------------------------------------------
//  gfx2/nfont2.cc
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nFont2, "nresource");
