#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPatch
//
//  One 10 × 10 square of grass: a mesh of 6 × 6 plants built once from its
//  library, a clone of the library's first plant shape node drawing it with
//  the shader "grass", and a graphics entity. Activating it at a cell
//  writes ground height and visibility into its vertices and attaches the
//  entity to the current level.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "gfx2/nmesh2.h"
#include "graphics/entity.h"
#include "kernel/nref.h"
#include "mathlib/vector4.h"
#include "scene/nshapenode.h"
#include "vegetation/grasscell.h"
#include "vegetation/grasspatchentity.h"

#include <cstdint>
#include <vector>

namespace Vegetation
{
class GrassGroundMap;
class GrassLibrary;
class GrassPlantMesh;

class GrassPatch : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassPatch);

public:
    /// per-vertex offsets into the maps, computed when the mesh is built
    struct MapLookup
    {
        int heightOffset;
        int weightOffset;
        int centreHeightOffset;
        float distance;
    };

    /// constructor, empty
    GrassPatch();

    /// build mesh, node and entity for a library's patch index
    void Setup(GrassLibrary* lib, int patchIndex);
    /// deactivate and release everything
    void Clear();
    /// rebuild an invalid patch
    void Reinitialize();
    /// true when the mesh exists and is valid
    bool IsValid() const;
    /// place the patch at its cell for a layer channel 0 to 3
    void Activate(int channel);
    /// take the patch out of the level
    void Deactivate();
    /// set the shader's map transform of the cell
    void UpdateMapTransform();
    /// true while placed
    bool IsActive() const;
    /// set the cell
    void SetCell(const GrassCell& c);
    /// the cell
    const GrassCell& GetCell() const;

    /// the owning library
    GrassLibrary* GetLibrary() const;
    /// the index within the library
    int GetPatchIndex() const;
    /// the graphics entity
    Graphics::Entity* GetGraphicsEntity() const;
    /// the patch's own shape node
    nShapeNode* GetSceneNode() const;
    /// the patch's own mesh
    nMesh2* GetMesh() const;
    /// the map lookup record of a vertex
    const MapLookup& GetMapLookup(int vertex) const;
    /// the layer channel as a unit vector, set on activation
    const vector4& GetRgbaMask() const;
    /// the channel's upper bits in a weight texel, set on activation
    uint32_t GetChannelBitMask() const;

protected:
    /// destructor, clears
    virtual ~GrassPatch();

private:
    /// the mesh resource name of a library's patch index
    static nString BuildName(GrassLibrary* lib, int patchIndex);
    /// the plant mesh chosen for the grid position i · n + j
    GrassPlantMesh* ChosenPlant(int gridIndex) const;
    /// create the empty mesh and fill it with the chosen plants, row after row; the rows in index order
    std::vector<GrassPatchEntity::Row> BuildMesh(const nString& name, int n, int numVertices, int numIndices);
    /// fill the map lookup records of one plant's vertices
    void FillMapLookups(const vector3& plantPos, const uint32_t* vertices, int firstVertex, int count);
    /// clone the first plant's shape node as the patch's node
    void BuildSceneNode(const nString& name);
    /// write height and visibility into the vertices from the maps
    void UpdateVertices();
    /// write word 4 of a vertex from the ground height c at its plant's centre and g under it; the height written
    int16_t WriteGround(uint32_t* vertex, const MapLookup& record, float c, float g, const GrassGroundMap* groundMap) const;
    /// give back the resource of an inactive entity and release it
    void ReleaseEntity();

    GrassCell cell;
    GrassLibrary* grassLibraryBackPointer;
    int patchIndex;
    Ptr<GrassPatchEntity> graphicsEntity;
    nRef<nShapeNode> sceneNode;
    nRef<nMesh2> mesh;
    MapLookup* mapLookupArray;
    bool isActive;
    float meshBottom;
    float meshTop;
    int weightCellOffset;
    vector4 rgbaMask;
    uint32_t channelBitMask;
};

//------------------------------------------------------------------------------
inline bool
GrassPatch::IsActive() const
{
    return this->isActive;
}

inline void
GrassPatch::SetCell(const GrassCell& c)
{
    this->cell = c;
}

inline const GrassCell&
GrassPatch::GetCell() const
{
    return this->cell;
}

inline GrassLibrary*
GrassPatch::GetLibrary() const
{
    return this->grassLibraryBackPointer;
}

inline int
GrassPatch::GetPatchIndex() const
{
    return this->patchIndex;
}

inline nShapeNode*
GrassPatch::GetSceneNode() const
{
    return this->sceneNode.isvalid() ? this->sceneNode.get() : nullptr;
}

inline nMesh2*
GrassPatch::GetMesh() const
{
    return this->mesh.isvalid() ? this->mesh.get() : nullptr;
}

inline const GrassPatch::MapLookup&
GrassPatch::GetMapLookup(int vertex) const
{
    return this->mapLookupArray[vertex];
}

inline const vector4&
GrassPatch::GetRgbaMask() const
{
    return this->rgbaMask;
}

inline uint32_t
GrassPatch::GetChannelBitMask() const
{
    return this->channelBitMask;
}
} // namespace Vegetation
