//------------------------------------------------------------------------------
//  nresourceserver.cc
//------------------------------------------------------------------------------
#include "resource/nresourceserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nResourceServer, "nroot");
