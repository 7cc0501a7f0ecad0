// Minimal: the volume slots do nothing; faces, edges and volumes come with the casters.
#pragma once
//------------------------------------------------------------------------------
//  nShadowCaster2
//
//  Base of the shadow casters: the faces and edges of a mesh that cast shadow volumes.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class matrix44;
class nLight;

class nShadowCaster2 : public nResource
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// build the volume for a light, given with its transform in the caster's model space
    virtual void PrepareVolume(const nLight& light, const matrix44& lightTransform);
    /// draw the volume within the shadow shader's current pass
    virtual void DrawVolume();
};
