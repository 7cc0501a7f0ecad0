#pragma once
//------------------------------------------------------------------------------
//  Util::SegmentedGfxUtil
//
//  Makes the graphics entities of a resource: one per segment node under its
//  "model" node (each with its shadow from the "shadow" node when there is
//  one), or one for the whole resource.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/nstring.h"

class nRoot;

namespace Graphics
{
class Entity;
}

namespace Util
{
class SegmentedGfxUtil
{
public:
    /// the scene-node hint that marks a segment node
    static const unsigned short SegmentHint = 4;

    /// the graphics entities of a resource placed at a world transform, attached to the graphics level when asked
    static Util::Array<Ptr<Graphics::Entity>> CreateGraphicsEntities(const nString& resourceName,
        const matrix44& worldMatrix, bool attach);
    /// a resource name without its trailing "/" characters, followed by a separator and a node name
    static nString ChildResourceName(const nString& resourceName, const char* separator, const char* nodeName);

private:
    /// the children of a "model" node that are transform nodes with the segment hint
    static Util::Array<nRoot*> FindSegments(nRoot* modelNode);
    /// a graphics entity of a resource and shadow resource (may be empty) placed at a transform, attached when asked
    static Ptr<Graphics::Entity> MakeEntity(const nString& resourceName, const nString& shadowResourceName,
        const matrix44& worldMatrix, bool attach);
};
} // namespace Util
