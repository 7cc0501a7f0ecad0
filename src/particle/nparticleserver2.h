// Minimal: the singleton and the frame bracket only; emitters and the shared particle mesh come with the particles.
#pragma once
//------------------------------------------------------------------------------
//  nParticleServer2
//
//  Owns the particle emitters and their particles. The scene server brackets
//  each frame's attaching with BeginParticles and EndParticles.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nParticleServer2 : public nRoot
{
public:
    /// become the singleton
    nParticleServer2();
    /// give up the singleton
    virtual ~nParticleServer2();
    /// the singleton
    static nParticleServer2* Instance();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// begin filling the frame's particles
    void BeginParticles();
    /// end filling the frame's particles
    void EndParticles();
    /// true between BeginParticles and EndParticles
    bool InBeginParticles() const;

private:
    static nParticleServer2* Singleton;

    bool inBeginParticles;
};

inline nParticleServer2*
nParticleServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nParticleServer2::InBeginParticles() const
{
    return this->inBeginParticles;
}
