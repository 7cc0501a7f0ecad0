// Minimal: finds the root under "/res/gfx" or loads it from "gfxlib:%s/%s.hx2" and counts its use; no preloading and no stale-root reload.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::Resource
//
//  A piece of the engine's scene graph named category/name[/child...]: the
//  root lives in the graphics resource pool "/res/gfx", one folder per
//  category. Loading counts a use on the root.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "kernel/nref.h"
#include "scene/nscenenode.h"
#include "util/nstring.h"

namespace Graphics
{
class Resource : public Foundation::RefCounted
{
    FrameworkDeclareClass(Resource);

public:
    /// constructor, no name
    Resource();

    /// set the resource name
    void SetName(const nString& n);
    /// the resource name
    const nString& GetName() const;
    /// true while the node is bound
    bool IsLoaded() const;
    /// find or load the root and bind the named node
    void Load();
    /// give the use back, releasing the root when unused and asked to
    void Unload(bool releaseWhenUnused);
    /// the node named by the whole resource name
    nSceneNode* GetNode() const;
    /// the root that carries the use count
    nSceneNode* GetRootNode() const;

protected:
    /// destructor, the resource must be unloaded
    virtual ~Resource();

private:
    /// the category/name object in the pool, or null
    nSceneNode* FindRootNode() const;

    nString name;
    nRef<nSceneNode> refRootNode;
    nRef<nSceneNode> refNode;
};

//------------------------------------------------------------------------------
inline const nString&
Resource::GetName() const
{
    return this->name;
}

inline bool
Resource::IsLoaded() const
{
    return this->refNode.isvalid();
}

inline nSceneNode*
Resource::GetNode() const
{
    return this->refNode.get();
}

inline nSceneNode*
Resource::GetRootNode() const
{
    return this->refRootNode.get();
}
} // namespace Graphics
