//------------------------------------------------------------------------------
//  scene/nuvanimator_cmds.cc
//
//  Script commands of the uv animator; the texture layer comes first and
//  angles are given in degrees.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/ntransformnode.h"
#include "scene/nuvanimator.h"

namespace
{
// Connects the script interface to nUvAnimator: each handler reads its inputs from the command,
// calls one method on the object and writes the results back as outputs. Inputs and outputs are
// consumed in sequence, so the order of the calls in a handler has to match the letters in its
// prototype string. Rotation keys are converted between the degrees of the script and the radians
// of the animator here, in both directions. nUvAnimator_InitCmds ties each prototype and id to its
// handler.
nUvAnimator*
Self(nRoot* self)
{
    return static_cast<nUvAnimator*>(self);
}

/// a layer, a key time and two floats read from a call's inputs
vector2
InKey(nCmd* cmd, uint& layer, float& time)
{
    // A negative layer wraps to a huge unsigned value, -1 to 4294967295, and is then refused by
    // the animator's range check.
    layer = (uint)cmd->In()->GetI();
    time = cmd->In()->GetF();
    // The two floats are read in separate statements because C++ does not fix the order in which
    // constructor arguments are evaluated; reading them inside the call could swap u and v.
    float u = cmd->In()->GetF();
    float v = cmd->In()->GetF();
    return vector2(u, v);
}

/// a key time and two floats written to a call's outputs
void
OutKey(nCmd* cmd, float time, const vector2& v)
{
    cmd->Out()->SetFloat(time);
    cmd->Out()->SetFloat(v.x);
    cmd->Out()->SetFloat(v.y);
}

void
n_addposkey(nRoot* self, nCmd* cmd)
{
    uint layer;
    float time;
    vector2 v = InKey(cmd, layer, time);
    Self(self)->AddPosKey(layer, time, v);
}

void
n_addeulerkey(nRoot* self, nCmd* cmd)
{
    uint layer;
    float time;
    vector2 deg = InKey(cmd, layer, time);
    // A script value of 180 is stored as about 3.14159.
    Self(self)->AddEulerKey(layer, time, vector2(nTransformNode::DegToRad(deg.x), nTransformNode::DegToRad(deg.y)));
}

void
n_addscalekey(nRoot* self, nCmd* cmd)
{
    uint layer;
    float time;
    vector2 v = InKey(cmd, layer, time);
    Self(self)->AddScaleKey(layer, time, v);
}

void
n_getnumposkeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumPosKeys((uint)cmd->In()->GetI()));
}

void
n_getnumeulerkeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumEulerKeys((uint)cmd->In()->GetI()));
}

void
n_getnumscalekeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumScaleKeys((uint)cmd->In()->GetI()));
}

void
n_getposkeyat(nRoot* self, nCmd* cmd)
{
    uint layer = (uint)cmd->In()->GetI();
    int index = cmd->In()->GetI();
    float time;
    vector2 v;
    // Time and value start out unset; the call fills both, with zeros for a bad layer.
    Self(self)->GetPosKeyAt(layer, index, time, v);
    OutKey(cmd, time, v);
}

void
n_geteulerkeyat(nRoot* self, nCmd* cmd)
{
    uint layer = (uint)cmd->In()->GetI();
    int index = cmd->In()->GetI();
    float time;
    vector2 v;
    Self(self)->GetEulerKeyAt(layer, index, time, v);
    // Converted back to degrees, so a script reads the angles in the unit it used to add them.
    OutKey(cmd, time, vector2(nTransformNode::RadToDeg(v.x), nTransformNode::RadToDeg(v.y)));
}

void
n_getscalekeyat(nRoot* self, nCmd* cmd)
{
    uint layer = (uint)cmd->In()->GetI();
    int index = cmd->In()->GetI();
    float time;
    vector2 v;
    Self(self)->GetScaleKeyAt(layer, index, time, v);
    OutKey(cmd, time, v);
}
} // namespace

void
nUvAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The letters before the name are the outputs and those after it the inputs: v for none, i for
    // an int, f for a float. The ids of the three add commands are also the ones SaveCmds writes,
    // so both places must change together.
    cl->AddCmd("v_addposkey_ifff", 'ADPK', n_addposkey);
    cl->AddCmd("v_addeulerkey_ifff", 'ADEK', n_addeulerkey);
    cl->AddCmd("v_addscalekey_ifff", 'ADSK', n_addscalekey);
    cl->AddCmd("i_getnumposkeys_i", 'GNPK', n_getnumposkeys);
    cl->AddCmd("i_getnumeulerkeys_i", 'GNEK', n_getnumeulerkeys);
    cl->AddCmd("i_getnumscalekeys_i", 'GNSK', n_getnumscalekeys);
    cl->AddCmd("fff_getposkeyat_ii", 'GPKA', n_getposkeyat);
    cl->AddCmd("fff_geteulerkeyat_ii", 'GEKA', n_geteulerkeyat);
    cl->AddCmd("fff_getscalekeyat_ii", 'GSKA', n_getscalekeyat);
    cl->EndCmds();
}
