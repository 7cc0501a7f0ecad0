// Minimal: the emitter's position only; emitter settings and particles come with the particles.
#pragma once
//------------------------------------------------------------------------------
//  nParticleShapeNode2
//
//  A shape node that emits and draws particles. Particles live in world
//  space: the node's group draws with the identity matrix, and the emitter
//  keeps the position the node's transform would have given.
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"

class nParticleShapeNode2 : public nShapeNode
{
public:
    /// compute the transform, keep its position as the emitter's and draw the group untransformed
    bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix) override;
    /// the emitter's position, as of the last transform computed
    const vector3& GetEmitterPosition() const;
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

private:
    vector3 emitterPosition;
};

//------------------------------------------------------------------------------
inline const vector3&
nParticleShapeNode2::GetEmitterPosition() const
{
    return this->emitterPosition;
}
