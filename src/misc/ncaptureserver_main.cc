//------------------------------------------------------------------------------
//  misc/ncaptureserver.cc
//------------------------------------------------------------------------------
#include "misc/ncaptureserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nCaptureServer, "nroot");
