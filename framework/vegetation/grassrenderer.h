// Minimal: open, close and the journaled update; no layers, libraries or patches yet.
#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassRenderer
//
//  Renders the grass layers of a level in patches that move with the
//  current camera.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Vegetation
{
class GrassRenderer : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassRenderer);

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

protected:
    /// destructor
    virtual ~GrassRenderer();

private:
    bool isOpen;
};
} // namespace Vegetation
