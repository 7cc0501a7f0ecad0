#pragma once
//------------------------------------------------------------------------------
//  nParticleSettings2
//
//  The settings and curves of a particle node, the static curve table it
//  samples them into, and the emitters it keeps per render context in a
//  render-context variable named by a GUID unique to the node. The plain
//  and the skinned particle node both derive from it, next to their scene
//  node base, and share its script commands.
//------------------------------------------------------------------------------
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "particle/nparticle2emitter.h"
#include "variable/nvariable.h"

class nMesh2;
class nPersistServer;
class nRenderContext;
class nRoot;
class nShader2;

class nParticleSettings2
{
public:
    /// the defaults; resolves the variable handles
    nParticleSettings2();
    /// nothing to free: the emitters go with their render contexts
    virtual ~nParticleSettings2() = default;

    /// the emitter of a render context, null once the context was destroyed
    nParticle2Emitter* GetEmitter(nRenderContext* renderContext);

    /// set the length of an emission cycle
    void SetEmissionDuration(float d);
    /// the length of an emission cycle
    float GetEmissionDuration() const;
    /// set whether a finished cycle starts again
    void SetLoop(bool b);
    /// whether a finished cycle starts again
    bool GetLoop() const;
    /// set the camera distance beyond which the emitter pauses
    void SetActivityDistance(float d);
    /// the camera distance beyond which the emitter pauses
    float GetActivityDistance() const;
    /// set the order in which the emitter writes its particles
    void SetRenderOldestFirst(bool b);
    /// the order in which the emitter writes its particles
    bool GetRenderOldestFirst() const;
    /// set whether billboards turn with the camera's right axis
    void SetBillboardOrientation(bool b);
    /// whether billboards turn with the camera's right axis
    bool GetBillboardOrientation() const;
    /// set the lower bound of a new particle's rotation
    void SetStartRotationMin(float r);
    /// the lower bound of a new particle's rotation
    float GetStartRotationMin() const;
    /// set the upper bound of a new particle's rotation
    void SetStartRotationMax(float r);
    /// the upper bound of a new particle's rotation
    float GetStartRotationMax() const;
    /// set the vertical acceleration
    void SetGravity(float g);
    /// the vertical acceleration
    float GetGravity() const;
    /// set the longest stretch time
    void SetParticleStretch(float s);
    /// the longest stretch time
    float GetParticleStretch() const;
    /// set the number of texture tiles (the emitter gets at least 1)
    void SetTileTexture(int count);
    /// the number of texture tiles as set
    int GetTileTexture() const;
    /// set whether stretched particles reach back to their start
    void SetStretchToStart(bool b);
    /// whether stretched particles reach back to their start
    bool GetStretchToStart() const;
    /// set the start velocity randomize factor
    void SetParticleVelocityRandomize(float f);
    /// the start velocity randomize factor
    float GetParticleVelocityRandomize() const;
    /// set the rotation velocity randomize factor
    void SetParticleRotationRandomize(float f);
    /// the rotation velocity randomize factor
    float GetParticleRotationRandomize() const;
    /// set the size randomize factor
    void SetParticleSizeRandomize(float f);
    /// the size randomize factor
    float GetParticleSizeRandomize() const;
    /// set the time simulated in advance
    void SetPrecalcTime(float t);
    /// the time simulated in advance
    float GetPrecalcTime() const;
    /// set whether half of the new particles turn the other way
    void SetRandomRotDir(bool b);
    /// whether half of the new particles turn the other way
    bool GetRandomRotDir() const;
    /// set the stretch detail
    void SetStretchDetail(int d);
    /// the stretch detail
    int GetStretchDetail() const;
    /// set the view angle fade flag
    void SetViewAngleFade(bool b);
    /// the view angle fade flag
    bool GetViewAngleFade() const;
    /// set the delay between a cycle's start and its emission
    void SetStartDelay(float d);
    /// the delay between a cycle's start and its emission
    float GetStartDelay() const;
    /// set whether the node neither triggers nor draws
    void SetInvisible(bool b);
    /// whether the node neither triggers nor draws
    bool GetInvisible() const;
    /// set a curve (0 to CurveTypeCount - 1); the table is rebuilt at the next transform
    void SetCurve(int curveType, const nEnvelopeCurve& curve);
    /// a curve
    const nEnvelopeCurve& GetCurve(int curveType) const;
    /// set the colour curve; the table is rebuilt at the next transform
    void SetRGBCurve(const nVector3EnvelopeCurve& curve);
    /// the colour curve
    const nVector3EnvelopeCurve& GetRGBCurve() const;
    /// the static curve table of NumCurveRows × CurveTypeCount floats
    const float* GetStaticCurves() const;

protected:
    /// give a render context an emitter of its own, named for the node's warnings
    void CreateEmitter(nRenderContext* renderContext, const nString& name);
    /// delete a render context's emitter
    void DeleteEmitter(nRenderContext* renderContext);
    /// the context's "time", which must be present and not negative
    float GetTime(nRenderContext* renderContext) const;
    /// copy the settings, the curve table and the emitter mesh into the emitter
    void TransferSettings(nRenderContext* renderContext, nParticle2Emitter* emitter, const matrix44& world,
                          const matrix44& parentMatrix, nMesh2* mesh, int groupIndex);
    /// set "Swing" and "Switch0" from the context's emitter
    void ApplyShaderParams(nShader2* shader, nRenderContext* renderContext);
    /// write the particle commands of a node in save order
    void SaveSettingsCmds(nPersistServer* ps, nRoot* node, bool withVelocityInfluence) const;

    float emissionDuration;
    float activityDistance;
    float startRotationMin;
    float startRotationMax;
    float gravity;
    float particleStretch;
    float particleVelocityRandomize;
    float particleRotationRandomize;
    float particleSizeRandomize;
    float precalcTime;
    float startDelay;
    int tileTexture;
    int stretchDetail;
    bool loop;
    bool randomRotDir;
    bool stretchToStart;
    bool renderOldestFirst;
    bool invisible;
    bool viewAngleFade;
    bool billboardOrientation;
    bool curvesValid;
    nEnvelopeCurve curves[nParticle2Emitter::CurveTypeCount];
    nVector3EnvelopeCurve rgbCurve;
    nVariable::Handle timeHandle;
    nVariable::Handle windHandle;
    nVariable::Handle emitterVarHandle;
    float staticCurves[nParticle2Emitter::NumCurveRows * nParticle2Emitter::CurveTypeCount];
};

//------------------------------------------------------------------------------
inline void
nParticleSettings2::SetEmissionDuration(float d)
{
    this->emissionDuration = d;
}

inline float
nParticleSettings2::GetEmissionDuration() const
{
    return this->emissionDuration;
}

inline void
nParticleSettings2::SetLoop(bool b)
{
    this->loop = b;
}

inline bool
nParticleSettings2::GetLoop() const
{
    return this->loop;
}

inline void
nParticleSettings2::SetActivityDistance(float d)
{
    this->activityDistance = d;
}

inline float
nParticleSettings2::GetActivityDistance() const
{
    return this->activityDistance;
}

inline void
nParticleSettings2::SetRenderOldestFirst(bool b)
{
    this->renderOldestFirst = b;
}

inline bool
nParticleSettings2::GetRenderOldestFirst() const
{
    return this->renderOldestFirst;
}

inline void
nParticleSettings2::SetBillboardOrientation(bool b)
{
    this->billboardOrientation = b;
}

inline bool
nParticleSettings2::GetBillboardOrientation() const
{
    return this->billboardOrientation;
}

inline void
nParticleSettings2::SetStartRotationMin(float r)
{
    this->startRotationMin = r;
}

inline float
nParticleSettings2::GetStartRotationMin() const
{
    return this->startRotationMin;
}

inline void
nParticleSettings2::SetStartRotationMax(float r)
{
    this->startRotationMax = r;
}

inline float
nParticleSettings2::GetStartRotationMax() const
{
    return this->startRotationMax;
}

inline void
nParticleSettings2::SetGravity(float g)
{
    this->gravity = g;
}

inline float
nParticleSettings2::GetGravity() const
{
    return this->gravity;
}

inline void
nParticleSettings2::SetParticleStretch(float s)
{
    this->particleStretch = s;
}

inline float
nParticleSettings2::GetParticleStretch() const
{
    return this->particleStretch;
}

inline void
nParticleSettings2::SetTileTexture(int count)
{
    this->tileTexture = count;
}

inline int
nParticleSettings2::GetTileTexture() const
{
    return this->tileTexture;
}

inline void
nParticleSettings2::SetStretchToStart(bool b)
{
    this->stretchToStart = b;
}

inline bool
nParticleSettings2::GetStretchToStart() const
{
    return this->stretchToStart;
}

inline void
nParticleSettings2::SetParticleVelocityRandomize(float f)
{
    this->particleVelocityRandomize = f;
}

inline float
nParticleSettings2::GetParticleVelocityRandomize() const
{
    return this->particleVelocityRandomize;
}

inline void
nParticleSettings2::SetParticleRotationRandomize(float f)
{
    this->particleRotationRandomize = f;
}

inline float
nParticleSettings2::GetParticleRotationRandomize() const
{
    return this->particleRotationRandomize;
}

inline void
nParticleSettings2::SetParticleSizeRandomize(float f)
{
    this->particleSizeRandomize = f;
}

inline float
nParticleSettings2::GetParticleSizeRandomize() const
{
    return this->particleSizeRandomize;
}

inline void
nParticleSettings2::SetPrecalcTime(float t)
{
    this->precalcTime = t;
}

inline float
nParticleSettings2::GetPrecalcTime() const
{
    return this->precalcTime;
}

inline void
nParticleSettings2::SetRandomRotDir(bool b)
{
    this->randomRotDir = b;
}

inline bool
nParticleSettings2::GetRandomRotDir() const
{
    return this->randomRotDir;
}

inline void
nParticleSettings2::SetStretchDetail(int d)
{
    this->stretchDetail = d;
}

inline int
nParticleSettings2::GetStretchDetail() const
{
    return this->stretchDetail;
}

inline void
nParticleSettings2::SetViewAngleFade(bool b)
{
    this->viewAngleFade = b;
}

inline bool
nParticleSettings2::GetViewAngleFade() const
{
    return this->viewAngleFade;
}

inline void
nParticleSettings2::SetStartDelay(float d)
{
    this->startDelay = d;
}

inline float
nParticleSettings2::GetStartDelay() const
{
    return this->startDelay;
}

inline void
nParticleSettings2::SetInvisible(bool b)
{
    this->invisible = b;
}

inline bool
nParticleSettings2::GetInvisible() const
{
    return this->invisible;
}

inline const nVector3EnvelopeCurve&
nParticleSettings2::GetRGBCurve() const
{
    return this->rgbCurve;
}

inline const float*
nParticleSettings2::GetStaticCurves() const
{
    return this->staticCurves;
}
