//------------------------------------------------------------------------------
//  video/nvideoplayer.cc
//------------------------------------------------------------------------------
#include "video/nvideoplayer.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nVideoPlayer, "nroot");
