#pragma once
//------------------------------------------------------------------------------
//  tests/support/particlenode.h
//
//  A particle shape node on the nvx2 fixtures' "emitter" mesh that emits ten
//  particles a second from its start delay on; each lives ten seconds and
//  stays where it is born. The "meshes:" assign of Nvx2Fixtures must be set.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "particle/nparticle2emitter.h"
#include "particle/nparticleshapenode2.h"
#include "support/nvx2fixtures.h"

namespace TestSupport
{
/// a constant envelope curve
inline nEnvelopeCurve
ConstantCurve(float value)
{
    return nEnvelopeCurve(value, value, value, value, 0.2f, 0.8f, 0.0f, 0.0f, 0);
}

/// an emitting node at a path, drawn with the "shape" shader
inline nParticleShapeNode2*
EmittingParticleNode(nKernelServer* kernel, const char* path, float startDelay = 0.0f)
{
    nParticleShapeNode2* node = static_cast<nParticleShapeNode2*>(kernel->New("nparticleshapenode2", path));
    node->SetShader("shape");
    node->SetMesh(Nvx2Fixtures::Name("emitter").c_str());
    node->SetGravity(0.0f);
    node->SetStartDelay(startDelay);
    node->SetCurve(nParticle2Emitter::EmissionFrequency, ConstantCurve(10.0f));
    node->SetCurve(nParticle2Emitter::ParticleLifeTime, ConstantCurve(10.0f));
    node->SetCurve(nParticle2Emitter::ParticleSize, ConstantCurve(1.0f));
    return node;
}
} // namespace TestSupport
