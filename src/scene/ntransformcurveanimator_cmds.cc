//------------------------------------------------------------------------------
//  scene/ntransformcurveanimator_cmds.cc
//
//  Script commands of the transform curve animator.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/ntransformcurveanimator.h"

namespace
{
// Gives scripts access to the animation name and the group index through handlers that cast the
// object and forward a single value. Neither setter loads anything.
nTransformCurveAnimator*
Self(nRoot* self)
{
    return static_cast<nTransformCurveAnimator*>(self);
}

void
n_setanimation(nRoot* self, nCmd* cmd)
{
    Self(self)->SetAnimation(cmd->In()->GetS());
}

void
n_getanimation(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetAnimation());
}

void
n_setanimationgroup(nRoot* self, nCmd* cmd)
{
    // A negative or too large index is accepted here; HasCurves tests it when the node is
    // animated.
    Self(self)->SetAnimationGroup(cmd->In()->GetI());
}

void
n_getanimationgroup(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetAnimationGroup());
}
} // namespace

void
nTransformCurveAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // SaveCmds writes its state under SANI and SAGR, so both ids must stay the same there and
    // here.
    cl->AddCmd("v_setanimation_s", 'SANI', n_setanimation);
    cl->AddCmd("s_getanimation_v", 'GANI', n_getanimation);
    cl->AddCmd("v_setanimationgroup_i", 'SAGR', n_setanimationgroup);
    cl->AddCmd("i_getanimationgroup_v", 'GAGR', n_getanimationgroup);
    cl->EndCmds();
}
