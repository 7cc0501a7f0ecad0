//------------------------------------------------------------------------------
//  character/nskinshapenode_cmds.cc
//
//  Script commands of the skin shape node.
//------------------------------------------------------------------------------
#include "character/nskinshapenode.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
// The cast has no run-time type check, so a handler may run only on an object that really is an
// nSkinShapeNode. Registering the handlers for this class alone keeps that true.
nSkinShapeNode*
Self(nRoot* self)
{
    return static_cast<nSkinShapeNode*>(self);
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

void
n_beginfragments(nRoot* self, nCmd* cmd)
{
    Self(self)->BeginFragments(cmd->In()->GetI());
}

void
n_setfraggroupindex(nRoot* self, nCmd* cmd)
{
    // Each GetI takes the next argument, and C++ does not fix the order in which the arguments of
    // a call are evaluated. Reading the fragment index into a local first keeps it from being
    // swapped with the group index.
    const int fragIndex = cmd->In()->GetI();
    Self(self)->SetFragGroupIndex(fragIndex, cmd->In()->GetI());
}

void
n_getfraggroupindex(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetFragGroupIndex(cmd->In()->GetI()));
}

void
n_beginjointpalette(nRoot* self, nCmd* cmd)
{
    const int fragIndex = cmd->In()->GetI();
    Self(self)->BeginJointPalette(fragIndex, cmd->In()->GetI());
}

void
n_setjointindices(nRoot* self, nCmd* cmd)
{
    const int fragIndex = cmd->In()->GetI();
    const int paletteIndex = cmd->In()->GetI();
    int ji[8];
    // All eight joint indices are read even when the palette needs fewer, so a script has to pad
    // the last block. SetJointIndices drops the padding.
    for (int& jointIndex : ji)
    {
        jointIndex = cmd->In()->GetI();
    }
    Self(self)->SetJointIndices(fragIndex, paletteIndex, ji[0], ji[1], ji[2], ji[3], ji[4], ji[5], ji[6], ji[7]);
}

void
n_endjointpalette(nRoot* self, nCmd* cmd)
{
    Self(self)->EndJointPalette(cmd->In()->GetI());
}

void
n_endfragments(nRoot* self, nCmd* /*cmd*/)
{
    Self(self)->EndFragments();
}

void
n_getnumfragments(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumFragments());
}

void
n_getjointpalettesize(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetJointPaletteSize(cmd->In()->GetI()));
}

void
n_getjointindex(nRoot* self, nCmd* cmd)
{
    const int fragIndex = cmd->In()->GetI();
    cmd->Out()->SetInt(Self(self)->GetJointIndex(fragIndex, cmd->In()->GetI()));
}
} // namespace

// Each entry ties a signature and a four-character code to a handler. The letters before the name
// are the result and those after it the arguments: i_getjointindex_ii takes two ints and returns
// one. SaveCmds looks its commands up by these codes, so a code changed here must change there
// too.
void
nSkinShapeNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_setskinanimator_s", 'SSKA', n_setskinanimator);
    cl->AddCmd("s_getskinanimator_v", 'GSKA', n_getskinanimator);
    cl->AddCmd("v_beginfragments_i", 'BGFR', n_beginfragments);
    cl->AddCmd("v_setfraggroupindex_ii", 'SFGI', n_setfraggroupindex);
    cl->AddCmd("i_getfraggroupindex_i", 'GFGI', n_getfraggroupindex);
    cl->AddCmd("v_beginjointpalette_ii", 'BGJP', n_beginjointpalette);
    // The ten ints are the fragment, the first palette entry and eight joint indices. SaveCmds
    // writes exactly this number.
    cl->AddCmd("v_setjointindices_iiiiiiiiii", 'SJID', n_setjointindices);
    cl->AddCmd("v_endjointpalette_i", 'EDJP', n_endjointpalette);
    cl->AddCmd("v_endfragments_v", 'EDFR', n_endfragments);
    cl->AddCmd("i_getnumfragments_v", 'GNFR', n_getnumfragments);
    cl->AddCmd("i_getjointpalettesize_i", 'GJPS', n_getjointpalettesize);
    cl->AddCmd("i_getjointindex_ii", 'GJIX', n_getjointindex);
    cl->EndCmds();
}
