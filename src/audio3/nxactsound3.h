// Minimal: loads as valid; cues come with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nXACTSound3
//
//  A sound instance that plays a cue of the platform's sound engine.
//------------------------------------------------------------------------------
#include "audio3/nsound3.h"

class nXACTSound3 : public nSound3
{
public:
    /// unloads a loaded resource
    virtual ~nXACTSound3();
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
