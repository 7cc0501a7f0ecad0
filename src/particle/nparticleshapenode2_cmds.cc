//------------------------------------------------------------------------------
//  particle/nparticleshapenode2_cmds.cc
//
//  Script commands of the particle shape node and its SaveCmds.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "particle/nparticleshapenode2.h"

namespace
{
/// a curve command and the curve it sets, in the order SaveCmds writes them
struct CurveCmd
{
    uint fourcc;
    int curveType;
};

const CurveCmd SavedCurves[] = {
    { 'SCVA', nParticle2Emitter::EmissionFrequency },
    { 'SCVB', nParticle2Emitter::ParticleLifeTime },
    { 'SCVD', nParticle2Emitter::ParticleSpreadMin },
    { 'SCVE', nParticle2Emitter::ParticleSpreadMax },
    { 'SCVF', nParticle2Emitter::ParticleStartVelocity },
    { 'SCVH', nParticle2Emitter::ParticleRotationVelocity },
    { 'SCVJ', nParticle2Emitter::ParticleSize },
    { 'SCVM', nParticle2Emitter::ParticleAlpha },
    { 'SCVL', nParticle2Emitter::ParticleMass },
    { 'STMM', nParticle2Emitter::TimeManipulator },
    { 'SCVN', nParticle2Emitter::ParticleVelocityFactor },
    { 'SCVQ', nParticle2Emitter::ParticleAirResistance },
    { 'SEVI', nParticle2Emitter::EmitterVelocityInfluence },
};

nParticleShapeNode2*
Self(nRoot* self)
{
    return static_cast<nParticleShapeNode2*>(self);
}

void
n_setinvisible(nRoot* self, nCmd* cmd)
{
    Self(self)->SetInvisible(cmd->In()->GetB());
}

void
n_setemissionduration(nRoot* self, nCmd* cmd)
{
    Self(self)->SetEmissionDuration(cmd->In()->GetF());
}

void
n_setloop(nRoot* self, nCmd* cmd)
{
    Self(self)->SetLoop(cmd->In()->GetB());
}

void
n_setactivitydistance(nRoot* self, nCmd* cmd)
{
    Self(self)->SetActivityDistance(cmd->In()->GetF());
}

void
n_setrenderoldestfirst(nRoot* self, nCmd* cmd)
{
    Self(self)->SetRenderOldestFirst(cmd->In()->GetB());
}

void
n_setbillboardorientation(nRoot* self, nCmd* cmd)
{
    Self(self)->SetBillboardOrientation(cmd->In()->GetB());
}

void
n_setstartrotationmin(nRoot* self, nCmd* cmd)
{
    Self(self)->SetStartRotationMin(cmd->In()->GetF());
}

void
n_setstartrotationmax(nRoot* self, nCmd* cmd)
{
    Self(self)->SetStartRotationMax(cmd->In()->GetF());
}

void
n_setgravity(nRoot* self, nCmd* cmd)
{
    Self(self)->SetGravity(cmd->In()->GetF());
}

void
n_setparticlestretch(nRoot* self, nCmd* cmd)
{
    Self(self)->SetParticleStretch(cmd->In()->GetF());
}

void
n_settiletexture(nRoot* self, nCmd* cmd)
{
    Self(self)->SetTileTexture(cmd->In()->GetI());
}

void
n_setstretchtostart(nRoot* self, nCmd* cmd)
{
    Self(self)->SetStretchToStart(cmd->In()->GetB());
}

void
n_setprecalctime(nRoot* self, nCmd* cmd)
{
    Self(self)->SetPrecalcTime(cmd->In()->GetF());
}

void
n_setstretchdetail(nRoot* self, nCmd* cmd)
{
    Self(self)->SetStretchDetail(cmd->In()->GetI());
}

void
n_setviewanglefade(nRoot* self, nCmd* cmd)
{
    Self(self)->SetViewAngleFade(cmd->In()->GetB());
}

void
n_setstartdelay(nRoot* self, nCmd* cmd)
{
    Self(self)->SetStartDelay(cmd->In()->GetF());
}

/// eight floats and an int: values 0 to 3, key positions, frequency, amplitude, modulation
template<int CURVETYPE>
void
n_setcurve(nRoot* self, nCmd* cmd)
{
    float f[8];
    for (float& value : f)
    {
        value = cmd->In()->GetF();
    }
    const int modulation = cmd->In()->GetI();
    Self(self)->SetCurve(CURVETYPE, nEnvelopeCurve(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], modulation));
}

/// fourteen floats: four key colours, then the key positions
void
n_setparticlergb(nRoot* self, nCmd* cmd)
{
    float f[14];
    for (float& value : f)
    {
        value = cmd->In()->GetF();
    }
    Self(self)->SetRGBCurve(nVector3EnvelopeCurve(vector3(f[0], f[1], f[2]), vector3(f[3], f[4], f[5]), vector3(f[6], f[7], f[8]),
                                                  vector3(f[9], f[10], f[11]), f[12], f[13]));
}

void
n_setparticlevelocityrandomize(nRoot* self, nCmd* cmd)
{
    Self(self)->SetParticleVelocityRandomize(cmd->In()->GetF());
}

void
n_setparticlerotationrandomize(nRoot* self, nCmd* cmd)
{
    Self(self)->SetParticleRotationRandomize(cmd->In()->GetF());
}

void
n_setparticlesizerandomize(nRoot* self, nCmd* cmd)
{
    Self(self)->SetParticleSizeRandomize(cmd->In()->GetF());
}

void
n_setrandomrotdir(nRoot* self, nCmd* cmd)
{
    Self(self)->SetRandomRotDir(cmd->In()->GetB());
}

/// write one command with a float argument
void
PutFloat(nPersistServer* ps, nRoot* obj, uint fourcc, float value)
{
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetFloat(value);
    ps->PutCmd(cmd);
}

/// write one command with an int argument
void
PutInt(nPersistServer* ps, nRoot* obj, uint fourcc, int value)
{
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetInt(value);
    ps->PutCmd(cmd);
}

/// write one command with a bool argument
void
PutBool(nPersistServer* ps, nRoot* obj, uint fourcc, bool value)
{
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetBool(value);
    ps->PutCmd(cmd);
}
} // namespace

//------------------------------------------------------------------------------
void
nParticleShapeNode2_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setinvisible_b", 'SINV', n_setinvisible);
    cl->AddCmd("v_setemissionduration_f", 'SEMD', n_setemissionduration);
    cl->AddCmd("v_setloop_b", 'SLOP', n_setloop);
    cl->AddCmd("v_setactivitydistance_f", 'SACD', n_setactivitydistance);
    cl->AddCmd("v_setrenderoldestfirst_b", 'SROF', n_setrenderoldestfirst);
    cl->AddCmd("v_setbillboardorientation_b", 'SBBO', n_setbillboardorientation);
    cl->AddCmd("v_setstartrotationmin_f", 'SRMN', n_setstartrotationmin);
    cl->AddCmd("v_setstartrotationmax_f", 'SRMX', n_setstartrotationmax);
    cl->AddCmd("v_setgravity_f", 'SGRV', n_setgravity);
    cl->AddCmd("v_setparticlestretch_f", 'SPST', n_setparticlestretch);
    cl->AddCmd("v_settiletexture_i", 'STTX', n_settiletexture);
    cl->AddCmd("v_setstretchtostart_b", 'SSTS', n_setstretchtostart);
    cl->AddCmd("v_setprecalctime_f", 'SPCT', n_setprecalctime);
    cl->AddCmd("v_setstretchdetail_i", 'SSDT', n_setstretchdetail);
    cl->AddCmd("v_setviewanglefade_b", 'SVAF', n_setviewanglefade);
    cl->AddCmd("v_setstartdelay_f", 'STDL', n_setstartdelay);
    cl->AddCmd("v_setemissionfrequency_ffffffffi", 'SCVA', n_setcurve<nParticle2Emitter::EmissionFrequency>);
    cl->AddCmd("v_setparticlelifetime_ffffffffi", 'SCVB', n_setcurve<nParticle2Emitter::ParticleLifeTime>);
    cl->AddCmd("v_setparticlergb_ffffffffffffff", 'SCVC', n_setparticlergb);
    cl->AddCmd("v_setparticlespreadmin_ffffffffi", 'SCVD', n_setcurve<nParticle2Emitter::ParticleSpreadMin>);
    cl->AddCmd("v_setparticlespreadmax_ffffffffi", 'SCVE', n_setcurve<nParticle2Emitter::ParticleSpreadMax>);
    cl->AddCmd("v_setparticlestartvelocity_ffffffffi", 'SCVF', n_setcurve<nParticle2Emitter::ParticleStartVelocity>);
    cl->AddCmd("v_setparticlerotationvelocity_ffffffffi", 'SCVH', n_setcurve<nParticle2Emitter::ParticleRotationVelocity>);
    cl->AddCmd("v_setparticlesize_ffffffffi", 'SCVJ', n_setcurve<nParticle2Emitter::ParticleSize>);
    cl->AddCmd("v_setparticlemass_ffffffffi", 'SCVL', n_setcurve<nParticle2Emitter::ParticleMass>);
    cl->AddCmd("v_settimemanipulator_ffffffffi", 'STMM', n_setcurve<nParticle2Emitter::TimeManipulator>);
    cl->AddCmd("v_setparticlealpha_ffffffffi", 'SCVM', n_setcurve<nParticle2Emitter::ParticleAlpha>);
    cl->AddCmd("v_setparticlevelocityfactor_ffffffffi", 'SCVN', n_setcurve<nParticle2Emitter::ParticleVelocityFactor>);
    cl->AddCmd("v_setparticleairresistance_ffffffffi", 'SCVQ', n_setcurve<nParticle2Emitter::ParticleAirResistance>);
    cl->AddCmd("v_setemittervelocityinfluence_ffffffffi", 'SEVI', n_setcurve<nParticle2Emitter::EmitterVelocityInfluence>);
    cl->AddCmd("v_setparticlevelocityrandomize_f", 'SCVR', n_setparticlevelocityrandomize);
    cl->AddCmd("v_setparticlerotationrandomize_f", 'SCVS', n_setparticlerotationrandomize);
    cl->AddCmd("v_setparticlesizerandomize_f", 'SCVT', n_setparticlesizerandomize);
    cl->AddCmd("v_setrandomrotdir_b", 'SCVU', n_setrandomrotdir);
    cl->EndCmds();
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::SaveCmds(nPersistServer* ps)
{
    if (!nShapeNode::SaveCmds(ps))
    {
        return false;
    }
    for (const CurveCmd& c : SavedCurves)
    {
        const nEnvelopeCurve& curve = this->curves[c.curveType];
        nCmd* cmd = ps->GetCmd(this, c.fourcc);
        for (float value : curve.keyFrameValues)
        {
            cmd->In()->SetFloat(value);
        }
        cmd->In()->SetFloat(curve.keyPos0);
        cmd->In()->SetFloat(curve.keyPos1);
        cmd->In()->SetFloat(curve.frequency);
        cmd->In()->SetFloat(curve.amplitude);
        cmd->In()->SetInt(curve.modulationFunc);
        ps->PutCmd(cmd);
    }
    nCmd* cmd = ps->GetCmd(this, 'SCVC');
    for (const vector3& value : this->rgbCurve.keyFrameValues)
    {
        cmd->In()->SetFloat(value.x);
        cmd->In()->SetFloat(value.y);
        cmd->In()->SetFloat(value.z);
    }
    cmd->In()->SetFloat(this->rgbCurve.keyPos0);
    cmd->In()->SetFloat(this->rgbCurve.keyPos1);
    ps->PutCmd(cmd);

    PutFloat(ps, this, 'SEMD', this->emissionDuration);
    PutBool(ps, this, 'SLOP', this->loop);
    PutFloat(ps, this, 'SACD', this->activityDistance);
    PutBool(ps, this, 'SROF', this->renderOldestFirst);
    PutBool(ps, this, 'SBBO', this->billboardOrientation);
    PutFloat(ps, this, 'SRMN', this->startRotationMin);
    PutFloat(ps, this, 'SRMX', this->startRotationMax);
    PutFloat(ps, this, 'SGRV', this->gravity);
    PutFloat(ps, this, 'SPST', this->particleStretch);
    PutInt(ps, this, 'STTX', this->tileTexture);
    PutBool(ps, this, 'SSTS', this->stretchToStart);
    PutFloat(ps, this, 'SCVR', this->particleVelocityRandomize);
    PutFloat(ps, this, 'SCVS', this->particleRotationRandomize);
    PutFloat(ps, this, 'SCVT', this->particleSizeRandomize);
    PutFloat(ps, this, 'SPCT', this->precalcTime);
    PutBool(ps, this, 'SCVU', this->randomRotDir);
    PutInt(ps, this, 'SSDT', this->stretchDetail);
    PutBool(ps, this, 'SVAF', this->viewAngleFade);
    PutFloat(ps, this, 'STDL', this->startDelay);
    return true;
}
