//------------------------------------------------------------------------------
//  posteffects/posteffectsserver.cc
//------------------------------------------------------------------------------
#include "posteffects/posteffectsserver.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nfogserver.h"
#include "gfx2/ntexture2.h"
#include "graphics/entity.h"
#include "graphics/lightentity.h"
#include "posteffects/posteffectcomposeflags.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "variable/nvariableserver.h"

namespace PostEffects
{
// Picks the volume around the point of interest in each frame, fades the current parameter record
// towards that volume's record and writes the result to shader variables, fog, global light and
// sky. OnFrame drives this: ChooseEntity names the target, BeginBlend and BlendStep or ApplyEntity
// update curParams, and WriteParams hands it out. Open has to run first, since it fetches the
// variable handles, the white texture and the render path section used later. The compose pass is
// chosen separately through SetComposePass.
FrameworkImplementClass(PostEffects::PostEffectsServer, Foundation::RefCounted);
ImplementSingleton(PostEffects::PostEffectsServer);

namespace
{
// Stands in on the sky entities wherever a record holds no sky texture.
const char* const WhiteTextureName = "textures:system/white.dds";
// Open stores the handle of entry i in variables[i], so the order has to follow the enumerators
// used as indices, from Saturation to DOFDistances.
const char* const VariableNames[] = { "Saturation", "Balance", "HdrBloomScale", "HdrBloomColor",
                                      "HdrBrightPassThreshold", "SkyHdrBloomScale", "SkyHdrBloomFade",
                                      "SkyHdrBrightPassThreshold", "DOFDistances" };
} // namespace

PostEffectsServer::PostEffectsServer() :
    isOpen(false),
    isFirstFrame(false),
    isBlending(false),
    time(0.0),
    blendEndTime(0.0),
    renderPathSection(nullptr),
    curComposePass(nullptr),
    composeFlags(0)
{
    ConstructSingleton;
    // The handles stay invalid until Open looks them up; OnFrame tests for this value before it
    // writes DOFDistances.
    for (int i = 0; i < NumVariables; i++)
    {
        this->variables[i] = nVariable::InvalidHandle;
    }
}

PostEffectsServer::~PostEffectsServer()
{
    DestructSingleton;
}

//------------------------------------------------------------------------------
//  Opening and closing
//------------------------------------------------------------------------------
void
PostEffectsServer::Open()
{
    // The server has to be empty here: volumes, a global light or sky entities handed over before
    // opening trip these asserts, so set them afterwards.
    n_assert(!this->IsOpen());
    n_assert(this->entities.IsEmpty());
    n_assert(!this->defaultEntity.isvalid());
    n_assert(!this->blendTargetEntity.isvalid());
    n_assert(!this->globalLightEntity.isvalid());
    n_assert(this->skyEntities.IsEmpty());
    n_assert(!this->refWhiteTexture.isvalid());
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::Open");

    nVariableServer* varServer = nVariableServer::Instance();
    for (int i = 0; i < NumVariables; i++)
    {
        this->variables[i] = varServer->GetVariableHandleByName(VariableNames[i]);
    }

    nTexture2* white = nGfxServer2::Instance()->NewTexture(WhiteTextureName);
    if (!white->IsLoaded())
    {
        white->SetFilename(WhiteTextureName);
        if (!white->Load())
        {
            n_error("PostEffects::Server::Open(): can't load default sky texture '%s'!", WhiteTextureName);
        }
    }
    this->refWhiteTexture = white;

    nRenderPath2* rp = &nSceneServer::Instance()->GetRenderPath();
    n_assert(0 != rp);
    int sectionIndex = rp->FindSectionIndex("default");
    this->renderPathSection = (-1 != sectionIndex) ? &rp->GetSection(sectionIndex) : nullptr;
    n_assert(0 != this->renderPathSection);
    // Close leaves this pointer set. Without the reset, SetComposePass would disable a pass
    // remembered from the previous opening.
    this->curComposePass = nullptr;
    // The first call enables "compose"; the second disables it again and enables "compose_gui", so
    // opening ends with the GUI bit set.
    this->SetComposePass(0);
    this->SetComposePass(PostEffectComposeFlags::Gui);

    this->isBlending = false;
    this->blendEndTime = 0.0;
    // Makes the first frame take over its volume's record at once instead of fading from the
    // defaults.
    this->isFirstFrame = true;
    this->isOpen = true;
}

void
PostEffectsServer::Close()
{
    n_assert(this->IsOpen());
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::Close");
    // Each call erases the front entry, so the loop ends with the list empty. RemoveEntity also
    // clears the default and the blend target, as asserted below.
    while (!this->entities.IsEmpty())
    {
        this->RemoveEntity(this->entities.Front());
    }
    n_assert(!this->defaultEntity.isvalid());
    n_assert(!this->blendTargetEntity.isvalid());
    // curParams holds its own texture reference, copied from a volume's record, and removing the
    // volumes does not release it.
    this->curParams.UnloadSkyTexture();
    this->globalLightEntity = nullptr;
    this->skyEntities.Clear();
    // Gives back the reference obtained in Open, then clears the pointer so that the assert there
    // holds at the next opening.
    this->refWhiteTexture->Release();
    this->refWhiteTexture.invalidate();
    this->isOpen = false;
}

//------------------------------------------------------------------------------
//  Entities
//------------------------------------------------------------------------------
void
PostEffectsServer::AttachEntity(PostEffectsEntity* entity)
{
    n_assert(0 != entity);
    this->entities.Append(entity);
    entity->OnAttach();
    // defaultEntity is set only here, so the flag has to be set before attaching. A default entity
    // attached later replaces an earlier one.
    if (entity->IsDefaultEntity())
    {
        this->defaultEntity = entity;
    }
}

void
PostEffectsServer::RemoveEntity(PostEffectsEntity* entity)
{
    n_assert(0 != entity);
    IndexT index = this->entities.FindIndex(entity);
    n_assert(InvalidIndex != index);
    entity->OnRemove();
    if (this->defaultEntity.GetRaw() == entity)
    {
        this->defaultEntity = nullptr;
    }
    // A fade towards the removed volume stops where it is. curParams keeps its mixed values, and
    // the next frame that finds a volume starts a new fade from them.
    if (this->blendTargetEntity.GetRaw() == entity)
    {
        this->blendTargetEntity = nullptr;
        this->isBlending = false;
    }
    this->entities.EraseIndex(index);
}

PostEffectsEntity*
PostEffectsServer::ChooseEntity() const
{
    PostEffectsEntity* chosen = nullptr;
    for (IndexT i = 0; i < this->entities.Size(); i++)
    {
        PostEffectsEntity* entity = this->entities[i];
        // The strict comparison keeps the earlier entry on a tie: priorities 1, 3 and 3 choose the
        // second. The default entity is left out whatever its priority, so it cannot win against a
        // volume that holds the point.
        if (!entity->IsDefaultEntity() && entity->IsEnabled() && entity->IsInside(this->pointOfInterest) &&
            ((nullptr == chosen) || (entity->GetPriority() > chosen->GetPriority())))
        {
            chosen = entity;
        }
    }
    // Null when no volume holds the point and there is no default entity; OnFrame then leaves the
    // parameters as last written.
    return chosen ? chosen : this->defaultEntity.GetRaw();
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
void
PostEffectsServer::OnFrame()
{
    Foundation::CallLog::Record("PostEffects::PostEffectsServer::OnFrame");
    PostEffectsEntity* target = this->ChooseEntity();
    if (target)
    {
        // A running fade is finished before another target is taken. A camera that passes through
        // a volume faster than its fade time still fades fully to it, then on to the next.
        if (!this->isBlending && (this->blendTargetEntity.GetRaw() != target))
        {
            this->BeginBlend(target);
        }
        if (this->isBlending)
        {
            this->BlendStep();
        }
        else
        {
            // Copied again in every frame, so changes to the parameters of the current volume show
            // without a new fade.
            this->ApplyEntity(this->blendTargetEntity);
        }
        this->WriteParams();
    }
    // Written even when no volume was found, because these values come from SetDepthOfField and
    // not from curParams.
    if (nVariable::InvalidHandle != this->variables[DOFDistances])
    {
        vector4 dof(this->depthOfField.GetFocusDistance(), this->depthOfField.GetFocusLength(),
                    this->depthOfField.GetFilterSize(), 0.0f);
        nVariableServer::Instance()->SetVectorVariable(this->variables[DOFDistances], dof);
    }
    // Cleared even without a target, so a volume that turns up in a later frame is faded in.
    this->isFirstFrame = false;
}

void
PostEffectsServer::BeginBlend(PostEffectsEntity* blendTarget)
{
    n_assert(0 != blendTarget);
    n_assert(!this->isBlending);
    this->isBlending = true;
    // The fade time is the target's own and counts from now: a start at 10 with a fade time of 5
    // ends at 15.
    this->blendEndTime = this->time + blendTarget->GetFadeTime();
    this->blendTargetEntity = blendTarget;
    this->curParams.timeStamp = this->time;
    // The other values in curParams stay as they are and form the starting point; only the sky's
    // cross-fade begins anew.
    this->curParams.skyBlendWeight = 0.0f;
}

void
PostEffectsServer::BlendStep()
{
    n_assert(this->isBlending);
    // The full copy also brings what Blend leaves out, above all the sky texture. The target's
    // texture thus moves to the first sky layer, and the weight returns to the record's own value,
    // 0 by default.
    if (this->isFirstFrame || (this->blendEndTime <= this->time))
    {
        this->isBlending = false;
        this->ApplyEntity(this->blendTargetEntity);
        return;
    }
    double remaining = this->blendEndTime - this->time;
    // The time since the last step over the time still left, which gives even progress. With a
    // fade from 0 to 5 and steps of one second, f is 1/4, 1/3, 1/2 and 1, and the sky weight goes
    // 0.25, 0.5, 0.75, 1. The lower bound avoids dividing by almost nothing, and Saturate caps f
    // when a frame takes longer than the time left.
    float f = Math::Saturate(float((this->time - this->curParams.timeStamp) / (remaining > 0.0001 ? remaining : 0.0001)));
    PostEffectsEntity* target = this->blendTargetEntity;
    this->curParams.Blend(target->GetParams(), this->LightTransformOf(target), f);
    // The next step measures its elapsed time from here, not from the start of the fade.
    this->curParams.timeStamp = this->time;
}

const matrix44&
PostEffectsServer::LightTransformOf(PostEffectsEntity* entity) const
{
    // Inside a box the light follows the default entity's transform; the box's own is used only
    // when there is no default entity.
    if ((PostEffectsEntity::Box == entity->GetShapeType()) && this->defaultEntity.isvalid())
    {
        return this->defaultEntity->GetTransform();
    }
    return entity->GetTransform();
}

void
PostEffectsServer::ApplyEntity(PostEffectsEntity* entity)
{
    this->curParams = entity->GetParams();
    // For a box this is the transform LightTransformOf gave the fade, so the light keeps its
    // direction when the fade ends.
    if ((PostEffectsEntity::Box == entity->GetShapeType()) && this->defaultEntity.isvalid())
    {
        this->curParams.lightTransform = this->defaultEntity->GetTransform();
    }
}

//------------------------------------------------------------------------------
//  Writing the parameters
//------------------------------------------------------------------------------
void
PostEffectsServer::WriteParams()
{
    this->WriteShaderVariables();
    this->WriteFog();
    this->WriteLight();
    this->WriteSky();
}

// Writes eight of the nine handles; DOFDistances is left to OnFrame.
void
PostEffectsServer::WriteShaderVariables()
{
    nVariableServer* varServer = nVariableServer::Instance();
    const PostEffectsEntity::Params& p = this->curParams;
    varServer->SetFloatVariable(this->variables[Saturation], p.saturation);
    varServer->SetVectorVariable(this->variables[Balance], p.balance);
    varServer->SetFloatVariable(this->variables[HdrBloomScale], p.bloomScale);
    varServer->SetVectorVariable(this->variables[HdrBloomColor], p.bloomColor);
    varServer->SetFloatVariable(this->variables[HdrBrightPassThreshold], p.brightPassThreshold);
    varServer->SetFloatVariable(this->variables[SkyHdrBloomScale], p.skyBloomScale);
    varServer->SetFloatVariable(this->variables[SkyHdrBloomFade], p.skyBloomFade);
    varServer->SetFloatVariable(this->variables[SkyHdrBrightPassThreshold], p.skyBrightPassThreshold);
}

void
PostEffectsServer::WriteFog()
{
    nFogServer* fogServer = nFogServer::Instance();
    fogServer->SetFogParams(0, this->curParams.primFogParams);
    fogServer->SetFogParams(1, this->curParams.fogParams);
    // The fog direction is the negated z axis of the light, flattened to the horizontal and
    // brought back to unit length: a z axis of (0.6, 0.8, 0) gives (-1, 0, 0).
    vector3 z = this->curParams.lightTransform.GetZAxis();
    vector3 dir(-z.x, 0.0f, -z.z);
    dir.Normalize();
    fogServer->SetFogDirection(vector4(dir.x, 0.0f, dir.z, 0.0f));
    fogServer->SetConeAngle(this->curParams.fogConeAngle);
}

void
PostEffectsServer::WriteLight()
{
    if (!this->globalLightEntity.isvalid())
    {
        return;
    }
    const PostEffectsEntity::Params& p = this->curParams;
    // This is a local copy, so the changes reach the entity only through SetLight below. Light
    // properties not set here keep their values.
    nLight light = this->globalLightEntity->GetLight();
    light.SetDiffuse(p.lightColor);
    light.SetSpecular(p.lightColor);
    light.SetAmbient(p.lightAmbient);
    light.SetBackLightColor(p.lightOppositeColor);
    light.SetBackLightFactor(p.backLightFactor);
    light.SetShadowIntensity(p.lightShadowIntensity);
    this->globalLightEntity->SetLight(light);
    this->globalLightEntity->SetTransform(p.lightTransform);
}

void
PostEffectsServer::WriteSky()
{
    if (this->skyEntities.IsEmpty())
    {
        return;
    }
    nTexture2* white = this->refWhiteTexture.get();
    // The first layer is the sky being left, the second the one being approached, with
    // skyBlendWeight telling how far the change has come. Outside a fade the second layer is
    // white.
    nTexture2* first = this->curParams.GetSkyTexture() ? this->curParams.GetSkyTexture() : white;
    nTexture2* second = white;
    // RemoveEntity clears isBlending together with the target, so the target is valid whenever a
    // fade is running.
    if (this->isBlending && this->blendTargetEntity->GetParams().GetSkyTexture())
    {
        second = this->blendTargetEntity->GetParams().GetSkyTexture();
    }
    for (IndexT i = 0; i < this->skyEntities.Size(); i++)
    {
        nShaderParams& overrides = this->skyEntities[i]->GetRenderContext().GetShaderOverrides();
        overrides.SetArg(nShaderState::DiffMap0, nShaderArg(first));
        overrides.SetArg(nShaderState::DiffMap1, nShaderArg(second));
        overrides.SetArg(nShaderState::Intensity0, nShaderArg(this->curParams.skyContrast));
        overrides.SetArg(nShaderState::Intensity1, nShaderArg(this->curParams.skyBrightness));
        overrides.SetArg(nShaderState::Intensity2, nShaderArg(this->curParams.skyBlendWeight));
    }
}

//------------------------------------------------------------------------------
//  Depth of field and compose pass
//------------------------------------------------------------------------------
void
PostEffectsServer::SetDepthOfField(const DepthOfFieldParams& params)
{
    // Only stored here; the shader variable follows in the next OnFrame.
    this->depthOfField = params;
}

void
PostEffectsServer::SetComposePass(int flags)
{
    n_assert(0 != this->renderPathSection);
    nString passName = PostEffectComposeFlags::AsPassName(flags);
    n_assert(passName.IsValid());
    // The old pass goes off before the new one comes on, so two passes chosen here are not enabled
    // together.
    if (this->curComposePass)
    {
        this->curComposePass->SetEnabled(false);
        this->curComposePass = nullptr;
    }
    int passIndex = this->renderPathSection->FindPassIndex(passName);
    if (-1 == passIndex)
    {
        n_error("Invalid render path pass name: %s!", passName.Get());
        return;
    }
    this->curComposePass = &this->renderPathSection->GetPass(passIndex);
    this->curComposePass->SetEnabled(true);
    this->composeFlags = flags;
}

nRpPass*
PostEffectsServer::GetComposePass() const
{
    // Open already selects a pass, so this holds once the server has been opened.
    n_assert(0 != this->curComposePass);
    return this->curComposePass;
}

//------------------------------------------------------------------------------
//  Global light and sky
//------------------------------------------------------------------------------
void
PostEffectsServer::SetGlobalLightEntity(Graphics::LightEntity* light)
{
    // With null, WriteLight does nothing until another light is set.
    this->globalLightEntity = light;
}

Graphics::LightEntity*
PostEffectsServer::GetGlobalLightEntity() const
{
    return this->globalLightEntity.GetRaw();
}

void
PostEffectsServer::SetSkyEntities(const Util::Array<Ptr<Graphics::Entity>>& entities)
{
    // Replaces the whole list; with an empty one WriteSky returns at once.
    this->skyEntities = entities;
}

const Util::Array<Ptr<Graphics::Entity>>&
PostEffectsServer::GetSkyEntities() const
{
    return this->skyEntities;
}
} // namespace PostEffects
