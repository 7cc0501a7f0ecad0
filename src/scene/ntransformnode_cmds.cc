//------------------------------------------------------------------------------
//  scene/ntransformnode_cmds.cc
//
//  Script commands of the transform node; angles are given in degrees.
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "scene/ntransformnode.h"

namespace
{
// Makes the node's flags, transformation and pivots available to scripts. nTransformNode_InitCmds
// binds each command to a handler that casts the object, reads the inputs in order, calls the
// node's inline accessors and writes the outputs. The node keeps Euler angles in radians and
// scripts use degrees, so conversion happens here and nowhere else on the way. Commands for a
// single axis read the whole vector, change one component and write it back.
nTransformNode*
Self(nRoot* self)
{
    return static_cast<nTransformNode*>(self);
}

/// three floats read from a call's inputs
vector3
InVector3(nCmd* cmd)
{
    // Each GetF takes the next input, so the reads are separate statements; as constructor
    // arguments their order would be unspecified and x, y and z could be swapped.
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

/// the Euler angles in degrees
vector3
EulerDegrees(nTransformNode* node)
{
    // Reading leaves the node's stored radians unchanged; only the returned copy is in degrees.
    const vector3& e = node->GetEuler();
    return vector3(nTransformNode::RadToDeg(e.x), nTransformNode::RadToDeg(e.y), nTransformNode::RadToDeg(e.z));
}

/// set the Euler angles from degrees
void
SetEulerDegrees(nTransformNode* node, const vector3& deg)
{
    // An input of 45 degrees becomes about 0.7854 radians. The call also selects Euler mode on the
    // node.
    node->SetEuler(vector3(nTransformNode::DegToRad(deg.x), nTransformNode::DegToRad(deg.y), nTransformNode::DegToRad(deg.z)));
}

void
n_setactive(nRoot* self, nCmd* cmd)
{
    // Only the Active bit changes. With Active and Sprite set the flags are 5, and clearing Active
    // leaves 4, so the other behaviour survives while the node is switched off.
    Self(self)->SetActive(cmd->In()->GetB());
}

void
n_isactive(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsActive());
}

void
n_setlockviewer(nRoot* self, nCmd* cmd)
{
    Self(self)->SetLockViewer(cmd->In()->GetB());
}

void
n_islockviewer(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsLockViewer());
}

void
n_setignoreparent(nRoot* self, nCmd* cmd)
{
    Self(self)->SetIgnoreParent(cmd->In()->GetB());
}

void
n_isparentignored(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsParentIgnored());
}

void
n_setsprite(nRoot* self, nCmd* cmd)
{
    // Sprite, Billboard and the other flags are separate bits: setting one does not clear another,
    // so a script that wants to swap them must clear the old one itself.
    Self(self)->SetSprite(cmd->In()->GetB());
}

void
n_issprite(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsSprite());
}

void
n_setbillboard(nRoot* self, nCmd* cmd)
{
    Self(self)->SetBillboard(cmd->In()->GetB());
}

void
n_isbillboard(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsBillboard());
}

void
n_setviewspace(nRoot* self, nCmd* cmd)
{
    Self(self)->SetViewSpace(cmd->In()->GetB());
}

void
n_isviewspace(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->IsViewSpace());
}

void
n_setposition(nRoot* self, nCmd* cmd)
{
    Self(self)->SetPosition(InVector3(cmd));
}

void
n_setposx(nRoot* self, nCmd* cmd)
{
    // A copy is needed because the getter returns a const reference. With a position of 1 2 3,
    // setposx 5 gives 5 2 3.
    vector3 p = Self(self)->GetPosition();
    p.x = cmd->In()->GetF();
    Self(self)->SetPosition(p);
}

void
n_setposy(nRoot* self, nCmd* cmd)
{
    vector3 p = Self(self)->GetPosition();
    p.y = cmd->In()->GetF();
    Self(self)->SetPosition(p);
}

void
n_setposz(nRoot* self, nCmd* cmd)
{
    vector3 p = Self(self)->GetPosition();
    p.z = cmd->In()->GetF();
    Self(self)->SetPosition(p);
}

void
n_getposition(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, Self(self)->GetPosition());
}

void
n_seteuler(nRoot* self, nCmd* cmd)
{
    // The three angles are set together, which replaces the whole Euler rotation in one call.
    SetEulerDegrees(Self(self), InVector3(cmd));
}

void
n_seteulerx(nRoot* self, nCmd* cmd)
{
    // The current angles are already in radians, so only the new input is converted; converting
    // the whole vector would spoil y and z.
    vector3 e = Self(self)->GetEuler();
    e.x = nTransformNode::DegToRad(cmd->In()->GetF());
    // Writing back goes through SetEuler, so changing even one angle puts the node into Euler
    // mode.
    Self(self)->SetEuler(e);
}

void
n_seteulery(nRoot* self, nCmd* cmd)
{
    vector3 e = Self(self)->GetEuler();
    e.y = nTransformNode::DegToRad(cmd->In()->GetF());
    Self(self)->SetEuler(e);
}

void
n_seteulerz(nRoot* self, nCmd* cmd)
{
    vector3 e = Self(self)->GetEuler();
    e.z = nTransformNode::DegToRad(cmd->In()->GetF());
    Self(self)->SetEuler(e);
}

void
n_geteuler(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, EulerDegrees(Self(self)));
}

void
n_setquat(nRoot* self, nCmd* cmd)
{
    // The vector part must be read before w, since InVector3 takes the first three of the four
    // inputs.
    vector3 xyz = InVector3(cmd);
    float w = cmd->In()->GetF();
    // The quaternion is handed on without being normalized here, so scripts should pass one of
    // unit length; 0 0 0 1 means no rotation.
    Self(self)->SetQuat(quaternion(xyz.x, xyz.y, xyz.z, w));
}

void
n_getquat(nRoot* self, nCmd* cmd)
{
    const quaternion& q = Self(self)->GetQuat();
    // x, y and z go out first and w last, the order setquat expects, so the result can be passed
    // straight back to it.
    OutVector3(cmd, vector3(q.x, q.y, q.z));
    cmd->Out()->SetFloat(q.w);
}

void
n_setscale(nRoot* self, nCmd* cmd)
{
    Self(self)->SetScale(InVector3(cmd));
}

void
n_getscale(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, Self(self)->GetScale());
}

void
n_setscalepivot(nRoot* self, nCmd* cmd)
{
    Self(self)->SetScalePivot(InVector3(cmd));
}

void
n_getscalepivot(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, Self(self)->GetScalePivot());
}

void
n_setrotatepivot(nRoot* self, nCmd* cmd)
{
    // No balancing translation is added, so a node that is already turned can shift in space when
    // its pivot changes.
    Self(self)->SetRotatePivot(InVector3(cmd));
}

void
n_getrotatepivot(nRoot* self, nCmd* cmd)
{
    OutVector3(cmd, Self(self)->GetRotatePivot());
}

void
n_hasscalepivot(nRoot* self, nCmd* cmd)
{
    // Tells a script whether a scale pivot is set at all, which the three floats from
    // getscalepivot do not say.
    cmd->Out()->SetBool(Self(self)->HasScalePivot());
}

void
n_hasrotatepivot(nRoot* self, nCmd* cmd)
{
    cmd->Out()->SetBool(Self(self)->HasRotatePivot());
}
} // namespace

void
nTransformNode_InitCmds(nClass* cl)
{
    // Commands are added between BeginCmds and EndCmds, so new ones belong inside this pair. Each
    // needs an id that no other command in the list uses.
    cl->BeginCmds();
    // In each name the letters before the first underscore are the outputs and those after the
    // last are the inputs, with v for none. They must match what the handler reads and writes:
    // here one bool goes in and nothing comes out.
    cl->AddCmd("v_setactive_b", 'SACT', n_setactive);
    cl->AddCmd("b_isactive_v", 'IACT', n_isactive);
    cl->AddCmd("v_setlockviewer_b", 'SLKV', n_setlockviewer);
    cl->AddCmd("b_islockviewer_v", 'ILKV', n_islockviewer);
    cl->AddCmd("v_setignoreparent_b", 'SIPS', n_setignoreparent);
    cl->AddCmd("b_isparentignored_v", 'IIPS', n_isparentignored);
    cl->AddCmd("v_setsprite_b", 'SSPR', n_setsprite);
    cl->AddCmd("b_issprite_v", 'ISPR', n_issprite);
    cl->AddCmd("v_setbillboard_b", 'SBLB', n_setbillboard);
    cl->AddCmd("b_isbillboard_v", 'IBLB', n_isbillboard);
    cl->AddCmd("v_setviewspace_b", 'SVSP', n_setviewspace);
    cl->AddCmd("b_isviewspace_v", 'IVSP', n_isviewspace);
    cl->AddCmd("v_setposition_fff", 'SPOS', n_setposition);
    cl->AddCmd("v_setposx_f", 'SPOX', n_setposx);
    cl->AddCmd("v_setposy_f", 'SPOY', n_setposy);
    cl->AddCmd("v_setposz_f", 'SPOZ', n_setposz);
    cl->AddCmd("fff_getposition_v", 'GPOS', n_getposition);
    cl->AddCmd("v_seteuler_fff", 'SEUL', n_seteuler);
    cl->AddCmd("v_seteulerx_f", 'SEUX', n_seteulerx);
    cl->AddCmd("v_seteulery_f", 'SEUY', n_seteulery);
    cl->AddCmd("v_seteulerz_f", 'SEUZ', n_seteulerz);
    cl->AddCmd("fff_geteuler_v", 'GEUL', n_geteuler);
    // Four floats match the three read by InVector3 plus the separate read of w.
    cl->AddCmd("v_setquat_ffff", 'SQUT', n_setquat);
    cl->AddCmd("ffff_getquat_v", 'GQUT', n_getquat);
    cl->AddCmd("v_setscale_fff", 'SSCL', n_setscale);
    cl->AddCmd("fff_getscale_v", 'GSCL', n_getscale);
    cl->AddCmd("v_setscalepivot_fff", 'SSCP', n_setscalepivot);
    cl->AddCmd("fff_getscalepivot_v", 'GSCP', n_getscalepivot);
    cl->AddCmd("v_setrotatepivot_fff", 'SRTP', n_setrotatepivot);
    cl->AddCmd("fff_getrotatepivot_v", 'GRTP', n_getrotatepivot);
    cl->AddCmd("b_hasscalepivot_v", 'HSCP', n_hasscalepivot);
    cl->AddCmd("b_hasrotatepivot_v", 'HRTP', n_hasrotatepivot);
    cl->EndCmds();
}
