// Minimal: class module only; parameters, techniques and passes come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nShader2
//
//  The shader resource: an effect file with parameters, techniques and passes.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nShader2 : public nResource
{
};
