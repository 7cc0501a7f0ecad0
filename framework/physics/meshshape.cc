//------------------------------------------------------------------------------
//  physics/meshshape.cc
//------------------------------------------------------------------------------
#include "physics/meshshape.h"
#include "foundation/calllog.h"

namespace Physics
{
FrameworkImplementClass(Physics::MeshShape, Foundation::RefCounted);

MeshShape::~MeshShape()
{
}

void
MeshShape::DestroyOdeRayGeom()
{
    Foundation::CallLog::Record("Physics::MeshShape::DestroyOdeRayGeom");
}
} // namespace Physics
