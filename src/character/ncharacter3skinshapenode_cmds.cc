//------------------------------------------------------------------------------
//  character/ncharacter3skinshapenode_cmds.cc
//
//  Script commands of the character skin shape node.
//------------------------------------------------------------------------------
#include "character/ncharacter3skinshapenode.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
// Lets scripts set and read the node's skin category. Both command functions cast the object they
// are called on and forward to its accessors.
nCharacter3SkinShapeNode*
Self(nRoot* self)
{
    return static_cast<nCharacter3SkinShapeNode*>(self);
}

void
n_setskincategory(nRoot* self, nCmd* cmd)
{
    Self(self)->SetSkinCategory(cmd->In()->GetS());
}

void
n_getskincategory(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetSkinCategory().Get());
}
} // namespace

void
nCharacter3SkinShapeNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The code SSCT is also what SaveCmds uses to write the category, so the two must stay equal.
    cl->AddCmd("v_setskincategory_s", 'SSCT', n_setskincategory);
    cl->AddCmd("s_getskincategory_v", 'GSCT', n_getskincategory);
    cl->EndCmds();
}
