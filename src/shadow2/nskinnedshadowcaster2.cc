//------------------------------------------------------------------------------
//  shadow2/nskinnedshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nskinnedshadowcaster2.h"
#include "character/ncharskeleton.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmeshloader.h"
#include "kernel/nclassmodule.h"

#include <cstring>

// Poses a shadow mesh on the CPU and draws its volume. Two meshes are kept: the bind pose, which
// is only read once loaded, and a mesh with each vertex doubled, which SkinVertices overwrites.
// SetCharSkeleton merely stores the pointer and marks the pose as changed; the next PrepareVolume
// does the skinning, rebuilds what depends on it and writes the volume, and DrawVolume then draws
// that. The calls are therefore needed in this order.
nImplementEngineClass(nSkinnedShadowCaster2, "nshadowcaster2");

namespace
{
/// doubled 16-bit indices name at most 65536 vertices
const int MaxShadowVertices = 32768;
/// the joint index is the first byte of this word of a bind-pose vertex
const int JointWord = 4;
}

nSkinnedShadowCaster2::~nSkinnedShadowCaster2()
{
    // Unloading belongs in this destructor, since once it has finished, virtual calls no longer
    // reach this class's UnloadResource.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nSkinnedShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nShadowCaster2::SaveCmds(ps);
}

bool
nSkinnedShadowCaster2::LoadResource()
{
    n_assert(!this->IsLoaded());
    n_assert(!this->refIndexBuffer.isvalid());
    n_assert(!this->refBindPoseMesh.isvalid());
    n_assert(!this->refSkinnedMesh.isvalid());
    nGfxServer2* gfx = nGfxServer2::Instance();
    const nString filename = this->GetFilename();
    nMesh2* bindPose = gfx->NewMesh(filename);
    if (!bindPose->IsLoaded() && !this->LoadBindPoseMesh(bindPose))
    {
        n_error("Error loading shadow skin mesh '%s'!", filename.Get());
        bindPose->Release();
        return false;
    }
    // Stored only after a successful load: the failure path above releases the local pointer and
    // leaves the reference unset.
    this->refBindPoseMesh = bindPose;
    // The added letter gives the posed mesh a name of its own, "hero.n3d2s" beside "hero.n3d2", so
    // the request does not return the bind pose again.
    nMesh2* mesh = gfx->NewMesh(filename + "s");
    this->refSkinnedMesh = mesh;
    if (!mesh->IsLoaded())
    {
        this->BuildSkinnedMesh(bindPose, mesh);
    }
    if (!this->InitFromMesh(mesh))
    {
        n_error("Error loading shadow skin mesh '%s'!", filename.Get());
        return false;
    }
    this->SetState(Valid);
    return true;
}

bool
nSkinnedShadowCaster2::LoadBindPoseMesh(nMesh2* mesh)
{
    mesh->SetFilename(this->GetFilename());
    // Nothing here draws the bind pose; it is only locked and read when the shadow mesh is built
    // or posed, so CPU-only buffers are enough.
    mesh->SetVertexUsage(nMesh2::CpuOnly);
    mesh->SetIndexUsage(nMesh2::CpuOnly);
    if (!mesh->Load())
    {
        return false;
    }
    // the joint byte lies in the fifth word; doubled 16-bit indices must not wrap
    return (mesh->GetVertexWidth() > JointWord) && (mesh->GetNumVertices() <= MaxShadowVertices);
}

void
nSkinnedShadowCaster2::BuildSkinnedMesh(nMesh2* bindPose, nMesh2* mesh)
{
    const int numVertices = bindPose->GetNumVertices();
    const int numIndices = bindPose->GetNumIndices();
    const int numEdges = bindPose->GetNumEdges();
    mesh->SetVertexUsage(nMesh2::DynamicReadWrite | nMesh2::UsesVertexShader);
    mesh->SetIndexUsage(nMesh2::CpuOnly);
    mesh->SetVertexComponents(nMesh2::Coord4);
    // Each source vertex i becomes the pair 2i and 2i+1, with the same position but w 0 and 1. 100
    // vertices thus become 200, while the index and edge counts stay the same.
    mesh->SetNumVertices(2 * numVertices);
    mesh->SetNumIndices(numIndices);
    mesh->SetNumEdges(numEdges);
    CopyGroupsDoubled(mesh, bindPose->GetNumGroups(), &bindPose->GetGroup(0));
    // Load comes after the usages, sizes and groups are set and before the first lock, because the
    // locks below need buffers of that size.
    mesh->Load();

    WriteDoubledVertices(bindPose->LockVertices(0), numVertices, bindPose->GetVertexWidth(), mesh->LockVertices(0));
    mesh->UnlockVertices();
    bindPose->UnlockVertices();
    ushort* indices = mesh->LockIndices(0);
    memcpy(indices, bindPose->LockIndices(0), numIndices * sizeof(ushort));
    bindPose->UnlockIndices();
    nMesh2::Edge* edges = nullptr;
    // A mesh without edges is never locked for them; edges stays null and goes to DoubleIndices
    // with a count of 0.
    if (numEdges > 0)
    {
        edges = mesh->LockEdges();
        memcpy(edges, bindPose->LockEdges(), numEdges * sizeof(nMesh2::Edge));
        bindPose->UnlockEdges();
    }
    // The copied indices and edges still number the bind-pose vertices, so they have to be
    // converted to the doubled ones: 5 becomes 10. At the limit of 32768 vertices the last one,
    // 32767, becomes 65534 and its partner 65535, which still fits 16 bits.
    DoubleIndices(indices, numIndices, edges, numEdges);
    if (edges)
    {
        mesh->UnlockEdges();
    }
    mesh->UnlockIndices();
}

void
nSkinnedShadowCaster2::UnloadResource()
{
    n_assert(Unloaded != this->GetState());
    this->refSkinnedMesh->Release();
    this->refSkinnedMesh.invalidate();
    this->refBindPoseMesh->Release();
    this->refBindPoseMesh.invalidate();
    this->UnloadVolumeData();
    this->SetState(Unloaded);
}

void
nSkinnedShadowCaster2::PrepareVolume(const nLight& light, const matrix44& lightTransform)
{
    nMesh2* mesh = this->refSkinnedMesh.get();
    // Each step reads the one before: the vertices are posed, the faces computed from them, then
    // the lit flags from the faces. A new pose needs new flags even under an unmoved light; with
    // an old pose only a changed light does.
    if (this->skeletonDirty)
    {
        this->SkinVertices();
        this->ComputeFaces(mesh, false);
        this->UpdateFaceLitFlags(light, lightTransform);
    }
    else if (this->UpdateLightCache(light, lightTransform))
    {
        this->UpdateFaceLitFlags(light, lightTransform);
    }
    // Runs on every call, even with nothing changed, because it also sets the volume on the
    // graphics server, where another caster's may be in place.
    this->WriteVolume(mesh);
    this->skeletonDirty = false;
}

void
nSkinnedShadowCaster2::DrawVolume()
{
    if (this->volumeValid)
    {
        nGfxServer2::Instance()->DrawIndexedNS(nGfxServer2::TriangleList);
    }
}

void
nSkinnedShadowCaster2::DrawDebug(const matrix44& modelMatrix)
{
    nMesh2* mesh = this->refSkinnedMesh.get();
    const nMeshGroup& group = mesh->GetGroup(this->meshGroupIndex);
    float* vertices = mesh->LockVertices(0);
    ushort* indices = mesh->LockIndices(0);
    // The vertices are passed from the start of the mesh and only the indices from the start of
    // the group, as the indices count across the whole mesh. The vertex width is the stride, so
    // reading vector3 skips each w.
    nGfxServer2::Instance()->DrawShapeIndexedPrimitives(nGfxServer2::TriangleList, group.numIndices / 3, (const vector3*)vertices,
                                                        mesh->GetNumVertices(), mesh->GetVertexWidth(), indices + group.firstIndex,
                                                        nMeshLoader::Index16, modelMatrix, vector4(1.0f, 0.0f, 1.0f, 0.25f));
    mesh->UnlockIndices();
    mesh->UnlockVertices();
}

void
nSkinnedShadowCaster2::SetCharSkeleton(const nCharSkeleton* skel)
{
    n_assert(skel);
    // Only the pointer is kept, so the skeleton must live until the mesh has been posed from it.
    // Handing over the same skeleton again still marks the pose as changed.
    this->charSkeleton = skel;
    this->skeletonDirty = true;
}

void
nSkinnedShadowCaster2::SkinVertices()
{
    n_assert(this->charSkeleton);
    nMesh2* bindPose = this->refBindPoseMesh.get();
    nMesh2* mesh = this->refSkinnedMesh.get();
    const nMeshGroup& srcGroup = bindPose->GetGroup(this->meshGroupIndex);
    const nMeshGroup& dstGroup = mesh->GetGroup(this->meshGroupIndex);
    const int numSrcVertices = srcGroup.numVertices;
    const int numDstVertices = dstGroup.numVertices;
    // The write loop puts out two vertices for each one read, so a group of any other size would
    // be overrun or left partly unposed.
    n_assert((2 * numSrcVertices) == numDstVertices);
    const int srcWidth = bindPose->GetVertexWidth();
    const int numJoints = this->charSkeleton->GetNumJoints();
    // Offsets are in floats: with a first vertex of 10 and a width of 5, reading starts at float
    // 50, and writing at 20 * 4 = 80.
    const float* src = bindPose->LockVertices(0) + srcGroup.firstVertex * srcWidth;
    float* dst = mesh->LockVertices(0) + dstGroup.firstVertex * 4;
    for (int i = 0; i < numSrcVertices; i++, src += srcWidth)
    {
        uint8_t joint;
        // Copies the raw byte at offset 16 of the vertex, as the word holds a packed index and not
        // a number to be read as a float.
        memcpy(&joint, src + JointWord, 1);
        vector3 p(src[0], src[1], src[2]);
        // a joint the skeleton lacks leaves the vertex in its bind pose
        if (joint < numJoints)
        {
            p = this->charSkeleton->GetJointAt(joint).GetSkinMatrix().TransformPoint(p);
        }
        // Writes the w 0 copy before the w 1 copy, the order the doubled indices count on.
        for (int w = 0; w < 2; w++)
        {
            *dst++ = p.x;
            *dst++ = p.y;
            *dst++ = p.z;
            *dst++ = float(w);
        }
    }
    mesh->UnlockVertices();
    bindPose->UnlockVertices();
}
