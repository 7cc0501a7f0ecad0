//------------------------------------------------------------------------------
//  scene/nsceneserver_render.cc
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "gfx2/nclipvolume.h"
#include "gfx2/nfogserver.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "particle/nparticleshapenode2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpphase.h"
#include "renderpath/nrpsection.h"
#include "renderpath/nrpsequence.h"
#include "renderpath/nrpshader.h"
#include "scene/nlightnode.h"
#include "scene/nmaterialnode.h"
#include "scene/nrendercontext.h"

#include <algorithm>
#include <cmath>

// Turns the groups of a frame into draw calls. RenderScene loads what the nodes lack, splits the
// groups into shader buckets plus light and shadow lists, sorts the buckets and walks a render
// path section from passes through phases and sequences to shapes. Lit phases run once for each
// usable light, and a group's renderCount carries over from light to light to choose the blending.
// Buckets and lists hold positions in groupArray, so that array must not change between SplitNodes
// and the last pass. RenderOverlays draws only the trailing overlay passes, over a picture that
// RenderSection kept.
void
nSceneServer::RenderScene()
{
    n_assert(nGfxServer2::Instance());
    // loading first: a node resolves its shader bucket when it loads
    this->ValidateNodeResources();
    this->SplitNodes();
    for (int i = 0; i < this->lightArray.Size(); i++)
    {
        this->ComputeLightScissors(this->lightArray[i]);
        this->ComputeLightClipPlanes(this->lightArray[i]);
    }
    this->SortNodes();
    int sectionIndex = this->renderPath.FindSectionIndex(this->renderPathSection);
    n_assert(-1 != sectionIndex);
    this->RenderSection(this->renderPath.GetSection(sectionIndex), sectionIndex);
}

// The caller has to make sure of HasKeptPicture first, as keptSection serves as an index without a
// further test. Nodes are neither loaded nor sorted on this path, so the shapes of a bucket draw
// in the order of groupArray.
void
nSceneServer::RenderOverlays()
{
    n_assert(this->HasKeptPicture());
    // empties the buckets of the last full frame, whose groups are gone
    this->SplitNodes();
    nRpSection& section = this->renderPath.GetSection(this->keptSection);
    nFogServer::Instance()->ApplyFog();
    const int numPasses = section.Begin();
    if (!nGfxServer2::Instance()->CopyRenderTarget(this->keptPicture, nullptr))
    {
        this->ReleaseKeptPicture();
    }
    for (int passIndex = FirstOverlayPass(section); passIndex < numPasses; passIndex++)
    {
        this->RenderPass(section.GetPass(passIndex));
    }
    section.End();
}

// Counts back from the end, so only an unbroken tail of overlay passes qualifies. With the overlay
// flags no, yes, no, yes, yes the count falls from 5 to 3 and stops at pass 2; pass 1 then draws
// as an ordinary pass. The result is the number of passes when the last one is no overlay, and 0
// when all are.
int
nSceneServer::FirstOverlayPass(nRpSection& section)
{
    int first = section.GetNumPasses();
    while ((first > 0) && section.GetPass(first - 1).GetOverlay())
    {
        first--;
    }
    return first;
}

// One group can land in several lists, for example as a shape and as a shadow caster. The Occluded
// flag is not tested yet, since occlusion passes run later within the section; the draw loops test
// it themselves.
void
nSceneServer::SplitNodes()
{
    for (int i = 0; i < NumBuckets; i++)
    {
        this->shapeBucket[i].Reset();
    }
    // emptied, not freed: the records' plane arrays keep their storage for the next frame
    this->lightArray.Reset();
    this->shadowLightArray.Reset();
    this->shadowArray.Reset();
    for (int i = 0; i < this->groupArray.Size(); i++)
    {
        const Group& group = this->groupArray[i];
        n_assert(group.sceneNode);
        if (group.sceneNode->HasGeometry() && group.renderContext->GetFlag(nRenderContext::ShapeVisible))
        {
            n_assert(group.sceneNode->HasShader());
            int bucketIndex = static_cast<nMaterialNode*>(group.sceneNode)->GetShaderIndex();
            // Index -1 keeps the shape out of all buckets and so out of all sequences, while its
            // light and shadow entries are still made below.
            if (-1 != bucketIndex)
            {
                n_assert((bucketIndex >= 0) && (bucketIndex < NumBuckets));
                this->shapeBucket[bucketIndex].Append(i);
            }
        }
        if (group.sceneNode->HasLight())
        {
            n_assert(group.sceneNode->IsA(this->lightNodeClass));
            LightInfo lightInfo;
            lightInfo.groupIndex = i;
            this->lightArray.Append(lightInfo);
        }
        if (group.sceneNode->HasShadow() && group.renderContext->GetFlag(nRenderContext::ShadowVisible))
        {
            this->shadowArray.Append(i);
        }
    }
}

// The result of LoadResources is not looked at: a node that is still invalid afterwards is tried
// again by the next RenderScene.
void
nSceneServer::ValidateNodeResources()
{
    for (int i = 0; i < this->groupArray.Size(); i++)
    {
        nSceneNode* node = this->groupArray[i].sceneNode;
        if (!node->AreResourcesValid())
        {
            node->LoadResources();
        }
    }
}

void
nSceneServer::SortNodes()
{
    const vector3 viewerPos = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    for (int i = 0; i < NumBuckets; i++)
    {
        if (this->shapeBucket[i].Size() > 1)
        {
            this->SortBucket(this->shapeBucket[i], viewerPos);
        }
    }
}

namespace
{
/// destination blends of a shape's first light (inverse source alpha) and of every further light (one)
const int BlendInvSrcAlpha = 6;
const int BlendOne = 2;

/// the squared distance of a point from the viewer, -1 for NaN so that NaN sorts last
float
SquaredDistance(const vector3& position, const vector3& viewerPos)
{
    // A sum of squares is never negative, so -1 stays apart from all real distances. A raw NaN
    // would be unequal to its neighbours yet neither nearer nor farther, an order std::sort must
    // not be given.
    const float distance = (position - viewerPos).LengthSquared();
    return std::isnan(distance) ? -1.0f : distance;
}
} // namespace

// Orders by ascending priority, then from far to near, then by emitter distance. Two entries of
// priority 0 at squared distances 25 and 100 and one of priority 1 at 400 come out as 100, 25,
// 400. Entries equal in all three keys have no defined order, because std::sort is not stable.
void
nSceneServer::SortBucket(Util::Array<int>& bucket, const vector3& viewerPos)
{
    // keys are computed once and compared exactly, which keeps the order strict and weak
    this->sortScratch.Reset();
    for (int i = 0; i < bucket.Size(); i++)
    {
        const Group& group = this->groupArray[bucket[i]];
        SortEntry entry;
        entry.priority = group.sceneNode->GetRenderPri();
        entry.distance = SquaredDistance(group.modelTransform.GetPosition(), viewerPos);
        // particles draw untransformed: their emitter orders them among themselves
        entry.emitterDistance = group.sceneNode->IsA(this->particleShapeClass)
                                    ? SquaredDistance(static_cast<nParticleShapeNode2*>(group.sceneNode)->GetEmitterPosition(), viewerPos)
                                    : entry.distance;
        entry.groupIndex = bucket[i];
        this->sortScratch.Append(entry);
    }
    std::sort(this->sortScratch.Begin(), this->sortScratch.End(), [](const SortEntry& a, const SortEntry& b) {
        if (a.priority != b.priority)
        {
            return a.priority < b.priority;
        }
        if (a.distance != b.distance)
        {
            return a.distance > b.distance;
        }
        // Decides only between entries at the same distance; for shapes that are not particles
        // both distances are the same, so they tie here too.
        return a.emitterDistance > b.emitterDistance;
    });
    for (int i = 0; i < bucket.Size(); i++)
    {
        bucket[i] = this->sortScratch[i].groupIndex;
    }
}

// The picture is kept between the last ordinary pass and the first trailing overlay. With three
// passes of which only the last is an overlay, firstOverlay is 2, so KeepPicture runs once passes
// 0 and 1 are through.
void
nSceneServer::RenderSection(nRpSection& section, int sectionIndex)
{
    nFogServer::Instance()->ApplyFog();
    const int numPasses = section.Begin();
    const int firstOverlay = FirstOverlayPass(section);
    // Without trailing overlays the loop never arrives at firstOverlay, so a picture kept earlier
    // for this section has to be given up here.
    if ((firstOverlay == numPasses) && (sectionIndex == this->keptSection))
    {
        this->keptSection = -1;
    }
    for (int passIndex = 0; passIndex < numPasses; passIndex++)
    {
        if ((passIndex == firstOverlay) && this->pictureKept)
        {
            this->keptSection = this->KeepPicture() ? sectionIndex : -1;
        }
        this->RenderPass(section.GetPass(passIndex));
    }
    section.End();
}

void
nSceneServer::RenderPass(nRpPass& pass)
{
    if (!pass.GetEnabled())
    {
        return;
    }
    if (pass.GetShadowTechnique() != nRpPass::NoShadows)
    {
        this->ComputeShadowLights();
        this->RenderShadow(pass);
        return;
    }
    if (pass.GetOcclusionQuery())
    {
        this->DoOcclusionQuery();
        return;
    }
    int numPhases = pass.Begin();
    for (int phaseIndex = 0; phaseIndex < numPhases; phaseIndex++)
    {
        nRpPhase& phase = pass.GetPhase(phaseIndex);
        if (phase.GetLightMode() == nRpPhase::Off)
        {
            this->RenderPhaseUnlit(phase);
        }
        else
        {
            this->RenderPhaseLights(phase);
        }
    }
    pass.End();
}

void
nSceneServer::RenderPhaseUnlit(nRpPhase& phase)
{
    nGfxServer2::Instance()->SetLightingType(0);
    int numSequences = phase.Begin();
    for (int seqIndex = 0; seqIndex < numSequences; seqIndex++)
    {
        this->RenderSequence(phase.GetSequence(seqIndex), nRpShader::Base, nullptr);
    }
    phase.End();
}

// The whole phase is repeated per light: three usable lights and two sequences make six
// RenderSequence calls. Skipped lights leave the loop body before phase.Begin, which keeps Begin
// and End paired.
void
nSceneServer::RenderPhaseLights(nRpPhase& phase)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetLightingType(1);
    for (int lightIndex = 0; lightIndex < this->lightArray.Size(); lightIndex++)
    {
        gfx->ClearLights();
        const LightInfo& lightInfo = this->lightArray[lightIndex];
        const Group& lightGroup = this->groupArray[lightInfo.groupIndex];
        n_assert(lightGroup.sceneNode->HasLight());
        nLightNode* lightNode = this->GetLightNode(lightInfo);
        // a light without range would leave the previous light's parameters on the shapes
        if (lightGroup.renderContext->GetFlag(nRenderContext::Occluded) || !lightNode->CheckLightRange())
        {
            continue;
        }
        lightNode->ApplyLight(this, lightGroup.renderContext, lightGroup.modelTransform, lightInfo.shadowLightMask);
        const int variant = LightVariant(*lightNode);
        int numSequences = phase.Begin();
        this->ApplyLightLimits(lightInfo);
        for (int seqIndex = 0; seqIndex < numSequences; seqIndex++)
        {
            this->RenderSequence(phase.GetSequence(seqIndex), variant, &lightGroup);
        }
        phase.End();
    }
    // Once after the loop is enough, as each light sets its own limits; without it the last
    // light's limits would still cut the passes that follow.
    this->ResetLightLimits();
}

int
nSceneServer::LightVariant(const nLightNode& lightNode)
{
    const bool castShadows = lightNode.GetCastShadows();
    switch (lightNode.GetType())
    {
        case nLight::Point:       return castShadows ? nRpShader::PointLightShadow : nRpShader::PointLight;
        case nLight::Directional: return castShadows ? nRpShader::DirectionalLightShadow : nRpShader::DirectionalLight;
        default:                  return nRpShader::Base;
    }
}

void
nSceneServer::RenderSequence(nRpSequence& sequence, int variant, const Group* lightGroup)
{
    int bucketIndex = sequence.GetShaderBucketIndex();
    n_assert(bucketIndex >= 0);
    const Util::Array<int>& bucket = this->shapeBucket[bucketIndex];
    if (bucket.IsEmpty())
    {
        return;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    nFogServer* fog = nFogServer::Instance();
    const bool shaderUpdates = sequence.GetShaderUpdatesEnabled();
    const bool obeyLinks = lightGroup && this->obeyLightLinks;
    // a lit shape wholly outside the light's clip planes counts as lit without being drawn: it would not have
    // touched a pixel, and the next light blends as it would after that draw
    const nClipVolume lightVolume(gfx->GetTransform(nGfxServer2::ViewProjection));
    int numShaderPasses = sequence.Begin(variant);
    nShader2* shader = sequence.GetShader();
    for (int shaderPass = 0; shaderPass < numShaderPasses; shaderPass++)
    {
        sequence.BeginPass(shaderPass);
        nSceneNode* prevNode = nullptr;
        for (int i = 0; i < bucket.Size(); i++)
        {
            Group& group = this->groupArray[bucket[i]];
            n_assert(group.renderContext->GetFlag(nRenderContext::ShapeVisible));
            if (group.renderContext->GetFlag(nRenderContext::Occluded) || (obeyLinks && !this->IsLinked(group, *lightGroup)))
            {
                continue;
            }
            if (lightGroup && this->IsShapeOutside(group, lightVolume))
            {
                group.renderCount++;
                continue;
            }
            // Neighbouring groups of one node share its setup: nodes A, A, B need two setups,
            // while A, B, A need three. Skipped groups leave prevNode alone, so it still names the
            // node whose shader state and geometry are applied.
            if (group.sceneNode != prevNode)
            {
                group.sceneNode->ApplyShader(this, shader);
                group.sceneNode->ApplyGeometry(this);
            }
            gfx->SetTransform(nGfxServer2::Model, group.modelTransform);
            fog->ApplyFogCenter();
            if (shaderUpdates)
            {
                group.sceneNode->RenderShader(this, shader, group.renderContext);
            }
            if (lightGroup)
            {
                lightGroup->sceneNode->RenderLight(this, lightGroup->renderContext, lightGroup->modelTransform);
                this->RenderShapeLit(group, sequence);
            }
            else
            {
                this->RenderShape(group);
            }
            prevNode = group.sceneNode;
        }
        sequence.EndPass();
    }
    sequence.End();
}

// The box is in global space, so the volume has to come from a matrix without a model transform. A
// node that does not promise to stay inside its box is never reported as outside and gets drawn.
bool
nSceneServer::IsShapeOutside(const Group& group, const nClipVolume& volume) const
{
    return group.sceneNode->KeepsGeometryInBox() && volume.Excludes(group.renderContext->GetGlobalBox());
}

// renderCount is read before it is raised. A shape drawn once for each of three lights sees 0, 1
// and 2: the first draw takes the sequence's alpha setting, the other two add to it.
void
nSceneServer::RenderShapeLit(Group& group, const nRpSequence& sequence)
{
    // the first light of a shape blends as the sequence asks, every further light adds
    nShader2* shader = sequence.GetShader();
    if (0 == group.renderCount++)
    {
        shader->SetBool(nShaderState::AlphaBlendEnable, sequence.GetFirstLightAlpha());
        shader->SetInt(nShaderState::AlphaDstBlend, BlendInvSrcAlpha);
    }
    else
    {
        // The first light may have left blending off; without this the second light would
        // overwrite the first instead of adding to it.
        shader->SetBool(nShaderState::AlphaBlendEnable, true);
        shader->SetInt(nShaderState::AlphaDstBlend, BlendOne);
    }
    this->RenderShape(group);
}

void
nSceneServer::RenderShape(const Group& group)
{
    nSceneNode* node = group.sceneNode;
    if (node->HasScissorRect())
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
        // Shapes that follow must be cut by the rectangle that was in force before, not by this
        // node's own.
        const rectangle savedRect = gfx->GetScissorRect();
        node->ApplyScissorRect();
        node->RenderGeometry(this, group.renderContext);
        gfx->SetScissorRect(savedRect);
    }
    else
    {
        node->RenderGeometry(this, group.renderContext);
    }
}
