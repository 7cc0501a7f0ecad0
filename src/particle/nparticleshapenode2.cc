//------------------------------------------------------------------------------
//  particle/nparticleshapenode2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleshapenode2.h"
#include "kernel/nclassmodule.h"
#include "scene/nsceneserver.h"

// Registers the particle node as a subclass of the shape node and makes its group draw with the
// identity matrix once the base class has handled the transform.
nImplementEngineClass(nParticleShapeNode2, "nshapenode");

bool
nParticleShapeNode2::RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix)
{
    const bool result = nShapeNode::RenderTransform(sceneServer, renderContext, parentMatrix);
    // Taken by reference so that the identity reaches the scene server's own group; it is written
    // after the base call, which therefore cannot undo it.
    matrix44& model = sceneServer->GetCurrentGroup().modelTransform;
    this->emitterPosition = model.GetPosition();
    model = matrix44::identity;
    return result;
}

bool
nParticleShapeNode2::SaveCmds(nPersistServer* ps)
{
    return nShapeNode::SaveCmds(ps);
}
