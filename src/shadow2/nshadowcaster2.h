// Minimal: class module only; faces, edges and volumes come with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nShadowCaster2
//
//  Base of the shadow casters: the faces and edges of a mesh that cast shadow volumes.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nShadowCaster2 : public nResource
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
