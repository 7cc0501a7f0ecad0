#pragma once
//------------------------------------------------------------------------------
//  nRenderContext
//
//  The state of one drawn instance of a shared scene graph: its world
//  transform and box, its root node (one counted reference), flags,
//  per-instance variables, linked contexts (the lights that may light it)
//  and per-instance shader parameter overrides.
//------------------------------------------------------------------------------
#include "gfx2/nshaderparams.h"
#include "kernel/nref.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "scene/nscenenode.h"
#include "util/array.h"
#include "variable/nvariablecontext.h"

class nRenderContext
{
public:
    /// flag bits
    enum Flag
    {
        ShapeVisible = (1 << 0),
        ShadowVisible = (1 << 1),
        Occluded = (1 << 2),
        CastShadows = (1 << 3),
        DoOcclusionQuery = (1 << 4),
    };

    /// visible, shadow-visible, casting shadows, occlusion-tested; box ±1000
    nRenderContext();
    /// drops the reference on the root node
    ~nRenderContext();

    /// set the root node, taking a reference and dropping the old one
    void SetRootNode(nSceneNode* node);
    /// the root node, which must be set
    nSceneNode* GetRootNode() const;
    /// set the world transform
    void SetTransform(const matrix44& m);
    /// the world transform
    const matrix44& GetTransform() const;
    /// set the world bounding box
    void SetGlobalBox(const bbox3& box);
    /// the world bounding box
    const bbox3& GetGlobalBox() const;
    /// set or clear a flag
    void SetFlag(Flag flag, bool on);
    /// true when a flag is set
    bool GetFlag(Flag flag) const;
    /// set the frame the owner last prepared the context for
    void SetFrameId(uint id);
    /// the frame the owner last prepared the context for
    uint GetFrameId() const;
    /// set the factor on the shadow intensity
    void SetShadowIntensity(float intensity);
    /// the factor on the shadow intensity
    float GetShadowIntensity() const;

    /// link another context
    void AddLink(nRenderContext* link);
    /// remove every link, keeping the capacity
    void ClearLinks();
    /// number of links
    int GetNumLinks() const;
    /// the linked context at an index
    nRenderContext* GetLinkAt(int index) const;

    /// append a copy of a variable, even when one with its handle exists
    void AddVariable(const nVariable& var);
    /// the variable with a handle, null when none
    nVariable* GetVariable(nVariable::Handle h) const;
    /// the variables
    nVariableContext& GetVariableContext();
    /// the per-instance shader parameter overrides
    nShaderParams& GetShaderOverrides();

private:
    nRenderContext(const nRenderContext&) = delete;
    nRenderContext& operator=(const nRenderContext&) = delete;

    nVariableContext varContext;
    uint frameId;
    uint flags;
    matrix44 transform;
    bbox3 globalBox;
    nRef<nSceneNode> rootNode;
    float shadowIntensity;
    Util::Array<nRenderContext*> links;
    nShaderParams shaderOverrides;
};

inline
nRenderContext::nRenderContext() :
    varContext(4, 4),
    frameId(0xFFFFFFFF),
    flags(ShapeVisible | ShadowVisible | CastShadows | DoOcclusionQuery),
    globalBox(vector3(0.0f, 0.0f, 0.0f), vector3(1000.0f, 1000.0f, 1000.0f)),
    shadowIntensity(1.0f)
{
}

inline
nRenderContext::~nRenderContext()
{
    if (this->rootNode.isvalid())
    {
        this->rootNode->Release();
    }
}

inline void
nRenderContext::SetRootNode(nSceneNode* node)
{
    n_assert(node);
    node->AddRef();
    if (this->rootNode.isvalid())
    {
        this->rootNode->Release();
    }
    this->rootNode = node;
}

inline nSceneNode*
nRenderContext::GetRootNode() const
{
    return this->rootNode.get();
}

inline void
nRenderContext::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
nRenderContext::GetTransform() const
{
    return this->transform;
}

inline void
nRenderContext::SetGlobalBox(const bbox3& box)
{
    this->globalBox = box;
}

inline const bbox3&
nRenderContext::GetGlobalBox() const
{
    return this->globalBox;
}

inline void
nRenderContext::SetFlag(Flag flag, bool on)
{
    if (on)
    {
        this->flags |= flag;
    }
    else
    {
        this->flags &= ~(uint)flag;
    }
}

inline bool
nRenderContext::GetFlag(Flag flag) const
{
    return 0 != (this->flags & flag);
}

inline void
nRenderContext::SetFrameId(uint id)
{
    this->frameId = id;
}

inline uint
nRenderContext::GetFrameId() const
{
    return this->frameId;
}

inline void
nRenderContext::SetShadowIntensity(float intensity)
{
    this->shadowIntensity = intensity;
}

inline float
nRenderContext::GetShadowIntensity() const
{
    return this->shadowIntensity;
}

inline void
nRenderContext::AddLink(nRenderContext* link)
{
    n_assert(link);
    this->links.Append(link);
}

inline void
nRenderContext::ClearLinks()
{
    this->links.Clear();
}

inline int
nRenderContext::GetNumLinks() const
{
    return this->links.Size();
}

inline nRenderContext*
nRenderContext::GetLinkAt(int index) const
{
    return this->links[index];
}

inline void
nRenderContext::AddVariable(const nVariable& var)
{
    this->varContext.AddVariable(var);
}

inline nVariable*
nRenderContext::GetVariable(nVariable::Handle h) const
{
    return this->varContext.GetVariable(h);
}

inline nVariableContext&
nRenderContext::GetVariableContext()
{
    return this->varContext;
}

inline nShaderParams&
nRenderContext::GetShaderOverrides()
{
    return this->shaderOverrides;
}
