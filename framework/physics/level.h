// Minimal: the level's box and its static mesh shapes; no collide space, entities or stepping yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Level
//
//  The physics world of a level: its box, static shapes and entities.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/bbox3.h"
#include "physics/meshshape.h"
#include "util/array.h"

namespace Physics
{
class Level : public Foundation::RefCounted
{
    FrameworkDeclareClass(Level);

public:
    /// set the level's box
    void SetBoundingBox(const bbox3& box);
    /// the level's box
    const bbox3& GetBoundingBox() const;
    /// add a set-up, unattached shape as a static shape
    void AttachShape(MeshShape* shape);
    /// the static shapes in attach order
    const Util::Array<Ptr<MeshShape>>& GetShapes() const;

protected:
    /// destructor
    virtual ~Level();

private:
    bbox3 box;
    Util::Array<Ptr<MeshShape>> shapes;
};
} // namespace Physics
