//------------------------------------------------------------------------------
//  scene/nfloatanimator_cmds.cc
//
//  Script commands of the float animator.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nfloatanimator.h"

namespace
{
// Lets scripts add float keys and read them back. The handlers move values between the command's
// input and output and the nFloatAnimator that Self casts to.
nFloatAnimator*
Self(nRoot* self)
{
    return static_cast<nFloatAnimator*>(self);
}

void
n_addkey(nRoot* self, nCmd* cmd)
{
    // Read into locals so that the time is taken first; C++ does not fix the order in which call
    // arguments are evaluated.
    float time = cmd->In()->GetF();
    float key = cmd->In()->GetF();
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
    float key;
    Self(self)->GetKeyAt(cmd->In()->GetI(), time, key);
    cmd->Out()->SetFloat(time);
    cmd->Out()->SetFloat(key);
}
} // namespace

void
nFloatAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_addkey_ff", 'ADDK', n_addkey);
    cl->AddCmd("i_getnumkeys_v", 'GNKS', n_getnumkeys);
    // The output comes before the name and the input after it: two floats out, one integer in.
    cl->AddCmd("ff_getkeyat_i", 'GKAT', n_getkeyat);
    cl->EndCmds();
}
