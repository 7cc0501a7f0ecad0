//------------------------------------------------------------------------------
//  vegetation/grassplantmesh.cc
//------------------------------------------------------------------------------
#include "vegetation/grassplantmesh.h"
#include "gfx2/nmesh2.h"
#include "memory/memory.h"

#include <cstring>

namespace Vegetation
{
// Holds one plant's geometry as a compact copy, taken from a single group of a source mesh, that
// can be stamped repeatedly into larger meshes. Setup first renumbers the group's indices so that
// only the vertices in use are kept, then converts those vertices to a fixed layout of six 32-bit
// words. The two write methods append the copy to a caller's buffers and return the position
// behind it, so that calls can be chained plant after plant.
FrameworkImplementClass(Vegetation::GrassPlantMesh, Foundation::RefCounted);

/// the re-index table's mark of a source vertex not yet numbered
static const ushort Unused = 65535;

GrassPlantMesh::GrassPlantMesh() :
    numVertices(0),
    vertexWidth(0),
    numIndices(0),
    vertices(0),
    indices(0)
{
}

GrassPlantMesh::~GrassPlantMesh()
{
    if (this->vertices)
    {
        Memory::Free(Memory::ResourceHeap, this->vertices);
        this->vertices = 0;
    }
    if (this->indices)
    {
        Memory::Free(Memory::ResourceHeap, this->indices);
        this->indices = 0;
    }
    this->shapeNode.invalidate();
}

// Fills an object once: the asserts require both buffers to be empty. It returns false when the
// group uses too many different vertices for 16-bit indices; the vertex buffer is then still null,
// and the destructor frees the index buffer.
bool
GrassPlantMesh::Setup(nShapeNode* node, nMesh2* mesh, int groupIndex, const matrix44& m)
{
    n_assert(0 != mesh);
    n_assert((groupIndex >= 0) && (groupIndex < mesh->GetNumGroups()));
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    this->shapeNode = node;
    const nMeshGroup& group = mesh->GetGroup(groupIndex);
    const int comps = mesh->GetVertexComponents();
    // CopyVertices reads texture coordinates and colour at fixed word offsets, which hold only for
    // these two vertex layouts.
    n_assert((comps == (nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N | nMesh2::BinormalUB4N)) || (comps == (nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::ColorUB4N | nMesh2::TangentUB4N | nMesh2::BinormalUB4N)));
    this->numIndices = group.numIndices;
    this->indices = (ushort*)Memory::Alloc(Memory::ResourceHeap, std::max(this->numIndices, 1) * sizeof(ushort));
    Util::Array<int> vertexIndices(256, 256);
    // The vertex count is known only after renumbering, so the vertex buffer is allocated
    // afterwards.
    if (!this->Reindex(mesh, group, vertexIndices))
    {
        return false;
    }
    this->vertexWidth = 6;
    this->numVertices = vertexIndices.Size();
    this->vertices = (uint32_t*)Memory::Alloc(Memory::ResourceHeap, std::max(this->numVertices, 1) * this->vertexWidth * sizeof(uint32_t));
    this->CopyVertices(mesh, vertexIndices, m);
    return true;
}

// Numbers source vertices in the order the indices first mention them. Indices 7, 3, 7, 9 become
// 0, 1, 0, 2, and vertexIndices receives 7, 3, 9, the source vertex behind each new number.
bool
GrassPlantMesh::Reindex(nMesh2* mesh, const nMeshGroup& group, Util::Array<int>& vertexIndices)
{
    const int numSourceVertices = mesh->GetNumVertices();
    ushort* table = (ushort*)Memory::Alloc(Memory::ScratchHeap, std::max(numSourceVertices, 1) * sizeof(ushort));
    for (int i = 0; i < numSourceVertices; i++)
    {
        table[i] = Unused;
    }
    ushort maxVertexIndex = 0;
    bool fits = true;
    const ushort* srcIndices = mesh->LockIndices(0);
    // A failed fit ends the loop through its condition instead of a return, so the index lock and
    // the scratch table are still released below.
    for (int j = 0; fits && (j < group.numIndices); j++)
    {
        const ushort v = srcIndices[group.firstIndex + j];
        n_assert(v < numSourceVertices);
        if (Unused == table[v])
        {
            // the number 65535 would read as unused: a group this large cannot be renumbered in 16 bits
            fits = maxVertexIndex < Unused;
            table[v] = maxVertexIndex++;
            vertexIndices.Append(v);
        }
        this->indices[j] = table[v];
    }
    mesh->UnlockIndices();
    Memory::Free(Memory::ScratchHeap, table);
    if (fits)
    {
        n_assert(vertexIndices.Size() == maxVertexIndex);
    }
    return fits;
}

void
GrassPlantMesh::CopyVertices(nMesh2* mesh, const Util::Array<int>& vertexIndices, const matrix44& m)
{
    const bool hasColor = 0 != (mesh->GetVertexComponents() & nMesh2::ColorUB4N);
    const int srcWidth = mesh->GetVertexWidth();
    const float* src = mesh->LockVertices(0);
    for (int k = 0; k < vertexIndices.Size(); k++)
    {
        const float* srcVertex = src + vertexIndices[k] * srcWidth;
        uint32_t* dst = this->vertices + k * this->vertexWidth;
        const vector3 pos = m.TransformPoint(vector3(srcVertex[0], srcVertex[1], srcVertex[2]));
        std::memcpy(dst, &pos.x, sizeof(float));
        std::memcpy(dst + 1, &pos.y, sizeof(float));
        std::memcpy(dst + 2, &pos.z, sizeof(float));
        // Source word 3, the packed normal, is skipped. Word 4 holds the packed texture
        // coordinates and is copied as raw bits, because reading it as a number would make no
        // sense.
        std::memcpy(dst + 3, srcVertex + 4, sizeof(uint32_t));
        // Word 4 of the result starts at zero; a grass patch later writes ground data into that
        // word of its own vertices.
        dst[4] = 0;
        if (hasColor)
        {
            std::memcpy(dst + 5, srcVertex + 5, sizeof(uint32_t));
        }
        else
        {
            // Without a colour, source word 5 is the tangent, so opaque white is stored instead.
            dst[5] = 0xFFFFFFFF;
        }
    }
    mesh->UnlockVertices();
}

// Places one plant: m transforms the positions, and the other three words are copied unchanged.
// The destination needs room for six words per vertex.
uint32_t*
GrassPlantMesh::WriteVertices(uint32_t* dst, const matrix44& m) const
{
    n_assert(0 != this->vertices);
    n_assert(this->vertexWidth == 6);
    for (int k = 0; k < this->numVertices; k++)
    {
        const uint32_t* src = this->vertices + k * 6;
        vector3 pos;
        std::memcpy(&pos.x, src, sizeof(float));
        std::memcpy(&pos.y, src + 1, sizeof(float));
        std::memcpy(&pos.z, src + 2, sizeof(float));
        pos = m.TransformPoint(pos);
        std::memcpy(dst, &pos.x, sizeof(float));
        std::memcpy(dst + 1, &pos.y, sizeof(float));
        std::memcpy(dst + 2, &pos.z, sizeof(float));
        dst[3] = src[3];
        dst[4] = src[4];
        dst[5] = src[5];
        dst += 6;
    }
    return dst;
}

// The base is the number of the plant's first vertex in the target mesh: with a base of 100,
// indices 0, 1, 2 become 100, 101, 102. The sum is cut to 16 bits, so the base plus the plant's
// highest index must not exceed 65535.
ushort*
GrassPlantMesh::WriteIndices(ushort* dst, ushort base) const
{
    n_assert(0 != this->indices);
    for (int i = 0; i < this->numIndices; i++)
    {
        *dst++ = (ushort)(this->indices[i] + base);
    }
    return dst;
}
} // namespace Vegetation
