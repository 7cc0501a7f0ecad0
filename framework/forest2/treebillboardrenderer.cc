//------------------------------------------------------------------------------
//  forest2/treebillboardrenderer.cc
//------------------------------------------------------------------------------
#include "forest2/treebillboardrenderer.h"
#include "forest2/tree.h"
#include "forest2/treebillboardgraphicsentity.h"
#include "forest2/treeclusterpool.h"
#include "forest2/treeinstance.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "scene/nsceneserver.h"
#include "scene/nshapenode.h"

#include <algorithm>
#include <cstring>

namespace Forest2
{
CoreImplementClass(Forest2::TreeBillboardRenderer, 'F2TR', Core::RefCounted);
ImplementThreadLocalSingleton(Forest2::TreeBillboardRenderer);

TreeBillboardRenderer::TreeBillboardRenderer() :
    cameraPos(0.0f, 0.0f, 0.0f),
    treeInstances(1024, 1024),
    lightLink(0),
    numDrawn(0),
    overflowReported(false),
    isValid(false),
    inBegin(false)
{
    ConstructSingleton;
}

TreeBillboardRenderer::~TreeBillboardRenderer()
{
    n_assert(!this->IsValid());
    DestructSingleton;
}

void
TreeBillboardRenderer::Setup()
{
    n_assert(!this->IsValid());
    n_assert(!this->inBegin);
    n_assert(this->treeInstances.IsEmpty());
    this->isValid = true;

    n_assert(!this->refMesh.isvalid());
    nMesh2* mesh = nGfxServer2::Instance()->NewMesh("TreeBillboardRendererMesh");
    this->refMesh = mesh;
    n_assert(!this->refMesh->IsLoaded());
    mesh->SetVertexUsage(nMesh2::DynamicWrite);
    mesh->SetIndexUsage(nMesh2::DynamicWrite);
    mesh->SetVertexComponents(MeshVertexComponents);
    mesh->SetNumVertices(MaxNumVertices);
    mesh->SetNumIndices(MaxNumIndices);
    // without a device (a graphics server that could not open) the buffers wait for the first frame
    if (nGfxServer2::Instance()->IsDisplayOpen())
    {
        this->LoadMesh();
    }
}

void
TreeBillboardRenderer::LoadMesh()
{
    nMesh2* mesh = this->refMesh.get();
    mesh->SetNumGroups(1);
    mesh->Load();
    mesh->SetState(nResource::Valid);
}

void
TreeBillboardRenderer::Discard()
{
    n_assert(this->IsValid());
    n_assert(!this->graphicsEntity.isvalid());
    this->refMesh->Release();
    this->refMesh.invalidate();
    this->lightLink = 0;
    this->isValid = false;
}

nMesh2*
TreeBillboardRenderer::GetMesh() const
{
    return this->refMesh.get();
}

TreeBillboardGraphicsEntity*
TreeBillboardRenderer::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}

void
TreeBillboardRenderer::OpenLevel()
{
    n_assert(this->IsValid());
    this->graphicsEntity = TreeBillboardGraphicsEntity::Create();
    Graphics::Server::Instance()->GetLevel()->AttachEntity(this->graphicsEntity);
    this->overflowReported = false;
}

void
TreeBillboardRenderer::CloseLevel()
{
    n_assert(this->IsValid());
    this->Clear();
    if (this->graphicsEntity.isvalid())
    {
        TreeClusterPool::RemoveFromLevel(this->graphicsEntity);
        this->graphicsEntity = nullptr;
    }
}

void
TreeBillboardRenderer::Clear()
{
    n_assert(this->IsValid());
    this->treeInstances.Clear();
}

void
TreeBillboardRenderer::SetLightLink(nRenderContext* lightContext)
{
    this->lightLink = lightContext;
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
void
TreeBillboardRenderer::Begin()
{
    n_assert(this->IsValid());
    n_assert(!this->inBegin);
    this->inBegin = true;
    this->lightLink = 0;
    this->treeInstances.Clear();
    this->cameraPos = Graphics::Server::Instance()->GetLevel()->GetCamera()->GetTransform().GetPosition();

    nMesh2* mesh = this->refMesh.get();
    if (!mesh->IsLoaded())
    {
        this->LoadMesh();
    }
    else if (nResource::Empty == mesh->GetState())
    {
        if (0 == mesh->GetNumGroups())
        {
            mesh->SetNumGroups(1);
        }
        mesh->SetState(nResource::Valid);
    }
}

void
TreeBillboardRenderer::AddTreeInstance(TreeInstance* instance)
{
    n_assert(this->inBegin);
    float d = (this->cameraPos - instance->GetTransform().GetPosition()).Length();
    if (d <= 1.0f)
    {
        d = 1.0f;
    }
    Entry entry;
    entry.key = 1.0f / d;
    entry.instance = instance;
    this->treeInstances.Append(entry);
}

void
TreeBillboardRenderer::End()
{
    n_assert(this->inBegin);
    this->inBegin = false;
    this->numDrawn = 0;
    if (this->treeInstances.IsEmpty())
    {
        return;
    }
    std::sort(this->treeInstances.begin(), this->treeInstances.end());
    this->FillMesh(this->FindFirstFitting());
    nSceneServer::Instance()->Attach(&this->renderContext);
}

int
TreeBillboardRenderer::FindFirstFitting()
{
    int numVertices = 0;
    int numIndices = 0;
    for (int i = this->treeInstances.Size() - 1; i >= 0; i--)
    {
        TreeInstance* instance = this->treeInstances[i].instance;
        int lodIndex;
        float alpha, scale;
        instance->GetBillboardInfo(lodIndex, alpha, scale);
        n_assert(InvalidIndex != lodIndex);
        const TreeLOD* lod = instance->GetTree()->GetLODs()[lodIndex];
        if (((numVertices + lod->GetNumVertices()) >= MaxNumVertices) ||
            ((numIndices + lod->GetNumIndices()) > MaxNumIndices))
        {
            if (!this->overflowReported)
            {
                n_printf("WARNING: Tree Renderer: %d of %d billboards do not fit the billboard mesh, the farthest are "
                         "skipped!\n",
                         i + 1, this->treeInstances.Size());
                this->overflowReported = true;
            }
            return i + 1;
        }
        numVertices += lod->GetNumVertices();
        numIndices += lod->GetNumIndices();
    }
    return 0;
}

void
TreeBillboardRenderer::FillMesh(int first)
{
    nMesh2* mesh = this->refMesh.get();
    float* dstVertices = mesh->LockVertices(nMesh2::LockDiscard);
    ushort* dstIndices = mesh->LockIndices(nMesh2::LockDiscard);
    ushort dstVertexIndex = 0;
    int numIndices = 0;
    for (int i = first; i < this->treeInstances.Size(); i++)
    {
        TreeInstance* instance = this->treeInstances[i].instance;
        int lodIndex;
        float alpha, scale;
        instance->GetBillboardInfo(lodIndex, alpha, scale);
        n_assert(InvalidIndex != lodIndex);
        TreeLOD* lod = instance->GetTree()->GetLODs()[lodIndex];
        const int srcNumVertices = lod->GetNumVertices();
        lod->UpdateBillboardVertices(instance->GetTransform(), alpha, scale);
        n_assert((dstVertexIndex + srcNumVertices) < MaxNumVertices);
        const int vertexWidth = lod->GetVertexWidth();
        std::memcpy(dstVertices + dstVertexIndex * vertexWidth, lod->GetVertices(),
                    srcNumVertices * vertexWidth * sizeof(float));
        const ushort* srcIndices = lod->GetIndices();
        for (int k = 0; k < lod->GetNumIndices(); k++)
        {
            dstIndices[numIndices++] = (ushort)(srcIndices[k] + dstVertexIndex);
        }
        dstVertexIndex = (ushort)(dstVertexIndex + srcNumVertices);
    }
    mesh->UnlockIndices();
    mesh->UnlockVertices();
    this->numDrawn = this->treeInstances.Size() - first;

    // the farthest drawn instance's tree lends its billboard node to all
    nShapeNode* shapeNode = this->treeInstances[first].instance->GetTree()->GetLODs().Back()->GetBillboardNode();
    nMeshGroup& group = mesh->GetGroup(0);
    group.firstVertex = 0;
    group.numVertices = dstVertexIndex;
    group.firstIndex = 0;
    group.numIndices = numIndices;
    shapeNode->SetGroupIndex(0);
    shapeNode->SetMeshObject(mesh);

    this->renderContext.ClearLinks();
    this->renderContext.SetRootNode(shapeNode);
    this->renderContext.SetFrameId((uint)Graphics::Server::Instance()->GetFrameId());
    if (this->lightLink)
    {
        this->renderContext.AddLink(this->lightLink);
    }
    this->renderContext.SetFlag(nRenderContext::DoOcclusionQuery, false);
}
} // namespace Forest2
