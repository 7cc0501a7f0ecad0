//------------------------------------------------------------------------------
//  character/nskinshapenode_main.cc
//------------------------------------------------------------------------------
#include "character/nskinshapenode.h"
#include "character/ncharskeleton.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Draws a mesh deformed by a skeleton, as a list of fragments that pair a mesh group with a joint
// palette. The fragments are filled through the Begin, Set and End calls, and SaveCmds writes the
// same sequence back as commands. ApplyGeometry gives the skin renderer its mesh. For a draw,
// RenderGeometry runs the skin animator, which hands over a skeleton through SetCharSkeleton, and
// then renders the fragments with it. RenderDebug animates in the same way but draws lines between
// joints.
nImplementEngineClassWithCmds(nSkinShapeNode, "nshapenode");

nSkinShapeNode::nSkinShapeNode() :
    charSkeleton(nullptr)
{
}

int
nSkinShapeNode::GetMeshUsage() const
{
    return nMesh2::Static | nMesh2::UsesVertexShader;
}

void
nSkinShapeNode::SetSkinAnimator(const char* path)
{
    n_assert(path);
    this->refSkinAnimator = path;
}

const char*
nSkinShapeNode::GetSkinAnimator() const
{
    return this->refSkinAnimator.GetName();
}

// Only the pointer is kept and this class never frees it, so the skeleton must stay alive as long
// as the node may draw with it. Null is refused: once a skeleton is set, the node does not go back
// to having none.
void
nSkinShapeNode::SetCharSkeleton(const nCharSkeleton* skeleton)
{
    n_assert_text(skeleton, "charSkeleton");
    this->charSkeleton = skeleton;
}

// Must come before any call that takes a fragment index, since those index straight into this
// array. A count of zero asserts, so a node without fragments simply never makes this call.
void
nSkinShapeNode::BeginFragments(int num)
{
    n_assert(num > 0);
    this->fragments.SetSize(num);
}

void
nSkinShapeNode::SetFragGroupIndex(int fragIndex, int groupIndex)
{
    this->fragments[fragIndex].groupIndex = groupIndex;
}

int
nSkinShapeNode::GetFragGroupIndex(int fragIndex) const
{
    return this->fragments[fragIndex].groupIndex;
}

void
nSkinShapeNode::BeginJointPalette(int fragIndex, int num)
{
    this->fragments[fragIndex].jointPalette.SetSize(num);
}

void
nSkinShapeNode::SetJointIndices(int fragIndex, int paletteIndex, int ji0, int ji1, int ji2, int ji3, int ji4, int ji5,
                                int ji6, int ji7)
{
    Util::FixedArray<int>& palette = this->fragments[fragIndex].jointPalette;
    const int jointIndices[8] = { ji0, ji1, ji2, ji3, ji4, ji5, ji6, ji7 };
    // Stops at the end of the palette, so a padded last block is harmless. With 10 entries and
    // paletteIndex 8, ji0 and ji1 go to entries 8 and 9, and ji2 to ji7 are dropped.
    for (int i = 0; (i < 8) && (paletteIndex + i < palette.Size()); i++)
    {
        palette[paletteIndex + i] = jointIndices[i];
    }
}

void
nSkinShapeNode::SetJointIndex(int fragIndex, int paletteIndex, int jointIndex)
{
    this->fragments[fragIndex].jointPalette[paletteIndex] = jointIndex;
}

// Nothing is left to do here: BeginJointPalette has already set the size and the entries are
// written in place. The same holds for EndFragments.
void
nSkinShapeNode::EndJointPalette(int /*fragIndex*/)
{
}

void
nSkinShapeNode::EndFragments()
{
}

int
nSkinShapeNode::GetJointPaletteSize(int fragIndex) const
{
    return this->fragments[fragIndex].jointPalette.Size();
}

int
nSkinShapeNode::GetJointIndex(int fragIndex, int paletteIndex) const
{
    return this->fragments[fragIndex].jointPalette[paletteIndex];
}

bool
nSkinShapeNode::ApplyGeometry(nSceneServer* /*sceneServer*/)
{
    // The check lets this be called repeatedly without setting the renderer up again.
    if (!this->charSkinRenderer.IsInitialized())
    {
        this->charSkinRenderer.Initialize(this->refMesh.get());
    }
    return true;
}

void
nSkinShapeNode::Animate(nRenderContext* renderContext)
{
    nKernelServer* kernel = nKernelServer::Instance();
    // The animator's path is relative to this node, so the node has to be the current object while
    // the reference is resolved. Keep the push and pop paired: a return between them would leave
    // the wrong current object behind.
    kernel->PushCwd(this);
    if (this->refSkinAnimator.isvalid())
    {
        this->refSkinAnimator->Animate(this, renderContext);
    }
    kernel->PopCwd();
}

bool
nSkinShapeNode::RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    // Has to run before Begin, because the animator may replace charSkeleton. Otherwise the
    // fragments would be drawn with the pose of the previous animation.
    this->Animate(renderContext);
    this->charSkinRenderer.Begin(this->charSkeleton);
    for (const Fragment& fragment : this->fragments)
    {
        this->charSkinRenderer.Render(fragment.groupIndex, fragment.jointPalette);
    }
    this->charSkinRenderer.End();
    return true;
}

void
nSkinShapeNode::RenderDebug(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    this->Animate(renderContext);
    if (this->charSkeleton)
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
        const int numJoints = this->charSkeleton->GetNumJoints();
        for (int i = 0; i < numJoints; i++)
        {
            const nCharJoint& joint = this->charSkeleton->GetJointAt(i);
            const nCharJoint* parent = joint.GetParentJoint();
            // A root joint has no parent to draw a line from.
            if (!parent)
            {
                continue;
            }
            const vector3 line[2] = { parent->GetLocalScaledMatrix().GetPosition(),
                                      joint.GetLocalScaledMatrix().GetPosition() };
            // Shifts the colour along the joint list. With 4 joints, the second has f = 0.5 and
            // colour (0.5, 1, 0.5), and the last has f = 1 and colour (0, 1, 1).
            const float f = (float)(i + 1) / (float)numJoints;
            gfx->DrawShapePrimitives(nGfxServer2::LineList, 1, line, 3, modelMatrix, vector4(1.0f - f, 1.0f, f, 1.0f));
        }
    }
    nShapeNode::RenderDebug(sceneServer, renderContext, modelMatrix);
}

bool
nSkinShapeNode::SaveCmds(nPersistServer* ps)
{
    if (!nShapeNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd = ps->GetCmd(this, 'SSKA');
    // the binary format has no null text: a missing path is saved empty
    const char* path = this->GetSkinAnimator();
    cmd->In()->SetString(path ? path : "");
    ps->PutCmd(cmd);
    const int numFragments = this->fragments.Size();
    // BeginFragments asserts on zero, so an empty node must not write the command at all.
    if (0 == numFragments)
    {
        return true;
    }
    // The order counts when the commands are run again: this one creates the fragments that SFGI
    // and BGJP index, and BGJP sizes the palette that SJID fills.
    cmd = ps->GetCmd(this, 'BGFR');
    cmd->In()->SetInt(numFragments);
    ps->PutCmd(cmd);
    for (int i = 0; i < numFragments; i++)
    {
        const Fragment& fragment = this->fragments[i];
        cmd = ps->GetCmd(this, 'SFGI');
        cmd->In()->SetInt(i);
        cmd->In()->SetInt(fragment.groupIndex);
        ps->PutCmd(cmd);
        const int paletteSize = fragment.jointPalette.Size();
        if (0 == paletteSize)
        {
            continue;
        }
        cmd = ps->GetCmd(this, 'BGJP');
        cmd->In()->SetInt(i);
        cmd->In()->SetInt(paletteSize);
        ps->PutCmd(cmd);
        // Writes the palette in blocks of eight, as the command takes a fixed number of arguments.
        // A palette of 10 gives two commands, starting at 0 and 8; the second holds entries 8 and
        // 9 and six zeros, which SetJointIndices ignores on loading.
        for (int start = 0; start < paletteSize; start += 8)
        {
            cmd = ps->GetCmd(this, 'SJID');
            cmd->In()->SetInt(i);
            cmd->In()->SetInt(start);
            for (int k = start; k < start + 8; k++)
            {
                cmd->In()->SetInt((k < paletteSize) ? fragment.jointPalette[k] : 0);
            }
            ps->PutCmd(cmd);
        }
        cmd = ps->GetCmd(this, 'EDJP');
        cmd->In()->SetInt(i);
        ps->PutCmd(cmd);
    }
    ps->PutCmd(ps->GetCmd(this, 'EDFR'));
    return true;
}

bool
nSkinShapeNode::KeepsGeometryInBox() const
{
    return false;
}
