//------------------------------------------------------------------------------
//  shadow2/nstaticshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nstaticshadowcaster2.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nnvx2loader.h"
#include "kernel/nclassmodule.h"
#include "memory/memory.h"

// Reads a mesh file into a single shadow mesh with doubled vertices and draws volumes from it.
// LoadResource fills the mesh through LoadShadowMesh and ReadShadowData unless it is already
// loaded, then passes it to InitFromMesh. Since the vertices never move afterwards, PrepareVolume
// only renews the lit flags when the light has changed, then writes the volume that DrawVolume
// draws.
nImplementEngineClass(nStaticShadowCaster2, "nshadowcaster2");

namespace
{
/// doubled 16-bit indices name at most 65536 vertices
const int MaxShadowVertices = 32768;
}

nStaticShadowCaster2::~nStaticShadowCaster2()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nStaticShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nShadowCaster2::SaveCmds(ps);
}

bool
nStaticShadowCaster2::LoadResource()
{
    n_assert(!this->IsLoaded());
    n_assert(!this->refIndexBuffer.isvalid());
    n_assert(!this->refMesh.isvalid());
    nMesh2* mesh = nGfxServer2::Instance()->NewMesh(this->GetFilename());
    this->refMesh = mesh;
    // The short-circuit keeps an already loaded mesh from being read again, but InitFromMesh still
    // runs for this caster. Either failure releases the mesh and clears the reference, as the
    // asserts above require for another try.
    if ((!mesh->IsLoaded() && !this->LoadShadowMesh(mesh)) || !this->InitFromMesh(mesh))
    {
        n_error("Error loading shadow mesh data!");
        mesh->Release();
        this->refMesh.invalidate();
        return false;
    }
    this->SetState(Valid);
    return true;
}

bool
nStaticShadowCaster2::LoadShadowMesh(nMesh2* mesh)
{
    nNvx2Loader loader;
    loader.SetFilename(this->GetFilename());
    // Indices are read straight into a ushort buffer below, so the loader has to deliver them as
    // 16 bits.
    loader.SetIndexType(nMeshLoader::Index16);
    loader.SetValidVertexComponents(nMesh2::Coord);
    if (!loader.Open())
    {
        return false;
    }
    // The vertex limit is tested first, so an oversized mesh is rejected before any buffer is
    // created. The result is kept in a variable so that the loader is closed either way.
    const bool ok = (loader.GetNumVertices() <= MaxShadowVertices) && this->ReadShadowData(&loader, mesh);
    loader.Close();
    return ok;
}

bool
nStaticShadowCaster2::ReadShadowData(nMeshLoader* loader, nMesh2* mesh)
{
    const int numVertices = loader->GetNumVertices();
    const int numIndices = loader->GetNumIndices();
    const int numEdges = loader->GetNumEdges();
    mesh->SetVertexUsage(nMesh2::Static | nMesh2::UsesVertexShader);
    mesh->SetIndexUsage(nMesh2::CpuOnly);
    mesh->SetVertexComponents(nMesh2::Coord4);
    mesh->SetNumVertices(2 * numVertices);
    mesh->SetNumIndices(numIndices);
    mesh->SetNumEdges(numEdges);
    CopyGroupsDoubled(mesh, loader->GetNumGroups(), loader->GetGroups().Begin());
    mesh->Load();

    const int width = loader->GetVertexWidth();
    const int vertexBytes = numVertices * width * int(sizeof(float));
    // The file holds each vertex once, so it is read into a scratch buffer before doubling: 100
    // vertices of 3 floats take 1200 bytes here and 3200 in the mesh. An empty mesh still asks for
    // 1 byte.
    float* fileVertices = (float*)Memory::Alloc(Memory::ScratchHeap, vertexBytes > 0 ? vertexBytes : 1);
    bool ok = loader->ReadVertices(fileVertices, vertexBytes);
    WriteDoubledVertices(fileVertices, numVertices, width, mesh->LockVertices(0));
    mesh->UnlockVertices();
    Memory::Free(Memory::ScratchHeap, fileVertices);

    ushort* indices = mesh->LockIndices(0);
    // The read stands left of the && so that it runs even after an earlier failure; the edges
    // below do the same. Failure is reported only at the end, once every buffer is unlocked.
    ok = loader->ReadIndices(indices, numIndices * int(sizeof(ushort))) && ok;
    nMesh2::Edge* edges = (numEdges > 0) ? mesh->LockEdges() : nullptr;
    ok = ((numEdges == 0) || loader->ReadEdges(edges, numEdges * int(sizeof(nMesh2::Edge)))) && ok;
    DoubleIndices(indices, numIndices, edges, numEdges);
    if (edges)
    {
        mesh->UnlockEdges();
    }
    mesh->UnlockIndices();
    return ok;
}

void
nStaticShadowCaster2::UnloadResource()
{
    n_assert(Unloaded != this->GetState());
    this->refMesh->Release();
    this->refMesh.invalidate();
    this->UnloadVolumeData();
    this->SetState(Unloaded);
}

void
nStaticShadowCaster2::PrepareVolume(const nLight& light, const matrix44& lightTransform)
{
    if (this->UpdateLightCache(light, lightTransform))
    {
        this->UpdateFaceLitFlags(light, lightTransform);
    }
    // Needed on every call, even with the lit flags unchanged, as it also makes this caster's
    // volume the current one for drawing.
    this->WriteVolume(this->refMesh.get());
}

void
nStaticShadowCaster2::DrawVolume()
{
    // Without a valid volume nothing is drawn, as the indexed draw would use whatever buffers are
    // set.
    if (this->volumeValid)
    {
        nGfxServer2::Instance()->DrawIndexedNS(nGfxServer2::TriangleList);
    }
}
