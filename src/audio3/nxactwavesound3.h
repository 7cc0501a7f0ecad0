// Minimal: loads as valid; waves come with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nXACTWaveSound3
//
//  A sound instance that plays one wave of a wave bank.
//------------------------------------------------------------------------------
#include "audio3/nsound3.h"

class nXACTWaveSound3 : public nSound3
{
public:
    /// unloads a loaded resource
    virtual ~nXACTWaveSound3();
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
