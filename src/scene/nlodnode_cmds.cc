//------------------------------------------------------------------------------
//  scene/nlodnode_cmds.cc
//
//  Script commands of the LOD node.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nlodnode.h"

namespace
{
// Exposes the LOD node's thresholds and distance limits to scripts. Each handler casts the object
// with Self, reads its arguments from the command's input and puts a result in its output. The
// cast is unchecked and relies on the handlers being registered for this class only.
nLodNode*
Self(nRoot* self)
{
    return static_cast<nLodNode*>(self);
}

void
n_appendthreshold(nRoot* self, nCmd* cmd)
{
    // Appends and never replaces, so running a saved script on a node that already has thresholds
    // lengthens its list.
    Self(self)->AppendThreshold(cmd->In()->GetF());
}

void
n_getthreshold(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetThreshold(cmd->In()->GetI()));
}

void
n_setmindistance(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMinDistance(cmd->In()->GetF());
}

void
n_getmindistance(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetMinDistance());
}

void
n_setmaxdistance(nRoot* self, nCmd* cmd)
{
    Self(self)->SetMaxDistance(cmd->In()->GetF());
}

void
n_getmaxdistance(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetMaxDistance());
}
} // namespace

void
nLodNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // nLodNode::SaveCmds requests 'ATHR', 'SMID' and 'SMAD' by code, so a code changed here must
    // change there too.
    cl->AddCmd("v_appendthreshold_f", 'ATHR', n_appendthreshold);
    cl->AddCmd("f_getthreshold_i", 'GTHR', n_getthreshold);
    cl->AddCmd("v_setmindistance_f", 'SMID', n_setmindistance);
    cl->AddCmd("f_getmindistance_v", 'GMID', n_getmindistance);
    cl->AddCmd("v_setmaxdistance_f", 'SMAD', n_setmaxdistance);
    cl->AddCmd("f_getmaydistance_v", 'GMAD', n_getmaxdistance);
    cl->EndCmds();
}
