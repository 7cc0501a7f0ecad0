//------------------------------------------------------------------------------
//  forest2/treelod.cc
//------------------------------------------------------------------------------
#include "forest2/treelod.h"
#include "gfx2/nmesh2.h"
#include "kernel/nkernelserver.h"
#include "memory/memory.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "util/meshgroupgeometry.h"

#include <cstdint>
#include <cstring>

namespace Forest2
{
// Holds one distance range of a tree with the node that draws it and, for a billboard, a private
// copy of the source geometry in a 12-word vertex format plus a clone of the source shape node.
// Setup stores the range and node, then converts the vertices and makes the clone.
// UpdateBillboardVertices later writes one instance's placement into the whole copy, so the buffer
// describes a single instance at a time. Discard frees both buffers and takes the clone out of the
// node tree, after which Setup may run again.
CoreImplementClass(Forest2::TreeLOD, 'F2TL', Core::RefCounted);

/// names the billboard node clones 0, 1, 2... over the whole process
static int CloneCounter = 0;

/// the source components a billboard copies: position, packed normal, uv0, tangent, binormal
static const int RequiredComponents =
    nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N | nMesh2::BinormalUB4N;
/// the components a billboard source may carry below the binormal: the required ones, packed uv1 and colour
static const int AllowedLowComponents = RequiredComponents | nMesh2::Uv1S2 | nMesh2::ColorUB4N;

TreeLOD::TreeLOD() :
    minDist(0.0f),
    maxDist(0.0f),
    numVertices(0),
    vertices(0),
    numIndices(0),
    indices(0),
    vertexComponents(0),
    vertexWidth(0),
    isBillboard(false),
    isValid(false)
{
}

TreeLOD::~TreeLOD()
{
    if (this->isValid)
    {
        this->Discard();
    }
}

void
TreeLOD::Setup(float minDistance, float maxDistance, nTransformNode* node, bool billboard)
{
    n_assert(!this->IsValid());
    n_assert(node);
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    this->minDist = minDistance;
    this->maxDist = maxDistance;
    this->halcyrNode = node;
    this->isBillboard = billboard;
    this->isValid = true;
    // Both steps rely on the fields set above: they assert the billboard flag and reach the source
    // shape through halcyrNode.
    if (billboard)
    {
        this->SetupBillboardGeometry();
        this->SetupBillboardNode();
    }
}

void
TreeLOD::Discard()
{
    n_assert(this->IsValid());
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
    this->halcyrNode.invalidate();
    if (this->billboardNode.isvalid())
    {
        // The raw pointer is fetched first because the reference is invalidated before the node is
        // removed and released.
        nShapeNode* node = this->billboardNode.get();
        node->SetMeshObject(0);
        this->billboardNode.invalidate();
        // the billboard renderer's context may still hold the clone; out of the pool it is taken for no resource
        node->Remove();
        node->Release();
    }
    this->isValid = false;
}

nTransformNode*
TreeLOD::GetNode() const
{
    n_assert(this->halcyrNode.isvalid());
    return this->halcyrNode.get();
}

nShapeNode*
TreeLOD::GetBillboardNode() const
{
    n_assert(this->isBillboard);
    return this->billboardNode.get();
}

int
TreeLOD::GetNumClones()
{
    return CloneCounter;
}

// Takes the first child of the transform node. The class is asserted because the static_cast does
// not check it.
nShapeNode*
TreeLOD::GetSourceShapeNode() const
{
    nRoot* child = this->halcyrNode->GetHead();
    n_assert(child && child->IsInstanceOf(nKernelServer::Instance()->FindClass("nshapenode")));
    return static_cast<nShapeNode*>(child);
}

//------------------------------------------------------------------------------
//  Billboard geometry
//------------------------------------------------------------------------------
void
TreeLOD::SetupBillboardGeometry()
{
    n_assert(this->IsBillboard());
    n_assert(0 == this->vertices);
    n_assert(0 == this->indices);
    nShapeNode* shapeNode = this->GetSourceShapeNode();
    nMesh2* mesh = shapeNode->GetMeshObject();
    n_assert(mesh);
    const int srcMask = mesh->GetVertexComponents();
    // Two conditions must hold: every required component is present, and nothing below the
    // binormal bit is there except packed uv1 and colour. Another component in that range would
    // shift the tangent by an amount the copy loop does not account for. Components above the
    // binormal pass, since they lie behind the copied words.
    if ((RequiredComponents != (srcMask & RequiredComponents)) ||
        (0 != (srcMask & (nMesh2::BinormalUB4N - 1) & ~AllowedLowComponents)))
    {
        n_error("Tree Renderer: billboard mesh '%s' needs exactly position, packed normal, uv0, tangent and binormal "
                "(mask 0x%x)!",
                mesh->GetFilename().Get(), srcMask);
    }
    Util::MeshGroupGeometry geometry;
    geometry.Setup(mesh, shapeNode->GetGroupIndex());

    this->numIndices = geometry.GetNumIndices();
    // The spare element keeps the request above zero bytes for an empty group; it is not counted
    // in numIndices.
    this->indices = (ushort*)Memory::Alloc(Memory::ResourceHeap, (this->numIndices + 1) * sizeof(ushort));
    std::memcpy(this->indices, geometry.GetIndices(), this->numIndices * sizeof(ushort));

    // The count is stored in a ushort, where 65536 would wrap to 0.
    n_assert(geometry.GetNumVertices() <= 0xFFFF);
    this->numVertices = (ushort)geometry.GetNumVertices();
    this->vertexComponents = (srcMask & RequiredComponents) | BillboardInstanceComponents;
    this->vertexWidth = BillboardVertexWidth;
    this->vertices = (float*)Memory::Alloc(Memory::ResourceHeap, (this->numVertices + 1) * BillboardVertexWidth * sizeof(float));

    // the source words past uv0 that precede the tangent
    const int skipped = ((srcMask & nMesh2::Uv1S2) ? 1 : 0) + ((srcMask & nMesh2::ColorUB4N) ? 1 : 0);
    // The source stride can be wider than the words copied, so source and destination step
    // separately.
    const int srcWidth = geometry.GetVertexWidth();
    const float* src = geometry.GetVertices();
    for (int i = 0; i < this->numVertices; i++)
    {
        const float* s = src + i * srcWidth;
        float* d = this->vertices + i * BillboardVertexWidth;
        // Five words are position (3), packed normal (1) and uv0 (1), which sit at the same place
        // in both formats.
        std::memcpy(d, s, 5 * sizeof(float));
        // Tangent and binormal are one word each. With both uv1 and colour in the source, skipped
        // is 2 and they are read from words 7 and 8, but always land in words 5 and 6.
        std::memcpy(d + 5, s + 5 + skipped, 2 * sizeof(float));
        // Neutral instance data until the first UpdateBillboardVertices: origin, scale 1, and zero
        // for packed axis and alpha.
        d[7] = 0.0f;
        d[8] = 0.0f;
        d[9] = 0.0f;
        d[10] = 1.0f;
        const uint32_t zero = 0;
        // Copied as bits, because this float slot carries four packed bytes and a float assignment
        // would convert the value.
        std::memcpy(d + 11, &zero, sizeof(zero));
    }
}

void
TreeLOD::SetupBillboardNode()
{
    n_assert(this->IsBillboard());
    nShapeNode* source = this->GetSourceShapeNode();
    nKernelServer* kernel = nKernelServer::Instance();

    // The pool has to exist already; the "treelods" node below it is created on first use and then
    // shared by the later clones.
    nRoot* pool = kernel->Lookup("/res/gfx");
    n_assert(pool);
    kernel->PushCwd(pool);
    nRoot* treeLods = kernel->GetCwd()->Find("treelods");
    if (!treeLods)
    {
        treeLods = kernel->New("nroot", "treelods");
    }
    kernel->PopCwd();

    kernel->PushCwd(treeLods);
    nString name;
    // The counter is not decreased by Discard, so a new clone does not take the name of an earlier
    // one.
    name.SetInt(CloneCounter++);
    nShapeNode* clone = static_cast<nShapeNode*>(source->Clone(name.Get()));
    n_assert(clone);
    // Mesh and shader are replaced before LoadResources, so the clone loads with these and not
    // with the source's settings.
    clone->SetMesh("");
    clone->SetShader("treebillboard");
    clone->LoadResources();
    kernel->PopCwd();
    this->billboardNode = clone;
}

void
TreeLOD::UpdateBillboardVertices(const matrix44& transform, float alpha, float scale)
{
    n_assert(this->isBillboard);
    // The axis of a scaled transform is longer than 1. Without normalizing, a length of 2 would
    // give 382 below, too much for a byte.
    vector3 zAxis = transform.GetZAxis();
    zAxis.Normalize();
    // Maps -1..1 to 0..255 by truncation: -1 gives 0, 0 gives 127 and 1 gives 255. Alpha must lie
    // in 0..1; 0.5 gives 127.
    const uint8_t packed[4] = { (uint8_t)((zAxis.x + 1.0f) * 0.5f * 255.0f), (uint8_t)((zAxis.y + 1.0f) * 0.5f * 255.0f),
                                (uint8_t)((zAxis.z + 1.0f) * 0.5f * 255.0f), (uint8_t)(alpha * 255.0f) };
    const vector3 position = transform.GetPosition();
    for (int i = 0; i < this->numVertices; i++)
    {
        float* d = this->vertices + i * BillboardVertexWidth;
        d[7] = position.x;
        d[8] = position.y;
        d[9] = position.z;
        d[10] = scale;
        std::memcpy(d + 11, packed, sizeof(packed));
    }
}
} // namespace Forest2
