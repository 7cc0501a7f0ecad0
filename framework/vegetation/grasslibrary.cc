//------------------------------------------------------------------------------
//  vegetation/grasslibrary.cc
//------------------------------------------------------------------------------
#include "vegetation/grasslibrary.h"
#include "gfx2/nmesh2.h"
#include "graphics/resourcemanager.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"
#include "vegetation/grassrenderer.h"

namespace Vegetation
{
// Loads a grass resource, turns its marked plant nodes into meshes and builds a pool of patches
// from them. Setup must run once before anything else, since even the resource name is read from
// the loaded resource. Patches are built up front and afterwards handed out by GetFreePatch, with
// their own active flag telling whether they are taken.
FrameworkImplementClass(Vegetation::GrassLibrary, Foundation::RefCounted);

/// the hint that marks a plant node
static const ushort PlantHint = 1;

GrassLibrary::GrassLibrary() :
    numPatches(0)
{
}

GrassLibrary::~GrassLibrary()
{
    if (this->resource.isvalid())
    {
        Graphics::ResourceManager::Instance()->UnloadResource(this->resource);
        this->resource = nullptr;
    }
    this->patches.Clear();
    this->plantMeshes.Clear();
}

void
GrassLibrary::Setup(const GrassLayerInfo& info)
{
    n_assert(!this->resource.isvalid());
    this->resource = Graphics::ResourceManager::Instance()->LoadResource(info.GetLibraryName());
    // The plants must exist before the patches, because GrassPatch::Setup picks from them and
    // sizes its mesh by their vertex counts.
    this->FindPlants();
    const int size = GrassRenderer::Instance()->GetPatchArraySize();
    // One patch per window cell lets this library fill the whole window by itself: an array size
    // of 7 gives 49 patches.
    this->numPatches = size * size;
    for (int i = 0; i < this->numPatches; i++)
    {
        Ptr<GrassPatch> patch = GrassPatch::Create();
        patch->Setup(this, i);
        this->patches.Append(patch);
    }
}

const nString&
GrassLibrary::GetResourceName() const
{
    return this->resource->GetName();
}

void
GrassLibrary::FindPlants()
{
    nKernelServer* kernel = nKernelServer::Instance();
    nClass* shapeNodeClass = kernel->FindClass("nshapenode");
    nClass* transformNodeClass = kernel->FindClass("ntransformnode");
    n_assert(0 != shapeNodeClass);
    n_assert(0 != transformNodeClass);
    nRoot* modelNode = this->resource->GetRootNode()->Find("model");
    n_assert(0 != modelNode);
    for (nRoot* child = modelNode->GetHead(); child; child = child->GetSucc())
    {
        // The type test comes first so that the cast and the hint query run on transform nodes
        // alone.
        if (!child->IsA(transformNodeClass) || !static_cast<nTransformNode*>(child)->HasHints(PlantHint))
        {
            continue;
        }
        nTransformNode* transformNode = static_cast<nTransformNode*>(child);
        nRoot* shapeNode = transformNode->GetHead();
        n_assert(0 != shapeNode);
        n_assert(shapeNode->IsA(shapeNodeClass));
        nShapeNode* shape = static_cast<nShapeNode*>(shapeNode);
        Ptr<GrassPlantMesh> plantMesh = GrassPlantMesh::Create();
        if (!plantMesh->Setup(shape, shape->GetMeshObject(), shape->GetGroupIndex(), transformNode->GetTransform()))
        {
            n_error("GrassLibrary: plant '%s' in '%s' has more than 65535 vertices!", transformNode->GetName(), this->GetResourceName().Get());
        }
        this->plantMeshes.Append(plantMesh);
    }
    // GrassPatch::ChosenPlant caps its index at the plant count minus one, which would be -1 for
    // an empty list.
    if (this->plantMeshes.IsEmpty())
    {
        n_error("GrassLibrary: no plant hierarchy nodes found in '%s'!", this->GetResourceName().Get());
    }
}

GrassPatch*
GrassLibrary::GetFreePatch() const
{
    // Nothing is reserved here: until the returned patch is activated, a second call gives the
    // same one.
    for (int i = 0; i < this->patches.Size(); i++)
    {
        if (!this->patches[i]->IsActive())
        {
            return this->patches[i].GetRaw();
        }
    }
    return 0;
}

void
GrassLibrary::SetVisible(bool b)
{
    // Inactive patches get the flag too, not just those standing in the window.
    for (int i = 0; i < this->patches.Size(); i++)
    {
        this->patches[i]->GetGraphicsEntity()->SetVisible(b);
    }
}
} // namespace Vegetation
