#pragma once
//------------------------------------------------------------------------------
//  Util::ParticleShapeNodeHelper
//
//  Finds the particle emitters of a graphics entity's scene resource: tells
//  how old the oldest living particle is and stops the emitters, so that a
//  removed entity can live until its particles have faded out. A value
//  object holding counted references on the nodes it found.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "util/array.h"

class nClass;
class nParticle2Emitter;
class nParticleSettings2;
class nParticleShapeNode2;
class nParticleSkinShapeNode2;
class nRoot;

namespace Graphics
{
class Entity;
}

namespace Util
{
class ParticleShapeNodeHelper
{
public:
    /// constructor, empty
    ParticleShapeNodeHelper();
    /// releases the nodes
    ~ParticleShapeNodeHelper();
    ParticleShapeNodeHelper(const ParticleShapeNodeHelper&) = delete;
    void operator=(const ParticleShapeNodeHelper&) = delete;

    /// the entity to examine
    void SetGraphicsEntity(Graphics::Entity* entity);
    /// collect the particle nodes of the entity's resource
    void Setup();
    /// the age of the oldest living particle of any emitter, 0 when none lives
    double GetMaxParticleAge() const;
    /// true when any emitter has living particles
    bool HasLivingParticles() const;
    /// stop the emitters that still have particles; true when none had any
    bool StopEmitters();

    /// number of plain particle nodes found
    int GetNumShapeNodes() const;
    /// number of skinned particle nodes found
    int GetNumSkinNodes() const;

private:
    /// release the found nodes
    void ReleaseNodes();
    /// depth-first collection of the nodes of a class below and including a node
    template<class NODE> static void Collect(nRoot* node, const nClass* cl, Util::Array<NODE*>& nodes);
    /// the emitter of a node in the entity's render context, or null
    nParticle2Emitter* EmitterOf(nParticleSettings2* settings) const;
    /// call a function on every emitter of both lists
    template<class FUNC> void ForEachEmitter(FUNC func) const;

    Util::Array<nParticleSkinShapeNode2*> skinNodes;
    Util::Array<nParticleShapeNode2*> shapeNodes;
    Ptr<Graphics::Entity> entity;
};
} // namespace Util
