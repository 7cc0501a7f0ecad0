//------------------------------------------------------------------------------
//  physics/mesh.cc
//------------------------------------------------------------------------------
#include "physics/mesh.h"
#include "gfx2/nnvx2loader.h"
#include "memory/memory.h"

#include <cstring>

namespace Physics
{
// Fills the vertex and index arrays along one of two routes and finishes both by wrapping them in
// ODE data blocks. Load reads a file, checks it, computes the group boxes and then builds the
// blocks. The other route is BeginAppend, any number of Append calls and EndAppend, which gather
// placed copies of loaded meshes into a single group. The flags isLoaded and inAppend are never
// true together, and they tell the destructor what there is to free. The group getters assert
// isLoaded, so they can be used after Load or EndAppend and until Unload.
FrameworkImplementClass(Physics::Mesh, Foundation::RefCounted);

Mesh::Mesh() :
    vertexWidth(0),
    numVertices(0),
    numIndices(0),
    vertices(nullptr),
    indices(nullptr),
    isLoaded(false),
    inAppend(false),
    appendVertexIndex(0),
    appendIndicesIndex(0),
    meshGroups(0, 8)
{
}

Mesh::~Mesh()
{
    if (this->isLoaded)
    {
        this->Unload();
    }
    // An assembly abandoned before EndAppend owns its two arrays but no ODE blocks yet, so freeing
    // the arrays is enough here.
    if (this->inAppend)
    {
        Memory::Free(Memory::ResourceHeap, this->vertices);
        Memory::Free(Memory::ResourceHeap, this->indices);
    }
    this->meshGroups.Clear();
    this->filename.Clear();
}

void
Mesh::Fail(const char* reason) const
{
    n_error("Physics::Mesh::Load(): mesh file '%s' %s!", this->filename.Get(), reason);
}

void
Mesh::AllocArrays()
{
    // Widening to size_t before multiplying keeps a large count times the width from overflowing
    // int. The counts must already be known to be non-negative, because a negative int would turn
    // into a huge size.
    const size_t vertexBytes = (size_t)this->numVertices * (size_t)this->vertexWidth * sizeof(float);
    const size_t indexBytes = (size_t)this->numIndices * sizeof(uint32_t);
    // An empty array still asks for one byte, so its pointer does not depend on what a zero-size
    // allocation returns. Unload and the pointer getters assert that the pointers are not null.
    this->vertices = (float*)Memory::Alloc(Memory::ResourceHeap, vertexBytes > 0 ? vertexBytes : 1);
    this->indices = (uint32_t*)Memory::Alloc(Memory::ResourceHeap, indexBytes > 0 ? indexBytes : 1);
}

bool
Mesh::Load()
{
    n_assert(!this->isLoaded);
    n_assert(this->filename.IsValid());
    // Null arrays are required, so a second Load needs an Unload first, and a mesh between
    // BeginAppend and EndAppend is refused too.
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    n_assert(this->filename.CheckExtension("nvx2"));
    nNvx2Loader loader;
    loader.SetFilename(this->filename);
    // Must agree with the uint32_t element type of the index array that ReadIndices fills below.
    loader.SetIndexType(nMeshLoader::Index32);
    loader.SetValidVertexComponents(~0);
    if (!loader.Open())
    {
        n_error("Physics::Mesh:Load()(): Failed to open mesh file '%s'!", this->filename.Get());
    }
    this->numVertices = loader.GetNumVertices();
    this->numIndices = loader.GetNumIndices();
    this->vertexWidth = loader.GetVertexWidth();
    // Has to come before AllocArrays, which casts the counts to size_t.
    if ((this->numVertices < 0) || (this->numIndices < 0))
    {
        this->Fail("has negative counts");
    }
    // The first three floats of a vertex are read as its position, so a width of 2 would make the
    // box code read into the next vertex.
    if (this->vertexWidth < 3)
    {
        this->Fail("has vertices narrower than a position");
    }
    this->AllocArrays();
    const int vertexBytes = this->numVertices * this->vertexWidth * (int)sizeof(float);
    if (!loader.ReadVertices(this->vertices, vertexBytes) ||
        !loader.ReadIndices(this->indices, this->numIndices * (int)sizeof(uint32_t)))
    {
        this->Fail("has unreadable vertices or an index past its vertices");
    }
    this->meshGroups = loader.GetGroups();
    loader.Close();
    // The order matters: UpdateGroupBoundingBoxes follows group ranges and indices without testing
    // them, so they must have passed CheckLoaded.
    this->CheckLoaded();
    this->UpdateGroupBoundingBoxes();
    this->isLoaded = true;
    this->BuildOdeTriMeshDatas();
    return true;
}

void
Mesh::CheckLoaded() const
{
    for (int i = 0; i < this->numIndices; i++)
    {
        // The cast cannot wrap, since Load has refused a negative count by now. With 8 vertices
        // index 7 passes and 8 fails; with no vertices every index fails.
        if (this->indices[i] >= (uint32_t)this->numVertices)
        {
            this->Fail("has an index past its vertices");
        }
    }
    for (const nMeshGroup& group : this->meshGroups)
    {
        // The sums are made in 64 bits because both parts come from the file. A firstIndex of
        // 2147483647 with 3 indices adds up to 2147483650 and is refused, where an int sum would
        // overflow.
        if ((group.firstIndex < 0) || (group.numIndices < 0) ||
            ((int64_t)group.firstIndex + group.numIndices > this->numIndices) || (group.firstVertex < 0) ||
            (group.numVertices < 0) || ((int64_t)group.firstVertex + group.numVertices > this->numVertices))
        {
            this->Fail("has a group beyond its arrays");
        }
    }
}

void
Mesh::UpdateGroupBoundingBoxes()
{
    for (nMeshGroup& group : this->meshGroups)
    {
        // Discards whatever box the group came with. The box then grows from the indexed vertices,
        // so a vertex of the array that no index names does not widen it.
        group.bbox.BeginExtend();
        for (int i = group.firstIndex; i < group.firstIndex + group.numIndices; i++)
        {
            // Indices count whole vertices, while the array counts floats: index 5 at width 8
            // starts at float 40.
            const float* pos = this->vertices + (size_t)this->indices[i] * this->vertexWidth;
            group.bbox.Extend(vector3(pos[0], pos[1], pos[2]));
        }
    }
}

void
Mesh::BuildOdeTriMeshDatas()
{
    // Blocks left from an earlier build would be lost when the array is resized, so Unload must
    // have emptied it.
    n_assert(this->triMeshIds.Size() == 0);
    n_assert(this->meshGroups.Size() > 0);
    this->triMeshIds.SetSize(this->meshGroups.Size());
    for (int i = 0; i < this->meshGroups.Size(); i++)
    {
        const nMeshGroup& group = this->meshGroups[i];
        // Three indices are one triangle and are refused, as is an empty group; six indices, two
        // triangles, pass.
        if (group.numIndices <= 3)
        {
            n_error("Physics::Mesh::BuildOdeTriMeshDatas(): collide mesh with only 1 triangle detected in '%s'!",
                    this->filename.Get());
        }
        dTriMeshDataID data = dGeomTriMeshDataCreate();
        // ODE keeps these pointers instead of copying the data, so both arrays must stay in place
        // as long as the block is used. Each group passes the whole vertex array, because its
        // indices count from the start of that array and not from firstVertex. The vertex stride
        // is in bytes: width 8 gives 32.
        dGeomTriMeshDataBuildSingle(data, this->vertices, this->vertexWidth * (int)sizeof(float), this->numVertices,
                                    this->indices + group.firstIndex, group.numIndices, 3 * (int)sizeof(dTriIndex));
        this->triMeshIds[i] = data;
    }
}

void
Mesh::Unload()
{
    // Geoms created from this mesh's data blocks must be gone before this call, since the blocks
    // and the arrays they point into are released here.
    n_assert(this->isLoaded);
    n_assert(0 != this->vertices);
    n_assert(0 != this->indices);
    Memory::Free(Memory::ResourceHeap, this->vertices);
    Memory::Free(Memory::ResourceHeap, this->indices);
    this->vertices = nullptr;
    this->indices = nullptr;
    for (int i = 0; i < this->triMeshIds.Size(); i++)
    {
        dGeomTriMeshDataDestroy(this->triMeshIds[i]);
    }
    this->triMeshIds.SetSize(0);
    this->meshGroups.Clear();
    this->isLoaded = false;
}

void
Mesh::BeginAppend(int numVerts, int numInds, int vertWidth)
{
    n_assert(!this->isLoaded);
    n_assert(!this->inAppend);
    n_assert(this->meshGroups.Size() == 0);
    n_assert(this->triMeshIds.Size() == 0);
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    n_assert((numVerts >= 0) && (numInds >= 0) && (vertWidth >= 3));
    this->inAppend = true;
    this->numVertices = numVerts;
    this->numIndices = numInds;
    this->vertexWidth = vertWidth;
    this->AllocArrays();
    this->appendVertexIndex = 0;
    this->appendIndicesIndex = 0;
    // The single group collects everything appended. Append reads its vertex count as the offset
    // of the next mesh, so a new group has to start with zero counts.
    this->meshGroups.Append(nMeshGroup());
    this->meshGroups[0].bbox.BeginExtend();
}

bool
Mesh::Append(const Ptr<Mesh>& other, const matrix44& transform)
{
    n_assert(this->inAppend);
    // Everything is tested before the first write, so a refused mesh leaves the assembly as it
    // was. With room for 24 vertices and 16 filled, a mesh of 8 fits and one of 9 returns false.
    // Widths must match because vertices are copied float by float.
    if (!other.isvalid() || !other->isLoaded || !other->vertices || (other->vertexWidth != this->vertexWidth) ||
        (this->appendVertexIndex + other->numVertices > this->numVertices) ||
        (this->appendIndicesIndex + other->numIndices > this->numIndices))
    {
        return false;
    }
    const int width = this->vertexWidth;
    for (int v = 0; v < other->numVertices; v++)
    {
        const float* src = other->vertices + (size_t)v * width;
        float* dst = this->vertices + (size_t)(this->appendVertexIndex + v) * width;
        const vector3 pos = transform.TransformCoord(vector3(src[0], src[1], src[2]));
        dst[0] = pos.x;
        dst[1] = pos.y;
        dst[2] = pos.z;
        // Floats after the position are copied as they are, without the transform; at width 3 this
        // copies nothing.
        memcpy(dst + 3, src + 3, (width - 3) * sizeof(float));
    }
    nMeshGroup& group = this->meshGroups[0];
    // Taken before the counts grow at the end, so it is the number of vertices from earlier calls.
    // For the second of two 8-vertex meshes it is 8, and its index 3 becomes 11.
    const uint32_t offset = (uint32_t)group.numVertices;
    for (int i = 0; i < other->numIndices; i++)
    {
        const uint32_t index = other->indices[i] + offset;
        this->indices[this->appendIndicesIndex + i] = index;
        // Reads the position from the destination array, so the box encloses the mesh as placed by
        // the transform.
        const float* pos = this->vertices + (size_t)index * width;
        group.bbox.Extend(vector3(pos[0], pos[1], pos[2]));
    }
    this->appendVertexIndex += other->numVertices;
    this->appendIndicesIndex += other->numIndices;
    group.numVertices += other->numVertices;
    group.numIndices += other->numIndices;
    return true;
}

void
Mesh::EndAppend()
{
    n_assert(!this->isLoaded);
    n_assert(this->inAppend);
    // The announced counts must be filled exactly, otherwise ODE would be given uninitialised
    // vertices or indices.
    n_assert(this->appendVertexIndex == this->numVertices);
    n_assert(this->appendIndicesIndex == this->numIndices);
    this->appendVertexIndex = 0;
    this->appendIndicesIndex = 0;
    this->inAppend = false;
    this->isLoaded = true;
    this->BuildOdeTriMeshDatas();
}
} // namespace Physics
