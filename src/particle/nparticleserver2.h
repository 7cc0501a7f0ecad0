#pragma once
//------------------------------------------------------------------------------
//  nParticleServer2
//
//  Owns every particle emitter and the one dynamic mesh all emitters write
//  their quads into each frame. The scene server brackets each frame's
//  attaching with BeginParticles and EndParticles; the particle nodes create
//  and delete the emitters while the server is open.
//------------------------------------------------------------------------------
#include "gfx2/ndynamicmesh.h"
#include "kernel/nroot.h"
#include "util/array.h"

class nParticle2Emitter;

class nParticleServer2 : public nRoot
{
public:
    /// vertex components of the shared mesh: position, normal, uv0, uv1, colour
    static constexpr int ParticleVertexComponents = 2091;
    /// vertices of the shared mesh: six per particle for 7500 particles
    static constexpr int ParticleMeshVertices = 45000;

    /// become the singleton
    nParticleServer2();
    /// close when open, give up the singleton, release the mesh
    virtual ~nParticleServer2();
    /// the singleton
    static nParticleServer2* Instance();
    /// true while the singleton exists
    static bool HasInstance();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// open the server
    void Open();
    /// destroy every emitter and close
    void Close();
    /// true between Open and Close
    bool IsOpen() const;
    /// a new emitter, owned by the server
    nParticle2Emitter* NewParticleEmitter();
    /// destroy an emitter, keeping the order of the others; -1 for an unknown emitter
    int DeleteParticleEmitter(nParticle2Emitter* emitter);
    /// number of emitters
    int GetNumEmitters() const;
    /// the emitter at an index, in creation order
    nParticle2Emitter* GetEmitterAt(int index) const;

    /// create the shared mesh on first use and begin filling it
    void BeginParticles();
    /// end filling the shared mesh
    void EndParticles();
    /// true between BeginParticles and EndParticles
    bool InBeginParticles() const;
    /// the shared mesh
    nDynamicMesh& GetParticleMesh();

    /// true while emitters may trigger and render
    bool IsEnabled() const;
    /// set whether emitters may trigger and render
    void SetEnabled(bool b);
    /// store the game time
    void SetTime(double t);
    /// the stored game time
    double GetTime() const;

private:
    static nParticleServer2* Singleton;

    bool isOpen;
    bool enabled;
    Util::Array<nParticle2Emitter*> emitters;
    double time;
    nDynamicMesh particleMesh;
    bool inBeginParticles;
};

//------------------------------------------------------------------------------
inline nParticleServer2*
nParticleServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nParticleServer2::HasInstance()
{
    return 0 != Singleton;
}

inline bool
nParticleServer2::IsOpen() const
{
    return this->isOpen;
}

inline int
nParticleServer2::GetNumEmitters() const
{
    return this->emitters.Size();
}

inline nParticle2Emitter*
nParticleServer2::GetEmitterAt(int index) const
{
    return this->emitters[index];
}

inline bool
nParticleServer2::InBeginParticles() const
{
    return this->inBeginParticles;
}

inline nDynamicMesh&
nParticleServer2::GetParticleMesh()
{
    return this->particleMesh;
}

inline bool
nParticleServer2::IsEnabled() const
{
    return this->enabled;
}

inline void
nParticleServer2::SetEnabled(bool b)
{
    this->enabled = b;
}

inline void
nParticleServer2::SetTime(double t)
{
    this->time = t;
}

inline double
nParticleServer2::GetTime() const
{
    return this->time;
}
