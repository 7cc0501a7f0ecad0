#pragma once
//------------------------------------------------------------------------------
//  nParticleShapeNode2
//
//  A shape node that carries one particle effect. Its mesh is not drawn: the
//  mesh group is the surface the particles leave from. The settings, curves
//  and emitters per render context are nParticleSettings2's. The particles
//  live in world space, so the node's group draws with the identity matrix.
//------------------------------------------------------------------------------
#include "particle/nparticlesettings2.h"
#include "scene/nshapenode.h"

class nParticleShapeNode2 : public nShapeNode, public nParticleSettings2
{
public:
    /// write the shape node's commands, then the particle settings
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// false: the particles fly out of their context's box
    virtual bool KeepsGeometryInBox() const override;
    /// create the render context's emitter
    virtual void RenderContextCreated(nRenderContext* renderContext) override;
    /// delete the render context's emitter
    virtual void RenderContextDestroyed(nRenderContext* renderContext) override;
    /// trigger and render the emitter; the group draws with the identity
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix) override;
    /// nothing: the particles need no mesh of their own
    virtual bool ApplyGeometry(nSceneServer* sceneServer) override;
    /// draw the emitter's particles
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// set "Swing" and "Switch0", then the material's parameters
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext) override;
    /// CPU-only: the emitter reads the mesh's vertices
    virtual int GetMeshUsage() const override;

    /// the average position of the living particles, as of the last render
    const vector3& GetEmitterPosition() const;

private:
    vector3 particleCentre;
};

//------------------------------------------------------------------------------
inline const vector3&
nParticleShapeNode2::GetEmitterPosition() const
{
    return this->particleCentre;
}
