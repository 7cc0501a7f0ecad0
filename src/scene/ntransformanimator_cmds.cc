//------------------------------------------------------------------------------
//  scene/ntransformanimator_cmds.cc
//
//  Script commands of the transform animator; angles are given in degrees.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/ntransformanimator.h"
#include "scene/ntransformnode.h"

namespace
{
// Lets scripts add, count and read the animator's keys. nTransformAnimator_InitCmds ties each
// command name and four-character id to a handler, which casts the object, reads its inputs in
// order, calls the animator and writes any results. Translation and scale values pass through
// unchanged, while Euler angles are turned into radians on the way in and back into degrees on the
// way out.
nTransformAnimator*
Self(nRoot* self)
{
    return static_cast<nTransformAnimator*>(self);
}

/// a key time and three floats read from a call's inputs
vector3
InKey(nCmd* cmd, float& time)
{
    // Each read takes the next input, so the order must stay time, x, y, z. Separate statements
    // fix that order, which C++ would not guarantee for reads placed inside the constructor's
    // argument list.
    time = cmd->In()->GetF();
    float x = cmd->In()->GetF();
    float y = cmd->In()->GetF();
    float z = cmd->In()->GetF();
    return vector3(x, y, z);
}

/// a key time and three floats written to a call's outputs
void
OutKey(nCmd* cmd, float time, const vector3& v)
{
    cmd->Out()->SetFloat(time);
    cmd->Out()->SetFloat(v.x);
    cmd->Out()->SetFloat(v.y);
    cmd->Out()->SetFloat(v.z);
}

void
n_addposkey(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 v = InKey(cmd, time);
    Self(self)->AddPosKey(time, v);
}

void
n_addeulerkey(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 deg = InKey(cmd, time);
    // Only the three angles are converted, not the time: an input of 2 90 0 0 stores time 2 and
    // about 1.5708 radians for x.
    Self(self)->AddEulerKey(time, vector3(nTransformNode::DegToRad(deg.x), nTransformNode::DegToRad(deg.y),
                                          nTransformNode::DegToRad(deg.z)));
}

void
n_addscalekey(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 v = InKey(cmd, time);
    Self(self)->AddScaleKey(time, v);
}

void
n_getnumposkeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumPosKeys());
}

void
n_getnumeulerkeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumEulerKeys());
}

void
n_getnumscalekeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumScaleKeys());
}

void
n_getposkeyat(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 v;
    // The index is passed on as given, so a script must keep it between 0 and the key count minus
    // one.
    Self(self)->GetPosKeyAt(cmd->In()->GetI(), time, v);
    OutKey(cmd, time, v);
}

void
n_geteulerkeyat(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 v;
    Self(self)->GetEulerKeyAt(cmd->In()->GetI(), time, v);
    OutKey(cmd, time, vector3(nTransformNode::RadToDeg(v.x), nTransformNode::RadToDeg(v.y), nTransformNode::RadToDeg(v.z)));
}

void
n_getscalekeyat(nRoot* self, nCmd* cmd)
{
    float time;
    vector3 v;
    Self(self)->GetScaleKeyAt(cmd->In()->GetI(), time, v);
    OutKey(cmd, time, v);
}
} // namespace

void
nTransformAnimator_InitCmds(nClass* cl)
{
    // The ids ADPK, ADEK and ADSK are also used by SaveKeys when the object is saved; change them
    // in both places or not at all.
    cl->BeginCmds();
    cl->AddCmd("v_addposkey_ffff", 'ADPK', n_addposkey);
    cl->AddCmd("v_addeulerkey_ffff", 'ADEK', n_addeulerkey);
    cl->AddCmd("v_addscalekey_ffff", 'ADSK', n_addscalekey);
    cl->AddCmd("i_getnumposkeys_v", 'GNPK', n_getnumposkeys);
    cl->AddCmd("i_getnumeulerkeys_v", 'GNEK', n_getnumeulerkeys);
    cl->AddCmd("i_getnumscalekeys_v", 'GNSK', n_getnumscalekeys);
    // Outputs stand before the name and inputs after it: one integer index in, then time, x, y and
    // z out, as OutKey writes them.
    cl->AddCmd("ffff_getposkeyat_i", 'GPKA', n_getposkeyat);
    cl->AddCmd("ffff_geteulerkeyat_i", 'GEKA', n_geteulerkeyat);
    cl->AddCmd("ffff_getscalekeyat_i", 'GSKA', n_getscalekeyat);
    cl->EndCmds();
}
