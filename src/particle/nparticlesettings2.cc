//------------------------------------------------------------------------------
//  particle/nparticlesettings2.cc
//------------------------------------------------------------------------------
#include "particle/nparticlesettings2.h"
#include "gfx2/nshader2.h"
#include "kernel/nguid.h"
#include "particle/nparticleserver2.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

//------------------------------------------------------------------------------
nParticleSettings2::nParticleSettings2() :
    emissionDuration(10.0f),
    activityDistance(10.0f),
    startRotationMin(0.0f),
    startRotationMax(0.0f),
    gravity(-9.81f),
    particleStretch(0.0f),
    particleVelocityRandomize(0.0f),
    particleRotationRandomize(0.0f),
    particleSizeRandomize(0.0f),
    precalcTime(0.0f),
    startDelay(0.0f),
    tileTexture(0),
    stretchDetail(0),
    loop(true),
    randomRotDir(false),
    stretchToStart(false),
    renderOldestFirst(true),
    invisible(false),
    viewAngleFade(false),
    billboardOrientation(true),
    curvesValid(false),
    staticCurves{}
{
    // The handles are looked up by name once per node, so the calls made for each render context
    // need no string search. The variable server must already exist when a node is constructed.
    nVariableServer* varServer = nVariableServer::Instance();
    this->timeHandle = varServer->GetVariableHandleByName("time");
    this->windHandle = varServer->GetVariableHandleByName("wind");
    // The generated name gives this object a variable of its own. Two particle nodes attached to
    // the same render context therefore keep separate emitters instead of overwriting each other's
    // pointer.
    nGuid guid;
    guid.Generate();
    this->emitterVarHandle = varServer->GetVariableHandleByName(guid.AsString().Get());
}

//------------------------------------------------------------------------------
nParticle2Emitter*
nParticleSettings2::GetEmitter(nRenderContext* renderContext)
{
    // The assertion tests the variable, not the pointer inside it. CreateEmitter must have run for
    // this context, while a null emitter after DeleteEmitter passes through to the caller.
    nVariable* varEmitter = renderContext->GetVariable(this->emitterVarHandle);
    n_assert(varEmitter != 0);
    return (nParticle2Emitter*)varEmitter->GetObj();
}

//------------------------------------------------------------------------------
void
nParticleSettings2::CreateEmitter(nRenderContext* renderContext, const nString& name)
{
    nParticle2Emitter* emitter = nParticleServer2::Instance()->NewParticleEmitter();
    n_assert(0 != emitter);
    emitter->SetName(name);
    // The context holds just a plain pointer; the particle server keeps ownership. GetEmitter and
    // DeleteEmitter cast the void pointer back, so it must be stored as exactly this type.
    renderContext->GetVariableContext().SetVariable(nVariable(this->emitterVarHandle, (void*)emitter));
}

//------------------------------------------------------------------------------
void
nParticleSettings2::DeleteEmitter(nRenderContext* renderContext)
{
    nVariable* varEmitter = renderContext->GetVariable(this->emitterVarHandle);
    n_assert(0 != varEmitter);
    nParticle2Emitter* emitter = (nParticle2Emitter*)varEmitter->GetObj();
    n_assert(0 != emitter);
    nParticleServer2::Instance()->DeleteParticleEmitter(emitter);
    // The variable outlives the emitter, so its pointer is cleared. GetEmitter then returns null
    // instead of a dangling pointer, and a second DeleteEmitter stops at the assertion above.
    varEmitter->SetObj(nullptr);
}

//------------------------------------------------------------------------------
float
nParticleSettings2::GetTime(nRenderContext* renderContext) const
{
    nVariable* timeVar = renderContext->GetVariable(this->timeHandle);
    n_assert2(timeVar, "No 'time' variable provided by application!");
    const float curTime = timeVar->GetFloat();
    n_assert(curTime >= 0.0f);
    return curTime;
}

//------------------------------------------------------------------------------
void
nParticleSettings2::TransferSettings(nRenderContext* renderContext, nParticle2Emitter* emitter, const matrix44& world,
                                     const matrix44& parentMatrix, nMesh2* mesh, int groupIndex)
{
    n_assert(0 != renderContext);
    n_assert(0 != emitter);
    // Sampling waits until a transfer needs the table, so setting ten curves in a row costs one
    // rebuild. It comes before the emitter is given the table, which must be filled by the time
    // ResizeToCurves runs.
    if (!this->curvesValid)
    {
        nParticle2Emitter::BuildStaticCurves(this->curves, &this->rgbCurve, this->staticCurves);
        this->curvesValid = true;
    }
    // A null pointer marks an emitter that has not been given the table yet. The table is a member
    // array with a fixed address, so later rebuilds happen in place.
    if (0 == emitter->GetStaticCurvePtr())
    {
        emitter->SetStaticCurvePtr(this->staticCurves);
        emitter->ResizeToCurves();
    }
    nVariable* windVar = renderContext->GetVariable(this->windHandle);
    n_assert2(windVar, "No 'wind' variable provided by application!");
    emitter->SetWind(windVar->GetFloat4());

    // On the first transfer there is no earlier position, so previous and current transform are
    // made equal and the emitter shows no movement. With the node at x = 2 and then x = 5, the
    // first transfer gives 2 and 2, the second 2 and 5.
    if (emitter->IsFirstTransfer())
    {
        emitter->SetPrevTransform(world);
        emitter->SetIsFirstTransfer(false);
    }
    else
    {
        // This must run before SetTransform below, which replaces the transform read here.
        emitter->SetPrevTransform(emitter->GetTransform());
    }
    emitter->SetTransform(world);
    emitter->SetMeshGroupIndex(groupIndex);
    emitter->SetEmitterMesh(mesh);

    // The settings are copied at every transfer without a change flag, so a setter called on the
    // node reaches each emitter at that emitter's next transfer.
    emitter->SetGravity(this->gravity);
    // The default of 0 becomes 1 here and 4 stays 4. The member keeps the value as set.
    emitter->SetTileTexture(this->tileTexture < 1 ? 1 : this->tileTexture);
    emitter->SetStretchToStart(this->stretchToStart);
    emitter->SetParticleStretch(this->particleStretch);
    emitter->SetStartRotation(this->startRotationMin, this->startRotationMax);
    emitter->SetParticleVelocityRandomize(this->particleVelocityRandomize);
    emitter->SetParticleRotationRandomize(this->particleRotationRandomize);
    emitter->SetParticleSizeRandomize(this->particleSizeRandomize);
    emitter->SetRandomRotDir(this->randomRotDir);
    emitter->SetPrecalcTime(this->precalcTime);
    emitter->SetViewAngleFade(this->viewAngleFade);
    emitter->SetStretchDetail(this->stretchDetail);
    emitter->SetStartDelay(this->startDelay);
    emitter->SetEmissionDuration(this->emissionDuration);
    emitter->SetLoop(this->loop);
    emitter->SetActivityDistance(this->activityDistance);
    emitter->SetRenderOldestFirst(this->renderOldestFirst);
    emitter->SetBillboardOrientation(this->billboardOrientation);
    emitter->SetIsSetUp(true);
    // ApplyShaderParams reads this matrix back from the emitter, so the transfer has to come
    // before the shader parameters of the same context.
    emitter->SetSwingMatrix(parentMatrix);
}

//------------------------------------------------------------------------------
void
nParticleSettings2::ApplyShaderParams(nShader2* shader, nRenderContext* renderContext)
{
    nParticle2Emitter* emitter = this->GetEmitter(renderContext);
    n_assert(0 != emitter);
    shader->SetMatrix(nShaderState::Swing, emitter->GetSwingMatrix());
    shader->SetBool(nShaderState::Switch0, this->billboardOrientation);
}

//------------------------------------------------------------------------------
void
nParticleSettings2::SetCurve(int curveType, const nEnvelopeCurve& curve)
{
    // Both bounds are checked before the type is used as an array index. Clearing the flag leaves
    // the old samples in place, so GetStaticCurves still shows them until the next transfer.
    n_assert(curveType < nParticle2Emitter::CurveTypeCount);
    n_assert(curveType >= 0);
    this->curvesValid = false;
    this->curves[curveType].SetParameters(curve);
}

//------------------------------------------------------------------------------
const nEnvelopeCurve&
nParticleSettings2::GetCurve(int curveType) const
{
    n_assert((curveType >= 0) && (curveType < nParticle2Emitter::CurveTypeCount));
    return this->curves[curveType];
}

//------------------------------------------------------------------------------
void
nParticleSettings2::SetRGBCurve(const nVector3EnvelopeCurve& curve)
{
    // The colour curve shares the flag with the other curves because BuildStaticCurves samples
    // them all into one table.
    this->curvesValid = false;
    this->rgbCurve.SetParameters(curve);
}
