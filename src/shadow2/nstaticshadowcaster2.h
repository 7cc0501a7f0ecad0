#pragma once
//------------------------------------------------------------------------------
//  nStaticShadowCaster2
//
//  A shadow caster of a rigid mesh: the shadow mesh is built once from the
//  mesh file's coordinates and shared by file name; only the lit flags
//  follow the light.
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"

class nMeshLoader;

class nStaticShadowCaster2 : public nShadowCaster2
{
public:
    /// unload when still loaded
    virtual ~nStaticShadowCaster2();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load or share the shadow mesh, build the faces (state Valid)
    virtual bool LoadResource() override;
    /// release the meshes and the faces (state Unloaded)
    virtual void UnloadResource() override;
    /// write the volume for the light and set it on the graphics server
    virtual void PrepareVolume(const nLight& light, const matrix44& lightTransform) override;
    /// draw the volume within the shadow shader's current pass
    virtual void DrawVolume() override;

private:
    /// fill the shadow mesh from the file; false when it cannot be read
    bool LoadShadowMesh(nMesh2* mesh);
    /// copy the file's vertices, indices and edges doubled into the loaded mesh
    bool ReadShadowData(nMeshLoader* loader, nMesh2* mesh);

    nRef<nMesh2> refMesh;
};
