// Minimal: open, close, the journaled update and the journaled layer set-up of an entity; no layers, libraries or patches yet.
#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassRenderer
//
//  Renders the grass layers of a level in patches that move with the
//  current camera.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Graphics
{
class Entity;
}

namespace Vegetation
{
class GrassRenderer : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassRenderer);
    DeclareSingleton(GrassRenderer);

public:
    /// constructor, closed
    GrassRenderer();

    /// create and open the grass patches
    bool Open();
    /// release layers, libraries and patches
    void Close();
    /// true while open
    bool IsOpen() const;
    /// move the grass patches with the current camera
    void Update();
    /// register the grass layers of a graphics entity's scene resource
    void SetupLayers(Graphics::Entity* gfxEntity);

protected:
    /// destructor
    virtual ~GrassRenderer();

private:
    bool isOpen;
};
} // namespace Vegetation
