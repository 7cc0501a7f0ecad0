//------------------------------------------------------------------------------
//  scene/nmaterialnode_cmds.cc
//
//  Script commands of the material node.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nmaterialnode.h"

namespace
{
// Exposes the material node's two shader names to scripts. Handlers reach the node through Self,
// an unchecked cast that relies on their being registered for this class.
nMaterialNode*
Self(nRoot* self)
{
    return static_cast<nMaterialNode*>(self);
}

void
n_setshader(nRoot* self, nCmd* cmd)
{
    Self(self)->SetShader(cmd->In()->GetS());
}

void
n_getshader(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetShader());
}

void
n_setmayashadername(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMayaShaderName(cmd->In()->GetS());
}

void
n_getmayashadername(nRoot* self, nCmd* cmd)
{
    // The name is returned by value, so the pointer from Get is only guaranteed until the end of
    // this statement.
    cmd->Out()->SetString(Self(self)->GetMayaShaderName().Get());
}
} // namespace

void
nMaterialNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // nMaterialNode::SaveCmds requests 'SSHD' and 'SMSN' by code, so both places must change
    // together.
    cl->AddCmd("v_setshader_s", 'SSHD', n_setshader);
    cl->AddCmd("s_getshader_v", 'GSHD', n_getshader);
    cl->AddCmd("v_setmayashadername_s", 'SMSN', n_setmayashadername);
    cl->AddCmd("s_getmayashadername_v", 'GMSN', n_getmayashadername);
    cl->EndCmds();
}
