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
    /// the bits of a vertex component mask
    enum VertexComponent
    {
        Coord = (1 << 0),
        Normal = (1 << 1),
        NormalUB4N = (1 << 2),
        Uv0 = (1 << 3),
        Uv0S2 = (1 << 4),
        Uv1 = (1 << 5),
        Uv1S2 = (1 << 6),
        Uv2 = (1 << 7),
        Uv2S2 = (1 << 8),
        Uv3 = (1 << 9),
        Uv3S2 = (1 << 10),
        Color = (1 << 11),
        ColorUB4N = (1 << 12),
        Tangent = (1 << 13),
        TangentUB4N = (1 << 14),
        Binormal = (1 << 15),
        BinormalUB4N = (1 << 16),
        Weights = (1 << 17),
        WeightsUB4N = (1 << 18),
        JIndices = (1 << 19),
        JIndicesUB4 = (1 << 20),
        Coord4 = (1 << 21),
        Weights1 = (1 << 22),
        Weights2UB4N = (1 << 23),
    };

    /// unloads a loaded mesh
    virtual ~nMesh2();
    /// load from the file, or let the resource loader fill the mesh
    virtual bool LoadResource() override;
    /// drop the mesh's data
    virtual void UnloadResource() override;
};
