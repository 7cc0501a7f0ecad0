//------------------------------------------------------------------------------
//  video/nvideoserver.cc
//------------------------------------------------------------------------------
#include "video/nvideoserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nVideoServer, "nroot");
