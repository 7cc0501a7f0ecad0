#pragma once
//------------------------------------------------------------------------------
//  nSkinnedShadowCaster2
//
//  A shadow caster of a skinned mesh: the bind-pose mesh is loaded from its
//  file, the shadow mesh "<file>s" is re-posed from the character skeleton
//  (one joint per vertex, the first byte of the vertex's fifth word) each
//  time the skeleton is handed over.
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"

class nCharSkeleton;

class nSkinnedShadowCaster2 : public nShadowCaster2
{
public:
    /// unload when still loaded
    virtual ~nSkinnedShadowCaster2();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load or share the bind-pose and shadow meshes, build the faces (state Valid)
    virtual bool LoadResource() override;
    /// release the meshes and the faces (state Unloaded)
    virtual void UnloadResource() override;
    /// re-pose when the skeleton changed, write the volume and set it on the graphics server
    virtual void PrepareVolume(const nLight& light, const matrix44& lightTransform) override;
    /// draw the volume within the shadow shader's current pass
    virtual void DrawVolume() override;
    /// draw the posed shadow mesh as a debug shape
    virtual void DrawDebug(const matrix44& modelMatrix) override;

    /// hand over the posed skeleton; the next PrepareVolume re-poses the mesh
    void SetCharSkeleton(const nCharSkeleton* skel);
    /// re-pose the shadow mesh from the skeleton
    void SkinVertices();

private:
    /// load the bind-pose mesh; false when it cannot be read or is unusable
    bool LoadBindPoseMesh(nMesh2* mesh);
    /// build the shadow mesh from the bind-pose mesh
    void BuildSkinnedMesh(nMesh2* bindPose, nMesh2* mesh);

    const nCharSkeleton* charSkeleton = nullptr;
    bool skeletonDirty = false;
    nRef<nMesh2> refBindPoseMesh;
    nRef<nMesh2> refSkinnedMesh;
};
