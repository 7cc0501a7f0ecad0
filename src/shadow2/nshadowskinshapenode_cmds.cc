//------------------------------------------------------------------------------
//  shadow2/nshadowskinshapenode_cmds.cc
//
//  Script commands of the skinned shadow node.
//------------------------------------------------------------------------------
#include "shadow2/nshadowskinshapenode.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
nShadowSkinShapeNode*
Self(nRoot* self)
{
    // The cast is unchecked, so the handlers below may only be registered for this class or one
    // derived from it.
    return static_cast<nShadowSkinShapeNode*>(self);
}

void
n_setmesh(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMesh(cmd->In()->GetS());
}

void
n_getmesh(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetMesh().Get());
}

void
n_setskinanimator(nRoot* self, nCmd* cmd)
{
    Self(self)->SetSkinAnimator(cmd->In()->GetS());
}

void
n_getskinanimator(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetSkinAnimator());
}
} // namespace

void
nShadowSkinShapeNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The codes 'SSHM' and 'SSKA' are also the ones SaveCmds passes to GetCmd when it writes the
    // node, so a code changed here has to change there as well.
    cl->AddCmd("v_setmesh_s", 'SSHM', n_setmesh);
    cl->AddCmd("s_getmesh_v", 'GSHM', n_getmesh);
    cl->AddCmd("v_setskinanimator_s", 'SSKA', n_setskinanimator);
    cl->AddCmd("s_getskinanimator_v", 'GSKA', n_getskinanimator);
    cl->EndCmds();
}
