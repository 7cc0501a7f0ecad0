//------------------------------------------------------------------------------
//  scene/nshaderanimator_cmds.cc
//
//  Script commands of the shader animator.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nshaderanimator.h"

namespace
{
// Opens the animated parameter to scripts: nShaderAnimator_InitCmds binds command names and
// four-character codes to handlers, which cast the object and forward to its methods.
nShaderAnimator*
Self(nRoot* self)
{
    return static_cast<nShaderAnimator*>(self);
}

void
n_setparamname(nRoot* self, nCmd* cmd)
{
    Self(self)->SetParamName(cmd->In()->GetS());
}

void
n_getparamname(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetParamName());
}
} // namespace

void
nShaderAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setparamname_s", 'SPNM', n_setparamname);
    cl->AddCmd("s_getparamname_v", 'GPNM', n_getparamname);
    // A second name for the same setter: whichever command runs last decides the one parameter.
    cl->AddCmd("v_setvectorname_s", 'SVCN', n_setparamname);
    cl->EndCmds();
}
