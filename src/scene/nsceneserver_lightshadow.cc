//------------------------------------------------------------------------------
//  scene/nsceneserver_lightshadow.cc
//
//  The light records' screen limits, the choice of the shadow lights and the
//  shadow passes.
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "mathlib/bbox3.h"
#include "mathlib/sphere.h"
#include "renderpath/nrppass.h"
#include "resource/nresourceserver.h"
#include "scene/nlightnode.h"
#include "scene/nrendercontext.h"
#include "shadow2/nshadowserver2.h"
#include "util/npriorityarray.h"

#include <algorithm>

namespace
{
/// the whole target
const rectangle FullRect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
/// the priority of a directional shadow light, above every point light's
const float DirectionalShadowPriority = 100000.0f;
/// the most shadow lights a pass draws, one per channel of the shadow buffer
const int MaxShadowLights = 4;
/// the channels of the shadow buffer by slot
const vector4 ShadowChannels[MaxShadowLights] = {
    vector4(1.0f, 0.0f, 0.0f, 0.0f), vector4(0.0f, 1.0f, 0.0f, 0.0f), vector4(0.0f, 0.0f, 1.0f, 0.0f), vector4(0.0f, 0.0f, 0.0f, 1.0f),
};
} // namespace

// Resolves a light record to its node through groupArray, which BeginScene empties, so a record is
// valid only within the frame whose groups it was made from. The IsA assert is what makes the
// unchecked static_cast below legitimate.
nLightNode*
nSceneServer::GetLightNode(const LightInfo& lightInfo) const
{
    nSceneNode* lightNode = this->groupArray[lightInfo.groupIndex].sceneNode;
    n_assert(lightNode);
    n_assert(lightNode->IsA(this->lightNodeClass));
    return static_cast<nLightNode*>(lightNode);
}

// Compares context pointers, reading the links from the shape's side only: a link held just by the
// light's context does not count. A shape without links is linked to no light.
bool
nSceneServer::IsLinked(const Group& shapeGroup, const Group& lightGroup) const
{
    n_assert(shapeGroup.renderContext);
    n_assert(lightGroup.renderContext);
    const nRenderContext* shapeContext = shapeGroup.renderContext;
    for (int i = 0; i < shapeContext->GetNumLinks(); i++)
    {
        if (shapeContext->GetLinkAt(i) == lightGroup.renderContext)
        {
            return true;
        }
    }
    return false;
}

// Needs the frame's View and Projection to be set in the gfx server already, since the rectangle
// is worked out from them. Only scissorRect is written.
void
nSceneServer::ComputeLightScissors(LightInfo& lightInfo)
{
    nLightNode* lightNode = this->GetLightNode(lightInfo);
    switch (lightNode->GetType())
    {
        case nLight::Point:
        {
            nGfxServer2* gfx = nGfxServer2::Instance();
            // The radius is the x extent of the local box alone: a box from -10 to 10 on x gives
            // 10. The y and z extents and the scale in the model transform do not enter it.
            const sphere lightSphere(this->groupArray[lightInfo.groupIndex].modelTransform.GetPosition(), lightNode->GetLocalBox().Extents().x);
            lightInfo.scissorRect = lightSphere.GetScreenRect(gfx->GetTransform(nGfxServer2::View), gfx->GetTransform(nGfxServer2::Projection),
                                                              gfx->GetCamera().GetNearPlane());
            break;
        }
        case nLight::Directional:
            lightInfo.scissorRect = FullRect;
            break;
        default:
            n_error("nSceneServer::ComputeLightScissors(): unsupported light type!");
    }
}

// With fencing off the record is left as it was, old planes included. With it on, a point light
// ends up with six planes and a directional light with an empty list, because the Reset comes
// before the switch.
void
nSceneServer::ComputeLightClipPlanes(LightInfo& lightInfo)
{
    if (!this->clipPlaneFencing)
    {
        return;
    }
    nLightNode* lightNode = this->GetLightNode(lightInfo);
    lightInfo.clipPlanes.Reset();
    switch (lightNode->GetType())
    {
        case nLight::Point:
        {
            // planes go to clip space by the inverse transpose of the light's model-view-projection
            matrix44 planeTransform = this->groupArray[lightInfo.groupIndex].modelTransform *
                                      nGfxServer2::Instance()->GetTransform(nGfxServer2::ViewProjection);
            // The inverse transpose keeps the product of a plane and a point the same when both
            // change space, so the side a point lies on is the same in clip space as in the
            // light's model space.
            planeTransform.Invert();
            planeTransform.Transpose();
            const bbox3& box = lightNode->GetLocalBox();
            // The normals point into the box, so a point inside gives no negative value. With
            // vmax.x = 5 the first plane yields 2 for x = 3 and -2 for x = 7.
            const vector4 planes[6] = {
                vector4(-1.0f, 0.0f, 0.0f, box.vmax.x), vector4(1.0f, 0.0f, 0.0f, -box.vmin.x),
                vector4(0.0f, -1.0f, 0.0f, box.vmax.y), vector4(0.0f, 1.0f, 0.0f, -box.vmin.y),
                vector4(0.0f, 0.0f, -1.0f, box.vmax.z), vector4(0.0f, 0.0f, 1.0f, -box.vmin.z),
            };
            for (const vector4& plane : planes)
            {
                lightInfo.clipPlanes.Append(planeTransform * plane);
            }
            break;
        }
        case nLight::Directional:
            break;
        default:
            n_error("nSceneServer::ComputeLightClipPlanes(): unsupported light type!");
    }
}

// Puts the computed limits into the gfx server, where they stay for later draws until
// ResetLightLimits or another light replaces them.
void
nSceneServer::ApplyLightLimits(const LightInfo& lightInfo)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetScissorRect(lightInfo.scissorRect);
    if (this->clipPlaneFencing)
    {
        gfx->SetClipPlanes(lightInfo.clipPlanes);
    }
}

void
nSceneServer::ResetLightLimits()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetScissorRect(FullRect);
    if (this->clipPlaneFencing)
    {
        // One empty list serves all calls, so none has to be built each time.
        static const Util::Array<vector4> noPlanes;
        gfx->SetClipPlanes(noPlanes);
    }
}

// Fills shadowLightArray from lightArray. The caller has to empty shadowLightArray first, and the
// View transform must be current because priorities depend on the viewer's position.
void
nSceneServer::ComputeShadowLights()
{
    n_assert(this->shadowLightArray.Size() == 0);
    const vector3 viewerPos = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    nPriorityArray<int> priorityArray(MaxShadowLights);
    for (int i = 0; i < this->lightArray.Size(); i++)
    {
        const Group& lightGroup = this->groupArray[this->lightArray[i].groupIndex];
        const nRenderContext* lightContext = lightGroup.renderContext;
        nLightNode* lightNode = this->GetLightNode(this->lightArray[i]);
        // Context and node must both allow shadows. A light dropped here never competes for one of
        // the four slots, so it cannot push out a light that would cast a visible shadow.
        if (!lightContext->GetFlag(nRenderContext::CastShadows) || lightContext->GetFlag(nRenderContext::Occluded) ||
            !lightNode->GetCastShadows() || (lightNode->GetShadowIntensity() <= 0.0f) || !lightNode->CheckLightRange())
        {
            continue;
        }
        float priority = 0.0f;
        if (nLight::Point == lightNode->GetType())
        {
            const float distance = (lightGroup.modelTransform.GetPosition() - viewerPos).Length();
            // Distance is measured in light ranges and negated, so nearer means higher. At range
            // 10, a light 5 away gets -0.5 and one 20 away gets -2. No point light gets above 0,
            // which keeps directional lights ahead.
            priority = -distance / lightNode->GetFloat(nShaderState::LightRange);
        }
        else if (nLight::Directional == lightNode->GetType())
        {
            priority = DirectionalShadowPriority;
        }
        priorityArray.Add(i, priority);
    }
    for (int channel = 0; channel < priorityArray.Size(); channel++)
    {
        LightInfo& lightInfo = this->lightArray[priorityArray[channel]];
        const float intensity =
            this->groupArray[lightInfo.groupIndex].renderContext->GetShadowIntensity() * this->GetLightNode(lightInfo)->GetShadowIntensity();
        // The slot picks the channel and the two intensities scale it: slot 1 with 0.5 and 0.8
        // gives (0, 0.4, 0, 0).
        lightInfo.shadowLightMask = ShadowChannels[channel] * intensity;
        // Append stores a copy, so the scissorRect must have been computed before this method
        // runs. Later changes to the lightArray record do not reach RenderShadow.
        this->shadowLightArray.Append(lightInfo);
    }
}

// Draws the shadow casters once per shadow light. With the multi-light technique up to four lights
// go in turn into the pass's render target, each through its own channel; otherwise just the first
// entry of shadowLightArray is drawn, into the target already bound.
void
nSceneServer::RenderShadow(nRpPass& pass)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    const bool multiLight = (nRpPass::MultiLight == pass.GetShadowTechnique());
    int maxLights = 1;
    if (multiLight)
    {
        maxLights = MaxShadowLights;
        nTexture2* renderTarget = static_cast<nTexture2*>(nResourceServer::Instance()->FindResource(pass.GetRenderTargetName(), nResource::Texture));
        n_assert(renderTarget);
        gfx->SetRenderTarget(renderTarget);
    }
    gfx->SetLightingType(0);
    gfx->SetHint(nGfxServer2::MvpOnly, true);
    gfx->PushTransform(nGfxServer2::Projection, gfx->GetTransform(nGfxServer2::ShadowProjection));
    if (multiLight)
    {
        // Done ahead of the test for lights and casters, so a frame without any leaves a zeroed
        // buffer and not the shadows of an earlier frame.
        gfx->Clear(nGfxServer2::ColorBuffer, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    }
    const int numLights = std::min(maxLights, (int)this->shadowLightArray.Size());
    nShadowServer2* shadowServer = nShadowServer2::Instance();
    // BeginScene stands last so that it is called only when there is something to draw; EndScene
    // is reached only if it succeeded.
    if ((this->shadowLightArray.Size() > 0) && (this->shadowArray.Size() > 0) && shadowServer->BeginScene())
    {
        for (int i = 0; i < numLights; i++)
        {
            const LightInfo& lightInfo = this->shadowLightArray[i];
            const Group& lightGroup = this->groupArray[lightInfo.groupIndex];
            // The flag is read again because an occlusion query may have set it after the lights
            // were chosen. Skipping comes before BeginLight, so BeginLight and EndLight stay
            // paired.
            if (lightGroup.renderContext->GetFlag(nRenderContext::Occluded))
            {
                continue;
            }
            nLightNode* lightNode = this->GetLightNode(lightInfo);
            n_assert(lightNode->GetCastShadows());
            lightNode->ApplyLight(this, lightGroup.renderContext, lightGroup.modelTransform, lightInfo.shadowLightMask);
            lightNode->RenderLight(this, lightGroup.renderContext, lightGroup.modelTransform);
            shadowServer->BeginLight(lightNode->GetLight());
            gfx->SetScissorRect(lightInfo.scissorRect);
            for (int j = 0; j < this->shadowArray.Size(); j++)
            {
                const Group& shapeGroup = this->groupArray[this->shadowArray[j]];
                n_assert(shapeGroup.renderContext->GetFlag(nRenderContext::ShadowVisible));
                // While obeyLightLinks is off the links are not consulted and each caster that is
                // not occluded throws a shadow from this light.
                if (!shapeGroup.renderContext->GetFlag(nRenderContext::Occluded) && (!this->obeyLightLinks || this->IsLinked(shapeGroup, lightGroup)))
                {
                    shapeGroup.sceneNode->RenderShadow(this, shapeGroup.renderContext, shapeGroup.modelTransform);
                }
            }
            shadowServer->EndLight();
            if (multiLight)
            {
                // Runs inside the loop, after EndLight, so this light's result is written to its
                // channel before the next light's volumes are begun.
                this->RenderShadowLightChannel(pass, lightInfo.shadowLightMask);
            }
        }
        shadowServer->EndScene();
    }
    if (multiLight)
    {
        gfx->SetRenderTarget(nullptr);
    }
    // Matches the push above; the early work and this cleanup run whether or not any light was
    // drawn.
    gfx->PopTransform(nGfxServer2::Projection);
    gfx->SetHint(nGfxServer2::MvpOnly, false);
}

// Draws one full-screen quad with the light's mask as shader parameter, using the shader's first
// pass only. A pass without a shader writes nothing.
void
nSceneServer::RenderShadowLightChannel(nRpPass& pass, const vector4& shadowLightMask)
{
    nShader2* shader = pass.GetShader();
    if (!shader)
    {
        return;
    }
    shader->SetVector4(nShaderState::ShadowIndex, shadowLightMask);
    nGfxServer2::Instance()->SetShader(shader);
    shader->Begin(true);
    shader->BeginPass(0);
    pass.DrawFullScreenQuad();
    shader->EndPass();
    shader->End();
}
