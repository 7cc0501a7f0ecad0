//------------------------------------------------------------------------------
//  video/noggtheoraplayer.cc
//------------------------------------------------------------------------------
#include "video/noggtheoraplayer.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nOggTheoraPlayer, "nvideoplayer");
