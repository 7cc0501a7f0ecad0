//------------------------------------------------------------------------------
//  graphics/visibilitycluster.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitycluster.h"
#include "graphics/visibilityserver.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::VisibilityCluster, Foundation::RefCounted);

VisibilityCluster::VisibilityCluster() :
    bbox(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f)),
    boxTransforms(0, 8),
    index(0),
    isValid(false)
{
}

VisibilityCluster::~VisibilityCluster()
{
}

void
VisibilityCluster::Setup(const Util::Array<matrix44>& transforms, const Util::Array<Ptr<Entity>>& ents)
{
    n_assert(!this->IsValid());
    n_assert(ents.Size() > 0);
    n_assert(transforms.Size() > 0);
    this->isValid = true;
    this->boxTransforms = transforms;
    this->entities = ents;
    this->bbox.BeginExtend();
    for (int i = 0; i < transforms.Size(); i++)
    {
        bbox3 box(vector3(0.0f, 0.0f, 0.0f), vector3(0.5f, 0.5f, 0.5f));
        box.Transform(transforms[i]);
        this->bbox.Extend(box);
    }
    VisibilityServer::Instance()->AttachCluster(this);
}

bool
VisibilityCluster::IsValid() const
{
    return this->isValid;
}

void
VisibilityCluster::Discard()
{
    n_assert(this->IsValid());
    this->isValid = false;
}

void
VisibilityCluster::SetIndex(int i)
{
    this->index = i;
}

int
VisibilityCluster::GetIndex() const
{
    return this->index;
}

const Util::Array<matrix44>&
VisibilityCluster::GetBoxTransforms() const
{
    return this->boxTransforms;
}

const Util::Array<Ptr<Entity>>&
VisibilityCluster::GetEntities() const
{
    return this->entities;
}

const bbox3&
VisibilityCluster::GetBoundingBox() const
{
    return this->bbox;
}
} // namespace Graphics
