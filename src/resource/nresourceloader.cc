//------------------------------------------------------------------------------
//  nresourceloader.cc
//------------------------------------------------------------------------------
#include "resource/nresourceloader.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nResourceLoader, "nroot");
