//------------------------------------------------------------------------------
//  gfx/shapes/shapemesh.cc
//------------------------------------------------------------------------------
#include "gfx/shapes/shapemesh.h"
#include "gfx/buffer.h"
#include "gfx/device.h"
#include "gfx/shapes/shapegeometry.h"
#include "gfx/vertexdeclaration.h"

#include <cstring>

namespace Gfx
{
namespace
{
// 24 bytes, matching the six floats per vertex of ShapeGeometry and the two elements declared in
// Create.
constexpr uint32_t Stride = 6 * sizeof(float);

// Lets the clean-up in Create treat objects that were never made, and so are still null, like the
// others.
template<class T>
void
ReleaseIf(T* object)
{
    if (object)
    {
        object->Release();
    }
}
} // namespace

//------------------------------------------------------------------------------
ShapeMesh::ShapeMesh(Device* device, Buffer* vertexBuffer, Buffer* indexBuffer, VertexDeclaration* declaration, uint32_t numVertices, uint32_t numFaces) :
    device(device),
    vertexBuffer(vertexBuffer),
    indexBuffer(indexBuffer),
    declaration(declaration),
    numVertices(numVertices),
    numFaces(numFaces)
{
}

//------------------------------------------------------------------------------
Result
ShapeMesh::Create(Device* device, const ShapeGeometry& geometry, ShapeMesh** mesh)
{
    *mesh = nullptr;
    // A box has 24 vertices and 12 triangles, which makes 24 * 6 * 4 = 576 vertex bytes and 36 * 2
    // = 72 index bytes.
    const uint32_t vertexBytes = (uint32_t)(geometry.vertices.size() * sizeof(float));
    const uint32_t indexBytes = (uint32_t)(geometry.indices.size() * sizeof(uint16_t));
    // Geometry without vertices or indices is refused before anything is created.
    if ((0 == vertexBytes) || (0 == indexBytes))
    {
        return InvalidCall;
    }
    // The normal begins at byte 12, right after the three floats of the position.
    const VertexElement elements[] = {{0, 0, DeclFloat3, 0, UsagePosition, 0}, {0, 12, DeclFloat3, 0, UsageNormal, 0}, DeclEnd()};
    Buffer* vertices = nullptr;
    Buffer* indices = nullptr;
    VertexDeclaration* declaration = nullptr;
    // From here each step runs only if the one before returned Ok, so r ends up with the first
    // failure and later steps are skipped.
    Result r = device->CreateVertexBuffer(vertexBytes, UsageWriteOnly, PoolManaged, &vertices);
    r = (Ok == r) ? device->CreateIndexBuffer(indexBytes, UsageWriteOnly, FmtIndex16, PoolManaged, &indices) : r;
    r = (Ok == r) ? device->CreateVertexDeclaration(elements, &declaration) : r;
    r = (Ok == r) ? Fill(vertices, geometry.vertices.data(), vertexBytes) : r;
    r = (Ok == r) ? Fill(indices, geometry.indices.data(), indexBytes) : r;
    // Nothing owns the objects yet, so those already made are released here. On success their
    // references pass to the mesh, which adds none of its own.
    if (Ok != r)
    {
        ReleaseIf(vertices);
        ReleaseIf(indices);
        ReleaseIf(declaration);
        return r;
    }
    *mesh = new ShapeMesh(device, vertices, indices, declaration, geometry.GetNumVertices(), geometry.GetNumTriangles());
    return Ok;
}

//------------------------------------------------------------------------------
ShapeMesh::~ShapeMesh()
{
    // Gives up the references taken over from Create. The device is a plain pointer that the mesh
    // neither references nor releases, so it has to outlive the mesh's last DrawSubset.
    this->vertexBuffer->Release();
    this->indexBuffer->Release();
    this->declaration->Release();
}

//------------------------------------------------------------------------------
Result
ShapeMesh::DrawSubset(uint32_t subset)
{
    if (0 != subset)
    {
        return InvalidCall;
    }
    // The declaration, stream and indices are bound anew for every draw, so it does not matter
    // what was bound before. They stay bound afterwards.
    this->device->SetVertexDeclaration(this->declaration);
    this->device->SetStreamSource(0, this->vertexBuffer, 0, Stride);
    this->device->SetIndices(this->indexBuffer);
    // Draws the whole mesh in a single call, and its result is the one the caller gets.
    return this->device->DrawIndexedPrimitive(TriangleList, 0, 0, this->numVertices, 0, this->numFaces);
}

//------------------------------------------------------------------------------
uint32_t
ShapeMesh::GetNumSubsets() const
{
    return 1;
}

//------------------------------------------------------------------------------
uint32_t
ShapeMesh::GetNumVertices() const
{
    return this->numVertices;
}

//------------------------------------------------------------------------------
uint32_t
ShapeMesh::GetNumFaces() const
{
    return this->numFaces;
}

//------------------------------------------------------------------------------
uint32_t
ShapeMesh::GetStride() const
{
    return Stride;
}

//------------------------------------------------------------------------------
Buffer*
ShapeMesh::GetVertexBuffer() const
{
    // Returned without an added reference, as are the index buffer and the declaration. A caller
    // that wants to keep one beyond the mesh's life must call AddRef on it.
    return this->vertexBuffer;
}

//------------------------------------------------------------------------------
Buffer*
ShapeMesh::GetIndexBuffer() const
{
    return this->indexBuffer;
}

//------------------------------------------------------------------------------
VertexDeclaration*
ShapeMesh::GetDeclaration() const
{
    return this->declaration;
}

//------------------------------------------------------------------------------
Result
ShapeMesh::Fill(Buffer* buffer, const void* data, uint32_t size)
{
    void* target = nullptr;
    // When the lock fails there is nothing to unlock, so the result goes straight back to Create,
    // which then releases everything.
    Result r = buffer->Lock(0, size, &target, 0);
    if (Ok != r)
    {
        return r;
    }
    std::memcpy(target, data, size);
    // A failing unlock counts as a failed fill, so Create does not return a mesh in that case.
    return buffer->Unlock();
}
} // namespace Gfx
