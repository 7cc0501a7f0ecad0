#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassLibrary
//
//  The plants of one grass library resource and its pool of patches, one
//  per cell of the patch window. Every direct child of the resource's
//  "model" node that is a transform node with hint 1 is a plant; its first
//  child is the shape node whose mesh group holds the plant.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/resource.h"
#include "util/array.h"
#include "vegetation/grasslayerinfo.h"
#include "vegetation/grasspatch.h"
#include "vegetation/grassplantmesh.h"

namespace Vegetation
{
class GrassLibrary : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassLibrary);

public:
    /// constructor, no resource
    GrassLibrary();

    /// load the resource, find the plants, build the patch pool
    void Setup(const GrassLayerInfo& info);
    /// the resource's name
    const nString& GetResourceName() const;
    /// number of plant meshes
    int GetNumPlantMeshes() const;
    /// a plant mesh
    GrassPlantMesh* GetPlantMeshAt(int index) const;
    /// number of patches in the pool
    int GetNumPatches() const;
    /// a patch of the pool
    GrassPatch* GetPatchAt(int index) const;
    /// the first inactive patch, or null when all are active
    GrassPatch* GetFreePatch() const;
    /// set the visible flag of every patch's graphics entity
    void SetVisible(bool b);

protected:
    /// destructor, gives back the resource, releases patches and plants
    virtual ~GrassLibrary();

private:
    /// turn the plant nodes under "model" into plant meshes
    void FindPlants();

    Ptr<Graphics::Resource> resource;
    int numPatches;
    Util::Array<Ptr<GrassPlantMesh>> plantMeshes;
    Util::Array<Ptr<GrassPatch>> patches;
};

//------------------------------------------------------------------------------
inline int
GrassLibrary::GetNumPlantMeshes() const
{
    return this->plantMeshes.Size();
}

inline GrassPlantMesh*
GrassLibrary::GetPlantMeshAt(int index) const
{
    return this->plantMeshes[index].GetRaw();
}

inline int
GrassLibrary::GetNumPatches() const
{
    return this->patches.Size();
}

inline GrassPatch*
GrassLibrary::GetPatchAt(int index) const
{
    return this->patches[index].GetRaw();
}
} // namespace Vegetation
