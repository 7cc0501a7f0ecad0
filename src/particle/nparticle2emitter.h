#pragma once
//------------------------------------------------------------------------------
//  nParticle2Emitter
//
//  One particle system: emits particles from the vertices of a mesh group,
//  moves them under gravity, wind, air resistance and the emitter's own
//  motion, and writes them as billboard or stretched quads into the particle
//  server's shared mesh. Everything that changes over time is read from a
//  static curve table of 100 rows of 17 curves, owned by the particle node.
//
//  Only the particle server creates and destroys emitters. A particle node
//  writes the settings every frame, then calls Trigger and Render while the
//  shared mesh is begun, and Draw in the render phase.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "kernel/nref.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/nfloat4.h"
#include "mathlib/vector3.h"
#include "util/nstring.h"

class nEnvelopeCurve;
class nVector3EnvelopeCurve;

class nParticle2Emitter
{
public:
    /// the curves of the static table, one column each
    enum CurveType
    {
        EmissionFrequency = 0,
        ParticleLifeTime,
        ParticleStartVelocity,
        ParticleRotationVelocity,
        ParticleSize,
        ParticleSpreadMin,
        ParticleSpreadMax,
        ParticleAlpha,
        ParticleAirResistance,
        ParticleRGB,
        ParticleVelocityFactor,
        ParticleMass,
        TimeManipulator,
        EmitterVelocityInfluence,
        Filler1,
        Filler2,
        Filler3,

        CurveTypeCount,
    };

    /// rows of the static curve table, sampled at row / 100
    static constexpr int NumCurveRows = 100;
    /// floats of one particle vertex
    static constexpr int VertexWidth = 14;
    /// capacities from this on (2^24) hold no particles: they could not be allocated
    static constexpr float MaxCapacity = 16777216.0f;

    /// one particle; all floats
    struct Particle
    {
        vector3 acc;
        vector3 vel;
        vector3 pos;
        vector3 startPos;
        float rotation;
        float rotationFactor;
        float sizeFactor;
        float age;
        float oneDivLifeTime;
        /// u max, v min, u min, v max
        float texRect[4];
    };

    /// the defaults
    nParticle2Emitter();
    /// frees the particles and releases the mesh
    virtual ~nParticle2Emitter();

    /// set the node's table of NumCurveRows × CurveTypeCount floats (not owned)
    void SetStaticCurvePtr(float* curves);
    /// set the name warnings give the emitter (its node's path)
    void SetName(const nString& n);
    /// the name warnings give the emitter
    const nString& GetName() const;
    /// the static curve table, null before the node gave one
    float* GetStaticCurvePtr() const;
    /// set the mesh whose group emits the particles (one reference taken)
    void SetEmitterMesh(nMesh2* mesh);
    /// the emitter mesh, null when none
    nMesh2* GetEmitterMesh() const;
    /// set the emitting group of the emitter mesh
    void SetMeshGroupIndex(int index);
    /// set this frame's world matrix
    void SetTransform(const matrix44& m);
    /// the world matrix of this frame
    const matrix44& GetTransform() const;
    /// set last frame's world matrix
    void SetPrevTransform(const matrix44& m);
    /// last frame's world matrix
    const matrix44& GetPrevTransform() const;
    /// set or clear the first-transfer flag
    void SetIsFirstTransfer(bool b);
    /// true until the node's first settings transfer
    bool IsFirstTransfer() const;
    /// set the wind direction (x, y, z) and strength (w)
    void SetWind(const nFloat4& wind);
    /// set the length of an emission cycle
    void SetEmissionDuration(float d);
    /// set whether a finished cycle starts again
    void SetLoop(bool b);
    /// set the camera distance beyond which the emitter pauses
    void SetActivityDistance(float d);
    /// set the longest stretch time; non-zero selects stretched quads
    void SetParticleStretch(float s);
    /// set the time simulated in advance on a (re)start
    void SetPrecalcTime(float t);
    /// set the number of texture tiles, at least 1
    void SetTileTexture(int count);
    /// the number of texture tiles
    int GetTileTexture() const;
    /// set the writing order: newest to oldest when set
    void SetRenderOldestFirst(bool b);
    /// set whether stretched quads reach back to the start position
    void SetStretchToStart(bool b);
    /// set whether half of the new particles turn the other way
    void SetRandomRotDir(bool b);
    /// set the stretch detail (carried, without effect)
    void SetStretchDetail(int d);
    /// set whether stretched particles flag the view angle fade in their alpha
    void SetViewAngleFade(bool b);
    /// set the delay between a cycle's start and its emission
    void SetStartDelay(float d);
    /// set the vertical acceleration
    void SetGravity(float g);
    /// set the range of a new particle's rotation
    void SetStartRotation(float min, float max);
    /// set the start velocity randomize factor
    void SetParticleVelocityRandomize(float f);
    /// set the rotation velocity randomize factor
    void SetParticleRotationRandomize(float f);
    /// set the size randomize factor
    void SetParticleSizeRandomize(float f);
    /// set whether billboards turn with the camera's right axis
    void SetBillboardOrientation(bool b);
    /// set or clear the set-up flag; Trigger and Render do nothing before it is set
    void SetIsSetUp(bool b);
    /// keep the parent matrix for the node's shader
    void SetSwingMatrix(const matrix44& m);
    /// the kept parent matrix
    const matrix44& GetSwingMatrix() const;

    /// fit existing particle storage to the capacity the table demands
    void ResizeToCurves();
    /// simulate up to a time in seconds
    void Trigger(float curTime);
    /// write the particles into the particle server's begun mesh
    void Render(float curTime);
    /// draw what Render wrote, with the shader pass the caller began
    void Draw();
    /// true when no particle lives
    bool IsFinished() const;
    /// emit no more; the living particles run out
    void Stop();
    /// age of the oldest living particle; 0 for an emitter that can hold none
    float GetOldestParticleAge() const;
    /// mean position of the particles alive after the last update
    const vector3& GetAveragePosition() const;
    /// box of the particles alive after the last update
    const bbox3& GetBoundingBox() const;

    /// number of living particles
    int GetNumParticles() const;
    /// the living particle at an index, 0 the oldest
    const Particle& GetParticleAt(int index) const;
    /// size of the particle array
    int GetMaxParticleCount() const;
    /// start of the current emission cycle
    float GetStartTime() const;
    /// time up to which the emitter has simulated
    float GetLastStepTime() const;
    /// first vertex the last Render wrote in the shared mesh
    int GetFirstVertex() const;
    /// vertices the last Render wrote
    int GetVertexCount() const;

    /// sample 17 curves and the colour curve into a table of NumCurveRows × CurveTypeCount floats
    static void BuildStaticCurves(const nEnvelopeCurve* envCurveArray, const nVector3EnvelopeCurve* rgbCurve,
                                  float* dstKeyArray);

private:
    nParticle2Emitter(const nParticle2Emitter&) = delete;
    nParticle2Emitter& operator=(const nParticle2Emitter&) = delete;

    /// the capacity the static table demands
    int ComputeCapacity() const;
    /// (re)allocate cleared storage for the capacity
    void AllocateParticles();
    /// free the storage; the capacity stays
    void ReleaseParticles();
    /// true when the emitter pauses this step (the clock stands still)
    bool CheckActivity(float stepTime);
    /// age, move and compact the particles
    void UpdateParticles(float stepTime);
    /// emit the particles of one step ending at t
    void EmitParticles(float t, float stepTime);
    /// true when the emitter mesh's group can emit; warns once per mesh otherwise
    bool CanEmitFrom(nMesh2* mesh);
    /// initialise a new particle from a vertex of the emitter mesh
    void InitParticle(Particle& p, const float* vertex, const float* row, float age, float oneDivLifeTime) const;
    /// write billboard quads into the vertex chunk; the vertices written
    int WriteBillboards(float* dst, int maxVertices) const;
    /// write stretched quads into the vertex chunk; the vertices written
    int WriteStretched(float* dst, int maxVertices) const;
    /// the table row of a relative time
    const float* Row(float relTime) const;

    float* pStaticCurves;
    nString name;
    nRef<nMesh2> refEmitterMesh;
    int meshGroupIndex;
    matrix44 transform;
    matrix44 prevTransform;
    bool isFirstTransfer;
    bbox3 box;
    nFloat4 wind;
    float startTime;
    float lastStepTime;
    float emissionDuration;
    bool loop;
    float activityDistance;
    float particleStretch;
    float precalcTime;
    int tileTexture;
    bool renderOldestFirst;
    bool stretchToStart;
    bool randomRotDir;
    bool hasLooped;
    bool renderedSinceStep;
    float hiddenTime;
    bool particlesReleased;
    int stretchDetail;
    bool viewAngleFade;
    float startDelay;
    float gravity;
    float startRotationMin;
    float startRotationMax;
    float particleVelocityRandomize;
    float particleRotationRandomize;
    float particleSizeRandomize;
    Particle* particles;
    int particleCount;
    int maxParticleCount;
    float remainingTime;
    bool isSetupCapacity;
    bool isSetUp;
    bool billboardOrientation;
    matrix44 swingMatrix;
    vector3 averagePosition;
    bool stopRequested;
    int firstVertex;
    int vertexCount;
    /// the last mesh warned about, so a mesh that cannot emit warns once
    nMesh2* warnedMesh;
};

//------------------------------------------------------------------------------
inline void
nParticle2Emitter::SetStaticCurvePtr(float* curves)
{
    this->pStaticCurves = curves;
}

inline void
nParticle2Emitter::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nParticle2Emitter::GetName() const
{
    return this->name;
}

inline float*
nParticle2Emitter::GetStaticCurvePtr() const
{
    return this->pStaticCurves;
}

inline nMesh2*
nParticle2Emitter::GetEmitterMesh() const
{
    return this->refEmitterMesh.isvalid() ? this->refEmitterMesh.get() : nullptr;
}

inline void
nParticle2Emitter::SetMeshGroupIndex(int index)
{
    this->meshGroupIndex = index;
}

inline void
nParticle2Emitter::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
nParticle2Emitter::GetTransform() const
{
    return this->transform;
}

inline void
nParticle2Emitter::SetPrevTransform(const matrix44& m)
{
    this->prevTransform = m;
}

inline const matrix44&
nParticle2Emitter::GetPrevTransform() const
{
    return this->prevTransform;
}

inline void
nParticle2Emitter::SetIsFirstTransfer(bool b)
{
    this->isFirstTransfer = b;
}

inline bool
nParticle2Emitter::IsFirstTransfer() const
{
    return this->isFirstTransfer;
}

inline void
nParticle2Emitter::SetWind(const nFloat4& w)
{
    this->wind = w;
}

inline void
nParticle2Emitter::SetEmissionDuration(float d)
{
    this->emissionDuration = d;
}

inline void
nParticle2Emitter::SetLoop(bool b)
{
    this->loop = b;
}

inline void
nParticle2Emitter::SetActivityDistance(float d)
{
    this->activityDistance = d;
}

inline void
nParticle2Emitter::SetParticleStretch(float s)
{
    this->particleStretch = s;
}

inline void
nParticle2Emitter::SetPrecalcTime(float t)
{
    this->precalcTime = t;
}

inline void
nParticle2Emitter::SetTileTexture(int count)
{
    this->tileTexture = count;
}

inline int
nParticle2Emitter::GetTileTexture() const
{
    return this->tileTexture;
}

inline void
nParticle2Emitter::SetRenderOldestFirst(bool b)
{
    this->renderOldestFirst = b;
}

inline void
nParticle2Emitter::SetStretchToStart(bool b)
{
    this->stretchToStart = b;
}

inline void
nParticle2Emitter::SetRandomRotDir(bool b)
{
    this->randomRotDir = b;
}

inline void
nParticle2Emitter::SetStretchDetail(int d)
{
    this->stretchDetail = d;
}

inline void
nParticle2Emitter::SetViewAngleFade(bool b)
{
    this->viewAngleFade = b;
}

inline void
nParticle2Emitter::SetStartDelay(float d)
{
    this->startDelay = d;
}

inline void
nParticle2Emitter::SetGravity(float g)
{
    this->gravity = g;
}

inline void
nParticle2Emitter::SetStartRotation(float min, float max)
{
    this->startRotationMin = min;
    this->startRotationMax = max;
}

inline void
nParticle2Emitter::SetParticleVelocityRandomize(float f)
{
    this->particleVelocityRandomize = f;
}

inline void
nParticle2Emitter::SetParticleRotationRandomize(float f)
{
    this->particleRotationRandomize = f;
}

inline void
nParticle2Emitter::SetParticleSizeRandomize(float f)
{
    this->particleSizeRandomize = f;
}

inline void
nParticle2Emitter::SetBillboardOrientation(bool b)
{
    this->billboardOrientation = b;
}

inline void
nParticle2Emitter::SetIsSetUp(bool b)
{
    this->isSetUp = b;
}

inline void
nParticle2Emitter::SetSwingMatrix(const matrix44& m)
{
    this->swingMatrix = m;
}

inline const matrix44&
nParticle2Emitter::GetSwingMatrix() const
{
    return this->swingMatrix;
}

inline bool
nParticle2Emitter::IsFinished() const
{
    return 0 == this->particleCount;
}

inline void
nParticle2Emitter::Stop()
{
    this->stopRequested = true;
}

inline const vector3&
nParticle2Emitter::GetAveragePosition() const
{
    return this->averagePosition;
}

inline const bbox3&
nParticle2Emitter::GetBoundingBox() const
{
    return this->box;
}

inline int
nParticle2Emitter::GetNumParticles() const
{
    return this->particleCount;
}

inline const nParticle2Emitter::Particle&
nParticle2Emitter::GetParticleAt(int index) const
{
    n_assert((index >= 0) && (index < this->particleCount));
    return this->particles[index];
}

inline int
nParticle2Emitter::GetMaxParticleCount() const
{
    return this->maxParticleCount;
}

inline float
nParticle2Emitter::GetStartTime() const
{
    return this->startTime;
}

inline float
nParticle2Emitter::GetLastStepTime() const
{
    return this->lastStepTime;
}

inline int
nParticle2Emitter::GetFirstVertex() const
{
    return this->firstVertex;
}

inline int
nParticle2Emitter::GetVertexCount() const
{
    return this->vertexCount;
}
