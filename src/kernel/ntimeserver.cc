//------------------------------------------------------------------------------
//  ntimeserver.cc
//------------------------------------------------------------------------------
#include "kernel/ntimeserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nTimeServer, "nroot");
