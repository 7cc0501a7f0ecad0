//------------------------------------------------------------------------------
//  gfx2/nmesh2.cc
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "core/debug.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nnvx2loader.h"
#include "kernel/nclassmodule.h"
#include "memory/memory.h"

#include <algorithm>
#include <new>

// Loads a mesh into vertex, index and edge buffers and derives bounding boxes for its groups and
// for chunks of large groups. LoadResource either reads an nvx2 file through LoadFile and
// ReadFile, or lets LoadEmpty create buffers from the stored counts for a resource loader to fill.
// Sizes must be set before the matching Create call, which takes its byte count from the member.
// The edge buffer lives here in main memory, while vertex and index buffers and their locks come
// from a subclass. UnloadResource releases groups, chunks and edges, so that a later load can
// allocate them again.
nImplementEngineClass(nMesh2, "nresource");

namespace
{
/// words per component, by bit
const int ComponentWidths[nMesh2::NumVertexComponents] = {
    3, 3, 1, 2, 1, 2, 1, 2, 1, 2, 1, 4, 1, 3, 1, 3, 1, 4, 1, 4, 1, 4, 4, 1,
};
} // namespace

nMesh2::nMesh2() :
    vertexUsage(Static),
    indexUsage(Static),
    vertexComponentMask(0),
    vertexWidth(0),
    numVertices(0),
    numEdges(0),
    numIndices(0),
    numGroups(0),
    groups(nullptr),
    vertexBufferByteSize(0),
    indexBufferByteSize(0),
    edgeBufferByteSize(0),
    privEdgeBuffer(nullptr)
{
}

nMesh2::~nMesh2()
{
    // The subclass part is already destroyed here, so virtual calls resolve to this class's
    // versions. A subclass that owns device buffers has to unload in its own destructor.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

int
nMesh2::GetVertexWidthFromMask(int mask)
{
    int width = 0;
    for (int bit = 0; bit < NumVertexComponents; bit++)
    {
        if (mask & (1 << bit))
        {
            // Coord, Normal and Uv0 (bits 0, 1 and 3) give 3 + 3 + 2 = 8 words, or 32 bytes per
            // vertex.
            width += ComponentWidths[bit];
        }
    }
    return width;
}

int
nMesh2::GetByteSize()
{
    return (Valid == this->GetState()) ? this->vertexBufferByteSize : 0;
}

bool
nMesh2::LoadResource()
{
    n_assert(Unloaded == this->GetState());
    // A resource loader takes precedence: with one set, the filename is only passed on to it and
    // no nvx2 file is opened here.
    if (!this->GetFilename().IsEmpty() && !this->resourceLoader.isvalid())
    {
        nNvx2Loader loader;
        if (!this->LoadFile(&loader))
        {
            return false;
        }
        this->SetState(Valid);
        return true;
    }
    this->LoadEmpty();
    return true;
}

void
nMesh2::LoadEmpty()
{
    nString filename = this->GetFilename();
    // Runs before the counts are tested, so any counts the loader sets on the mesh here decide
    // which buffers are created.
    if (this->resourceLoader.isvalid())
    {
        this->resourceLoader->Load(filename.Get(), this);
    }
    if (this->numVertices > 0)
    {
        this->SetVertexBufferByteSize(this->numVertices * this->vertexWidth * int(sizeof(float)));
        this->CreateVertexBuffer();
    }
    if (this->numIndices > 0)
    {
        this->SetIndexBufferByteSize(this->numIndices * int(sizeof(ushort)));
        this->CreateIndexBuffer();
    }
    if (this->numEdges > 0)
    {
        this->SetEdgeBufferByteSize(this->numEdges * int(sizeof(Edge)));
        this->CreateEdgeBuffer();
    }
    // The buffers exist by now, so the loader can lock them in FillResource. Without a loader, or
    // when filling fails, the mesh stays Empty and GetByteSize returns 0.
    this->SetState(Empty);
    if (this->resourceLoader.isvalid() && this->resourceLoader->FillResource(filename.Get(), this))
    {
        this->SetState(Valid);
    }
}

bool
nMesh2::LoadFile(nMeshLoader* meshLoader)
{
    n_assert(meshLoader);
    n_assert(!this->IsLoaded());
    nString filename = this->GetFilename();
    meshLoader->SetFilename(filename);
    meshLoader->SetIndexType(nMeshLoader::Index16);
    if (!meshLoader->Open())
    {
        n_error("nMesh2: could not open file '%s'!\n", filename.Get());
    }
    // Asserts on a count of zero, so a file must have at least one group.
    this->SetNumGroups(meshLoader->GetNumGroups());
    this->SetNumVertices(meshLoader->GetNumVertices());
    this->SetVertexComponents(meshLoader->GetVertexComponents());
    this->SetNumIndices(meshLoader->GetNumIndices());
    this->SetNumEdges(meshLoader->GetNumEdges());
    for (int i = 0; i < this->numGroups; i++)
    {
        this->groups[i] = meshLoader->GetGroupAt(i);
    }
    // Compares the width derived from the mask with the loader's. The box code steps through
    // vertices by the mesh's own width, so a mismatch would make it read wrong positions.
    n_assert(this->GetVertexWidth() == meshLoader->GetVertexWidth());
    this->SetVertexBufferByteSize(meshLoader->GetNumVertices() * meshLoader->GetVertexWidth() * int(sizeof(float)));
    this->SetIndexBufferByteSize(meshLoader->GetNumIndices() * int(sizeof(ushort)));
    this->CreateVertexBuffer();
    this->CreateIndexBuffer();
    bool read = this->ReadFile(meshLoader);
    meshLoader->Close();
    if (!read)
    {
        n_error("nMesh2: could not read file '%s'!\n", filename.Get());
    }
    return true;
}

bool
nMesh2::ReadFile(nMeshLoader* meshLoader)
{
    float* vertices = this->LockVertices(0);
    ushort* indices = this->LockIndices(0);
    // Vertices are read before indices, and a failed vertex read skips the indices.
    bool read = meshLoader->ReadVertices(vertices, this->vertexBufferByteSize) &&
                meshLoader->ReadIndices(indices, this->indexBufferByteSize);
    // Boxes and chunks are computed while both buffers are still locked, because they read through
    // the locked pointers.
    if (read)
    {
        this->UpdateGroupBoundingBoxes(vertices, indices);
        this->UpdateGroupChunks(vertices, indices);
    }
    // Reached after a failed read too, so the locks are always released.
    this->UnlockIndices();
    this->UnlockVertices();
    if (read && (this->numEdges > 0))
    {
        this->SetEdgeBufferByteSize(this->numEdges * int(sizeof(Edge)));
        this->CreateEdgeBuffer();
        read = meshLoader->ReadEdges(this->LockEdges(), this->edgeBufferByteSize);
        this->UnlockEdges();
    }
    return read;
}

void
nMesh2::UpdateGroupBoundingBoxes(const float* vertexBufferData, const ushort* indexBufferData)
{
    for (int g = 0; g < this->numGroups; g++)
    {
        nMeshGroup& group = this->groups[g];
        group.bbox.BeginExtend();
        // firstIndex offsets into the index buffer, but the index values count from the start of
        // the whole vertex buffer, not from the group's first vertex.
        const ushort* index = indexBufferData + group.firstIndex;
        for (int i = 0; i < group.numIndices; i++)
        {
            // With a width of 8, index 5 starts at float 40, and floats 40 to 42 are the position.
            const float* vertex = vertexBufferData + index[i] * this->vertexWidth;
            group.bbox.Extend(vertex[0], vertex[1], vertex[2]);
        }
    }
}

void
nMesh2::UpdateGroupChunks(const float* vertexBufferData, const ushort* indexBufferData)
{
    // the loader has checked the groups' ranges and every index against the vertices
    this->chunks.Clear();
    const int chunkIndices = ChunkTriangles * 3;
    for (int g = 0; g < this->numGroups; g++)
    {
        nMeshGroup& group = this->groups[g];
        // Set even for a group that gets no chunks; numChunks of 0 then marks the range as empty.
        // Groups share one array, each holding a consecutive run.
        group.firstChunk = this->chunks.Size();
        group.numChunks = 0;
        // The limit is 4096 * 3 = 12288 indices; a group of exactly that size is split, into 64
        // chunks of 192 indices.
        if (group.numIndices < MinChunkedTriangles * 3)
        {
            continue;
        }
        const int end = group.firstIndex + group.numIndices;
        for (int first = group.firstIndex; first < end; first += chunkIndices)
        {
            nMeshChunk chunk;
            chunk.firstIndex = first;
            // The last chunk takes the remainder: 12300 indices make 64 full chunks and one of 12.
            // Stopping at the group's end keeps a chunk from spanning two groups.
            chunk.numIndices = std::min(chunkIndices, end - first);
            chunk.bbox.BeginExtend();
            for (int i = first; i < first + chunk.numIndices; i++)
            {
                const float* vertex = vertexBufferData + indexBufferData[i] * this->vertexWidth;
                chunk.bbox.Extend(vertex[0], vertex[1], vertex[2]);
            }
            this->chunks.Append(chunk);
            group.numChunks++;
        }
    }
}

void
nMesh2::UnloadResource()
{
    n_assert(Unloaded != this->GetState());
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    n_assert(gfxServer);
    // Clears the server's current mesh before the data is released; the server must therefore
    // still exist when a mesh is unloaded.
    gfxServer->SetMesh(nullptr, nullptr);
    if (this->groups)
    {
        Memory::Free(Memory::ObjectArrayHeap, this->groups);
        // SetNumGroups asserts that this pointer is null, so a reload depends on the reset.
        this->groups = nullptr;
    }
    this->numGroups = 0;
    this->chunks.Clear();
    this->vertexBufferByteSize = 0;
    this->indexBufferByteSize = 0;
    this->edgeBufferByteSize = 0;
    if (this->privEdgeBuffer)
    {
        Memory::Free(Memory::ResourceHeap, this->privEdgeBuffer);
        this->privEdgeBuffer = nullptr;
    }
    this->SetState(Unloaded);
}

void
nMesh2::SetNumGroups(int num)
{
    n_assert(num > 0);
    n_assert(0 == this->groups);
    this->numGroups = num;
    this->groups = (nMeshGroup*)Memory::Alloc(Memory::ObjectArrayHeap, num * sizeof(nMeshGroup));
    for (int i = 0; i < num; i++)
    {
        // Alloc returns raw memory, so each group is constructed in place.
        new (&this->groups[i]) nMeshGroup();
    }
}

float*
nMesh2::LockVertices(int /*lockOptions*/)
{
    // The base class has no vertex buffer to lock; a subclass returns the real pointer.
    return nullptr;
}

float*
nMesh2::LockVertexRange(int /*lockOptions*/, int /*startVertexIndex*/, int /*numVerticesToLock*/)
{
    return nullptr;
}

void
nMesh2::UnlockVertices()
{
}

ushort*
nMesh2::LockIndices(int /*lockOptions*/)
{
    return nullptr;
}

void
nMesh2::UnlockIndices()
{
}

nMesh2::Edge*
nMesh2::LockEdges()
{
    // Edges can be locked only between CreateEdgeBuffer and UnloadResource.
    n_assert(this->privEdgeBuffer);
    return this->privEdgeBuffer;
}

void
nMesh2::UnlockEdges()
{
}

void
nMesh2::CreateVertexBuffer()
{
    // The class can be instantiated, but creating a vertex buffer without a subclass override is
    // fatal.
    n_error("nMesh2: pure virtual function CreateVertexBuffer() called!\n");
}

void
nMesh2::CreateIndexBuffer()
{
    n_error("nMesh2: pure virtual function CreateIndexBuffer() called!\n");
}

void
nMesh2::CreateEdgeBuffer()
{
    // A second call without an unload between would leak the first buffer, so it asserts.
    n_assert(0 == this->privEdgeBuffer);
    n_assert(this->edgeBufferByteSize > 0);
    this->privEdgeBuffer = (Edge*)Memory::Alloc(Memory::ResourceHeap, this->edgeBufferByteSize);
    n_assert(this->privEdgeBuffer);
}
