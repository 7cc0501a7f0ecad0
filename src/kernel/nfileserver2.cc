//------------------------------------------------------------------------------
//  nfileserver2.cc
//------------------------------------------------------------------------------
#include "kernel/nfileserver2.h"
#include "kernel/nclassmodule.h"

// Ties nFileServer2 into the engine's class system, naming nroot as its base.
nImplementEngineClass(nFileServer2, "nroot");
