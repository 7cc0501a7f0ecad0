#pragma once
//------------------------------------------------------------------------------
//  nD3D9Mesh
//
//  The mesh resource on the platform's device: vertex and 16-bit index
//  buffers whose usage and pool follow the mesh's usage flags, a vertex
//  declaration built from the component mask, main-memory blocks instead
//  of device buffers for CpuOnly meshes, and dynamic meshes recreated
//  empty after a device reset.
//------------------------------------------------------------------------------
#include "gfx/types.h"
#include "gfx2/nmesh2.h"

namespace Gfx
{
class Buffer;
class VertexDeclaration;
}

class nD3D9Mesh : public nMesh2
{
public:
    nD3D9Mesh();
    /// unloads a loaded mesh
    virtual ~nD3D9Mesh();

    /// vertex, index and vertex buffer bytes once more while Valid, else 0
    virtual int GetByteSize() override;
    /// load as a mesh, then create the vertex declaration
    virtual bool LoadResource() override;
    /// release buffers and declaration
    virtual void UnloadResource() override;
    /// dynamic meshes drop their default-pool buffers
    virtual void OnLost() override;
    /// dynamic meshes get empty buffers of the old sizes
    virtual void OnRestored() override;

    virtual float* LockVertices(int lockOptions) override;
    virtual float* LockVertexRange(int lockOptions, int startVertexIndex, int numVerticesToLock) override;
    virtual void UnlockVertices() override;
    virtual ushort* LockIndices(int lockOptions) override;
    virtual void UnlockIndices() override;

    /// the device's vertex buffer, null for none
    Gfx::Buffer* GetVertexBuffer() const;
    /// the device's index buffer, null for none
    Gfx::Buffer* GetIndexBuffer() const;
    /// the vertex declaration, null for none
    Gfx::VertexDeclaration* GetVertexDeclaration() const;
    /// the device usage and pool of a buffer with a usage (the vertex usage decides emulated vertex shaders)
    void GetD3DUsageAndPool(int meshUsage, uint32_t& d3dUsage, Gfx::Pool& pool) const;

protected:
    virtual void CreateVertexBuffer() override;
    virtual void CreateIndexBuffer() override;

private:
    /// build the declaration from the component mask
    void CreateVertexDeclaration();
    /// the device lock flags of lock options
    static uint32_t LockFlags(int lockOptions);
    /// a device buffer's memory; asserts that the lock worked
    static void* LockBuffer(Gfx::Buffer* buffer, uint32_t offset, uint32_t size, int lockOptions, const char* failure);

    Gfx::Buffer* vertexBuffer;
    Gfx::Buffer* indexBuffer;
    Gfx::VertexDeclaration* vertexDeclaration;
    float* privVertexBuffer;
    ushort* privIndexBuffer;
};

//------------------------------------------------------------------------------
inline Gfx::Buffer*
nD3D9Mesh::GetVertexBuffer() const
{
    return this->vertexBuffer;
}

inline Gfx::Buffer*
nD3D9Mesh::GetIndexBuffer() const
{
    return this->indexBuffer;
}

inline Gfx::VertexDeclaration*
nD3D9Mesh::GetVertexDeclaration() const
{
    return this->vertexDeclaration;
}
