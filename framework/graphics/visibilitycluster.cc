//------------------------------------------------------------------------------
//  graphics/visibilitycluster.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitycluster.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/visibilitybox.h"
#include "graphics/visibilityserver.h"

namespace Graphics
{
// Groups several transformed unit cubes with the entities they affect, and tells whether a point
// lies in one of the cubes. Setup builds the hulls and a common bounding box, registers with the
// visibility server and then enters the cluster in each entity's checker. Contains uses the
// bounding box as a cheap rejection before it tries the hulls. Discard ends the valid state, after
// which Setup may be called again.
FrameworkImplementClass(Graphics::VisibilityCluster, Foundation::RefCounted);

VisibilityCluster::VisibilityCluster() :
    bbox(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f)),
    boxTransforms(0, 8),
    boxHulls(0, 8),
    index(0),
    isValid(false),
    isVisible(false)
{
}

VisibilityCluster::~VisibilityCluster()
{
    // As long as the entities' checkers hold the cluster, its count cannot reach zero, so Discard
    // normally has to be called from outside beforehand.
    if (this->IsValid())
    {
        this->Discard();
    }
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
    this->boxHulls.Reserve(transforms.Size());
    // The box starts inside out, so the first Extend replaces both limits. This relies on
    // coordinates staying within a million units of the origin.
    const vector3 startMin(1000000.0f, 1000000.0f, 1000000.0f);
    const vector3 startMax(-1000000.0f, -1000000.0f, -1000000.0f);
    this->bbox.vmin = startMin;
    this->bbox.vmax = startMax;
    for (int i = 0; i < transforms.Size(); i++)
    {
        this->boxHulls.Append(VisibilityBox::ComputeHull(transforms[i]));
        // Centre and half-size of the same unit cube that the hull is built from. Moved by 10
        // along x, it covers 9.5 to 10.5.
        bbox3 box(vector3(0.0f, 0.0f, 0.0f), vector3(0.5f, 0.5f, 0.5f));
        box.Transform(transforms[i]);
        this->bbox.Extend(box);
    }
    if (this->bbox.vmin.IsEqual(startMin, 1e-7f) && this->bbox.vmax.IsEqual(startMax, 1e-7f))
    {
        this->bbox = bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f));
    }
    // The server comes before the entities because AttachVisibilityCluster reads GetIndex straight
    // away and would not notice a later change.
    VisibilityServer::Instance()->AttachCluster(this);
    for (int i = 0; i < ents.Size(); i++)
    {
        ents[i]->GetVisibilityChecker().AttachVisibilityCluster(this);
    }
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
    // Transforms and bounding box stay as they are, so RenderDebug can still draw the boxes, while
    // Contains asserts from here on.
    this->boxHulls.Clear();
    // the entities' checkers hold the cluster: letting go of them breaks the cycle
    this->entities.Clear();
    this->isValid = false;
}

bool
VisibilityCluster::Contains(const vector3& p) const
{
    n_assert(this->IsValid());
    const bbox3& b = this->bbox;
    // The lower limits are exclusive and the upper ones inclusive: with x from 9.5 to 10.5, a
    // point at 10.5 goes on to the hulls and one at 9.5 is rejected.
    if (!((b.vmin.x < p.x) && (p.x <= b.vmax.x) && (b.vmin.y < p.y) && (p.y <= b.vmax.y) && (b.vmin.z < p.z) &&
          (p.z <= b.vmax.z)))
    {
        return false;
    }
    for (int i = 0; i < this->boxHulls.Size(); i++)
    {
        if (0 == this->boxHulls[i].ClipCode(p))
        {
            return true;
        }
    }
    return false;
}

void
VisibilityCluster::SetVisible(bool b)
{
    this->isVisible = b;
}

bool
VisibilityCluster::IsVisible() const
{
    return this->isVisible;
}

void
VisibilityCluster::SetIndex(int i)
{
    // The number serves as a bit position in the checkers' 64-bit fields, so it has to lie between
    // 0 and 63.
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
void
VisibilityCluster::RenderDebug() const
{
    // Yellow marks a visible cluster and cyan one that is not; all its boxes share the colour.
    const vector4 colour = this->isVisible ? vector4(1.0f, 1.0f, 0.0f, 0.5f) : vector4(0.0f, 1.0f, 1.0f, 0.5f);
    for (int i = 0; i < this->boxTransforms.Size(); i++)
    {
        nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, this->boxTransforms[i], colour);
    }
}

} // namespace Graphics
