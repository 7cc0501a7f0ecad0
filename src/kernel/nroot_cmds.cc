//------------------------------------------------------------------------------
//  nroot_cmds.cc
//
//  The script commands every engine class inherits.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/nkernelserver.h"
#include "kernel/nroot.h"

namespace
{
// The handlers here share one pattern: arguments are read through In(), the result is written
// through Out(). nRoot::Dispatch() rewinds the call before and after the handler, so none of them
// rewinds it.
void
n_getrefcount(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(self->GetRefCount());
}

void
n_getclass(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(self->GetClass()->GetName());
}

void
n_isa(nRoot* self, nCmd* cmd)
{
    nClass* cl = nRoot::kernelServer->FindClass(cmd->In()->GetS());
    // A null from FindClass() makes the answer false instead of stopping the script.
    cmd->Out()->SetBool(cl && self->IsA(cl));
}

void
n_isinstanceof(nRoot* self, nCmd* cmd)
{
    nClass* cl = nRoot::kernelServer->FindClass(cmd->In()->GetS());
    cmd->Out()->SetBool(cl && self->IsInstanceOf(cl));
}

void
n_getcmds(nRoot* self, nCmd* cmd)
{
    // GetCmdProtos() fills this list with fresh nodes that belong to this function. They are
    // counted first because the result array needs its size up front.
    nHashList cmdList(16);
    self->GetCmdProtos(&cmdList);
    int num = 0;
    for (nHashNode* node = cmdList.GetHead(); node; node = node->GetSucc())
    {
        num++;
    }
    nArg* args = new nArg[num];
    for (int index = 0; nHashNode* node = cmdList.RemHead(); index++)
    {
        // The payload is the prototype itself, still owned by its class, so just the wrapping node
        // is deleted below. The loop ends when RemHead() returns null.
        args[index].SetString(static_cast<nCmdProto*>(node->GetPtr())->GetProtoDef());
        delete node;
    }
    cmd->Out()->SetList(args, num);
}

void
n_save(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(self->Save());
}

void
n_saveas(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(self->SaveAs(cmd->In()->GetS()));
}

void
n_clone(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->Clone(cmd->In()->GetS()));
}

void
n_getparent(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->GetParent());
}

void
n_gethead(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->GetHead());
}

void
n_gettail(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->GetTail());
}

void
n_getsucc(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->GetSucc());
}

void
n_getpred(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->GetPred());
}

void
n_getchildren(nRoot* self, nCmd* cmd)
{
    int num = 0;
    for (nRoot* child = self->GetHead(); child; child = child->GetSucc())
    {
        num++;
    }
    // Without children this allocates zero elements, which still gives a non-null pointer, so the
    // assert holds and the script gets an empty list.
    nArg* children = new nArg[num];
    n_assert(children);
    int index = 0;
    for (nRoot* child = self->GetHead(); child; child = child->GetSucc())
    {
        children[index++].SetObject(child);
    }
    cmd->Out()->SetList(children, num);
}

void
n_setname(nRoot* self, nCmd* cmd)
{
    self->SetName(cmd->In()->GetS());
}

void
n_getname(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(self->GetName());
}

void
n_getfullname(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(self->GetFullName().Get());
}

void
n_getrelpath(nRoot* self, nCmd* cmd)
{
    // The object must not be null: GetRelPath() asserts on it.
    nRoot* other = cmd->In()->GetO();
    cmd->Out()->SetString(self->GetRelPath(other).Get());
}

void
n_find(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetObject(self->Find(cmd->In()->GetS()));
}

void
n_sort(nRoot* self, nCmd*)
{
    self->Sort();
}

void
n_getinstancesize(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(self->GetInstanceSize());
}

void
n_gettreesize(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(self->GetTreeSize());
}
} // namespace

// Passed to nClassModule::Init() by nRoot_Init(). Each prototype string gives the result type, the
// command name and the argument types, and must agree with its handler: "b_saveas_s" pairs with
// SetBool() on the way out and GetS() on the way in, and "v" stands where there is no value. The
// four-character ids are the kind of key nPersistServer::GetCmd() takes, so each must differ from
// the others in this list.
void
nRoot_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("i_getrefcount_v", 'GRCT', n_getrefcount);
    cl->AddCmd("s_getclass_v", 'GCLS', n_getclass);
    cl->AddCmd("b_isa_s", 'ISA_', n_isa);
    cl->AddCmd("b_isinstanceof_s", 'ISIO', n_isinstanceof);
    cl->AddCmd("l_getcmds_v", 'GMCD', n_getcmds);
    cl->AddCmd("b_save_v", 'SAVE', n_save);
    cl->AddCmd("b_saveas_s", 'SVAS', n_saveas);
    cl->AddCmd("o_clone_s", 'CLON', n_clone);
    cl->AddCmd("o_getparent_v", 'GPRT', n_getparent);
    cl->AddCmd("o_gethead_v", 'GHED', n_gethead);
    cl->AddCmd("o_gettail_v", 'GTAL', n_gettail);
    cl->AddCmd("o_getsucc_v", 'GSUC', n_getsucc);
    cl->AddCmd("o_getpred_v", 'GPRD', n_getpred);
    cl->AddCmd("l_getchildren_v", 'GCHD', n_getchildren);
    cl->AddCmd("v_setname_s", 'SNAM', n_setname);
    cl->AddCmd("s_getname_v", 'GNAM', n_getname);
    cl->AddCmd("s_getfullname_v", 'GFNM', n_getfullname);
    cl->AddCmd("s_getrelpath_o", 'GRPH', n_getrelpath);
    cl->AddCmd("o_find_s", 'FIND', n_find);
    cl->AddCmd("v_sort_v", 'SORT', n_sort);
    cl->AddCmd("i_getinstancesize_v", 'GISZ', n_getinstancesize);
    cl->AddCmd("i_gettreesize_v", 'GTSZ', n_gettreesize);
    cl->EndCmds();
}
