//------------------------------------------------------------------------------
//  particle/nparticleserver2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleserver2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nParticleServer2, "nroot");

nParticleServer2* nParticleServer2::Singleton = nullptr;

nParticleServer2::nParticleServer2() :
    inBeginParticles(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nParticleServer2::~nParticleServer2()
{
    n_assert(Singleton);
    Singleton = nullptr;
}

bool
nParticleServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

void
nParticleServer2::BeginParticles()
{
    n_assert(!this->inBeginParticles);
    this->inBeginParticles = true;
}

void
nParticleServer2::EndParticles()
{
    n_assert(this->inBeginParticles);
    this->inBeginParticles = false;
}
