// Minimal: class module only; groups and curves come with the animation subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nAnimation
//
//  Base of the animation resources: groups of curves sampled by time.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nAnimation : public nResource
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
