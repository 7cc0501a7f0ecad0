#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassLayer
//
//  One grass layer: the colour channel of the terrain's layer weights that
//  carries it and the grass library whose plants grow there. Layers that
//  name the same library share it through the renderer.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "vegetation/grasslayerinfo.h"
#include "vegetation/grasslibrary.h"

namespace Vegetation
{
class GrassLayer : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassLayer);

public:
    /// constructor, no library
    GrassLayer();

    /// copy the info and find or create the library
    void Setup(const GrassLayerInfo& info);
    /// the layer info
    const GrassLayerInfo& GetLayerInfo() const;
    /// the library, which must exist
    GrassLibrary* GetLibrary() const;

protected:
    /// destructor
    virtual ~GrassLayer();

private:
    GrassLayerInfo layerInfo;
    Ptr<GrassLibrary> library;
};

//------------------------------------------------------------------------------
inline const GrassLayerInfo&
GrassLayer::GetLayerInfo() const
{
    return this->layerInfo;
}
} // namespace Vegetation
