//------------------------------------------------------------------------------
//  scene/nshapenode_main.cc
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"
#include "gfx2/nclipvolume.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmeshgroup.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Draws one group of a mesh that is loaded on demand or handed in by the caller. LoadMesh and
// SetMeshObject fill refMesh, and ownsMesh records whether UnloadMesh has a reference to give
// back. For drawing, ApplyGeometry binds the mesh and the group's ranges, after which
// RenderGeometry may run several times, once per instance. Culling by chunks narrows the index
// range for a while and must restore it for the next instance.
nImplementEngineClassWithCmds(nShapeNode, "nmaterialnode");

bool nShapeNode::ChunkCulling = true;

nShapeNode::nShapeNode() :
    scissorRectSet(false),
    meshUsage(nMesh2::Static),
    scissorRect(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f)),
    groupIndex(0),
    ownsMesh(false)
{
}

nShapeNode::~nShapeNode()
{
    this->UnloadMesh();
}

bool
nShapeNode::HasGeometry() const
{
    return true;
}

bool
nShapeNode::KeepsGeometryInBox() const
{
    return true;
}

bool
nShapeNode::HasScissorRect() const
{
    return this->scissorRectSet;
}

int
nShapeNode::GetMeshUsage() const
{
    return this->meshUsage;
}

// The old mesh has to go, because LoadMesh takes a valid refMesh as already loaded and would never
// look at the new name. Nothing is loaded yet; an empty name leaves the node without a mesh.
void
nShapeNode::SetMesh(const char* name)
{
    n_assert(name);
    this->UnloadMesh();
    this->meshName = name;
}

void
nShapeNode::SetMeshResourceLoader(const char* path)
{
    this->refMeshResourceLoader = path;
}

const char*
nShapeNode::GetMeshResourceLoader()
{
    return this->refMeshResourceLoader.isvalid() ? this->refMeshResourceLoader.GetName() : nullptr;
}

// The bit takes effect with the next load; a mesh already held keeps the usage it was created
// with.
void
nShapeNode::SetNeedsVertexShader(bool b)
{
    if (b)
    {
        this->meshUsage |= nMesh2::UsesVertexShader;
    }
    else
    {
        this->meshUsage &= ~nMesh2::UsesVertexShader;
    }
}

bool
nShapeNode::GetNeedsVertexShader() const
{
    return 0 != (this->meshUsage & nMesh2::UsesVertexShader);
}

void
nShapeNode::SetMeshObject(nMesh2* mesh)
{
    // Also clears ownsMesh, so the caller's mesh is never released by this node.
    this->UnloadMesh();
    if (mesh)
    {
        this->refMesh = mesh;
        if ((this->groupIndex >= 0) && (this->groupIndex < mesh->GetNumGroups()))
        {
            // The box is taken from the group chosen at this moment. SetGroupIndex does not renew
            // it, so the index should be set before the mesh.
            this->SetLocalBox(mesh->GetGroup(this->groupIndex).bbox);
        }
    }
    else
    {
        this->refMesh.invalidate();
    }
}

nMesh2*
nShapeNode::GetMeshObject()
{
    if (!this->refMesh.isvalid())
    {
        this->LoadMesh();
    }
    return this->refMesh.isvalid() ? this->refMesh.get() : nullptr;
}

bool
nShapeNode::LoadMesh()
{
    if (this->refMesh.isvalid() || this->meshName.IsEmpty())
    {
        return true;
    }
    nString rsrcName;
    // The usage is part of the resource name: a mesh "a" with usage 3 is asked for as "a_3", so
    // nodes that want one file with different usages do not share a mesh.
    rsrcName.Format("%s_%d", this->meshName.Get(), this->GetMeshUsage());
    nMesh2* mesh = nGfxServer2::Instance()->NewMesh(rsrcName);
    n_assert(mesh);
    if (!mesh->IsLoaded())
    {
        mesh->SetFilename(this->meshName);
        mesh->SetVertexUsage(this->GetMeshUsage());
        mesh->SetIndexUsage(this->GetMeshUsage());
        if (this->refMeshResourceLoader.isvalid())
        {
            mesh->SetResourceLoader(this->refMeshResourceLoader.GetName());
        }
        if (!mesh->Load())
        {
            n_printf("nMeshNode: Error loading mesh '%s'\n", this->meshName.Get());
            // refMesh is not set yet, so UnloadMesh could not give this reference back later.
            mesh->Release();
            return false;
        }
    }
    // a group index the file lacks draws nothing instead of reading past the groups
    this->refMesh = mesh;
    this->ownsMesh = true;
    if ((this->groupIndex >= 0) && (this->groupIndex < mesh->GetNumGroups()))
    {
        this->SetLocalBox(mesh->GetGroup(this->groupIndex).bbox);
    }
    return true;
}

void
nShapeNode::UnloadMesh()
{
    if (this->refMesh.isvalid())
    {
        if (this->ownsMesh)
        {
            this->refMesh->Release();
        }
        this->refMesh.invalidate();
    }
    this->ownsMesh = false;
}

bool
nShapeNode::LoadResources()
{
    if (!nMaterialNode::LoadResources())
    {
        return false;
    }
    this->LoadMesh();
    return true;
}

void
nShapeNode::UnloadResources()
{
    nAbstractShaderNode::UnloadResources();
    this->UnloadMesh();
}

// Tests the group index as well, since SetGroupIndex takes any number.
bool
nShapeNode::IsMeshReady()
{
    if (!this->refMesh.isvalid())
    {
        return false;
    }
    nMesh2* mesh = this->refMesh.get();
    return (nResource::Valid == mesh->GetState()) && (this->groupIndex >= 0) && (this->groupIndex < mesh->GetNumGroups());
}

// Without a ready mesh nothing is bound, and what the previous node bound stays in place.
// RenderGeometry makes the same test and so does not draw that geometry by mistake.
bool
nShapeNode::ApplyGeometry(nSceneServer* /*sceneServer*/)
{
    if (!this->IsMeshReady())
    {
        return true;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    nMesh2* mesh = this->refMesh.get();
    gfx->SetMesh(mesh, mesh);
    const nMeshGroup& group = mesh->GetGroup(this->groupIndex);
    gfx->SetVertexRange(group.firstVertex, group.numVertices);
    gfx->SetIndexRange(group.firstIndex, group.numIndices);
    return true;
}

bool
nShapeNode::RenderGeometry(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/)
{
    if (!this->IsMeshReady())
    {
        return true;
    }
    const nMeshGroup& group = this->refMesh->GetGroup(this->groupIndex);
    if ((0 == group.numChunks) || !ChunkCulling)
    {
        nGfxServer2::Instance()->DrawIndexedNS(nGfxServer2::TriangleList);
    }
    else
    {
        this->DrawChunksInView(group);
    }
    return true;
}

// Joins neighbouring visible chunks into one draw. Take four chunks of 300 indices from index 0,
// the second out of view: the first gives the run 0 to 300, the third starts at 600 and so
// triggers that draw, the fourth extends the new run, and the call after the loop draws 600 to
// 1200. If the first chunk is left out, the run is still empty and DrawIndexRange skips it.
void
nShapeNode::DrawChunksInView(const nMeshGroup& group)
{
    // the chunks keep their order: a left-out chunk lies wholly outside one plane of the view volume or behind one
    // clip plane and could not have touched a pixel, so the picture is that of the whole group
    nGfxServer2* gfx = nGfxServer2::Instance();
    const nMesh2* mesh = this->refMesh.get();
    // The chunk boxes are tested in model space, so the instance's model transform must be set
    // before this call.
    const nClipVolume volume(gfx->GetTransform(nGfxServer2::ModelViewProjection));
    int runFirst = group.firstIndex;
    int runEnd = group.firstIndex;
    for (int i = group.firstChunk; i < group.firstChunk + group.numChunks; i++)
    {
        const nMeshChunk& chunk = mesh->GetChunk(i);
        if (volume.Excludes(chunk.bbox))
        {
            continue;
        }
        if (chunk.firstIndex != runEnd)
        {
            DrawIndexRange(runFirst, runEnd);
            runFirst = chunk.firstIndex;
        }
        runEnd = chunk.firstIndex + chunk.numIndices;
    }
    DrawIndexRange(runFirst, runEnd);
    // the next instance of the node draws with the group's range
    gfx->SetIndexRange(group.firstIndex, group.numIndices);
}

void
nShapeNode::DrawIndexRange(int first, int end)
{
    if (end > first)
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
        gfx->SetIndexRange(first, end - first);
        gfx->DrawIndexedNS(nGfxServer2::TriangleList);
    }
}

// The switch is static and so holds for all shape nodes at once.
void
nShapeNode::SetChunkCulling(bool b)
{
    ChunkCulling = b;
}

void
nShapeNode::RenderDebug(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*modelMatrix*/)
{
}

bool
nShapeNode::ApplyScissorRect()
{
    nGfxServer2::Instance()->SetScissorRect(this->scissorRect);
    return true;
}

// Only the mesh name is written; a mesh handed in through SetMeshObject is not saved.
bool
nShapeNode::SaveCmds(nPersistServer* ps)
{
    if (!nMaterialNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd = ps->GetCmd(this, 'SMSH');
    // the binary format has no null text: an unnamed mesh is saved empty
    cmd->In()->SetString(this->meshName.Get());
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SGRI');
    cmd->In()->SetInt(this->groupIndex);
    ps->PutCmd(cmd);
    if (const char* loader = this->GetMeshResourceLoader())
    {
        cmd = ps->GetCmd(this, 'SMRL');
        cmd->In()->SetString(loader);
        ps->PutCmd(cmd);
    }
    cmd = ps->GetCmd(this, 'SNVS');
    cmd->In()->SetBool(this->GetNeedsVertexShader());
    ps->PutCmd(cmd);
    // A rectangle that is switched off is not written, because reading the command back would
    // switch it on.
    if (this->scissorRectSet)
    {
        cmd = ps->GetCmd(this, 'SSCS');
        cmd->In()->SetFloat(this->scissorRect.v0.x);
        cmd->In()->SetFloat(this->scissorRect.v0.y);
        cmd->In()->SetFloat(this->scissorRect.v1.x);
        cmd->In()->SetFloat(this->scissorRect.v1.y);
        ps->PutCmd(cmd);
    }
    return true;
}
