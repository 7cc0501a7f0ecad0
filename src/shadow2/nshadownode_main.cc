//------------------------------------------------------------------------------
//  shadow2/nshadownode_main.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadownode.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "shadow2/nshadowserver2.h"

// Keeps a mesh name and a group index and turns them into a shadow caster when resources load.
// RenderShadow passes that caster to the shadow server while the camera is near enough, and
// UnloadResources releases it.
nImplementEngineClassWithCmds(nShadowNode, "ntransformnode");

nShadowNode::~nShadowNode()
{
    this->refShadowCaster.invalidate();
}

bool
nShadowNode::SaveCmds(nPersistServer* ps)
{
    if (!nTransformNode::SaveCmds(ps))
    {
        return false;
    }
    // The code has to match the one registered in nShadowNode_InitCmds.
    nCmd* cmd = ps->GetCmd(this, 'SSHM');
    cmd->In()->SetString(this->mesh.Get());
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SSMG');
    cmd->In()->SetInt(this->groupIndex);
    ps->PutCmd(cmd);
    return true;
}

bool
nShadowNode::LoadResources()
{
    if (!nSceneNode::LoadResources())
    {
        return false;
    }
    this->refShadowCaster = LoadShadowCaster(0, this->mesh, this->groupIndex);
    return true;
}

void
nShadowNode::UnloadResources()
{
    if (this->refShadowCaster.isvalid())
    {
        // Release comes first, since the reference is needed to reach the caster.
        this->refShadowCaster->Release();
        this->refShadowCaster.invalidate();
    }
    nSceneNode::UnloadResources();
}

bool
nShadowNode::HasShadow() const
{
    return true;
}

bool
nShadowNode::RenderShadow(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& modelMatrix)
{
    if (InShadowDistance(modelMatrix))
    {
        nShadowServer2::Instance()->RenderShadowCaster(this->refShadowCaster.get(), modelMatrix);
    }
    // True is returned for a node beyond the distance as well.
    return true;
}

bool
nShadowNode::InShadowDistance(const matrix44& modelMatrix)
{
    const vector3 cameraPos = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    // Measured to the model's origin, not to its nearest vertex. At a maximum of 100, a distance
    // of exactly 100 casts no shadow.
    const float distance = vector3::Distance(cameraPos, modelMatrix.GetPosition());
    return nShadowServer2::Instance()->GetMaxShadowDistance() > distance;
}

nShadowCaster2*
nShadowNode::LoadShadowCaster(int kind, const nString& mesh, int groupIndex)
{
    // no name: the resource server makes a unique one
    nShadowCaster2* shadowCaster = nShadowServer2::Instance()->NewShadowCaster(kind, nullptr);
    n_assert(!shadowCaster->IsLoaded());
    // Group and file name go in before Load, because InitFromMesh reads both.
    shadowCaster->SetMeshGroupIndex(groupIndex);
    shadowCaster->SetFilename(mesh);
    // Load stands outside the assert, so it runs even where asserts are compiled out.
    const bool shadowCasterLoaded = shadowCaster->Load();
    n_assert(shadowCasterLoaded);
    return shadowCaster;
}
