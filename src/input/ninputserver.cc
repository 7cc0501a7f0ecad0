//------------------------------------------------------------------------------
//  input/ninputserver.cc
//------------------------------------------------------------------------------
#include "input/ninputserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nInputServer, "nroot");
