#pragma once
//------------------------------------------------------------------------------
//  Graphics::Resource
//
//  A piece of the engine's scene graph named category/name[/child...]: the
//  root lives in the graphics resource pool "/res/gfx", one folder per
//  category. Loading counts a use on the root; a fresh load preloads the
//  node's resources.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "kernel/nref.h"
#include "scene/nscenenode.h"
#include "util/array.h"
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
    /// preload the node's resources on a fresh load (default true)
    void SetPreload(bool b);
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
    /// the category/name object in the pool, or null
    nSceneNode* FindRootNode() const;
    /// true when a name from outside names a resource that Load finds: category and name, no "..",
    /// no ':' or '\\', and its node in the pool or its file under "gfxlib:"
    static bool Exists(const nString& name);
    /// true for a resource name that stays inside its folder: no "..", ':' or '\\'
    static bool IsSafeName(const nString& name);

protected:
    /// destructor, the resource must be unloaded
    virtual ~Resource();

private:
    /// load the root from its file, replacing a stale one, and walk the child path
    void LoadFromFile(const Util::Array<nString>& tokens);
    /// the file of a category and name
    static nString FileName(const Util::Array<nString>& tokens);

    nString name;
    nRef<nSceneNode> refRootNode;
    nRef<nSceneNode> refNode;
    bool preload;
};

//------------------------------------------------------------------------------
inline const nString&
Resource::GetName() const
{
    return this->name;
}

inline void
Resource::SetPreload(bool b)
{
    this->preload = b;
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
