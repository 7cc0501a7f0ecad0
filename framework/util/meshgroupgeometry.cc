//------------------------------------------------------------------------------
//  util/meshgroupgeometry.cc
//------------------------------------------------------------------------------
#include "util/meshgroupgeometry.h"
#include "gfx2/nmesh2.h"
#include "memory/memory.h"

#include <cstring>

namespace Util
{
/// the remapping table's mark of a vertex not used yet
static const ushort UnusedVertex = 0xFFFF;

MeshGroupGeometry::MeshGroupGeometry() :
    numVertices(0),
    numIndices(0),
    vertexWidth(0),
    vertices(0),
    indices(0),
    valid(false)
{
}

MeshGroupGeometry::~MeshGroupGeometry()
{
    // Clear asserts a valid object, so one that was never set up or is already cleared must skip
    // it.
    if (this->valid)
    {
        this->Clear();
    }
}

// Copies the group in two passes that share a temporary list of source vertices. The object must
// be empty: a second Setup needs a Clear in between.
void
MeshGroupGeometry::Setup(nMesh2* mesh, int groupIndex)
{
    n_assert(!this->IsValid());
    n_assert(0 != mesh);
    n_assert((groupIndex >= 0) && (groupIndex < mesh->GetNumGroups()));
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    this->valid = true;

    const nMeshGroup& group = mesh->GetGroup(groupIndex);
    n_assert((group.firstIndex >= 0) && (group.numIndices >= 0) &&
             ((group.firstIndex + group.numIndices) <= mesh->GetNumIndices()));
    this->vertexWidth = mesh->GetVertexWidth();
    this->numIndices = group.numIndices;
    // The extra element keeps the request above zero bytes for an empty group, since Clear asserts
    // that both arrays exist.
    this->indices = (ushort*)Memory::Alloc(Memory::ScratchHeap, (this->numIndices + 1) * sizeof(ushort));

    // at most one used vertex per index
    ushort* usedVertices = (ushort*)Memory::Alloc(Memory::ScratchHeap, (this->numIndices + 1) * sizeof(ushort));
    // This must run before CopyVertices, because it fills usedVertices and sets numVertices, and
    // the copy depends on both.
    this->RemapIndices(mesh, group.firstIndex, usedVertices);
    this->CopyVertices(mesh, usedVertices);
    Memory::Free(Memory::ScratchHeap, usedVertices);
}

// Numbers vertices by first appearance. Group indices 7, 9, 7, 4 become 0, 1, 0, 2, usedVertices
// receives 7, 9, 4, and numVertices ends at 3.
void
MeshGroupGeometry::RemapIndices(nMesh2* mesh, int firstIndex, ushort* usedVertices)
{
    const int numMeshVertices = mesh->GetNumVertices();
    ushort* remap = (ushort*)Memory::Alloc(Memory::ScratchHeap, (numMeshVertices + 1) * sizeof(ushort));
    for (int i = 0; i < numMeshVertices; i++)
    {
        remap[i] = UnusedVertex;
    }
    int maxVertexIndex = 0;
    // firstIndex only shifts the start within the index buffer; the values read there still number
    // vertices of the whole mesh, which is why remap covers all of them.
    const ushort* src = mesh->LockIndices(0) + firstIndex;
    for (int i = 0; i < this->numIndices; i++)
    {
        const ushort vertexIndex = src[i];
        // Guards the remap lookup below, which would otherwise run past the table.
        n_assert(vertexIndex < numMeshVertices);
        if (UnusedVertex == remap[vertexIndex])
        {
            // the last 16-bit number is the unassigned mark and cannot name a vertex
            n_assert2(maxVertexIndex < UnusedVertex, mesh->GetName());
            remap[vertexIndex] = (ushort)maxVertexIndex;
            // The two tables are inverses: remap leads from mesh vertex to new number,
            // usedVertices from new number back to mesh vertex.
            usedVertices[maxVertexIndex++] = vertexIndex;
        }
        this->indices[i] = remap[vertexIndex];
    }
    mesh->UnlockIndices();
    Memory::Free(Memory::ScratchHeap, remap);
    this->numVertices = maxVertexIndex;
}

void
MeshGroupGeometry::CopyVertices(nMesh2* mesh, const ushort* usedVertices)
{
    const size_t vertexBytes = this->vertexWidth * sizeof(float);
    // The additional float again avoids a zero-byte request when the group uses no vertices.
    this->vertices = (float*)Memory::Alloc(Memory::ScratchHeap, this->numVertices * vertexBytes + sizeof(float));
    const float* src = mesh->LockVertices(0);
    for (int i = 0; i < this->numVertices; i++)
    {
        // Offsets count floats, not bytes. With a width of 8, new vertex 1 taken from mesh vertex
        // 9 copies floats 72 to 79 into floats 8 to 15.
        std::memcpy(this->vertices + i * this->vertexWidth, src + usedVertices[i] * this->vertexWidth, vertexBytes);
    }
    mesh->UnlockVertices();
}

void
MeshGroupGeometry::Clear()
{
    n_assert(this->IsValid());
    n_assert(0 != this->vertices);
    n_assert(0 != this->indices);
    Memory::Free(Memory::ScratchHeap, this->vertices);
    Memory::Free(Memory::ScratchHeap, this->indices);
    // Setup asserts null pointers, so resetting them is what allows the object to be used again.
    this->vertices = 0;
    this->indices = 0;
    this->numVertices = 0;
    this->numIndices = 0;
    this->vertexWidth = 0;
    this->valid = false;
}
} // namespace Util
