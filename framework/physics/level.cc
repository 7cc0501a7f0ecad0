//------------------------------------------------------------------------------
//  physics/level.cc
//------------------------------------------------------------------------------
#include "physics/level.h"

namespace Physics
{
FrameworkImplementClass(Physics::Level, Foundation::RefCounted);

Level::~Level()
{
}

void
Level::SetBoundingBox(const bbox3& b)
{
    this->box = b;
}

const bbox3&
Level::GetBoundingBox() const
{
    return this->box;
}

void
Level::AttachShape(MeshShape* shape)
{
    n_assert(shape && shape->IsValid() && !shape->IsAttached());
    shape->OnAttach();
    this->shapes.Append(shape);
}

const Util::Array<Ptr<MeshShape>>&
Level::GetShapes() const
{
    return this->shapes;
}
} // namespace Physics
