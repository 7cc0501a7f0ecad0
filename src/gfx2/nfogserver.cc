//------------------------------------------------------------------------------
//  gfx2/nfogserver.cc
//------------------------------------------------------------------------------
#include "gfx2/nfogserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nFogServer, "nroot");
