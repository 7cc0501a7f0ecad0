//------------------------------------------------------------------------------
//  nvariableserver.cc
//------------------------------------------------------------------------------
#include "variable/nvariableserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nVariableServer, "nroot");
