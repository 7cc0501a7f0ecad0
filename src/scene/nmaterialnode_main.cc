//------------------------------------------------------------------------------
//  scene/nmaterialnode_main.cc
//------------------------------------------------------------------------------
#include "scene/nmaterialnode.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "renderpath/nrpshader.h"
#include "scene/nanimator.h"
#include "scene/nrendercontext.h"
#include "scene/nsceneserver.h"

// Resolves a material's shader by name and feeds it parameters while drawing. LoadResources turns
// the name into a bucket index; ApplyShader then sets up the shader for the node, and RenderShader
// adjusts the parameters for each render context. The paramsDirty flag links successive
// RenderShader calls: it records that the shader no longer holds the node's own values.
nImplementEngineClassWithCmds(nMaterialNode, "nabstractshadernode");

nMaterialNode::nMaterialNode() :
    shaderIndex(-1),
    paramsDirty(false)
{
}

bool
nMaterialNode::LoadResources()
{
    // a node without a shader name takes the fallback like an unknown name
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    int index = this->shaderName.IsEmpty() ? -1 : renderPath.FindShaderIndex(this->shaderName);
    if (-1 == index)
    {
        n_printf("WARNING: Shader '%s' not found in '%s', falling back to shader 'obsolete'!\n",
                 this->shaderName.IsEmpty() ? "" : this->shaderName.Get(), renderPath.GetFilename().Get());
        index = renderPath.FindShaderIndex("obsolete");
        if (-1 == index)
        {
            n_error("Failed falling back to shader 'obsolete' in '%s'!", renderPath.GetFilename().Get());
        }
    }
    // Two indices are involved: the local one is a position in the render path, while the stored
    // one is that shader's bucket index.
    this->shaderIndex = renderPath.GetShader(index).GetBucketIndex();
    return nAbstractShaderNode::LoadResources();
}

bool
nMaterialNode::HasShader() const
{
    return true;
}

bool
nMaterialNode::ApplyShader(nSceneServer* sceneServer, nShader2* shader)
{
    n_assert(sceneServer);
    n_assert(shader);
    // With animators the parameters change per render context, so sending them is left to
    // RenderShader.
    if (0 == this->GetNumAnimators())
    {
        shader->SetParams(this->shaderParams);
    }
    nGfxServer2::Instance()->SetShader(shader);
    return true;
}

bool
nMaterialNode::RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext)
{
    n_assert(0 != shader);
    n_assert(nGfxServer2::Instance());
    n_assert(sceneServer);
    n_assert(renderContext);
    // Animators run before the parameters are sent, so the shader receives the values for this
    // render context.
    if (this->GetNumAnimators() > 0)
    {
        this->InvokeAnimators(nAnimator::Shader, renderContext);
        this->paramsDirty = true;
    }
    if (this->paramsDirty)
    {
        shader->SetParams(this->shaderParams);
        this->paramsDirty = false;
    }
    const nShaderParams& overrides = renderContext->GetShaderOverrides();
    // Overrides go in after the node's parameters so that they win. Setting the flag makes the
    // next call restore the node's values: if context A has overrides and B and C have none, B
    // sends the node's parameters again and C sends nothing, provided there are no animators.
    if (overrides.GetNumValidParams() > 0)
    {
        shader->SetParams(overrides);
        this->paramsDirty = true;
    }
    return true;
}

bool
nMaterialNode::SaveCmds(nPersistServer* ps)
{
    if (!nAbstractShaderNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd;
    // Empty names are skipped, which matches the state of a newly constructed node. The bucket
    // index is not saved, since LoadResources finds it again from the name.
    if (!this->mayaShaderName.IsEmpty())
    {
        cmd = ps->GetCmd(this, 'SMSN');
        cmd->In()->SetString(this->mayaShaderName.Get());
        ps->PutCmd(cmd);
    }
    if (!this->shaderName.IsEmpty())
    {
        cmd = ps->GetCmd(this, 'SSHD');
        cmd->In()->SetString(this->shaderName.Get());
        ps->PutCmd(cmd);
    }
    return true;
}
