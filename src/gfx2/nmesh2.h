#pragma once
//------------------------------------------------------------------------------
//  nMesh2
//
//  The mesh resource: interleaved vertices described by a 24-bit component
//  mask, 16-bit triangle indices, edges in main memory and a table of
//  groups with their bounding boxes. Loaded from an nvx2 file, filled by a
//  resource loader, or created empty for its owner; the device buffers
//  come from the device's subclass.
//------------------------------------------------------------------------------
#include "gfx2/nmeshchunk.h"
#include "gfx2/nmeshgroup.h"
#include "resource/nresource.h"
#include "util/array.h"

class nMeshLoader;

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

        NumVertexComponents = 24,
        AllComponents = ((1 << NumVertexComponents) - 1),
    };

    /// usage flags of the vertex and the index buffer
    enum Usage
    {
        Static = (1 << 0),
        CpuOnly = (1 << 1),
        DynamicWrite = (1 << 2),
        DynamicReadWrite = (1 << 3),
        RtPatches = (1 << 5),
        PointSprites = (1 << 6),
        UsesVertexShader = (1 << 7),
    };

    /// lock options
    enum LockOption
    {
        LockDiscard = (1 << 0),
        LockNoOverwrite = (1 << 1),
    };

    /// an edge: the two faces sharing it (face 1 is 0xFFFF when open) and its two vertices
    struct Edge
    {
        ushort fIndex[2];
        ushort vIndex[2];
    };

    /// static usages, no data
    nMesh2();
    /// unloads a loaded mesh
    virtual ~nMesh2();

    /// the vertex buffer's byte size while Valid, else 0
    virtual int GetByteSize() override;
    /// load from the file, or create the buffers and let the resource loader fill them
    virtual bool LoadResource() override;
    /// drop groups and buffers; counts, mask and usages stay
    virtual void UnloadResource() override;

    /// lock all vertices
    virtual float* LockVertices(int lockOptions);
    /// lock a range of vertices; the pointer is at the range's first vertex
    virtual float* LockVertexRange(int lockOptions, int startVertexIndex, int numVerticesToLock);
    /// unlock the vertices
    virtual void UnlockVertices();
    /// lock all indices
    virtual ushort* LockIndices(int lockOptions);
    /// unlock the indices
    virtual void UnlockIndices();
    /// the edges in main memory
    virtual Edge* LockEdges();
    /// end access to the edges
    virtual void UnlockEdges();

    /// the sum of the widths in 32-bit words of the components 0..23 set in a mask
    static int GetVertexWidthFromMask(int mask);
    /// true when every bit of a mask is set in the mesh's mask
    bool HasAllVertexComponents(int mask) const;

    void SetVertexUsage(int usage);
    int GetVertexUsage() const;
    void SetIndexUsage(int usage);
    int GetIndexUsage() const;
    /// store the low 24 bits of a mask and the matching vertex width
    void SetVertexComponents(int mask);
    int GetVertexComponents() const;
    /// words per vertex
    int GetVertexWidth() const;
    void SetNumVertices(int num);
    int GetNumVertices() const;
    void SetNumIndices(int num);
    int GetNumIndices() const;
    void SetNumEdges(int num);
    int GetNumEdges() const;
    void SetVertexBufferByteSize(int s);
    int GetVertexBufferByteSize() const;
    void SetIndexBufferByteSize(int s);
    int GetIndexBufferByteSize() const;
    void SetEdgeBufferByteSize(int s);
    int GetEdgeBufferByteSize() const;

    /// allocate a number of cleared groups; once per load
    void SetNumGroups(int num);
    int GetNumGroups() const;
    /// a group, for reading and writing
    nMeshGroup& GetGroup(int i) const;
    /// each group's box from the positions of the vertices its indices name
    void UpdateGroupBoundingBoxes(const float* vertexBufferData, const ushort* indexBufferData);
    /// split every group of at least MinChunkedTriangles triangles into chunks of ChunkTriangles with their boxes
    void UpdateGroupChunks(const float* vertexBufferData, const ushort* indexBufferData);
    /// a chunk of a group, 0 <= index < GetNumChunks()
    const nMeshChunk& GetChunk(int index) const;
    /// number of chunks of every group
    int GetNumChunks() const;

    /// triangles of a chunk
    static const int ChunkTriangles = 64;
    /// the least triangles of a group that is split into chunks
    static const int MinChunkedTriangles = 4096;

protected:
    /// create the vertex buffer of vertexBufferByteSize bytes
    virtual void CreateVertexBuffer();
    /// create the index buffer of indexBufferByteSize bytes
    virtual void CreateIndexBuffer();
    /// allocate the edges in main memory
    virtual void CreateEdgeBuffer();
    /// load the nvx2 file through a loader; false when it cannot be read
    bool LoadFile(nMeshLoader* meshLoader);

    int vertexUsage;
    int indexUsage;
    int vertexComponentMask;
    int vertexWidth;
    int numVertices;
    int numEdges;
    int numIndices;
    int numGroups;
    nMeshGroup* groups;
    Util::Array<nMeshChunk> chunks;
    int vertexBufferByteSize;
    int indexBufferByteSize;
    int edgeBufferByteSize;
    Edge* privEdgeBuffer;

private:
    /// create the buffers of the kept counts and let a resource loader fill them
    void LoadEmpty();
    /// read vertices, indices and edges of an open loader into the buffers
    bool ReadFile(nMeshLoader* meshLoader);
};

//------------------------------------------------------------------------------
inline const nMeshChunk&
nMesh2::GetChunk(int index) const
{
    return this->chunks[index];
}

inline int
nMesh2::GetNumChunks() const
{
    return this->chunks.Size();
}

inline bool
nMesh2::HasAllVertexComponents(int mask) const
{
    return mask == (this->vertexComponentMask & mask);
}

inline void
nMesh2::SetVertexUsage(int usage)
{
    this->vertexUsage = usage;
}

inline int
nMesh2::GetVertexUsage() const
{
    return this->vertexUsage;
}

inline void
nMesh2::SetIndexUsage(int usage)
{
    this->indexUsage = usage;
}

inline int
nMesh2::GetIndexUsage() const
{
    return this->indexUsage;
}

inline void
nMesh2::SetVertexComponents(int mask)
{
    this->vertexComponentMask = mask & AllComponents;
    this->vertexWidth = GetVertexWidthFromMask(this->vertexComponentMask);
}

inline int
nMesh2::GetVertexComponents() const
{
    return this->vertexComponentMask;
}

inline int
nMesh2::GetVertexWidth() const
{
    return this->vertexWidth;
}

inline void
nMesh2::SetNumVertices(int num)
{
    this->numVertices = num;
}

inline int
nMesh2::GetNumVertices() const
{
    return this->numVertices;
}

inline void
nMesh2::SetNumIndices(int num)
{
    this->numIndices = num;
}

inline int
nMesh2::GetNumIndices() const
{
    return this->numIndices;
}

inline void
nMesh2::SetNumEdges(int num)
{
    this->numEdges = num;
}

inline int
nMesh2::GetNumEdges() const
{
    return this->numEdges;
}

inline void
nMesh2::SetVertexBufferByteSize(int s)
{
    n_assert(s > 0);
    this->vertexBufferByteSize = s;
}

inline int
nMesh2::GetVertexBufferByteSize() const
{
    return this->vertexBufferByteSize;
}

inline void
nMesh2::SetIndexBufferByteSize(int s)
{
    n_assert(s > 0);
    this->indexBufferByteSize = s;
}

inline int
nMesh2::GetIndexBufferByteSize() const
{
    return this->indexBufferByteSize;
}

inline void
nMesh2::SetEdgeBufferByteSize(int s)
{
    n_assert(s > 0);
    this->edgeBufferByteSize = s;
}

inline int
nMesh2::GetEdgeBufferByteSize() const
{
    return this->edgeBufferByteSize;
}

inline int
nMesh2::GetNumGroups() const
{
    return this->numGroups;
}

inline nMeshGroup&
nMesh2::GetGroup(int i) const
{
    n_assert((i >= 0) && (i < this->numGroups));
    n_assert(0 != this->groups);
    return this->groups[i];
}
