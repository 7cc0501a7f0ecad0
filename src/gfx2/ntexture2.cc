//------------------------------------------------------------------------------
//  gfx2/ntexture2.cc
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nTexture2, "nresource");

nTexture2::nTexture2() :
    usageFlags(0),
    width(0),
    height(0),
    renderedInto(false)
{
}
