//------------------------------------------------------------------------------
//  audio3/naudioserver3.cc
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nAudioServer3, "nroot");
