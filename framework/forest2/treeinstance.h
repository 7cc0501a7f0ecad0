#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeInstance
//
//  One placed tree: a template, an id and a world transform. Every frame in
//  which its cluster is seen it picks the level of detail for its camera
//  distance, cross-fades over one second when the level changes, and draws
//  a mesh level through its own render contexts or hands the billboard
//  level to the billboard renderer.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "scene/nrendercontext.h"
#include "util/array.h"
#include "util/stringatom.h"

class nSceneNode;

namespace Forest2
{
class Tree;

class TreeInstance : public Core::RefCounted
{
    CoreDeclareClass(TreeInstance);

public:
    /// length of a cross-fade in seconds
    static constexpr float TransitionDuration = 1.0f;
    /// the new level is fully in after this part of the fade
    static constexpr float FadeInEnd = 0.6667f;
    /// the old level starts to fade out after this part of the fade
    static constexpr float FadeOutStart = 0.3334f;

    /// constructor
    TreeInstance();
    /// destructor, the instance must be discarded
    virtual ~TreeInstance();

    /// bind to a tree, an id and a world transform; false, leaving the instance invalid, when the
    /// transform is refused
    bool Setup(Tree* tree, const Util::StringAtom& id, const matrix44& transform);
    /// release the tree
    void Discard();
    /// true while the instance has its tree
    bool IsValid() const;
    /// set the world transform; false, leaving the instance as it was, when the transform is refused
    bool SetTransform(const matrix44& transform);
    /// why a transform cannot place a tree ("non-uniform scale", ...), null when it can
    static const char* CheckTransform(const matrix44& transform);
    /// pick the level of detail and draw for a camera position and the lights that touch the cluster
    void Render(const vector3& cameraPos, const Util::Array<nRenderContext*>& lightLinks);
    /// the billboard level drawn now and its alpha (-1, 0 when none), and the scale
    void GetBillboardInfo(int& lodIndex, float& alpha, float& outScale) const;
    /// start a switch to a level, fading or at once
    void BeginTransition(int index, bool fade);
    /// advance the running fade
    void UpdateTransition();
    /// fill one render context for one level
    void UpdateRenderContext(nRenderContext& renderContext, nSceneNode* sceneNode,
                             const Util::Array<nRenderContext*>& lightLinks, float alpha, const vector4& point);
    /// true while a fade runs
    bool IsTransitionActive() const;

    /// the template
    Tree* GetTree() const;
    /// the instance id
    const Util::StringAtom& GetId() const;
    /// the world transform
    const matrix44& GetTransform() const;
    /// the world box
    const bbox3& GetGlobalBox() const;
    /// the uniform scale
    float GetScale() const;
    /// the level drawn now, -1 before the first render
    int GetCurLodIndex() const;
    /// the level being faded in, -1 without a fade
    int GetDstLodIndex() const;
    /// the opacity of the current level
    float GetCurLodAlpha() const;
    /// the opacity of the level being faded in
    float GetDstLodAlpha() const;
    /// the render context of the current level
    nRenderContext& GetCurRenderContext();
    /// the render context of the level being faded in
    nRenderContext& GetDstRenderContext();

private:
    /// the level to switch to, or -1 when the current one still serves
    int FindNewLod(float d) const;
    /// draw one level: a billboard through the renderer, a mesh through the scene server
    void RenderLod(int index, nRenderContext& renderContext, const Util::Array<nRenderContext*>& lightLinks,
                   float alpha, const vector4& point);

    Ptr<Tree> tree;
    Util::StringAtom id;
    matrix44 transform;
    matrix44 invTransform;
    bbox3 globalBox;
    double transitionStartTime;
    int curLodIndex;
    int dstLodIndex;
    nRenderContext curRenderContext;
    nRenderContext dstRenderContext;
    float curLodAlpha;
    float dstLodAlpha;
    int lastRenderFrame;
    float scale;
};

//------------------------------------------------------------------------------
inline bool
TreeInstance::IsValid() const
{
    return this->tree.isvalid();
}

inline bool
TreeInstance::IsTransitionActive() const
{
    return -1 != this->dstLodIndex;
}

inline Tree*
TreeInstance::GetTree() const
{
    return this->tree.GetRaw();
}

inline const Util::StringAtom&
TreeInstance::GetId() const
{
    return this->id;
}

inline const matrix44&
TreeInstance::GetTransform() const
{
    return this->transform;
}

inline const bbox3&
TreeInstance::GetGlobalBox() const
{
    return this->globalBox;
}

inline float
TreeInstance::GetScale() const
{
    return this->scale;
}

inline int
TreeInstance::GetCurLodIndex() const
{
    return this->curLodIndex;
}

inline int
TreeInstance::GetDstLodIndex() const
{
    return this->dstLodIndex;
}

inline float
TreeInstance::GetCurLodAlpha() const
{
    return this->curLodAlpha;
}

inline float
TreeInstance::GetDstLodAlpha() const
{
    return this->dstLodAlpha;
}

inline nRenderContext&
TreeInstance::GetCurRenderContext()
{
    return this->curRenderContext;
}

inline nRenderContext&
TreeInstance::GetDstRenderContext()
{
    return this->dstRenderContext;
}
} // namespace Forest2
