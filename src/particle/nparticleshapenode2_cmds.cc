//------------------------------------------------------------------------------
//  particle/nparticleshapenode2_cmds.cc
//
//  Script commands of both particle nodes, plain and skinned: one set of
//  handlers on their common nParticleSettings2, registered for each class.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "particle/nparticleshapenode2.h"
#include "particle/nparticleskinshapenode2.h"

namespace
{
/// a curve command and the curve it sets, in the order SaveCmds writes them
struct CurveCmd
{
    // The code must be the one AddParticleCmds registers for the same curve, since it is what
    // links a saved command to its handler.
    uint fourcc;
    // Index into the curves array of nParticleSettings2.
    int curveType;
};

// Each pair has to agree with the code and template argument registered in AddParticleCmds;
// otherwise a saved curve would load into a different slot. The colour curve is absent because its
// keys are vectors, and SaveSettingsCmds writes it separately as 'SCVC'.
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

/// the settings of the node a command runs on
template<class NODE>
nParticleSettings2*
Self(nRoot* self)
{
    // The conversion takes two steps: down from nRoot to the node class, then implicitly up to its
    // other base. The settings base does not share the nRoot address, so the compiler has to know
    // NODE to apply the right offset. The object must really be a NODE, as static_cast does not
    // check it.
    return static_cast<NODE*>(self);
}

// This and the handlers below are templates on the node class just so that Self can find the
// settings. The getter used on the input has to match the argument letter in the registered
// prototype: GetB for b, GetF for f, GetI for i.
template<class NODE>
void
n_setinvisible(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetInvisible(cmd->In()->GetB());
}

template<class NODE>
void
n_setemissionduration(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetEmissionDuration(cmd->In()->GetF());
}

template<class NODE>
void
n_setloop(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetLoop(cmd->In()->GetB());
}

template<class NODE>
void
n_setactivitydistance(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetActivityDistance(cmd->In()->GetF());
}

template<class NODE>
void
n_setrenderoldestfirst(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetRenderOldestFirst(cmd->In()->GetB());
}

// The flag takes effect in two places: TransferSettings hands it to the emitter, and
// ApplyShaderParams sets it as a shader switch.
template<class NODE>
void
n_setbillboardorientation(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetBillboardOrientation(cmd->In()->GetB());
}

// The two rotation bounds arrive as separate commands, so the lower may exceed the upper while a
// script is between them. Neither handler compares them; TransferSettings passes both on together.
template<class NODE>
void
n_setstartrotationmin(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetStartRotationMin(cmd->In()->GetF());
}

template<class NODE>
void
n_setstartrotationmax(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetStartRotationMax(cmd->In()->GetF());
}

template<class NODE>
void
n_setgravity(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetGravity(cmd->In()->GetF());
}

template<class NODE>
void
n_setparticlestretch(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetParticleStretch(cmd->In()->GetF());
}

// The count is stored as given, and the minimum of 1 is applied when the settings go to an
// emitter.
template<class NODE>
void
n_settiletexture(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetTileTexture(cmd->In()->GetI());
}

template<class NODE>
void
n_setstretchtostart(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetStretchToStart(cmd->In()->GetB());
}

template<class NODE>
void
n_setprecalctime(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetPrecalcTime(cmd->In()->GetF());
}

template<class NODE>
void
n_setstretchdetail(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetStretchDetail(cmd->In()->GetI());
}

template<class NODE>
void
n_setviewanglefade(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetViewAngleFade(cmd->In()->GetB());
}

template<class NODE>
void
n_setstartdelay(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetStartDelay(cmd->In()->GetF());
}

/// eight floats and an int: values 0 to 3, key positions, frequency, amplitude, modulation
template<class NODE, int CURVETYPE>
void
n_setcurve(nRoot* self, nCmd* cmd)
{
    // The arguments are read in a loop, not inside the constructor call, because C++ leaves the
    // evaluation order of function arguments open and each GetF takes the next value from the
    // command.
    float f[8];
    for (float& value : f)
    {
        value = cmd->In()->GetF();
    }
    // The modulation is the ninth argument, so it can be read only after the eight floats.
    const int modulation = cmd->In()->GetI();
    Self<NODE>(self)->SetCurve(CURVETYPE, nEnvelopeCurve(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], modulation));
}

/// fourteen floats: four key colours, then the key positions
template<class NODE>
void
n_setparticlergb(nRoot* self, nCmd* cmd)
{
    // Fourteen is four colours of three components plus two key positions. The array keeps the
    // reading order fixed, as in n_setcurve.
    float f[14];
    for (float& value : f)
    {
        value = cmd->In()->GetF();
    }
    // f[0] to f[2] form the first key colour and f[9] to f[11] the last; f[12] and f[13] are the
    // positions of the inner keys. SaveSettingsCmds writes the values in this same order.
    Self<NODE>(self)->SetRGBCurve(nVector3EnvelopeCurve(vector3(f[0], f[1], f[2]), vector3(f[3], f[4], f[5]), vector3(f[6], f[7], f[8]),
                                                  vector3(f[9], f[10], f[11]), f[12], f[13]));
}

template<class NODE>
void
n_setparticlevelocityrandomize(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetParticleVelocityRandomize(cmd->In()->GetF());
}

template<class NODE>
void
n_setparticlerotationrandomize(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetParticleRotationRandomize(cmd->In()->GetF());
}

template<class NODE>
void
n_setparticlesizerandomize(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetParticleSizeRandomize(cmd->In()->GetF());
}

template<class NODE>
void
n_setrandomrotdir(nRoot* self, nCmd* cmd)
{
    Self<NODE>(self)->SetRandomRotDir(cmd->In()->GetB());
}

/// write one command with a float argument
void
PutFloat(nPersistServer* ps, nRoot* obj, uint fourcc, float value)
{
    // The argument is filled in between GetCmd and PutCmd, so the command is complete when it is
    // written. The code passed in must belong to a command of this node's class that takes one
    // float.
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetFloat(value);
    ps->PutCmd(cmd);
}

/// write one command with an int argument
void
PutInt(nPersistServer* ps, nRoot* obj, uint fourcc, int value)
{
    // Same sequence as PutFloat, for commands whose prototype ends in a single i.
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetInt(value);
    ps->PutCmd(cmd);
}

/// write one command with a bool argument
void
PutBool(nPersistServer* ps, nRoot* obj, uint fourcc, bool value)
{
    // A separate function keeps a bool from being stored as an int or float argument, which the
    // handler's GetB would not match.
    nCmd* cmd = ps->GetCmd(obj, fourcc);
    cmd->In()->SetBool(value);
    ps->PutCmd(cmd);
}
/// register the commands of a particle node class; 'SEVI' only when asked
template<class NODE>
void
AddParticleCmds(nClass* cl, bool withVelocityInfluence)
{
    // All AddCmd calls stand between BeginCmds and EndCmds. In a prototype string the letter
    // before the name is the result, v for none, and the letters after it are the arguments in
    // order.
    cl->BeginCmds();
    cl->AddCmd("v_setinvisible_b", 'SINV', n_setinvisible<NODE>);
    cl->AddCmd("v_setemissionduration_f", 'SEMD', n_setemissionduration<NODE>);
    cl->AddCmd("v_setloop_b", 'SLOP', n_setloop<NODE>);
    cl->AddCmd("v_setactivitydistance_f", 'SACD', n_setactivitydistance<NODE>);
    cl->AddCmd("v_setrenderoldestfirst_b", 'SROF', n_setrenderoldestfirst<NODE>);
    cl->AddCmd("v_setbillboardorientation_b", 'SBBO', n_setbillboardorientation<NODE>);
    cl->AddCmd("v_setstartrotationmin_f", 'SRMN', n_setstartrotationmin<NODE>);
    cl->AddCmd("v_setstartrotationmax_f", 'SRMX', n_setstartrotationmax<NODE>);
    cl->AddCmd("v_setgravity_f", 'SGRV', n_setgravity<NODE>);
    cl->AddCmd("v_setparticlestretch_f", 'SPST', n_setparticlestretch<NODE>);
    cl->AddCmd("v_settiletexture_i", 'STTX', n_settiletexture<NODE>);
    cl->AddCmd("v_setstretchtostart_b", 'SSTS', n_setstretchtostart<NODE>);
    cl->AddCmd("v_setprecalctime_f", 'SPCT', n_setprecalctime<NODE>);
    cl->AddCmd("v_setstretchdetail_i", 'SSDT', n_setstretchdetail<NODE>);
    cl->AddCmd("v_setviewanglefade_b", 'SVAF', n_setviewanglefade<NODE>);
    cl->AddCmd("v_setstartdelay_f", 'STDL', n_setstartdelay<NODE>);
    // The handler signature has no room for a curve index, so the index is a template argument and
    // each curve command gets a function of its own. The letters ffffffffi stand for the eight
    // floats and one int that n_setcurve reads.
    cl->AddCmd("v_setemissionfrequency_ffffffffi", 'SCVA', n_setcurve<NODE, nParticle2Emitter::EmissionFrequency>);
    cl->AddCmd("v_setparticlelifetime_ffffffffi", 'SCVB', n_setcurve<NODE, nParticle2Emitter::ParticleLifeTime>);
    // The colour curve takes floats alone and no modulation, so it has its own handler instead of
    // n_setcurve.
    cl->AddCmd("v_setparticlergb_ffffffffffffff", 'SCVC', n_setparticlergb<NODE>);
    cl->AddCmd("v_setparticlespreadmin_ffffffffi", 'SCVD', n_setcurve<NODE, nParticle2Emitter::ParticleSpreadMin>);
    cl->AddCmd("v_setparticlespreadmax_ffffffffi", 'SCVE', n_setcurve<NODE, nParticle2Emitter::ParticleSpreadMax>);
    cl->AddCmd("v_setparticlestartvelocity_ffffffffi", 'SCVF', n_setcurve<NODE, nParticle2Emitter::ParticleStartVelocity>);
    cl->AddCmd("v_setparticlerotationvelocity_ffffffffi", 'SCVH', n_setcurve<NODE, nParticle2Emitter::ParticleRotationVelocity>);
    cl->AddCmd("v_setparticlesize_ffffffffi", 'SCVJ', n_setcurve<NODE, nParticle2Emitter::ParticleSize>);
    cl->AddCmd("v_setparticlemass_ffffffffi", 'SCVL', n_setcurve<NODE, nParticle2Emitter::ParticleMass>);
    cl->AddCmd("v_settimemanipulator_ffffffffi", 'STMM', n_setcurve<NODE, nParticle2Emitter::TimeManipulator>);
    cl->AddCmd("v_setparticlealpha_ffffffffi", 'SCVM', n_setcurve<NODE, nParticle2Emitter::ParticleAlpha>);
    cl->AddCmd("v_setparticlevelocityfactor_ffffffffi", 'SCVN', n_setcurve<NODE, nParticle2Emitter::ParticleVelocityFactor>);
    cl->AddCmd("v_setparticleairresistance_ffffffffi", 'SCVQ', n_setcurve<NODE, nParticle2Emitter::ParticleAirResistance>);
    // The flag must agree with the one the class passes to SaveSettingsCmds. If a class saved
    // 'SEVI' without registering it, the saved script would contain a command the class does not
    // know.
    if (withVelocityInfluence)
    {
        cl->AddCmd("v_setemittervelocityinfluence_ffffffffi", 'SEVI', n_setcurve<NODE, nParticle2Emitter::EmitterVelocityInfluence>);
    }
    cl->AddCmd("v_setparticlevelocityrandomize_f", 'SCVR', n_setparticlevelocityrandomize<NODE>);
    cl->AddCmd("v_setparticlerotationrandomize_f", 'SCVS', n_setparticlerotationrandomize<NODE>);
    cl->AddCmd("v_setparticlesizerandomize_f", 'SCVT', n_setparticlesizerandomize<NODE>);
    cl->AddCmd("v_setrandomrotdir_b", 'SCVU', n_setrandomrotdir<NODE>);
    cl->EndCmds();
}
} // namespace

//------------------------------------------------------------------------------
void
nParticleShapeNode2_InitCmds(nClass* cl)
{
    // The function stands outside the unnamed namespace so that it can be linked from other source
    // files. True matches the value SaveCmds passes when it writes this class's settings.
    AddParticleCmds<nParticleShapeNode2>(cl, true);
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2_InitCmds(nClass* cl)
{
    // The skinned node gets the same handlers, instantiated for its own class, but no 'SEVI'
    // command. Its settings therefore have to be saved with the flag set to false.
    AddParticleCmds<nParticleSkinShapeNode2>(cl, false);
}

//------------------------------------------------------------------------------
bool
nParticleShapeNode2::SaveCmds(nPersistServer* ps)
{
    // The base class writes first, so the shape node's commands precede the particle settings. If
    // it fails, no particle command is written and the failure goes back to the caller.
    if (!nShapeNode::SaveCmds(ps))
    {
        return false;
    }
    this->SaveSettingsCmds(ps, this, true);
    return true;
}

//------------------------------------------------------------------------------
void
nParticleSettings2::SaveSettingsCmds(nPersistServer* ps, nRoot* node, bool withVelocityInfluence) const
{
    // Each pass writes one curve as a single command of nine arguments, in the order n_setcurve
    // reads them. A change to the order on one side has to be made on the other as well.
    for (const CurveCmd& c : SavedCurves)
    {
        // Leaves the curve out for a class that has not registered its command. The curve itself
        // still exists in the settings with whatever value it holds.
        if (('SEVI' == c.fourcc) && !withVelocityInfluence)
        {
            continue;
        }
        const nEnvelopeCurve& curve = this->curves[c.curveType];
        nCmd* cmd = ps->GetCmd(node, c.fourcc);
        // The key values come first and fill f[0] to f[3] on loading; the two positions, frequency
        // and amplitude follow as f[4] to f[7].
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
    // Written outside the table loop because each key is a vector: the loop below emits x, y and z
    // per key, twelve floats for four keys.
    nCmd* cmd = ps->GetCmd(node, 'SCVC');
    for (const vector3& value : this->rgbCurve.keyFrameValues)
    {
        cmd->In()->SetFloat(value.x);
        cmd->In()->SetFloat(value.y);
        cmd->In()->SetFloat(value.z);
    }
    // The positions come last, where n_setparticlergb expects them as f[12] and f[13].
    cmd->In()->SetFloat(this->rgbCurve.keyPos0);
    cmd->In()->SetFloat(this->rgbCurve.keyPos1);
    ps->PutCmd(cmd);

    // Each of these commands sets one field and touches no other, so the loaded result does not
    // depend on their order. The code and the Put function must both match the registration in
    // AddParticleCmds.
    PutFloat(ps, node, 'SEMD', this->emissionDuration);
    PutBool(ps, node, 'SLOP', this->loop);
    PutFloat(ps, node, 'SACD', this->activityDistance);
    PutBool(ps, node, 'SROF', this->renderOldestFirst);
    PutBool(ps, node, 'SBBO', this->billboardOrientation);
    PutFloat(ps, node, 'SRMN', this->startRotationMin);
    PutFloat(ps, node, 'SRMX', this->startRotationMax);
    PutFloat(ps, node, 'SGRV', this->gravity);
    PutFloat(ps, node, 'SPST', this->particleStretch);
    // Saves the count as set, not the raised one: a stored 0 is written as 0 although the emitter
    // receives 1.
    PutInt(ps, node, 'STTX', this->tileTexture);
    PutBool(ps, node, 'SSTS', this->stretchToStart);
    PutFloat(ps, node, 'SCVR', this->particleVelocityRandomize);
    PutFloat(ps, node, 'SCVS', this->particleRotationRandomize);
    PutFloat(ps, node, 'SCVT', this->particleSizeRandomize);
    PutFloat(ps, node, 'SPCT', this->precalcTime);
    PutBool(ps, node, 'SCVU', this->randomRotDir);
    PutInt(ps, node, 'SSDT', this->stretchDetail);
    PutBool(ps, node, 'SVAF', this->viewAngleFade);
    PutFloat(ps, node, 'STDL', this->startDelay);
}
