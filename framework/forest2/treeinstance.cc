//------------------------------------------------------------------------------
//  forest2/treeinstance.cc
//------------------------------------------------------------------------------
#include "forest2/treeinstance.h"
#include "forest2/tree.h"
#include "forest2/treebillboardrenderer.h"
#include "forest2/treeserver.h"
#include "gfx2/nshaderstate.h"
#include "graphics/server.h"
#include "mathlib/nfloat4.h"
#include "scene/nsceneserver.h"
#include "scene/ntransformnode.h"

#include <algorithm>
#include <cmath>

namespace Forest2
{
// Draws one placed tree, choosing its level of detail by camera distance and blending from the
// current level to the next over time. Render drives it: it either looks for a new level or
// advances the running transition, then draws the current level and, during a transition, the
// destination level too. Mesh levels go to the scene server through a render context, billboard
// levels to the thread's billboard renderer, which can ask for level and alpha through
// GetBillboardInfo. An index of -1 stands for no level.
CoreImplementClass(Forest2::TreeInstance, 'TREI', Core::RefCounted);

/// the largest difference of two axis lengths of a uniform scale (exclusive)
static const float MaxScaleDifference = 0.05f;

TreeInstance::TreeInstance() :
    transitionStartTime(0.0),
    curLodIndex(-1),
    dstLodIndex(-1),
    curLodAlpha(1.0f),
    dstLodAlpha(1.0f),
    lastRenderFrame(-2),
    scale(0.0f)
{
}

TreeInstance::~TreeInstance()
{
    n_assert(!this->IsValid());
}

bool
TreeInstance::Setup(Tree* t, const Util::StringAtom& instanceId, const matrix44& m)
{
    n_assert(!this->IsValid());
    // SetTransform reads the tree's bounding box, so the tree must be in place before the call. A
    // refused transform takes it away again and leaves the instance invalid.
    this->tree = t;
    if (!this->SetTransform(m))
    {
        this->tree = nullptr;
        return false;
    }
    this->id = instanceId;
    // With -2, the next frame number would be -1, so the first Render does not count as following
    // a drawn frame, not even in frame 0.
    this->lastRenderFrame = -2;
    return true;
}

void
TreeInstance::Discard()
{
    n_assert(this->IsValid());
    this->tree = nullptr;
}

// Returns null for a usable transform, otherwise the reason. Y and Z are compared with X by
// absolute difference: lengths 1, 1.04 and 0.97 pass, while 10, 10.1 and 10 fail although they
// differ by just one percent.
const char*
TreeInstance::CheckTransform(const matrix44& m)
{
    for (int row = 0; row < 4; row++)
    {
        for (int col = 0; col < 4; col++)
        {
            // Tested first so that NaN or infinity gets its own message; in the comparisons below
            // NaN would end up as a non-uniform scale.
            if (!std::isfinite(m.m[row][col]))
            {
                return "a transform that is not a number";
            }
        }
    }
    const float sx = m.GetXAxis().Length();
    const float dy = sx - m.GetYAxis().Length();
    const float dz = sx - m.GetZAxis().Length();
    if ((-MaxScaleDifference < dy) && (dy < MaxScaleDifference) && (-MaxScaleDifference < dz) &&
        (dz < MaxScaleDifference))
    {
        return nullptr;
    }
    return "non-uniform scale";
}

bool
TreeInstance::SetTransform(const matrix44& m)
{
    // Nothing is written before this test, so a refused matrix leaves the old transform, inverse,
    // box and scale in force.
    if (nullptr != CheckTransform(m))
    {
        return false;
    }
    this->transform = m;
    this->invTransform = m;
    this->invTransform.InvertSimple();
    // Starts again from the tree's own box, so repeated calls do not enlarge the result step by
    // step.
    this->globalBox = this->tree->GetBoundingBox();
    this->globalBox.Transform(m);
    this->scale = m.GetXAxis().Length();
    return true;
}

//------------------------------------------------------------------------------
//  Rendering
//------------------------------------------------------------------------------
int
TreeInstance::FindNewLod(float d) const
{
    const Util::Array<Ptr<TreeLOD>>& lods = this->tree->GetLODs();
    // The current level is asked first, so where two ranges overlap it stays and the instance does
    // not flip between them. The result -1 means no change.
    if ((-1 != this->curLodIndex) && lods[this->curLodIndex]->HoldsDistance(d))
    {
        return -1;
    }
    n_assert(InvalidIndex == this->dstLodIndex);
    const int last = lods.Size() - 1;
    // The last level is left out because it takes whatever the others do not hold. A tree without
    // levels gives last = -1 and, with nothing drawn yet, the result -1.
    for (int i = 0; i < last; i++)
    {
        if (lods[i]->HoldsDistance(d))
        {
            return i;
        }
    }
    // the last level, also beyond every range; then it needs no switch when it is drawn already
    return (last != this->curLodIndex) ? last : -1;
}

void
TreeInstance::Render(const vector3& cameraPos, const Util::Array<nRenderContext*>& lightLinks)
{
    TreeServer* treeServer = TreeServer::Instance();
    const int frameCount = treeServer->GetFrameCount();
    // True if the last Render was in the frame just before: 41 then 42 fades to a new level, 40
    // then 42 switches at once. It must be worked out before lastRenderFrame is overwritten.
    const bool wasRendered = (this->lastRenderFrame + 1 == frameCount);
    this->lastRenderFrame = frameCount;

    if (!this->IsTransitionActive())
    {
        const float d = (cameraPos - this->transform.GetPosition()).Length();
        const int newLod = this->FindNewLod(d);
        if (-1 != newLod)
        {
            this->BeginTransition(newLod, wasRendered);
        }
    }
    else
    {
        // No new level is sought while a transition runs; one that ends here leaves the next
        // choice to the following Render.
        this->UpdateTransition();
    }

    // Brings the point into the tree's model space; the w of 1 makes the translation count.
    const vector4 modelPoint = this->invTransform.TransformVector4(vector4(treeServer->GetPointOfInterest(), 1.0f));
    if (-1 != this->curLodIndex)
    {
        this->RenderLod(this->curLodIndex, this->curRenderContext, lightLinks, this->curLodAlpha, modelPoint);
    }
    if (this->IsTransitionActive())
    {
        // The destination has a context of its own, so filling it does not overwrite the one just
        // attached for the current level.
        this->RenderLod(this->dstLodIndex, this->dstRenderContext, lightLinks, this->dstLodAlpha, modelPoint);
    }
}

void
TreeInstance::RenderLod(int index, nRenderContext& renderContext, const Util::Array<nRenderContext*>& lightLinks,
                        float alpha, const vector4& point)
{
    TreeLOD* lod = this->tree->GetLODs()[index];
    if (lod->IsBillboard())
    {
        TreeBillboardRenderer::Instance()->AddTreeInstance(this);
    }
    else
    {
        this->UpdateRenderContext(renderContext, lod->GetNode(), lightLinks, alpha, point);
        nSceneServer::Instance()->Attach(&renderContext);
    }
}

void
TreeInstance::BeginTransition(int index, bool fade)
{
    n_assert(!this->IsTransitionActive());
    if (fade)
    {
        // The current level keeps its index and alpha and goes on being drawn, while the new one
        // starts at alpha 0.
        this->transitionStartTime = TreeServer::Instance()->GetTime();
        this->dstLodIndex = index;
        this->dstLodAlpha = 0.0f;
    }
    else
    {
        this->curLodIndex = index;
        this->curLodAlpha = 1.0f;
        this->dstLodAlpha = 0.0f;
        this->dstLodIndex = -1;
    }
}

void
TreeInstance::UpdateTransition()
{
    n_assert(this->IsTransitionActive());
    const float t = (float)(TreeServer::Instance()->GetTime() - this->transitionStartTime);
    // Past the end, the destination becomes the current level before Render draws, so it appears
    // at full alpha in this same frame.
    if (t > TransitionDuration)
    {
        this->curLodAlpha = 1.0f;
        this->curLodIndex = this->dstLodIndex;
        this->dstLodAlpha = 0.0f;
        this->dstLodIndex = -1;
        return;
    }
    // The new level fades in first: at half of FadeInEnd its alpha is 0.5. The clamp keeps it at 0
    // should the elapsed time be negative.
    this->dstLodAlpha = (t < FadeInEnd) ? std::clamp(t / FadeInEnd, 0.0f, 1.0f) : 1.0f;
    // Until FadeOutStart the old level keeps its alpha. The fade out also lasts FadeInEnd, so half
    // that time after FadeOutStart the alpha is 0.5.
    if (t >= FadeOutStart)
    {
        this->curLodAlpha = 1.0f - std::clamp((t - FadeOutStart) / FadeInEnd, 0.0f, 1.0f);
    }
}

void
TreeInstance::UpdateRenderContext(nRenderContext& renderContext, nSceneNode* sceneNode,
                                  const Util::Array<nRenderContext*>& lightLinks, float alpha, const vector4& point)
{
    n_assert(0 != sceneNode);
    renderContext.SetRootNode(sceneNode);
    renderContext.SetTransform(this->transform);
    renderContext.SetFrameId((uint)Graphics::Server::Instance()->GetFrameId());
    // The context is reused from frame to frame, so the old light links must go before the current
    // ones are added.
    renderContext.ClearLinks();
    for (int i = 0; i < lightLinks.Size(); i++)
    {
        renderContext.AddLink(lightLinks[i]);
    }
    renderContext.SetGlobalBox(this->globalBox);
    // Alpha and point are set as overrides on the context, so instances that share a scene node
    // can each have their own values.
    nShaderParams& params = renderContext.GetShaderOverrides();
    params.SetArg(nShaderState::Intensity1, nShaderArg(alpha));
    const nFloat4 p = { point.x, point.y, point.z, point.w };
    params.SetArg(nShaderState::PointOfInterest, nShaderArg(p));
    renderContext.SetFlag(nRenderContext::DoOcclusionQuery, false);
}

void
TreeInstance::GetBillboardInfo(int& lodIndex, float& alpha, float& outScale) const
{
    outScale = this->scale;
    const Util::Array<Ptr<TreeLOD>>& lods = this->tree->GetLODs();
    // The current level wins if both are billboards. With a mesh as current level and a billboard
    // fading in at 0.4, the result is the destination index and 0.4.
    if ((-1 != this->curLodIndex) && lods[this->curLodIndex]->IsBillboard())
    {
        lodIndex = this->curLodIndex;
        alpha = this->curLodAlpha;
    }
    else if ((-1 != this->dstLodIndex) && lods[this->dstLodIndex]->IsBillboard())
    {
        lodIndex = this->dstLodIndex;
        alpha = this->dstLodAlpha;
    }
    else
    {
        // No billboard level is in use; the caller can tell by the -1, while the scale is set in
        // every case.
        lodIndex = -1;
        alpha = 0.0f;
    }
}
} // namespace Forest2
