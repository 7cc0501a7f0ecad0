//------------------------------------------------------------------------------
//  particle/nparticleserver2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleserver2.h"
#include "kernel/nclassmodule.h"
#include "particle/nparticle2emitter.h"

// Owns the emitters it hands out and the one dynamic mesh they write their vertices into. Emitters
// are made and deleted while the server is open, and closing it deletes those still listed. A
// frame brackets the emitters' Render calls with BeginParticles and EndParticles, and a flag keeps
// that pair in step.
nImplementEngineClass(nParticleServer2, "nroot");

nParticleServer2* nParticleServer2::Singleton = nullptr;

//------------------------------------------------------------------------------
nParticleServer2::nParticleServer2() :
    isOpen(false),
    enabled(true),
    time(0.0),
    inBeginParticles(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

//------------------------------------------------------------------------------
nParticleServer2::~nParticleServer2()
{
    // Close asserts an open server, so one already closed skips it; an open one would otherwise
    // leak its emitters.
    if (this->IsOpen())
    {
        this->Close();
    }
    n_assert(Singleton);
    Singleton = nullptr;
}

//------------------------------------------------------------------------------
bool
nParticleServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

//------------------------------------------------------------------------------
void
nParticleServer2::Open()
{
    n_assert(!this->IsOpen());
    this->isOpen = true;
}

//------------------------------------------------------------------------------
void
nParticleServer2::Close()
{
    n_assert(this->IsOpen());
    // Pointers that callers still hold to these emitters dangle after this loop.
    for (int i = 0; i < this->emitters.Size(); i++)
    {
        delete this->emitters[i];
    }
    this->emitters.Clear();
    this->isOpen = false;
}

//------------------------------------------------------------------------------
nParticle2Emitter*
nParticleServer2::NewParticleEmitter()
{
    n_assert(this->IsOpen());
    nParticle2Emitter* emitter = new nParticle2Emitter;
    this->emitters.Append(emitter);
    return emitter;
}

//------------------------------------------------------------------------------
int
nParticleServer2::DeleteParticleEmitter(nParticle2Emitter* emitter)
{
    n_assert(this->IsOpen());
    n_assert(0 != emitter);
    const int index = this->emitters.FindIndex(emitter);
    // An emitter that is not listed is left undeleted and reported as -1.
    if (-1 == index)
    {
        return -1;
    }
    delete emitter;
    // The result is the slot held before the erase: deleting B from A, B, C returns 1.
    this->emitters.EraseIndex(index);
    return index;
}

//------------------------------------------------------------------------------
void
nParticleServer2::BeginParticles()
{
    n_assert(!this->inBeginParticles);
    // The mesh is set up on first use, and again if it has since become invalid.
    if (!this->particleMesh.IsValid())
    {
        this->particleMesh.Initialize(ParticleVertexComponents, ParticleMeshVertices, "particles_");
    }
    this->particleMesh.Begin();
    this->inBeginParticles = true;
}

//------------------------------------------------------------------------------
void
nParticleServer2::EndParticles()
{
    // the scene server ends a frame whose device frame failed to begin as well
    if (this->inBeginParticles)
    {
        this->particleMesh.End();
        // Clearing the flag lets the next BeginParticles pass its assert and makes a repeated
        // EndParticles do nothing.
        this->inBeginParticles = false;
    }
}
