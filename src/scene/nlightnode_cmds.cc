//------------------------------------------------------------------------------
//  scene/nlightnode_cmds.cc
//
//  Script commands of the light node.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nlightnode.h"

namespace
{
// Lets scripts read and set a light node's type and shadow flag. Self casts without a check, so
// these handlers must be bound only to nLightNode objects.
nLightNode*
Self(nRoot* self)
{
    return static_cast<nLightNode*>(self);
}

void
n_settype(nRoot* self, nCmd* cmd)
{
    // Scripts see the type as text; nLight converts it here and back again in n_gettype.
    Self(self)->SetType(nLight::StringToType(cmd->In()->GetS()));
}

void
n_gettype(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(nLight::TypeToString(Self(self)->GetType()));
}

void
n_setcastshadows(nRoot* self, nCmd* cmd)
{
    Self(self)->SetCastShadows(cmd->In()->GetB());
}

void
n_getcastshadows(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetCastShadows());
}
} // namespace

void
nLightNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    // The letter before the name is the result and the one after it the argument: v for none, s
    // for text, b for a bool.
    cl->AddCmd("v_settype_s", 'STYP', n_settype);
    cl->AddCmd("s_gettype_v", 'GTYP', n_gettype);
    cl->AddCmd("v_setcastshadows_b", 'STCS', n_setcastshadows);
    cl->AddCmd("b_getcastshadows_v", 'GTCS', n_getcastshadows);
    cl->EndCmds();
}
