//------------------------------------------------------------------------------
//  forest2/tree.cc
//------------------------------------------------------------------------------
#include "forest2/tree.h"
#include "forest2/treeinstance.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "kernel/nkernelserver.h"
#include "physics/mesh.h"
#include "physics/meshcache.h"
#include "scene/nlodnode.h"
#include "scene/ntransformnode.h"

namespace Forest2
{
CoreImplementClass(Forest2::Tree, 'TREE', Core::RefCounted);

Tree::Tree() :
    lods(0, 8),
    isValid(false)
{
}

Tree::~Tree()
{
    n_assert(!this->IsValid());
}

void
Tree::Setup(const Util::StringAtom& resName, const Util::StringAtom& collideId)
{
    n_assert(!this->IsValid());
    this->isValid = true;
    this->resourceName = resName;
    this->collideResId = collideId;
    this->resource = Graphics::ResourceManager::Instance()->LoadResource(resName.Value());
    this->SetupLODs();
    if (this->collideResId.IsValid() && (0 != this->collideResId.Value()[0]))
    {
        this->SetupCollide();
    }
    if (this->lods.Back()->GetNumVertices() > MaxBillboardVertices)
    {
        n_error("Tree Renderer: last LOD of tree '%s' is too complex! (> 64 vertices)", this->resourceName.Value());
    }
}

void
Tree::SetupLODs()
{
    nKernelServer* kernel = nKernelServer::Instance();
    nClass* lodNodeClass = kernel->FindClass("nlodnode");
    nClass* transformNodeClass = kernel->FindClass("ntransformnode");
    n_assert(0 != lodNodeClass);
    n_assert(0 != transformNodeClass);

    nRoot* first = this->resource->GetNode()->GetHead();
    nRoot* sceneNode = first ? first->GetHead() : 0;
    if ((0 == sceneNode) || !sceneNode->IsInstanceOf(lodNodeClass))
    {
        n_error("Forest2: No LOD node found in file '%s'!", this->resourceName.Value());
    }
    n_assert(sceneNode->IsInstanceOf(lodNodeClass));
    nLodNode* lodNode = static_cast<nLodNode*>(sceneNode);

    const int numLodThresholds = lodNode->GetNumThresholds();
    Util::Array<nTransformNode*> childNodes;
    for (nRoot* child = lodNode->GetHead(); child; child = child->GetSucc())
    {
        if (child->IsA(transformNodeClass))
        {
            childNodes.Append(static_cast<nTransformNode*>(child));
        }
    }
    n_assert(childNodes.Size() == numLodThresholds + 1);

    float minDist = 0.0f;
    for (int i = 0; i < childNodes.Size(); i++)
    {
        const bool isLast = (i == childNodes.Size() - 1);
        const float maxDist = isLast ? (float)BillboardMaxDist : lodNode->GetThreshold(i);
        Ptr<TreeLOD> lod = TreeLOD::Create();
        lod->Setup(minDist, maxDist, childNodes[i], isLast);
        this->lods.Append(lod);
        minDist = maxDist;
    }
}

void
Tree::SetupCollide()
{
    n_assert(this->collideResId.IsValid() && this->collideResId.IsValid());
    nString fileName;
    fileName.Format("meshes:%s_c_0.nvx2", this->collideResId.Value());
    this->collideMesh = Physics::MeshCache::Instance()->NewMesh(fileName);
    n_assert(this->collideMesh.isvalid());
}

void
Tree::Discard()
{
    n_assert(this->IsValid());
    for (int i = 0; i < this->lods.Size(); i++)
    {
        this->lods[i]->Discard();
    }
    this->lods.Clear();
    Graphics::ResourceManager::Instance()->UnloadResource(this->resource);
    this->resource = nullptr;
    this->collideMesh = nullptr;
    this->resourceName = Util::StringAtom();
    this->isValid = false;
}

Ptr<TreeInstance>
Tree::CreateInstance(const Util::StringAtom& id, const matrix44& transform)
{
    n_assert(this->IsValid());
    Ptr<TreeInstance> instance = TreeInstance::Create();
    return instance->Setup(this, id, transform) ? instance : Ptr<TreeInstance>();
}

const bbox3&
Tree::GetBoundingBox() const
{
    n_assert(this->IsValid());
    return this->resource->GetNode()->GetLocalBox();
}

Physics::Mesh*
Tree::GetCollideMesh() const
{
    return this->collideMesh.GetRaw();
}
} // namespace Forest2
