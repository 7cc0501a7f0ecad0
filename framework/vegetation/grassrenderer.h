#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassRenderer
//
//  The grass render server. Terrain whose "model" node holds
//  multi-layered nodes with the attributes "GrassLayer0" to "GrassLayer3"
//  gets grass layers, shared grass libraries and a private graphics entity
//  per terrain resource; every frame a 9 × 9 window of patches follows the
//  camera. The height and ground maps live as long as the renderer.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "graphics/entity.h"
#include "mathlib/matrix44.h"
#include "util/dictionary.h"
#include "vegetation/grassgroundmap.h"
#include "vegetation/grassheightmap.h"
#include "vegetation/grasslayer.h"
#include "vegetation/grasslibrary.h"
#include "vegetation/grasspatcharray.h"

class nClass;
class nSceneNode;

namespace Vegetation
{
class GrassRenderer : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassRenderer);
    DeclareSingleton(GrassRenderer);

public:
    /// constructor: becomes the singleton and sets up the maps
    GrassRenderer();

    /// create and open the patch array; true
    bool Open();
    /// clear libraries, entities and layers, release the patch array
    void Close();
    /// true while open
    bool IsOpen() const;
    /// per frame: move the patch window with the current camera
    void Update();
    /// find the grass layers of one terrain entity
    void SetupLayers(Graphics::Entity* gfxEntity);
    /// store the visible flag and show or hide every patch entity
    void SetVisible(bool b);
    /// the visible flag
    bool GetVisible() const;

    /// side of the patch window in patches
    int GetPatchArraySize() const;
    /// plants per patch side
    int GetPlantsPerPatchSide() const;
    /// plant position jitter, a fraction of the plant cell
    float GetPlantPositionJitter() const;
    /// the camera transform of the last update
    const matrix44& GetCameraTransform() const;
    /// the libraries by resource name
    Util::Dictionary<nString, Ptr<GrassLibrary>>& GetLibraries();
    /// the private terrain entities by resource name
    const Util::Dictionary<nString, Ptr<Graphics::Entity>>& GetGraphicsEntities() const;
    /// the layers by attribute name
    const Util::Dictionary<nString, Ptr<GrassLayer>>& GetLayers() const;
    /// the height map
    GrassHeightMap* GetHeightMap() const;
    /// the ground map
    GrassGroundMap* GetGroundMap() const;
    /// the patch array, null while closed
    GrassPatchArray* GetPatchArray() const;

protected:
    /// destructor
    virtual ~GrassRenderer();

private:
    /// set up the layer an attribute of a multi-layered node describes
    void SetupLayer(Graphics::Entity* gfxEntity, nSceneNode* mlNode, const nString& layerName);
    /// add a layer unless one of its name exists, and the terrain's entity unless it exists
    void AddLayer(const GrassLayerInfo& info);

    bool isOpen;
    bool visible;
    int patchArraySize;
    int plantsPerPatchSide;
    float plantPositionJitter;
    matrix44 cameraTransform;
    nClass* multiLayeredNodeClass;
    Util::Dictionary<nString, Ptr<GrassLibrary>> libraries;
    Util::Dictionary<nString, Ptr<Graphics::Entity>> graphicsEntities;
    Util::Dictionary<nString, Ptr<GrassLayer>> layers;
    Ptr<GrassHeightMap> heightMap;
    Ptr<GrassGroundMap> groundMap;
    Ptr<GrassPatchArray> patchArray;
};

//------------------------------------------------------------------------------
inline bool
GrassRenderer::IsOpen() const
{
    return this->isOpen;
}

inline bool
GrassRenderer::GetVisible() const
{
    return this->visible;
}

inline int
GrassRenderer::GetPatchArraySize() const
{
    return this->patchArraySize;
}

inline int
GrassRenderer::GetPlantsPerPatchSide() const
{
    return this->plantsPerPatchSide;
}

inline float
GrassRenderer::GetPlantPositionJitter() const
{
    return this->plantPositionJitter;
}

inline const matrix44&
GrassRenderer::GetCameraTransform() const
{
    return this->cameraTransform;
}

inline Util::Dictionary<nString, Ptr<GrassLibrary>>&
GrassRenderer::GetLibraries()
{
    return this->libraries;
}

inline const Util::Dictionary<nString, Ptr<Graphics::Entity>>&
GrassRenderer::GetGraphicsEntities() const
{
    return this->graphicsEntities;
}

inline const Util::Dictionary<nString, Ptr<GrassLayer>>&
GrassRenderer::GetLayers() const
{
    return this->layers;
}

inline GrassHeightMap*
GrassRenderer::GetHeightMap() const
{
    return this->heightMap.GetRaw();
}

inline GrassGroundMap*
GrassRenderer::GetGroundMap() const
{
    return this->groundMap.GetRaw();
}

inline GrassPatchArray*
GrassRenderer::GetPatchArray() const
{
    return this->patchArray.GetRaw();
}
} // namespace Vegetation
