//------------------------------------------------------------------------------
//  audio3/nsound3.cc
//------------------------------------------------------------------------------
#include "audio3/nsound3.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nSound3, "nresource");
