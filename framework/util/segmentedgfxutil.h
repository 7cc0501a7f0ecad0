// Minimal: one graphics entity for the whole resource, neither named after it nor placed (graphics entities have no resource or transform yet); segments, shadow nodes and the graphics level come with the scene resources.
#pragma once
//------------------------------------------------------------------------------
//  Util::SegmentedGfxUtil
//
//  Makes the graphics entities of a resource: one per model node and per
//  shadow node of a segmented resource.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Graphics
{
class Entity;
}

namespace Util
{
class SegmentedGfxUtil
{
public:
    /// the graphics entities of a resource placed at a world transform
    static Util::Array<Ptr<Graphics::Entity>> CreateGraphicsEntities(const nString& resourceName,
        const matrix44& worldMatrix, bool attach);
};
} // namespace Util
