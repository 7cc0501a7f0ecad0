//------------------------------------------------------------------------------
//  shadow2/nshadownode_cmds.cc
//
//  Script commands of the shadow node.
//------------------------------------------------------------------------------
#include "shadow2/nshadownode.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
// The cast is unchecked; it holds because these handlers are registered for the shadow node's
// class alone.
nShadowNode*
Self(nRoot* self)
{
    return static_cast<nShadowNode*>(self);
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
n_setgroupindex(nRoot* self, nCmd* cmd)
{
    Self(self)->SetGroupIndex(cmd->In()->GetI());
}

void
n_getgroupindex(nRoot* self, nCmd* cmd)
{
    // the integer argument is not read
    cmd->Out()->SetInt(Self(self)->GetGroupIndex());
}
} // namespace

// The letter before a command's name gives its result and the one after it the input: v none, s
// string, i integer. The handlers must read and write matching types. SaveCmds looks up the
// setters by these same codes, so change both together.
void
nShadowNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setmesh_s", 'SSHM', n_setmesh);
    cl->AddCmd("s_getmesh_v", 'GSHM', n_getmesh);
    cl->AddCmd("v_setgroupindex_i", 'SSMG', n_setgroupindex);
    cl->AddCmd("i_getgroupindex_i", 'GSMG', n_getgroupindex);
    cl->EndCmds();
}
