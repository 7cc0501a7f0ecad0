//------------------------------------------------------------------------------
//  scene/ntransformnode_main.cc
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nanimator.h"
#include "scene/nsceneserver.h"

// Places a scene node in the world by combining its own transform with the parent's matrix and
// storing the result as the model matrix of the scene server's current group. Attach brackets the
// base class attach between the opening and closing of a group, while RenderTransform runs the
// transform animators before it computes the matrix. At most one viewer-dependent adjustment is
// applied per render, picked by the node's flags. SaveCmds writes script commands only for state
// that differs from the defaults.
nImplementEngineClassWithCmds(nTransformNode, "nscenenode");

namespace
{
/// rows 0 to 2 of a matrix become the axes; row 3 stays
void
SetAxes(matrix44& m, const vector3& x, const vector3& y, const vector3& z)
{
    const vector3* axes[3] = { &x, &y, &z };
    for (int r = 0; r < 3; r++)
    {
        m.m[r][0] = axes[r]->x;
        m.m[r][1] = axes[r]->y;
        m.m[r][2] = axes[r]->z;
        m.m[r][3] = 0.0f;
    }
}

/// turn a matrix towards a target about the fixed up direction; x is left unnormalised
void
TurnToBillboard(matrix44& m, const vector3& target, const vector3& up)
{
    vector3 z = m.GetPosition() - target;
    z.Normalize();
    vector3 y = up;
    y.Normalize();
    // Up and z need not be perpendicular, so x can come out shorter than 1: with up (0, 1, 0) and
    // z (0, 0.6, 0.8) it is (0.8, 0, 0). The matrix's earlier rotation and scale are replaced,
    // while its position survives in row 3.
    SetAxes(m, vector3::Cross(y, z), y, z);
}

/// write a command with three floats
void
PutVector3(nPersistServer* ps, nRoot* obj, uint id, const vector3& v)
{
    nCmd* cmd = ps->GetCmd(obj, id);
    cmd->In()->SetFloat(v.x);
    cmd->In()->SetFloat(v.y);
    cmd->In()->SetFloat(v.z);
    ps->PutCmd(cmd);
}

/// write a command with one bool
void
PutBool(nPersistServer* ps, nRoot* obj, uint id, bool b)
{
    nCmd* cmd = ps->GetCmd(obj, id);
    cmd->In()->SetBool(b);
    ps->PutCmd(cmd);
}

/// true when two vectors differ in some component
bool
Differs(const vector3& a, const vector3& b)
{
    return (a.x != b.x) || (a.y != b.y) || (a.z != b.z);
}
} // namespace

nTransformNode::nTransformNode() :
    flags(Active)
{
}

bool
nTransformNode::Attach(nSceneServer* sceneServer, nRenderContext* renderContext)
{
    n_assert(sceneServer);
    // An inactive node opens no group and does not reach the base class attach.
    if (!this->IsActive())
    {
        return false;
    }
    // The group is closed whatever BeginGroup answers, and that answer is what the caller gets
    // back.
    bool result = sceneServer->BeginGroup(this, renderContext);
    nSceneNode::Attach(sceneServer, renderContext);
    sceneServer->EndGroup();
    return result;
}

bool
nTransformNode::HasTransform() const
{
    return true;
}

bool
nTransformNode::RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    // Animators run before the transform is read, so a change they make to it counts in this
    // frame's matrix.
    this->InvokeAnimators(nAnimator::Transform, renderContext);
    matrix44 m = this->transform.IsUnmodified() ? parentMatrix : this->transform.GetMatrix() * parentMatrix;
    // These flags are tested in a fixed order, so a node with both Sprite and Billboard set acts
    // as a sprite. They also win over IgnoreParent, which is looked at only when none of the four
    // is set.
    if (this->flags & (Sprite | Billboard | ViewSpace | LockViewer))
    {
        const matrix44& viewer = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView);
        if (this->IsSprite())
        {
            m.LookAt(viewer.GetPosition(), viewer.GetYAxis());
        }
        else if (this->IsBillboard())
        {
            TurnToBillboard(m, viewer.GetPosition(), vector3(0.0f, 1.0f, 0.0f));
        }
        else if (this->IsViewSpace())
        {
            // The matrix so far is taken as relative to the viewer; the inverse view matrix
            // carries it on into world space.
            m *= viewer;
        }
        else
        {
            // Only the position follows the viewer; rotation and scale stay as computed.
            m.SetPosition(viewer.GetPosition());
        }
    }
    else if (this->IsParentIgnored())
    {
        m = this->transform.GetMatrix();
    }
    sceneServer->GetCurrentGroup().modelTransform = m;
    return true;
}

void
nTransformNode::SetMatrix(const matrix44& m)
{
    this->transform.SetMatrix(m);
    this->transform.SetLocked(true);
}

bool
nTransformNode::SaveCmds(nPersistServer* ps)
{
    if (!nSceneNode::SaveCmds(ps))
    {
        return false;
    }
    if (!this->IsActive())
    {
        // The constructor sets Active, so only the switched-off state needs a command.
        PutBool(ps, this, 'SACT', false);
    }
    const struct
    {
        Flag flag;
        uint cmd;
    } flagCmds[] = { { LockViewer, 'SLKV' }, { IgnoreParent, 'SIPS' }, { Sprite, 'SSPR' }, { Billboard, 'SBLB' }, { ViewSpace, 'SVSP' } };
    for (const auto& fc : flagCmds)
    {
        if (this->GetFlag(fc.flag))
        {
            PutBool(ps, this, fc.cmd, true);
        }
    }
    const vector3 zero(0.0f, 0.0f, 0.0f);
    if (Differs(this->transform.GetTranslation(), zero))
    {
        PutVector3(ps, this, 'SPOS', this->transform.GetTranslation());
    }
    // Rotation is saved in the form the transform holds, as Euler angles or as a quaternion, never
    // both.
    if (this->transform.IsEuler())
    {
        const vector3& e = this->transform.GetEuler();
        if (Differs(e, zero))
        {
            // Angles are kept in radians but written in degrees, so a stored pi/2 goes out as 90.
            PutVector3(ps, this, 'SEUL', vector3(RadToDeg(e.x), RadToDeg(e.y), RadToDeg(e.z)));
        }
    }
    else
    {
        const quaternion& q = this->transform.GetQuat();
        // (0, 0, 0, 1) is the identity rotation and needs no command.
        if ((q.x != 0.0f) || (q.y != 0.0f) || (q.z != 0.0f) || (q.w != 1.0f))
        {
            nCmd* cmd = ps->GetCmd(this, 'SQUT');
            cmd->In()->SetFloat(q.x);
            cmd->In()->SetFloat(q.y);
            cmd->In()->SetFloat(q.z);
            cmd->In()->SetFloat(q.w);
            ps->PutCmd(cmd);
        }
    }
    // The neutral scale is one, not zero, hence the different comparison value.
    if (Differs(this->transform.GetScale(), vector3(1.0f, 1.0f, 1.0f)))
    {
        PutVector3(ps, this, 'SSCL', this->transform.GetScale());
    }
    if (this->transform.HasRotatePivot() && Differs(this->transform.GetRotatePivot(), zero))
    {
        PutVector3(ps, this, 'SRTP', this->transform.GetRotatePivot());
    }
    if (this->transform.HasScalePivot() && Differs(this->transform.GetScalePivot(), zero))
    {
        PutVector3(ps, this, 'SSCP', this->transform.GetScalePivot());
    }
    return true;
}
