//------------------------------------------------------------------------------
//  nresourceloader.cc
//------------------------------------------------------------------------------
#include "resource/nresourceloader.h"
#include "kernel/nclassmodule.h"

// Gives both loading steps a default that ignores its arguments and reports failure, so a loader
// class succeeds only in steps it overrides.
nImplementEngineClass(nResourceLoader, "nroot");

bool
nResourceLoader::Load(const char*, nResource*)
{
    return false;
}

bool
nResourceLoader::FillResource(const char*, nResource*)
{
    return false;
}
