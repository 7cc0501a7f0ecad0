//------------------------------------------------------------------------------
//  character/ncharacter3skinanimator_cmds.cc
//
//  Script commands of the character skin animator.
//------------------------------------------------------------------------------
#include "character/ncharacter3skinanimator.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
// Exposes the animator's variation setup to scripts. Each command function casts the object it is
// called on, reads its arguments from the command's input side and forwards them, or writes the
// result to the output side. The codes bound in nCharacter3SkinAnimator_InitCmds are the ones
// SaveCmds uses to fetch its commands, so both places must change together.
nCharacter3SkinAnimator*
Self(nRoot* self)
{
    return static_cast<nCharacter3SkinAnimator*>(self);
}

void
n_setvariations(nRoot* self, nCmd* cmd)
{
    Self(self)->SetVariationsFile(cmd->In()->GetS());
}

void
n_getvariations(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetVariationsFile().Get());
}

void
n_beginvariations(nRoot* self, nCmd* cmd)
{
    Self(self)->BeginVariations(cmd->In()->GetI());
}

void
n_setvariation(nRoot* self, nCmd* cmd)
{
    // Read into locals because each Get call takes the next argument, and C++ leaves the
    // evaluation order of call arguments open.
    const int index = cmd->In()->GetI();
    const int animGroup = cmd->In()->GetI();
    Self(self)->SetVariation(index, animGroup, cmd->In()->GetS());
}

void
n_endvariations(nRoot* self, nCmd* /*cmd*/)
{
    Self(self)->EndVariations();
}
} // namespace

void
nCharacter3SkinAnimator_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setvariations_s", 'SVRT', n_setvariations);
    cl->AddCmd("s_getvariations_v", 'GVRT', n_getvariations);
    cl->AddCmd("v_beginvariations_i", 'BGVT', n_beginvariations);
    cl->AddCmd("v_setvariation_iis", 'STVT', n_setvariation);
    cl->AddCmd("v_endvariations_v", 'EDVT', n_endvariations);
    cl->EndCmds();
}
