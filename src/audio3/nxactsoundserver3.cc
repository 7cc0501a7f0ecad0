//------------------------------------------------------------------------------
//  audio3/nxactsoundserver3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactsoundserver3.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nXACTSoundServer3, "naudioserver3");
