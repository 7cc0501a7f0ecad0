//------------------------------------------------------------------------------
//  scene/nlightnode_main.cc
//------------------------------------------------------------------------------
#include "scene/nlightnode.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Turns a scene node's shader parameters into a light for the gfx server. ApplyLight fills the
// node's one nLight member and registers it; RenderLight sets the light transform and the current
// shader's model-space light position. Both return a reference to that same member, so applying
// the node for another instance overwrites what an earlier reference shows.
nImplementEngineClassWithCmds(nLightNode, "nabstractshadernode");

nLightNode::nLightNode() :
    rangeWarned(false)
{
}

bool
nLightNode::SaveCmds(nPersistServer* ps)
{
    if (!nAbstractShaderNode::SaveCmds(ps))
    {
        return false;
    }
    // Type and shadow casting live in the light itself; range and colours are read from the shader
    // parameters on each ApplyLight and are not written here.
    nCmd* cmd = ps->GetCmd(this, 'STYP');
    cmd->In()->SetString(nLight::TypeToString(this->light.GetType()));
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'STCS');
    cmd->In()->SetBool(this->light.GetCastShadows());
    ps->PutCmd(cmd);
    return true;
}

bool
nLightNode::HasLight() const
{
    return true;
}

const nLight&
nLightNode::ApplyLight(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& lightTransform,
                       const vector4& shadowLightMask)
{
    this->light.SetTransform(lightTransform);
    const nShaderParams& params = this->GetShaderParams();
    this->light.SetRange(this->GetFloat(nShaderState::LightRange));
    this->light.SetDiffuse(this->GetVector(nShaderState::LightDiffuse));
    this->light.SetSpecular(this->GetVector(nShaderState::LightSpecular));
    this->light.SetAmbient(this->GetVector(nShaderState::LightAmbient));
    // Back factor, back colour and shadow intensity are copied only when the node has them;
    // otherwise the light keeps the value it already had.
    if (params.IsParameterValid(nShaderState::LightBackFactor))
    {
        this->light.SetBackLightFactor(this->GetFloat(nShaderState::LightBackFactor));
    }
    this->light.SetShadowLightMask(shadowLightMask);
    if (params.IsParameterValid(nShaderState::LightBackColor))
    {
        this->light.SetBackLightColor(this->GetVector(nShaderState::LightBackColor));
    }
    if (params.IsParameterValid(nShaderState::LightShadowIntensity))
    {
        this->light.SetShadowIntensity(this->GetFloat(nShaderState::LightShadowIntensity));
    }
    // Comes last, so that the light is registered with all its values in place.
    nGfxServer2::Instance()->AddLight(this->light);
    return this->light;
}

nLight&
nLightNode::RenderLight(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& lightTransform)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    nShader2* shader = gfx->GetShader();
    gfx->SetTransform(nGfxServer2::Light, lightTransform);
    if (shader && shader->IsParameterUsed(nShaderState::ModelLightPos))
    {
        const matrix44& invModelLight = gfx->GetTransform(nGfxServer2::InvModelLight);
        // A directional light has no position, so ModelLightPos then carries the matrix's z axis,
        // a direction, instead of a point.
        const bool directional = (nLight::Directional == this->light.GetType());
        shader->SetVector3(nShaderState::ModelLightPos, directional ? invModelLight.GetZAxis() : invModelLight.GetPosition());
    }
    return this->light;
}

float
nLightNode::GetShadowIntensity() const
{
    // The parameter wins over the light's own value, so a new setting counts even before
    // ApplyLight has copied it.
    if (this->shaderParams.IsParameterValid(nShaderState::LightShadowIntensity))
    {
        return this->GetFloat(nShaderState::LightShadowIntensity);
    }
    return this->light.GetShadowIntensity();
}

bool
nLightNode::CheckLightRange()
{
    const float range = this->GetFloat(nShaderState::LightRange);
    // Zero, negative and NaN ranges all fail this test.
    if (range > 0.0f)
    {
        return true;
    }
    // The flag limits the warning to one per node; later failing calls return false silently.
    if (!this->rangeWarned)
    {
        n_printf("WARNING: light node '%s' has LightRange %f and lights nothing!\n", this->GetFullName().Get(), range);
        this->rangeWarned = true;
    }
    return false;
}
