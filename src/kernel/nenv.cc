//------------------------------------------------------------------------------
//  nenv.cc
//------------------------------------------------------------------------------
#include "kernel/nenv.h"
#include "kernel/nclassmodule.h"

// Ties nEnv into the engine's class system, naming nroot as its base.
nImplementEngineClass(nEnv, "nroot");
