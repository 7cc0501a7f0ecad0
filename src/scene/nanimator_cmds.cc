//------------------------------------------------------------------------------
//  scene/nanimator_cmds.cc
//
//  Script commands of the animator base.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nanimator.h"

namespace
{
// Lets scripts read and set an animator's channel and loop type. Each handler takes its arguments
// from the command's input, calls the nAnimator method through Self, which casts without a check,
// and puts results in the output.
nAnimator*
Self(nRoot* self)
{
    return static_cast<nAnimator*>(self);
}

void
n_setchannel(nRoot* self, nCmd* cmd)
{
    Self(self)->SetChannel(cmd->In()->GetS());
}

void
n_getchannel(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetChannel());
}

void
n_setlooptype(nRoot* self, nCmd* cmd)
{
    Self(self)->SetLoopType(nAnimator::StringToLoopType(cmd->In()->GetS()));
}

void
n_getlooptype(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(nAnimator::LoopTypeToString(Self(self)->GetLoopType()));
}
} // namespace

void
nAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // SCHN and SLPT are the ids nAnimator::SaveCmds writes, so they have to stay the same on both
    // sides.
    cl->AddCmd("v_setchannel_s", 'SCHN', n_setchannel);
    cl->AddCmd("s_getchannel_v", 'GCHN', n_getchannel);
    cl->AddCmd("v_setlooptype_s", 'SLPT', n_setlooptype);
    cl->AddCmd("s_getlooptype_v", 'GLPT', n_getlooptype);
    cl->EndCmds();
}
