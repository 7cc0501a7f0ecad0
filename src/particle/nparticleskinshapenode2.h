#pragma once
//------------------------------------------------------------------------------
//  nParticleSkinShapeNode2
//
//  A character skin that emits particles from its posed vertices instead of
//  drawing itself. Each frame it animates its character, moves every vertex
//  of its group by the skin matrix of the one joint the vertex names and
//  writes the result into an emitter mesh, which every node on the same
//  skin mesh file shares. Settings, curves and emitters per render context
//  are nParticleSettings2's.
//------------------------------------------------------------------------------
#include "character/ncharacter3skinshapenode.h"
#include "kernel/nref.h"
#include "particle/nparticlesettings2.h"

class nParticleSkinShapeNode2 : public nCharacter3SkinShapeNode, public nParticleSettings2
{
public:
    /// drops the emitter mesh
    virtual ~nParticleSkinShapeNode2();
    /// write the skin node's commands, then the particle settings
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the skin mesh, then build or find the emitter mesh
    virtual bool LoadResources() override;
    /// release the skin mesh's resources, then the emitter mesh
    virtual void UnloadResources() override;
    /// create the render context's emitter
    virtual void RenderContextCreated(nRenderContext* renderContext) override;
    /// delete the render context's emitter
    virtual void RenderContextDestroyed(nRenderContext* renderContext) override;
    /// animate the skin, pose the emitter mesh, trigger and render the emitter
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix) override;
    /// nothing: the skin is not drawn
    virtual bool ApplyGeometry(nSceneServer* sceneServer) override;
    /// draw the emitter's particles
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// set "Swing" and "Switch0", then the skin node's shader parameters
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext) override;
    /// CPU-only: the node reads the skin's vertices
    virtual int GetMeshUsage() const override;

    /// the emitter mesh, null while the resources are not loaded
    nMesh2* GetEmitterMesh() const;

private:
    /// make the emitter mesh's layout, groups and indices from the skin mesh
    void BuildEmitterMesh(nMesh2* srcMesh, nMesh2* dstMesh);
    /// write the skin's group, posed by the skeleton, into the emitter mesh
    void UpdateEmitterMesh();
    /// drop the emitter mesh reference
    void ReleaseEmitterMesh();

    nRef<nMesh2> refEmitterMesh;
};
