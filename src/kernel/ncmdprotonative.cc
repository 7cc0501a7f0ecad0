//------------------------------------------------------------------------------
//  ncmdprotonative.cc
//------------------------------------------------------------------------------
#include "kernel/ncmdprotonative.h"

// Ties a parsed command definition to a plain function pointer. Dispatch calls it with the object
// and the call, where the handler reads inputs and leaves outputs, and returns true whatever the
// handler did.
nCmdProtoNative::nCmdProtoNative(const char* protoDef, uint id, Proc cmdProc) :
    nCmdProto(protoDef, id),
    cmd_proc(cmdProc)
{
}

nCmdProtoNative::nCmdProtoNative(const nCmdProtoNative& rhs) :
    nCmdProto(rhs),
    cmd_proc(rhs.cmd_proc)
{
}

bool
nCmdProtoNative::Dispatch(nRoot* obj, nCmd* cmd)
{
    n_assert(this->cmd_proc);
    this->cmd_proc(obj, cmd);
    return true;
}
