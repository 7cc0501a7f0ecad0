#pragma once
//------------------------------------------------------------------------------
//  nSoundResource
//
//  A resource of the sound pool. It loads nothing of its own and unloads
//  itself when destroyed.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nSoundResource : public nResource
{
public:
    /// unloads a loaded resource
    virtual ~nSoundResource();
};
