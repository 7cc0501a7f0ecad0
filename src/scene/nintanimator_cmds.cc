//------------------------------------------------------------------------------
//  scene/nintanimator_cmds.cc
//
//  Script commands of the integer animator.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nintanimator.h"

namespace
{
// Lets scripts add integer keys and read them back. Times travel as floats and key values as
// integers, between the command and the nIntAnimator that Self casts to.
nIntAnimator*
Self(nRoot* self)
{
    return static_cast<nIntAnimator*>(self);
}

void
n_addkey(nRoot* self, nCmd* cmd)
{
    // The time must be read before the key, matching the "fi" in the command's signature; separate
    // statements fix that order.
    float time = cmd->In()->GetF();
    int key = cmd->In()->GetI();
    Self(self)->AddKey(time, key);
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
    int key;
    Self(self)->GetKeyAt(cmd->In()->GetI(), time, key);
    cmd->Out()->SetFloat(time);
    cmd->Out()->SetInt(key);
}
} // namespace

void
nIntAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // ADDK is also the id nIntAnimator::SaveCmds writes for each key.
    cl->AddCmd("v_addkey_fi", 'ADDK', n_addkey);
    cl->AddCmd("i_getnumkeys_v", 'GNKS', n_getnumkeys);
    cl->AddCmd("fi_getkeyat_i", 'GKAT', n_getkeyat);
    cl->EndCmds();
}
