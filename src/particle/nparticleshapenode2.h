#pragma once
//------------------------------------------------------------------------------
//  nParticleShapeNode2
//
//  A shape node that carries one particle effect. Its mesh is not drawn: the
//  mesh group is the surface the particles leave from. The node keeps the
//  effect's settings and curves, samples the curves into one static table
//  shared by all its emitters, owns one emitter per render context (kept in
//  a render-context variable named by a GUID unique to the node), feeds it
//  the context's "time" and "wind" and draws its particles. The particles
//  live in world space, so the node's group draws with the identity matrix.
//------------------------------------------------------------------------------
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "particle/nparticle2emitter.h"
#include "scene/nshapenode.h"
#include "variable/nvariable.h"

class nParticleShapeNode2 : public nShapeNode
{
public:
    /// the defaults; resolves the variable handles
    nParticleShapeNode2();
    /// write the shape node's commands, then the particle settings
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// create the render context's emitter
    virtual void RenderContextCreated(nRenderContext* renderContext) override;
    /// delete the render context's emitter
    virtual void RenderContextDestroyed(nRenderContext* renderContext) override;
    /// trigger and render the emitter; the group draws with the identity
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix) override;
    /// nothing: the particles need no mesh of their own
    virtual bool ApplyGeometry(nSceneServer* sceneServer) override;
    /// draw the emitter's particles
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// set "Swing" and "Switch0", then the material's parameters
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext) override;
    /// CPU-only: the emitter reads the mesh's vertices
    virtual int GetMeshUsage() const override;

    /// the emitter of a render context, null once the context was destroyed
    nParticle2Emitter* GetEmitter(nRenderContext* renderContext);
    /// the average position of the living particles, as of the last render
    const vector3& GetEmitterPosition() const;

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

private:
    /// copy the settings into the emitter
    void TransferSettings(nRenderContext* renderContext, nParticle2Emitter* emitter, const matrix44& world,
                          const matrix44& parentMatrix);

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
    vector3 particleCentre;
    nEnvelopeCurve curves[nParticle2Emitter::CurveTypeCount];
    nVector3EnvelopeCurve rgbCurve;
    nVariable::Handle timeHandle;
    nVariable::Handle windHandle;
    nVariable::Handle emitterVarHandle;
    float staticCurves[nParticle2Emitter::NumCurveRows * nParticle2Emitter::CurveTypeCount];
};

//------------------------------------------------------------------------------
inline const vector3&
nParticleShapeNode2::GetEmitterPosition() const
{
    return this->particleCentre;
}

inline void
nParticleShapeNode2::SetEmissionDuration(float d)
{
    this->emissionDuration = d;
}

inline float
nParticleShapeNode2::GetEmissionDuration() const
{
    return this->emissionDuration;
}

inline void
nParticleShapeNode2::SetLoop(bool b)
{
    this->loop = b;
}

inline bool
nParticleShapeNode2::GetLoop() const
{
    return this->loop;
}

inline void
nParticleShapeNode2::SetActivityDistance(float d)
{
    this->activityDistance = d;
}

inline float
nParticleShapeNode2::GetActivityDistance() const
{
    return this->activityDistance;
}

inline void
nParticleShapeNode2::SetRenderOldestFirst(bool b)
{
    this->renderOldestFirst = b;
}

inline bool
nParticleShapeNode2::GetRenderOldestFirst() const
{
    return this->renderOldestFirst;
}

inline void
nParticleShapeNode2::SetBillboardOrientation(bool b)
{
    this->billboardOrientation = b;
}

inline bool
nParticleShapeNode2::GetBillboardOrientation() const
{
    return this->billboardOrientation;
}

inline void
nParticleShapeNode2::SetStartRotationMin(float r)
{
    this->startRotationMin = r;
}

inline float
nParticleShapeNode2::GetStartRotationMin() const
{
    return this->startRotationMin;
}

inline void
nParticleShapeNode2::SetStartRotationMax(float r)
{
    this->startRotationMax = r;
}

inline float
nParticleShapeNode2::GetStartRotationMax() const
{
    return this->startRotationMax;
}

inline void
nParticleShapeNode2::SetGravity(float g)
{
    this->gravity = g;
}

inline float
nParticleShapeNode2::GetGravity() const
{
    return this->gravity;
}

inline void
nParticleShapeNode2::SetParticleStretch(float s)
{
    this->particleStretch = s;
}

inline float
nParticleShapeNode2::GetParticleStretch() const
{
    return this->particleStretch;
}

inline void
nParticleShapeNode2::SetTileTexture(int count)
{
    this->tileTexture = count;
}

inline int
nParticleShapeNode2::GetTileTexture() const
{
    return this->tileTexture;
}

inline void
nParticleShapeNode2::SetStretchToStart(bool b)
{
    this->stretchToStart = b;
}

inline bool
nParticleShapeNode2::GetStretchToStart() const
{
    return this->stretchToStart;
}

inline void
nParticleShapeNode2::SetParticleVelocityRandomize(float f)
{
    this->particleVelocityRandomize = f;
}

inline float
nParticleShapeNode2::GetParticleVelocityRandomize() const
{
    return this->particleVelocityRandomize;
}

inline void
nParticleShapeNode2::SetParticleRotationRandomize(float f)
{
    this->particleRotationRandomize = f;
}

inline float
nParticleShapeNode2::GetParticleRotationRandomize() const
{
    return this->particleRotationRandomize;
}

inline void
nParticleShapeNode2::SetParticleSizeRandomize(float f)
{
    this->particleSizeRandomize = f;
}

inline float
nParticleShapeNode2::GetParticleSizeRandomize() const
{
    return this->particleSizeRandomize;
}

inline void
nParticleShapeNode2::SetPrecalcTime(float t)
{
    this->precalcTime = t;
}

inline float
nParticleShapeNode2::GetPrecalcTime() const
{
    return this->precalcTime;
}

inline void
nParticleShapeNode2::SetRandomRotDir(bool b)
{
    this->randomRotDir = b;
}

inline bool
nParticleShapeNode2::GetRandomRotDir() const
{
    return this->randomRotDir;
}

inline void
nParticleShapeNode2::SetStretchDetail(int d)
{
    this->stretchDetail = d;
}

inline int
nParticleShapeNode2::GetStretchDetail() const
{
    return this->stretchDetail;
}

inline void
nParticleShapeNode2::SetViewAngleFade(bool b)
{
    this->viewAngleFade = b;
}

inline bool
nParticleShapeNode2::GetViewAngleFade() const
{
    return this->viewAngleFade;
}

inline void
nParticleShapeNode2::SetStartDelay(float d)
{
    this->startDelay = d;
}

inline float
nParticleShapeNode2::GetStartDelay() const
{
    return this->startDelay;
}

inline void
nParticleShapeNode2::SetInvisible(bool b)
{
    this->invisible = b;
}

inline bool
nParticleShapeNode2::GetInvisible() const
{
    return this->invisible;
}

inline const nVector3EnvelopeCurve&
nParticleShapeNode2::GetRGBCurve() const
{
    return this->rgbCurve;
}

inline const float*
nParticleShapeNode2::GetStaticCurves() const
{
    return this->staticCurves;
}
