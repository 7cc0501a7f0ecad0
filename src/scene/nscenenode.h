#pragma once
//------------------------------------------------------------------------------
//  nSceneNode
//
//  Base of every node of the scene graph. A node's children are its child
//  objects in the kernel tree. The node carries a local box, a render
//  priority, hint bits, animators (relative paths, resolved on first use)
//  and named custom attributes; the virtual hooks below are what the scene
//  server calls while it attaches and renders a graph.
//------------------------------------------------------------------------------
#include "kernel/nautoref.h"
#include "kernel/nroot.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "util/nvariant.h"

class nAnimator;
class nLight;
class nRenderContext;
class nSceneServer;
class nShader2;

class nSceneNode : public nRoot
{
public:
    /// empty box, priority 0, no hints, animators or attributes
    nSceneNode();
    /// unload the resources before the last reference goes
    virtual bool Release() override;
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// releases the attributes and the animator references
    virtual ~nSceneNode();

    /// load the node's resources; sets resources-valid
    virtual bool LoadResources();
    /// unload the node's resources; clears resources-valid
    virtual void UnloadResources();
    /// load what is not loaded, then preload every child
    virtual void PreloadResources();
    /// a render context announces itself; forwarded to the children
    virtual void RenderContextCreated(nRenderContext* renderContext);
    /// a render context goes away; forwarded to the children
    virtual void RenderContextDestroyed(nRenderContext* renderContext);
    /// attach the children to the scene server for a render context
    virtual bool Attach(nSceneServer* sceneServer, nRenderContext* renderContext);
    /// true when the node computes a transform
    virtual bool HasTransform() const;
    /// true when the node draws geometry
    virtual bool HasGeometry() const;
    /// true when the geometry the node draws stays inside its render context's box
    virtual bool KeepsGeometryInBox() const;
    /// true when the node sets up a shader
    virtual bool HasShader() const;
    /// true when the node is a light
    virtual bool HasLight() const;
    /// true when the node casts a shadow
    virtual bool HasShadow() const;
    /// true when the node restricts drawing to a scissor rectangle
    virtual bool HasScissorRect() const;
    /// compute the world matrix into the scene server's current group
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix);
    /// set up the geometry shared by a run of shapes
    virtual bool ApplyGeometry(nSceneServer* sceneServer);
    /// draw the geometry of one instance
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext);
    /// draw debug geometry
    virtual void RenderDebug(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix);
    /// set up the shader shared by a run of shapes
    virtual bool ApplyShader(nSceneServer* sceneServer, nShader2* shader);
    /// set the per-instance shader parameters
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext);
    /// set up the light shared by its instances
    virtual const nLight& ApplyLight(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& lightTransform,
                                     const vector4& shadowLightMask);
    /// set up one light instance
    virtual nLight& RenderLight(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& lightTransform);
    /// draw the shadow of one instance
    virtual bool RenderShadow(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix);
    /// set the node's scissor rectangle
    virtual bool ApplyScissorRect();

    /// add an animator by a path relative to this node
    void AddAnimator(const char* relPath);
    /// number of animators
    int GetNumAnimators() const;
    /// the path of the animator at an index
    const char* GetAnimatorAt(int index) const;
    /// run the animators of a type (an nAnimator::Type) for a render context
    void InvokeAnimators(int type, nRenderContext* renderContext);

    /// one more user of the tree
    void IncUseCount();
    /// one user less
    void DecUseCount();
    /// number of users
    int GetUseCount() const;

    /// set the local bounding box
    void SetLocalBox(const bbox3& box);
    /// the local bounding box
    const bbox3& GetLocalBox() const;
    /// set the render priority, -127 to 127
    void SetRenderPri(int pri);
    /// the render priority
    int GetRenderPri() const;
    /// set hint bits
    void AddHints(ushort bits);
    /// clear hint bits
    void ClearHints(ushort bits);
    /// the hint bits
    ushort GetHints() const;
    /// true when every one of the bits is set
    bool HasHints(ushort bits) const;
    /// true after LoadResources, false after UnloadResources
    bool AreResourcesValid() const;

    /// true when the node has an attribute of the name
    bool HasAttr(const nString& name) const;
    /// set or add an int attribute
    void SetIntAttr(const nString& name, int val);
    /// the value of an int attribute
    int GetIntAttr(const nString& name) const;
    /// set or add a float attribute
    void SetFloatAttr(const nString& name, float val);
    /// the value of a float attribute
    float GetFloatAttr(const nString& name) const;
    /// set or add a bool attribute
    void SetBoolAttr(const nString& name, bool val);
    /// the value of a bool attribute
    bool GetBoolAttr(const nString& name) const;
    /// set or add a string attribute (copied)
    void SetStringAttr(const nString& name, const nString& val);
    /// a copy of a string attribute's value
    nString GetStringAttr(const nString& name) const;
    /// set or add a vector3 attribute
    void SetVector3Attr(const nString& name, const vector3& val);
    /// the value of a vector3 attribute
    vector3 GetVector3Attr(const nString& name) const;
    /// set or add a vector4 attribute
    void SetVector4Attr(const nString& name, const vector4& val);
    /// the value of a vector4 attribute
    vector4 GetVector4Attr(const nString& name) const;

protected:
    /// set an attribute's value, replacing value and type of an existing one
    void SetAttr(const nString& name, const nVariant& val);
    /// write the attributes as commands in ascending name order
    void SaveAttrs(nPersistServer* ps);

    bbox3 localBox;
    Util::Array<nAutoRef<nAnimator>*> animatorArray;
    Util::Dictionary<nString, nVariant> attributes;
    int renderPri;
    int useCount;
    bool resourcesValid;
    ushort hints;
};

inline int
nSceneNode::GetNumAnimators() const
{
    return this->animatorArray.Size();
}

inline const char*
nSceneNode::GetAnimatorAt(int index) const
{
    return this->animatorArray[index]->GetName();
}

inline void
nSceneNode::IncUseCount()
{
    this->useCount++;
}

inline void
nSceneNode::DecUseCount()
{
    n_assert(this->useCount > 0);
    this->useCount--;
}

inline int
nSceneNode::GetUseCount() const
{
    return this->useCount;
}

inline void
nSceneNode::SetLocalBox(const bbox3& box)
{
    this->localBox = box;
}

inline const bbox3&
nSceneNode::GetLocalBox() const
{
    return this->localBox;
}

inline void
nSceneNode::SetRenderPri(int pri)
{
    n_assert((pri >= -127) && (pri <= 127));
    this->renderPri = pri;
}

inline int
nSceneNode::GetRenderPri() const
{
    return this->renderPri;
}

inline void
nSceneNode::AddHints(ushort bits)
{
    this->hints |= bits;
}

inline void
nSceneNode::ClearHints(ushort bits)
{
    this->hints &= (ushort)~bits;
}

inline ushort
nSceneNode::GetHints() const
{
    return this->hints;
}

inline bool
nSceneNode::HasHints(ushort bits) const
{
    return (this->hints & bits) == bits;
}

inline bool
nSceneNode::AreResourcesValid() const
{
    return this->resourcesValid;
}
