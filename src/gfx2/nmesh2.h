// Minimal: loading through a resource loader and the state it leaves; buffers, groups and mesh files come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nMesh2
//
//  The mesh resource: vertices, indices and edges in groups, loaded from a
//  mesh file or filled by a resource loader.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nMesh2 : public nResource
{
public:
    /// unloads a loaded mesh
    virtual ~nMesh2();
    /// load from the file, or let the resource loader fill the mesh
    virtual bool LoadResource() override;
    /// drop the mesh's data
    virtual void UnloadResource() override;
};
