// Minimal: class module only; the font description comes with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nFont2
//
//  The font resource: a typeface at a height, for drawing text.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nFont2 : public nResource
{
};
