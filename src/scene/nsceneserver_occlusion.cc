//------------------------------------------------------------------------------
//  scene/nsceneserver_occlusion.cc
//
//  The occlusion test: each attached render context's box is drawn as a
//  query against what is already on screen; hidden contexts are flagged
//  Occluded and skipped by the later passes.
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "gfx2/nocclusionquery.h"
#include "mathlib/bbox3.h"
#include "scene/nlightnode.h"
#include "scene/nrendercontext.h"

#include <cstdint>

namespace
{
/// boxes thinner than this on any axis are not tested
const float MinExtent = 0.001f;
/// a viewer within the box grown by this factor is never occluded by it
const float ViewerMargin = 1.2f;
/// the query box is the context's box grown by this factor
const float QueryBoxScale = 1.1f;
} // namespace

void
nSceneServer::DoOcclusionQuery()
{
    n_assert(this->occlusionQuery);
    if (!this->occlusionQueryEnabled)
    {
        return;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetHint(nGfxServer2::MvpOnly, true);
    this->occlusionQuery->Begin();
    for (int i = 0; i < this->rootArray.Size(); i++)
    {
        const int groupIndex = this->rootArray[i];
        if (this->groupArray[groupIndex].renderContext->GetFlag(nRenderContext::DoOcclusionQuery))
        {
            this->IssueOcclusionQuery(groupIndex);
        }
    }
    this->occlusionQuery->End();
    for (int i = 0; i < this->occlusionQuery->GetNumQueries(); i++)
    {
        if (this->occlusionQuery->GetOcclusionStatus(i))
        {
            const intptr_t groupIndex = reinterpret_cast<intptr_t>(this->occlusionQuery->GetUserData(i));
            this->groupArray[(int)groupIndex].renderContext->SetFlag(nRenderContext::Occluded, true);
        }
    }
    this->occlusionQuery->Clear();
    gfx->SetHint(nGfxServer2::MvpOnly, false);
}

void
nSceneServer::IssueOcclusionQuery(int groupIndex)
{
    const Group& group = this->groupArray[groupIndex];
    n_assert(group.sceneNode);
    group.renderContext->SetFlag(nRenderContext::Occluded, false);
    // a directional light lights everything wherever its group stands
    if (group.sceneNode->IsA(this->lightNodeClass) && (nLight::Directional == static_cast<nLightNode*>(group.sceneNode)->GetType()))
    {
        return;
    }
    const bbox3& box = group.renderContext->GetGlobalBox();
    const vector3 center = box.Center();
    const vector3 extents = box.Extents();
    if ((extents.x < MinExtent) || (extents.y < MinExtent) || (extents.z < MinExtent))
    {
        return;
    }
    const vector3 viewerPos = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    const bbox3 viewerBox(center, extents * ViewerMargin);
    if ((viewerPos.x > viewerBox.vmin.x) && (viewerPos.x <= viewerBox.vmax.x) && (viewerPos.y > viewerBox.vmin.y) &&
        (viewerPos.y <= viewerBox.vmax.y) && (viewerPos.z > viewerBox.vmin.z) && (viewerPos.z <= viewerBox.vmax.z))
    {
        return;
    }
    const bbox3 queryBox(center, extents * QueryBoxScale);
    this->occlusionQuery->AddShapeQuery(nGfxServer2::Box, queryBox.ToMatrix(), reinterpret_cast<void*>((intptr_t)groupIndex));
}
