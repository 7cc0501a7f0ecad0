//------------------------------------------------------------------------------
//  character/nskinanimator_cmds.cc
//
//  Script commands of the skin animator.
//------------------------------------------------------------------------------
#include "character/nskinanimator.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"

namespace
{
// Exposes the skin animator to scripts. A handler takes its arguments from the command's input in
// the order of the prototype, calls the matching method and appends any results to the output in
// order. nSkinAnimator_InitCmds binds the handlers to their prototypes and four-character codes.
nSkinAnimator*
Self(nRoot* self)
{
    // The cast is unchecked and relies on these handlers being registered for this class.
    return static_cast<nSkinAnimator*>(self);
}

void
n_setanim(nRoot* self, nCmd* cmd)
{
    Self(self)->SetAnim(cmd->In()->GetS());
}

void
n_getanim(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetAnim().Get());
}

void
n_beginjoints(nRoot* self, nCmd* cmd)
{
    Self(self)->BeginJoints(cmd->In()->GetI());
}

void
n_setjoint(nRoot* self, nCmd* cmd)
{
    // Arguments are read into locals one statement at a time, since C++ does not fix the order in
    // which the arguments of a call are evaluated.
    const int index = cmd->In()->GetI();
    const int parentIndex = cmd->In()->GetI();
    float f[10];
    for (float& value : f)
    {
        value = cmd->In()->GetF();
    }
    const char* name = cmd->In()->GetS();
    // The ten floats are laid out as 0 to 2 translation, 3 to 6 rotation as x, y, z, w, and 7 to 9
    // scale.
    Self(self)->SetJoint(index, parentIndex, vector3(f[0], f[1], f[2]), quaternion(f[3], f[4], f[5], f[6]),
                         vector3(f[7], f[8], f[9]), name);
}

void
n_endjoints(nRoot* self, nCmd* /*cmd*/)
{
    Self(self)->EndJoints();
}

void
n_getnumjoints(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumJoints());
}

void
n_getjoint(nRoot* self, nCmd* cmd)
{
    int parentIndex;
    vector3 translate;
    quaternion rotate;
    vector3 scale;
    nString name;
    Self(self)->GetJoint(cmd->In()->GetI(), parentIndex, translate, rotate, scale, name);
    cmd->Out()->SetInt(parentIndex);
    // Same float order as n_setjoint takes, so the results can be passed back after an index.
    for (float f : { translate.x, translate.y, translate.z, rotate.x, rotate.y, rotate.z, rotate.w, scale.x, scale.y,
                     scale.z })
    {
        cmd->Out()->SetFloat(f);
    }
    cmd->Out()->SetString(name.Get());
}

void
n_beginclips(nRoot* self, nCmd* cmd)
{
    Self(self)->BeginClips(cmd->In()->GetI());
}

void
n_setclip(nRoot* self, nCmd* cmd)
{
    const int index = cmd->In()->GetI();
    const int animGroup = cmd->In()->GetI();
    // The name can be read inside the call because it is the one input left.
    Self(self)->SetClip(index, animGroup, cmd->In()->GetS());
}

void
n_endclips(nRoot* self, nCmd* /*cmd*/)
{
    Self(self)->EndClips();
}

void
n_getnumclips(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetInt(Self(self)->GetNumClips());
}

void
n_getclipat(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetString(Self(self)->GetClipAt(cmd->In()->GetI()).GetClipName().Get());
}

void
n_setanimenabled(nRoot* self, nCmd* cmd)
{
    Self(self)->SetAnimEnabled(cmd->In()->GetB());
}

void
n_isanimenabled(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsAnimEnabled());
}
} // namespace

void
nSkinAnimator_InitCmds(nClass* cl)
{
    // In a prototype the results stand before the name and the arguments after it, with v for
    // none: "iffffffffffs_getjoint_i" takes an index and returns the parent index, ten floats and
    // a name.
    cl->BeginCmds();
    cl->AddCmd("v_setanim_s", 'SANM', n_setanim);
    cl->AddCmd("s_getanim_v", 'GANM', n_getanim);
    cl->AddCmd("v_beginjoints_i", 'BJNT', n_beginjoints);
    // The saving code asks for commands by these codes, so a code changed here must change there
    // too.
    cl->AddCmd("v_setjoint_iiffffffffffs", 'SJNT', n_setjoint);
    cl->AddCmd("v_endjoints_v", 'EJNT', n_endjoints);
    cl->AddCmd("i_getnumjoints_v", 'GNJT', n_getnumjoints);
    cl->AddCmd("iffffffffffs_getjoint_i", 'GJNT', n_getjoint);
    cl->AddCmd("v_beginclips_i", 'BGCL', n_beginclips);
    cl->AddCmd("v_setclip_iis", 'STCL', n_setclip);
    cl->AddCmd("v_endclips_v", 'EDCL', n_endclips);
    cl->AddCmd("i_getnumclips_v", 'GNCL', n_getnumclips);
    cl->AddCmd("s_getclipat_i", 'GCLA', n_getclipat);
    cl->AddCmd("v_setanimenabled_b", 'SANE', n_setanimenabled);
    cl->AddCmd("b_isanimenabled_v", 'IAEN', n_isanimenabled);
    cl->EndCmds();
}
