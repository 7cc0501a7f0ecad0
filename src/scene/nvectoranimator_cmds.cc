//------------------------------------------------------------------------------
//  scene/nvectoranimator_cmds.cc
//
//  Script commands of the vector animator.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nvectoranimator.h"

namespace
{
// Exposes the keys of nVectorAnimator to scripts through handlers that unpack a command's inputs,
// call the object and pack the results. A key travels as five floats, the time first and then x,
// y, z and w, in both directions.
nVectorAnimator*
Self(nRoot* self)
{
    return static_cast<nVectorAnimator*>(self);
}

void
n_addkey(nRoot* self, nCmd* cmd)
{
    // Each float is read in its own statement, since the order of evaluation inside a constructor
    // call is not fixed and the components could be mixed up.
    float time = cmd->In()->GetF();
    float x = cmd->In()->GetF();
    float y = cmd->In()->GetF();
    float z = cmd->In()->GetF();
    float w = cmd->In()->GetF();
    Self(self)->AddKey(time, vector4(x, y, z, w));
}

void
n_getnumkeys(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumKeys());
}

void
n_getkeyat(nRoot* self, nCmd* cmd)
{
    float time;
    vector4 key;
    Self(self)->GetKeyAt(cmd->In()->GetI(), time, key);
    cmd->Out()->SetFloat(time);
    cmd->Out()->SetFloat(key.x);
    cmd->Out()->SetFloat(key.y);
    cmd->Out()->SetFloat(key.z);
    cmd->Out()->SetFloat(key.w);
}
} // namespace

void
nVectorAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // This id is also what SaveCmds writes for each key, with the same five floats.
    cl->AddCmd("v_addkey_fffff", 'ADDK', n_addkey);
    cl->AddCmd("i_getnumkeys_v", 'GNKS', n_getnumkeys);
    cl->AddCmd("fffff_getkeyat_i", 'GKAT', n_getkeyat);
    cl->EndCmds();
}
