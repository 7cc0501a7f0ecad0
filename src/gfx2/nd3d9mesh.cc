//------------------------------------------------------------------------------
//  gfx2/nd3d9mesh.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9mesh.h"
#include "core/debug.h"
#include "gfx/buffer.h"
#include "gfx/device.h"
#include "gfx/vertexdeclaration.h"
#include "gfx2/nd3d9server.h"
#include "kernel/nclassmodule.h"
#include "memory/memory.h"

// Holds a mesh's vertices and indices either in device buffers or in main-memory blocks, and hides
// the difference behind the lock and unlock methods. Loading runs through nMesh2::LoadResource and
// then adds the vertex declaration; the two buffer creators override virtual methods of nMesh2 and
// fill one pointer of each device/private pair. The lock methods test the device pointer first and
// fall back to the private block. Unloading empties the pointers again, which the asserts in the
// creators and in LoadResource depend on. Device loss and restore reuse the same unload and load
// path, with the resource state recording which step comes next.
nImplementEngineClass(nD3D9Mesh, "nmesh2");

namespace
{
/// the declaration element of a component
struct ComponentElement
{
    uint8_t type;
    uint8_t usage;
    uint8_t usageIndex;
    // Size of the component in the vertex; CreateVertexDeclaration adds it up to get the offset of
    // the next element, so it must agree with the type.
    uint16_t bytes;
};

// The row number is the bit number in the component mask, so the rows must stay in the order of
// the nMesh2 component bits. A float and a packed form of the same component share usage and index
// and differ in type and size.
const ComponentElement ComponentElements[nMesh2::NumVertexComponents] = {
    { Gfx::DeclFloat3, Gfx::UsagePosition, 0, 12 },
    { Gfx::DeclFloat3, Gfx::UsageNormal, 0, 12 },
    { Gfx::DeclUByte4N, Gfx::UsageNormal, 0, 4 },
    { Gfx::DeclFloat2, Gfx::UsageTexCoord, 0, 8 },
    { Gfx::DeclShort2, Gfx::UsageTexCoord, 0, 4 },
    { Gfx::DeclFloat2, Gfx::UsageTexCoord, 1, 8 },
    { Gfx::DeclShort2, Gfx::UsageTexCoord, 1, 4 },
    { Gfx::DeclFloat2, Gfx::UsageTexCoord, 2, 8 },
    { Gfx::DeclShort2, Gfx::UsageTexCoord, 2, 4 },
    { Gfx::DeclFloat2, Gfx::UsageTexCoord, 3, 8 },
    { Gfx::DeclShort2, Gfx::UsageTexCoord, 3, 4 },
    { Gfx::DeclFloat4, Gfx::UsageColor, 0, 16 },
    { Gfx::DeclUByte4N, Gfx::UsageColor, 0, 4 },
    { Gfx::DeclFloat3, Gfx::UsageTangent, 0, 12 },
    { Gfx::DeclUByte4N, Gfx::UsageTangent, 0, 4 },
    { Gfx::DeclFloat3, Gfx::UsageBinormal, 0, 12 },
    { Gfx::DeclUByte4N, Gfx::UsageBinormal, 0, 4 },
    { Gfx::DeclFloat4, Gfx::UsageBlendWeight, 0, 16 },
    { Gfx::DeclUByte4N, Gfx::UsageBlendWeight, 0, 4 },
    { Gfx::DeclFloat4, Gfx::UsageBlendIndices, 0, 16 },
    { Gfx::DeclUByte4, Gfx::UsageBlendIndices, 0, 4 },
    { Gfx::DeclFloat4, Gfx::UsagePosition, 0, 16 },
    { Gfx::DeclFloat4, Gfx::UsageBlendWeight, 1, 16 },
    { Gfx::DeclUByte4N, Gfx::UsageBlendWeight, 2, 4 },
};

/// report a failed device call the program survives
void
Trace(Gfx::Result hr, const char* msg)
{
    n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
}

/// the device of the graphics server
Gfx::Device*
Device()
{
    Gfx::Device* device = nD3D9Server::Instance()->GetD3D9Device();
    // The device is null while the display is closed, so buffers and declarations can be created
    // only while it is open.
    n_assert(device);
    return device;
}
} // namespace

nD3D9Mesh::nD3D9Mesh() :
    vertexBuffer(nullptr),
    indexBuffer(nullptr),
    vertexDeclaration(nullptr),
    privVertexBuffer(nullptr),
    privIndexBuffer(nullptr)
{
}

nD3D9Mesh::~nD3D9Mesh()
{
    // Unloading has to happen here, because virtual calls made from a base class destructor no
    // longer reach this class's overrides.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

int
nD3D9Mesh::GetByteSize()
{
    if (Valid != this->GetState())
    {
        return 0;
    }
    // The vertex width counts floats, not bytes. With 100 vertices of width 8 and 300 indices this
    // gives 3200 + 600 bytes, to which the base class size is added.
    int vertexBytes = this->numVertices * this->vertexWidth * int(sizeof(float));
    int indexBytes = this->numIndices * int(sizeof(ushort));
    return vertexBytes + indexBytes + nMesh2::GetByteSize();
}

// Starts from a managed static buffer and lets later flags override earlier ones, so the order of
// the tests matters: with both dynamic flags set, DynamicReadWrite wins.
void
nD3D9Mesh::GetD3DUsageAndPool(int meshUsage, uint32_t& d3dUsage, Gfx::Pool& pool) const
{
    d3dUsage = 0;
    pool = Gfx::PoolManaged;
    if (meshUsage & DynamicWrite)
    {
        d3dUsage = Gfx::UsageDynamic | Gfx::UsageWriteOnly;
        // Direct3D 9 does not allow dynamic buffers in the managed pool. Default-pool buffers must
        // be released before a device reset, which is why OnLost and OnRestored test for this
        // flag.
        pool = Gfx::PoolDefault;
    }
    if (meshUsage & DynamicReadWrite)
    {
        d3dUsage = Gfx::UsageDynamic;
        pool = Gfx::PoolSystemMem;
    }
    if (meshUsage & RtPatches)
    {
        d3dUsage |= Gfx::UsageRtPatches;
    }
    if (meshUsage & PointSprites)
    {
        d3dUsage |= Gfx::UsagePoints;
    }
    if ((this->vertexUsage & UsesVertexShader) && nGfxServer2::Instance()->AreVertexShadersEmulated())
    {
        // Runs last because it overrides the pool chosen above and strips write-only, as the CPU
        // now reads the vertices. A DynamicWrite mesh thus ends with dynamic plus software
        // processing in system memory. The test uses the vertex usage even when the call is for
        // the index buffer.
        d3dUsage = (d3dUsage | Gfx::UsageSoftwareProcessing) & ~(uint32_t)Gfx::UsageWriteOnly;
        pool = Gfx::PoolSystemMem;
    }
}

void
nD3D9Mesh::CreateVertexBuffer()
{
    n_assert(this->vertexBufferByteSize > 0);
    n_assert(0 == this->privVertexBuffer);
    n_assert(0 == this->vertexBuffer);
    // A CpuOnly mesh returns before the device is touched, so the device pointer stays null and
    // the lock methods hand out this block. UnloadResource must free it from the same heap.
    if (this->vertexUsage & CpuOnly)
    {
        this->privVertexBuffer = (float*)Memory::Alloc(Memory::ResourceHeap, this->vertexBufferByteSize);
        n_assert(this->privVertexBuffer);
        return;
    }
    uint32_t d3dUsage;
    Gfx::Pool pool;
    this->GetD3DUsageAndPool(this->vertexUsage, d3dUsage, pool);
    Gfx::Result hr = Device()->CreateVertexBuffer((uint32_t)this->vertexBufferByteSize, d3dUsage, pool, &this->vertexBuffer);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "CreateVertexBuffer() failed in nD3D9Mesh");
    }
    // The failure is traced first so that the name of the result is printed before this assert
    // stops on the null pointer.
    n_assert(this->vertexBuffer);
}

void
nD3D9Mesh::CreateIndexBuffer()
{
    n_assert(this->indexBufferByteSize > 0);
    n_assert(0 == this->privIndexBuffer);
    n_assert(0 == this->indexBuffer);
    if (this->indexUsage & CpuOnly)
    {
        this->privIndexBuffer = (ushort*)Memory::Alloc(Memory::ResourceHeap, this->indexBufferByteSize);
        n_assert(this->privIndexBuffer);
        return;
    }
    uint32_t d3dUsage;
    Gfx::Pool pool;
    this->GetD3DUsageAndPool(this->indexUsage, d3dUsage, pool);
    // The 16-bit format matches the ushort pointer that LockIndices returns; both must change
    // together.
    Gfx::Result hr = Device()->CreateIndexBuffer((uint32_t)this->indexBufferByteSize, d3dUsage, Gfx::FmtIndex16, pool, &this->indexBuffer);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "CreateIndexBuffer failed in nD3D9Mesh");
    }
    n_assert(this->indexBuffer);
}

void
nD3D9Mesh::CreateVertexDeclaration()
{
    n_assert(0 == this->vertexDeclaration);
    n_assert(0 != this->vertexComponentMask);
    // One slot more than there are components, for the end marker.
    Gfx::VertexElement elements[NumVertexComponents + 1];
    int curElement = 0;
    uint16_t offset = 0;
    // Elements are packed in bit order without gaps, so the vertex data must be laid out the same
    // way. A mask with bits 0, 1 and 3 gives position at offset 0, normal at 12 and the first
    // texture coordinate at 24, a vertex of 32 bytes.
    for (int bit = 0; bit < NumVertexComponents; bit++)
    {
        if (this->vertexComponentMask & (1 << bit))
        {
            const ComponentElement& c = ComponentElements[bit];
            elements[curElement++] = Gfx::VertexElement{ 0, offset, c.type, 0, c.usage, c.usageIndex };
            offset = (uint16_t)(offset + c.bytes);
        }
    }
    n_assert(curElement > 0);
    elements[curElement] = Gfx::DeclEnd();
    Gfx::Result hr = Device()->CreateVertexDeclaration(elements, &this->vertexDeclaration);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "CreateVertexDeclaration() failed in nD3D9Mesh");
    }
    n_assert(this->vertexDeclaration);
}

bool
nD3D9Mesh::LoadResource()
{
    n_assert(!this->IsLoaded());
    n_assert(0 == this->vertexBuffer);
    n_assert(0 == this->indexBuffer);
    bool success = nMesh2::LoadResource();
    // A mesh without vertices gets no declaration, since CreateVertexDeclaration asserts a
    // component mask that is not zero.
    if (success && (this->numVertices > 0))
    {
        this->CreateVertexDeclaration();
    }
    return success;
}

/// release a device object and empty the pointer
template<class TYPE> static void
SafeRelease(TYPE*& obj)
{
    // The pointer is passed by reference and emptied, so releasing an object that was never
    // created, or twice, does nothing.
    if (obj)
    {
        obj->Release();
        obj = nullptr;
    }
}

void
nD3D9Mesh::UnloadResource()
{
    n_assert(this->IsLoaded());
    nMesh2::UnloadResource();
    SafeRelease(this->vertexBuffer);
    SafeRelease(this->indexBuffer);
    SafeRelease(this->vertexDeclaration);
    if (this->privVertexBuffer)
    {
        Memory::Free(Memory::ResourceHeap, this->privVertexBuffer);
        this->privVertexBuffer = nullptr;
    }
    if (this->privIndexBuffer)
    {
        Memory::Free(Memory::ResourceHeap, this->privIndexBuffer);
        this->privIndexBuffer = nullptr;
    }
    this->SetState(Unloaded);
}

void
nD3D9Mesh::OnLost()
{
    if ((this->vertexUsage & DynamicWrite) && this->IsLoaded())
    {
        this->UnloadResource();
        // UnloadResource leaves the state at Unloaded; Lost has to be set after it, because
        // OnRestored acts only on meshes in that state.
        this->SetState(Lost);
    }
}

void
nD3D9Mesh::OnRestored()
{
    if ((this->vertexUsage & DynamicWrite) && (Lost == this->GetState()))
    {
        // Leaves the Lost state before loading, as LoadResource expects a mesh that is not loaded.
        this->SetState(Unloaded);
        this->LoadResource();
        // The old contents are gone, so the mesh is marked Empty rather than Valid and GetByteSize
        // returns 0 for it.
        this->SetState(Empty);
    }
}

uint32_t
nD3D9Mesh::LockFlags(int lockOptions)
{
    uint32_t flags = 0;
    if (lockOptions & LockDiscard)
    {
        flags |= Gfx::LockDiscard;
    }
    if (lockOptions & LockNoOverwrite)
    {
        flags |= Gfx::LockNoOverwrite;
    }
    return flags;
}

void*
nD3D9Mesh::LockBuffer(Gfx::Buffer* buffer, uint32_t offset, uint32_t size, int lockOptions, const char* failure)
{
    void* ptr = nullptr;
    Gfx::Result hr = buffer->Lock(offset, size, &ptr, LockFlags(lockOptions));
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, failure);
    }
    // The pointer starts as null and a failed lock is caught here, so callers can use the result
    // without a test of their own.
    n_assert(ptr);
    return ptr;
}

float*
nD3D9Mesh::LockVertices(int lockOptions)
{
    n_assert(this->vertexBuffer || this->privVertexBuffer);
    if (this->vertexBuffer)
    {
        // Offset 0 with size 0 locks the whole buffer in Direct3D 9.
        return (float*)LockBuffer(this->vertexBuffer, 0, 0, lockOptions, "Lock() on vertex buffer failed in nD3D9Mesh()");
    }
    return this->privVertexBuffer;
}

float*
nD3D9Mesh::LockVertexRange(int lockOptions, int startVertexIndex, int numVerticesToLock)
{
    n_assert(this->vertexBuffer || this->privVertexBuffer);
    n_assert((startVertexIndex + numVerticesToLock) <= this->numVertices);
    uint32_t vertexBytes = (uint32_t)this->vertexWidth * sizeof(float);
    if (this->vertexBuffer)
    {
        // The device wants bytes while the private block is stepped in floats. For width 8, start
        // 10 and 4 vertices, the lock covers 128 bytes from byte 320; the private pointer moves 80
        // floats, the same 320 bytes.
        return (float*)LockBuffer(this->vertexBuffer, startVertexIndex * vertexBytes, numVerticesToLock * vertexBytes, lockOptions,
                                  "Lock() on vertex buffer failed in nD3D9Mesh()");
    }
    return this->privVertexBuffer + startVertexIndex * this->vertexWidth;
}

void
nD3D9Mesh::UnlockVertices()
{
    n_assert(this->vertexBuffer || this->privVertexBuffer);
    // A private block was never locked, so there is nothing to undo for it. A failed unlock is
    // only reported.
    if (this->vertexBuffer)
    {
        Gfx::Result hr = this->vertexBuffer->Unlock();
        if (!Gfx::Succeeded(hr))
        {
            Trace(hr, "Unlock() on vertex buffer failed in nD3D9Mesh");
        }
    }
}

ushort*
nD3D9Mesh::LockIndices(int lockOptions)
{
    // Fails for a mesh without indices, which has neither kind of index storage.
    n_assert(this->indexBuffer || this->privIndexBuffer);
    if (this->indexBuffer)
    {
        return (ushort*)LockBuffer(this->indexBuffer, 0, 0, lockOptions, "Lock on index buffer failed in nD3D9Mesh");
    }
    return this->privIndexBuffer;
}

void
nD3D9Mesh::UnlockIndices()
{
    n_assert(this->indexBuffer || this->privIndexBuffer);
    if (this->indexBuffer)
    {
        Gfx::Result hr = this->indexBuffer->Unlock();
        if (!Gfx::Succeeded(hr))
        {
            Trace(hr, "Unlock() on index buffer failed in nD3D9Mesh");
        }
    }
}
