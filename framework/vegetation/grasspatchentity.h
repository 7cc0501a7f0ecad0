#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPatchEntity
//
//  The graphics entity of a grass patch: a plain shape entity whose local
//  box the patch stretches to the ground it stands on.
//------------------------------------------------------------------------------
#include "graphics/entity.h"

namespace Vegetation
{
class GrassPatchEntity : public Graphics::Entity
{
    FrameworkDeclareUnrecordedClass(GrassPatchEntity);

public:
    /// constructor
    GrassPatchEntity();

    /// set the local box; the world box goes stale
    void SetLocalBox(const bbox3& box);

protected:
    /// destructor
    virtual ~GrassPatchEntity();
};
} // namespace Vegetation
