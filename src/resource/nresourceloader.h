// Minimal: class module only; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  nResourceLoader
//
//  Fills a resource's data on behalf of the resource.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nResourceLoader : public nRoot
{
};
