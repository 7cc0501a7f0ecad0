//------------------------------------------------------------------------------
//  shadow2/nshadowskinshapenode_main.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowskinshapenode.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "shadow2/nshadownode.h"
#include "shadow2/nshadowserver2.h"

// Ties a skinned shadow caster to a scene node. LoadResources obtains the caster and
// UnloadResources gives it back, so the drawing methods need a loaded node. Both of them run
// Animate first, because the skin animator may hand over a new skeleton through SetCharSkeleton,
// and the caster should have it before it draws.
nImplementEngineClassWithCmds(nShadowSkinShapeNode, "ntransformnode");

nShadowSkinShapeNode::~nShadowSkinShapeNode()
{
    this->refShadowCaster.invalidate();
}

bool
nShadowSkinShapeNode::SaveCmds(nPersistServer* ps)
{
    if (!nTransformNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd = ps->GetCmd(this, 'SSHM');
    cmd->In()->SetString(this->mesh.Get());
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SSKA');
    // the binary format has no null text: a missing path is saved empty
    const char* path = this->GetSkinAnimator();
    cmd->In()->SetString(path ? path : "");
    ps->PutCmd(cmd);
    return true;
}

bool
nShadowSkinShapeNode::LoadResources()
{
    if (!nSceneNode::LoadResources())
    {
        return false;
    }
    // The 1 asks for the skinned caster type, which the downcast relies on; the 0 is the mesh
    // group.
    this->refShadowCaster = static_cast<nSkinnedShadowCaster2*>(nShadowNode::LoadShadowCaster(1, this->mesh, 0));
    return true;
}

void
nShadowSkinShapeNode::UnloadResources()
{
    // The test lets a node that holds no caster be unloaded too.
    if (this->refShadowCaster.isvalid())
    {
        this->refShadowCaster->Release();
        this->refShadowCaster.invalidate();
    }
    nSceneNode::UnloadResources();
}

bool
nShadowSkinShapeNode::HasShadow() const
{
    return true;
}

bool
nShadowSkinShapeNode::RenderShadow(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix)
{
    // Tested before Animate, so a character too far away costs neither animation nor skinning.
    // Being too far counts as success, hence true.
    if (!nShadowNode::InShadowDistance(modelMatrix))
    {
        return true;
    }
    n_assert(sceneServer);
    n_assert(renderContext);
    this->Animate(renderContext);
    nShadowServer2::Instance()->RenderShadowCaster(this->refShadowCaster.get(), modelMatrix);
    return true;
}

void
nShadowSkinShapeNode::RenderDebug(nSceneServer* /*sceneServer*/, nRenderContext* renderContext, const matrix44& modelMatrix)
{
    this->Animate(renderContext);
    this->refShadowCaster->DrawDebug(modelMatrix);
}

void
nShadowSkinShapeNode::SetSkinAnimator(const char* path)
{
    n_assert(path);
    this->refSkinAnimator = path;
}

const char*
nShadowSkinShapeNode::GetSkinAnimator() const
{
    return this->refSkinAnimator.GetName();
}

void
nShadowSkinShapeNode::SetCharSkeleton(const nCharSkeleton* charSkeleton)
{
    n_assert(charSkeleton);
    // Uses the caster directly, so the node's resources must be loaded before an animator calls
    // this.
    this->refShadowCaster->SetCharSkeleton(charSkeleton);
}

void
nShadowSkinShapeNode::Animate(nRenderContext* renderContext)
{
    nKernelServer* kernel = nKernelServer::Instance();
    // Making this node the current directory lets a relative animator path resolve from here. The
    // push needs its matching pop on every way out.
    kernel->PushCwd(this);
    if (this->refSkinAnimator.isvalid())
    {
        this->refSkinAnimator->Animate(this, renderContext);
    }
    kernel->PopCwd();
}
