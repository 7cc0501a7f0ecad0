#pragma once
//------------------------------------------------------------------------------
//  nShadowSkinShapeNode
//
//  A transform node that casts the shadow of a skinned character: owns one
//  skinned shadow caster (mesh group 0), lets its skin animator pose the
//  character and hand over the skeleton, and draws the caster when the
//  camera is nearer than the maximum shadow distance.
//------------------------------------------------------------------------------
#include "kernel/nautoref.h"
#include "kernel/nref.h"
#include "scene/nanimator.h"
#include "scene/ntransformnode.h"
#include "shadow2/nskinnedshadowcaster2.h"
#include "util/string.h"

class nCharSkeleton;

class nShadowSkinShapeNode : public nTransformNode
{
public:
    /// drop the caster reference; releasing it is UnloadResources' work
    virtual ~nShadowSkinShapeNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// create and load the caster
    virtual bool LoadResources() override;
    /// release the caster
    virtual void UnloadResources() override;
    /// true: the node casts a shadow
    virtual bool HasShadow() const override;
    /// animate and draw the caster's volume when nearer than the maximum shadow distance
    virtual bool RenderShadow(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;
    /// animate and draw the posed shadow mesh as a debug shape
    virtual void RenderDebug(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;

    /// set the shadow mesh file (takes effect at the next LoadResources)
    void SetMesh(const nString& name);
    /// the shadow mesh file
    const nString& GetMesh() const;
    /// set the kernel path of the skin animator
    void SetSkinAnimator(const char* path);
    /// the kernel path of the skin animator, null when none
    const char* GetSkinAnimator() const;
    /// hand the posed skeleton to the caster
    void SetCharSkeleton(const nCharSkeleton* charSkeleton);
    /// the loaded caster, null when not loaded
    nSkinnedShadowCaster2* GetShadowCaster() const;

private:
    /// let the skin animator pose the character, when its path resolves
    void Animate(nRenderContext* renderContext);

    nString mesh;
    nRef<nSkinnedShadowCaster2> refShadowCaster;
    nAutoRef<nAnimator> refSkinAnimator;
};

//------------------------------------------------------------------------------
inline void
nShadowSkinShapeNode::SetMesh(const nString& name)
{
    this->mesh = name;
}

inline const nString&
nShadowSkinShapeNode::GetMesh() const
{
    return this->mesh;
}

inline nSkinnedShadowCaster2*
nShadowSkinShapeNode::GetShadowCaster() const
{
    return this->refShadowCaster.isvalid() ? this->refShadowCaster.get() : nullptr;
}
