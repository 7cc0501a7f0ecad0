//------------------------------------------------------------------------------
//  nfileserver2_cmds.cc
//
//  The script commands of the engine file server.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/nfileserver2.h"

namespace
{
void
n_setassign(nRoot* self, nCmd* cmd)
{
    // Each In() call hands out the next argument, so the two are fetched in separate statements.
    // C++ does not fix the order in which the arguments of one call are evaluated.
    const char* assignName = cmd->In()->GetS();
    const char* pathName = cmd->In()->GetS();
    static_cast<nFileServer2*>(self)->SetAssign(assignName, pathName);
}

void
n_getassign(nRoot* self, nCmd* cmd)
{
    // The returned nString is a temporary that lives until the end of this statement, so its
    // pointer is valid only during the SetString call.
    cmd->Out()->SetString(static_cast<nFileServer2*>(self)->GetAssign(cmd->In()->GetS()).Get());
}

void
n_manglepath(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(static_cast<nFileServer2*>(self)->ManglePath(cmd->In()->GetS()).Get());
}

void
n_fileexists(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(static_cast<nFileServer2*>(self)->FileExists(cmd->In()->GetS()));
}

void
n_copyfile(nRoot* self, nCmd* cmd)
{
    const char* from = cmd->In()->GetS();
    const char* to = cmd->In()->GetS();
    cmd->Out()->SetBool(static_cast<nFileServer2*>(self)->CopyFile(from, to));
}

void
n_deletefile(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(static_cast<nFileServer2*>(self)->DeleteFile(cmd->In()->GetS()));
}
} // namespace

void
nFileServer2_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The letters before the name give the result and those after it the arguments: v none, s
    // text, b bool. They have to agree with the In() and Out() calls of the handler.
    cl->AddCmd("v_setassign_ss", 'SASS', n_setassign);
    cl->AddCmd("s_getassign_s", 'GASS', n_getassign);
    cl->AddCmd("s_manglepath_s", 'MNGP', n_manglepath);
    cl->AddCmd("b_fileexists_s", 'FLEX', n_fileexists);
    cl->AddCmd("b_copyfile_ss", 'CPFL', n_copyfile);
    cl->AddCmd("b_deletefile_s", 'DLFL', n_deletefile);
    cl->EndCmds();
}
