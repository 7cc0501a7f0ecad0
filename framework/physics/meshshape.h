// Minimal: only the release of the shared ray geometry, journaled; the shape itself comes with the physics world.
#pragma once
//------------------------------------------------------------------------------
//  Physics::MeshShape
//
//  A collide shape made of a triangle mesh. Ray tests against mesh shapes
//  share one ray geometry, released once at exit.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Physics
{
class MeshShape : public Foundation::RefCounted
{
    FrameworkDeclareClass(MeshShape);

public:
    /// destroy the shared ray geometry when it exists
    static void DestroyOdeRayGeom();

protected:
    /// destructor
    virtual ~MeshShape();
};
} // namespace Physics
