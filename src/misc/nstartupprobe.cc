//------------------------------------------------------------------------------
//  misc/nstartupprobe.cc
//------------------------------------------------------------------------------
#include "misc/nstartupprobe.h"

#include <dlfcn.h>

namespace
{
/// true when a shared library can be loaded; it is unloaded again
bool
CanLoadLibrary(const char* name)
{
    void* lib = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (0 == lib)
    {
        return false;
    }
    dlclose(lib);
    return true;
}
} // namespace

nStartupProbe::~nStartupProbe()
{
}

bool
nStartupProbe::ActivateWindow(const char*, const char*)
{
    return false;
}

bool
nStartupProbe::CanCreateGraphics()
{
    return CanLoadLibrary("libEGL.so.1");
}

bool
nStartupProbe::CanCreateSound()
{
    return CanLoadLibrary("libSDL2-2.0.so.0");
}
