#pragma once
//------------------------------------------------------------------------------
//  nShadowNode
//
//  A transform node that casts the shadow of a static mesh group: owns one
//  static shadow caster, created and loaded with the node's resources, and
//  hands it to the shadow server when the camera is nearer than the maximum
//  shadow distance.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "scene/ntransformnode.h"
#include "shadow2/nshadowcaster2.h"
#include "util/string.h"

class nShadowNode : public nTransformNode
{
public:
    /// drop the caster reference; releasing it is UnloadResources' work
    virtual ~nShadowNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// create and load the caster
    virtual bool LoadResources() override;
    /// release the caster
    virtual void UnloadResources() override;
    /// true: the node casts a shadow
    virtual bool HasShadow() const override;
    /// draw the caster's volume when nearer than the maximum shadow distance
    virtual bool RenderShadow(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;

    /// set the shadow mesh file (takes effect at the next LoadResources)
    void SetMesh(const nString& name);
    /// the shadow mesh file
    const nString& GetMesh() const;
    /// set the mesh group that casts the shadow
    void SetGroupIndex(int i);
    /// the mesh group that casts the shadow
    int GetGroupIndex() const;
    /// the loaded caster, null when not loaded
    nShadowCaster2* GetShadowCaster() const;

    /// true when the camera is strictly nearer than the maximum shadow distance
    static bool InShadowDistance(const matrix44& modelMatrix);
    /// a new caster of a kind, its mesh and group set, loaded
    static nShadowCaster2* LoadShadowCaster(int kind, const nString& mesh, int groupIndex);

private:
    nString mesh;
    int groupIndex = 0;
    nRef<nShadowCaster2> refShadowCaster;
};

//------------------------------------------------------------------------------
inline void
nShadowNode::SetMesh(const nString& name)
{
    this->mesh = name;
}

inline const nString&
nShadowNode::GetMesh() const
{
    return this->mesh;
}

inline void
nShadowNode::SetGroupIndex(int i)
{
    this->groupIndex = i;
}

inline int
nShadowNode::GetGroupIndex() const
{
    return this->groupIndex;
}

inline nShadowCaster2*
nShadowNode::GetShadowCaster() const
{
    return this->refShadowCaster.isvalid() ? this->refShadowCaster.get() : nullptr;
}
