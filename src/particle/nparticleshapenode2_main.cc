//------------------------------------------------------------------------------
//  particle/nparticleshapenode2_main.cc
//------------------------------------------------------------------------------
#include "particle/nparticleshapenode2.h"
#include "kernel/nclassmodule.h"
#include "scene/nanimator.h"
#include "scene/nsceneserver.h"

// Draws a particle effect at a scene node, with one emitter for each render context, created and
// deleted together with that context. RenderTransform hands the emitter the current settings,
// transforms and mesh group and then advances it; RenderGeometry draws it afterwards, so the
// transform step has to come first in a frame. The node applies no geometry of its own, as the
// emitter does the drawing.
nImplementEngineClassWithCmds(nParticleShapeNode2, "nshapenode");

//------------------------------------------------------------------------------
int
nParticleShapeNode2::GetMeshUsage() const
{
    return nMesh2::CpuOnly;
}

//------------------------------------------------------------------------------
void
nParticleShapeNode2::RenderContextCreated(nRenderContext* renderContext)
{
    nShapeNode::RenderContextCreated(renderContext);
    if (!this->AreResourcesValid())
    {
        this->LoadResources();
    }
    this->CreateEmitter(renderContext, this->GetFullName());
}

//------------------------------------------------------------------------------
void
nParticleShapeNode2::RenderContextDestroyed(nRenderContext* renderContext)
{
    nShapeNode::RenderContextDestroyed(renderContext);
    this->DeleteEmitter(renderContext);
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    // Animators run even while the node is hidden; the invisible flag holds back just the emitter
    // work below.
    this->InvokeAnimators(nAnimator::Transform, renderContext);
    if (!this->invisible)
    {
        const float curTime = this->GetTime(renderContext);
        nParticle2Emitter* emitter = this->GetEmitter(renderContext);
        n_assert(0 != emitter);
        // The local transform comes first, then the parent's: a local offset of (1, 0, 0) under a
        // parent moved by (10, 0, 0) ends at (11, 0, 0).
        const matrix44 world = this->transform.GetMatrix() * parentMatrix;
        this->TransferSettings(renderContext, emitter, world, parentMatrix, this->refMesh.get(), this->groupIndex);
        // TransferSettings has to come before this, so that the emitter runs with this frame's
        // transform and settings. While the node is hidden none of these calls happen and
        // particleCentre keeps its last value.
        emitter->Trigger(curTime);
        emitter->Render(curTime);
        this->particleCentre = emitter->GetAveragePosition();
    }
    // the particles are in world space already; children see the identity too
    sceneServer->GetCurrentGroup().modelTransform = matrix44::identity;
    return true;
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::ApplyGeometry(nSceneServer* /*sceneServer*/)
{
    // Reports success with nothing applied, because the mesh is handed to the emitter and not
    // drawn by the node.
    return true;
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::RenderGeometry(nSceneServer* /*sceneServer*/, nRenderContext* renderContext)
{
    nParticle2Emitter* emitter = this->GetEmitter(renderContext);
    n_assert(0 != emitter);
    if (!this->invisible)
    {
        emitter->Draw();
    }
    return true;
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext)
{
    n_assert(0 != shader);
    n_assert(sceneServer);
    n_assert(renderContext);
    this->ApplyShaderParams(shader, renderContext);
    return nMaterialNode::RenderShader(sceneServer, shader, renderContext);
}

bool
nParticleShapeNode2::KeepsGeometryInBox() const
{
    // The particles are in world space and can drift away from the node, so a box around the node
    // can't be taken to hold them.
    return false;
}
