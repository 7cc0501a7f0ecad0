//------------------------------------------------------------------------------
//  scene/nscenenode_cmds.cc
//
//  Script commands of the scene node base.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/nscenenode.h"

namespace
{
// Bridges script calls to nSceneNode methods. Each wrapper casts the target object, reads any
// inputs from the nCmd one after another, calls the matching node method and writes any result to
// the outputs. nSceneNode_InitCmds ties each wrapper to a prototype string and a four-character
// code. The node's SaveCmds stores its state under the same setter codes, so a changed code or
// argument order must be changed in both places. The cast is unchecked: the target must really be
// an nSceneNode.
nSceneNode*
Self(nRoot* self)
{
    return static_cast<nSceneNode*>(self);
}

/// three floats read from a call's inputs
vector3
InVector3(nCmd* cmd)
{
    // The reads go through locals because C++ leaves the evaluation order of call arguments open;
    // read inside the constructor call, x, y and z could be swapped.
    float x = cmd->In()->GetF();
    float y = cmd->In()->GetF();
    float z = cmd->In()->GetF();
    return vector3(x, y, z);
}

/// three floats written to a call's outputs
void
OutVector3(nCmd* cmd, const vector3& v)
{
    cmd->Out()->SetFloat(v.x);
    cmd->Out()->SetFloat(v.y);
    cmd->Out()->SetFloat(v.z);
}

void
n_addanimator(nRoot* self, nCmd* cmd)
{
    Self(self)->AddAnimator(cmd->In()->GetS());
}

void
n_getnumanimators(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumAnimators());
}

// The index is passed on unchecked; it must lie between 0 and getnumanimators minus 1.
void
n_getanimatorat(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetAnimatorAt(cmd->In()->GetI()));
}

void
n_loadresources(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->LoadResources());
}

void
n_setlocalbox(nRoot* self, nCmd* cmd)
{
    // Center comes first, then extents, the same order that getlocalbox returns and SaveCmds
    // writes.
    vector3 center = InVector3(cmd);
    vector3 extents = InVector3(cmd);
    Self(self)->SetLocalBox(bbox3(center, extents));
}

void
n_getlocalbox(nRoot* self, nCmd* cmd)
{
    const bbox3& box = Self(self)->GetLocalBox();
    OutVector3(cmd, box.Center());
    OutVector3(cmd, box.Extents());
}

void
n_setrenderpri(nRoot* self, nCmd* cmd)
{
    Self(self)->SetRenderPri(cmd->In()->GetI());
}

void
n_getrenderpri(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetRenderPri());
}

void
n_addhints(nRoot* self, nCmd* cmd)
{
    // The cast keeps the low 16 bits, so 65537 arrives as 1.
    Self(self)->AddHints((ushort)cmd->In()->GetI());
}

void
n_clearhints(nRoot* self, nCmd* cmd)
{
    Self(self)->ClearHints((ushort)cmd->In()->GetI());
}

void
n_gethints(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetHints());
}

void
n_hashints(nRoot* self, nCmd* cmd)
{
    // All the bits asked for must be set; asking for 0 gives true.
    cmd->Out()->SetBool(Self(self)->HasHints((ushort)cmd->In()->GetI()));
}

void
n_setintattr(nRoot* self, nCmd* cmd)
{
    nString name = cmd->In()->GetS();
    Self(self)->SetIntAttr(name, cmd->In()->GetI());
}

void
n_getintattr(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetIntAttr(cmd->In()->GetS()));
}

void
n_setfloatattr(nRoot* self, nCmd* cmd)
{
    nString name = cmd->In()->GetS();
    Self(self)->SetFloatAttr(name, cmd->In()->GetF());
}

void
n_getfloatattr(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetFloat(Self(self)->GetFloatAttr(cmd->In()->GetS()));
}

void
n_setboolattr(nRoot* self, nCmd* cmd)
{
    nString name = cmd->In()->GetS();
    Self(self)->SetBoolAttr(name, cmd->In()->GetB());
}

void
n_getboolattr(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->GetBoolAttr(cmd->In()->GetS()));
}

void
n_setstringattr(nRoot* self, nCmd* cmd)
{
    // Name and value are both strings, so reading them in the wrong order would still compile; the
    // local makes sure the name is read first.
    nString name = cmd->In()->GetS();
    Self(self)->SetStringAttr(name, cmd->In()->GetS());
}

void
n_getstringattr(nRoot* self, nCmd* cmd)
{
    // The returned nString is a temporary that lives until this statement ends, so the pointer
    // from Get() must not be used after it.
    cmd->Out()->SetString(Self(self)->GetStringAttr(cmd->In()->GetS()).Get());
}

void
n_setvector3attr(nRoot* self, nCmd* cmd)
{
    nString name = cmd->In()->GetS();
    Self(self)->SetVector3Attr(name, InVector3(cmd));
}

void
n_getvector3attr(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, Self(self)->GetVector3Attr(cmd->In()->GetS()));
}

void
n_setvector4attr(nRoot* self, nCmd* cmd)
{
    nString name = cmd->In()->GetS();
    vector3 xyz = InVector3(cmd);
    float w = cmd->In()->GetF();
    Self(self)->SetVector4Attr(name, vector4(xyz, w));
}

void
n_getvector4attr(nRoot* self, nCmd* cmd)
{
    // The vector is fetched once into a local, since a second GetS would read past the single name
    // input.
    vector4 v = Self(self)->GetVector4Attr(cmd->In()->GetS());
    OutVector3(cmd, vector3(v.x, v.y, v.z));
    cmd->Out()->SetFloat(v.w);
}
} // namespace

// In a prototype the letters before the name are the outputs and those after it the inputs: v for
// none, i int, f float, b bool, s string. For example, v_setvector4attr_sffff takes a name and
// four floats and returns nothing. A wrapper must read and write exactly what its prototype lists.
void
nSceneNode_InitCmds(nClass* cl)
{
    cl->BeginCmds();
    cl->AddCmd("v_addanimator_s", 'ADDA', n_addanimator);
    cl->AddCmd("i_getnumanimators_v", 'GNMA', n_getnumanimators);
    cl->AddCmd("s_getanimatorat_i", 'GAAT', n_getanimatorat);
    cl->AddCmd("b_loadresources_v", 'LORE', n_loadresources);
    cl->AddCmd("v_setlocalbox_ffffff", 'SLCB', n_setlocalbox);
    cl->AddCmd("ffffff_getlocalbox_v", 'GLCB', n_getlocalbox);
    cl->AddCmd("v_setrenderpri_i", 'SRPR', n_setrenderpri);
    cl->AddCmd("i_getrenderpri_v", 'GRPR', n_getrenderpri);
    cl->AddCmd("v_addhints_i", 'ADDH', n_addhints);
    cl->AddCmd("v_clearhints_i", 'CLRH', n_clearhints);
    cl->AddCmd("i_gethints_v", 'GETH', n_gethints);
    cl->AddCmd("b_hashints_i", 'HASH', n_hashints);
    cl->AddCmd("v_setintattr_si", 'SINA', n_setintattr);
    cl->AddCmd("i_getintattr_s", 'GINA', n_getintattr);
    cl->AddCmd("v_setfloatattr_sf", 'SFLA', n_setfloatattr);
    cl->AddCmd("f_getfloatattr_s", 'GFLA', n_getfloatattr);
    cl->AddCmd("v_setboolattr_sb", 'SBOA', n_setboolattr);
    cl->AddCmd("b_getboolattr_s", 'GBOA', n_getboolattr);
    cl->AddCmd("v_setstringattr_ss", 'SSTA', n_setstringattr);
    cl->AddCmd("s_getstringattr_s", 'GSTA', n_getstringattr);
    cl->AddCmd("v_setvector3attr_sfff", 'SV3A', n_setvector3attr);
    cl->AddCmd("fff_getvector3attr_s", 'GV3A', n_getvector3attr);
    cl->AddCmd("v_setvector4attr_sffff", 'SV4A', n_setvector4attr);
    cl->AddCmd("ffff_getvector4attr_s", 'GV4A', n_getvector4attr);
    cl->EndCmds();
}
