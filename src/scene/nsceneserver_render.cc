//------------------------------------------------------------------------------
//  scene/nsceneserver_render.cc
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "gfx2/nfogserver.h"
#include "gfx2/ngfxserver2.h"
#include "particle/nparticleshapenode2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpphase.h"
#include "renderpath/nrpsection.h"
#include "renderpath/nrpsequence.h"
#include "renderpath/nrpshader.h"
#include "scene/nmaterialnode.h"
#include "scene/nrendercontext.h"

#include <algorithm>
#include <cmath>

void
nSceneServer::RenderScene()
{
    n_assert(nGfxServer2::Instance());
    // loading first: a node resolves its shader bucket when it loads
    this->ValidateNodeResources();
    this->SplitNodes();
    this->SortNodes();
    int sectionIndex = this->renderPath.FindSectionIndex(this->renderPathSection);
    n_assert(-1 != sectionIndex);
    this->RenderSection(this->renderPath.GetSection(sectionIndex));
}

void
nSceneServer::SplitNodes()
{
    for (int i = 0; i < NumBuckets; i++)
    {
        this->shapeBucket[i].Reset();
    }
    for (int i = 0; i < this->groupArray.Size(); i++)
    {
        const Group& group = this->groupArray[i];
        n_assert(group.sceneNode);
        if (group.sceneNode->HasGeometry() && group.renderContext->GetFlag(nRenderContext::ShapeVisible))
        {
            n_assert(group.sceneNode->HasShader());
            int bucketIndex = static_cast<nMaterialNode*>(group.sceneNode)->GetShaderIndex();
            if (-1 != bucketIndex)
            {
                n_assert((bucketIndex >= 0) && (bucketIndex < NumBuckets));
                this->shapeBucket[bucketIndex].Append(i);
            }
        }
    }
}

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
/// the squared distance of a point from the viewer, -1 for NaN so that NaN sorts last
float
SquaredDistance(const vector3& position, const vector3& viewerPos)
{
    const float distance = (position - viewerPos).LengthSquared();
    return std::isnan(distance) ? -1.0f : distance;
}
} // namespace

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
        return a.emitterDistance > b.emitterDistance;
    });
    for (int i = 0; i < bucket.Size(); i++)
    {
        bucket[i] = this->sortScratch[i].groupIndex;
    }
}

void
nSceneServer::RenderSection(nRpSection& section)
{
    nFogServer::Instance()->ApplyFog();
    int numPasses = section.Begin();
    for (int passIndex = 0; passIndex < numPasses; passIndex++)
    {
        nRpPass& pass = section.GetPass(passIndex);
        if (!pass.GetEnabled() || (pass.GetShadowTechnique() != nRpPass::NoShadows) || pass.GetOcclusionQuery())
        {
            continue;
        }
        int numPhases = pass.Begin();
        for (int phaseIndex = 0; phaseIndex < numPhases; phaseIndex++)
        {
            nRpPhase& phase = pass.GetPhase(phaseIndex);
            if (phase.GetLightMode() == nRpPhase::Off)
            {
                this->RenderPhaseUnlit(phase);
            }
        }
        pass.End();
    }
    section.End();
}

void
nSceneServer::RenderPhaseUnlit(nRpPhase& phase)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    nFogServer* fog = nFogServer::Instance();
    gfx->SetLightingType(0);
    int numSequences = phase.Begin();
    for (int seqIndex = 0; seqIndex < numSequences; seqIndex++)
    {
        nRpSequence& sequence = phase.GetSequence(seqIndex);
        int bucketIndex = sequence.GetShaderBucketIndex();
        n_assert(bucketIndex >= 0);
        const Util::Array<int>& bucket = this->shapeBucket[bucketIndex];
        if (bucket.IsEmpty())
        {
            continue;
        }
        const bool shaderUpdates = sequence.GetShaderUpdatesEnabled();
        int numShaderPasses = sequence.Begin(nRpShader::Base);
        nShader2* shader = sequence.GetShader();
        for (int shaderPass = 0; shaderPass < numShaderPasses; shaderPass++)
        {
            sequence.BeginPass(shaderPass);
            nSceneNode* prevNode = nullptr;
            for (int i = 0; i < bucket.Size(); i++)
            {
                const Group& group = this->groupArray[bucket[i]];
                n_assert(group.renderContext->GetFlag(nRenderContext::ShapeVisible));
                if (group.renderContext->GetFlag(nRenderContext::Occluded))
                {
                    continue;
                }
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
                this->RenderShape(group);
                prevNode = group.sceneNode;
            }
            sequence.EndPass();
        }
        sequence.End();
    }
    phase.End();
}

void
nSceneServer::RenderShape(const Group& group)
{
    nSceneNode* node = group.sceneNode;
    if (node->HasScissorRect())
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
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
