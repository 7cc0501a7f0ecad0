#pragma once
//------------------------------------------------------------------------------
//  Gfx::ShapeMesh
//
//  A shape's geometry in managed device buffers with its declaration
//  (POSITION0 and NORMAL0 as three floats each, 16-bit indices), drawn as
//  one subset with whatever program and states are current.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class Buffer;
class Device;
class VertexDeclaration;
struct ShapeGeometry;

class ShapeMesh
{
public:
    /// the geometry in buffers of a device; the device's result when a buffer or the declaration cannot be made
    static Result Create(Device* device, const ShapeGeometry& geometry, ShapeMesh** mesh);
    ~ShapeMesh();
    ShapeMesh(const ShapeMesh&) = delete;
    ShapeMesh& operator=(const ShapeMesh&) = delete;

    /// bind the buffers and declaration and draw subset 0; InvalidCall for any other subset
    Result DrawSubset(uint32_t subset);
    /// number of subsets: 1
    uint32_t GetNumSubsets() const;
    uint32_t GetNumVertices() const;
    uint32_t GetNumFaces() const;
    /// bytes of one vertex
    uint32_t GetStride() const;
    Buffer* GetVertexBuffer() const;
    Buffer* GetIndexBuffer() const;
    VertexDeclaration* GetDeclaration() const;

private:
    ShapeMesh(Device* device, Buffer* vertexBuffer, Buffer* indexBuffer, VertexDeclaration* declaration, uint32_t numVertices, uint32_t numFaces);

    /// copy bytes into a buffer
    static Result Fill(Buffer* buffer, const void* data, uint32_t size);

    Device* device;
    Buffer* vertexBuffer;
    Buffer* indexBuffer;
    VertexDeclaration* declaration;
    uint32_t numVertices;
    uint32_t numFaces;
};
} // namespace Gfx
