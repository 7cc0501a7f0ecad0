//------------------------------------------------------------------------------
//  graphics/visibilitybox.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitybox.h"
#include "gfx2/ngfxserver2.h"

namespace Graphics
{
// Keeps a transformed unit cube both as a matrix and as six planes, and answers overlap questions
// by clipping points against planes. SetTransform refreshes both together, Corners supplies the
// eight points of a cube, and ClipStatus sums up their clip codes for the box, neighbour and view
// tests. The neighbour list may be filled only between AttachToServer and DetachFromServer. The
// frame flags are plain storage that RenderDebug turns into a colour.
FrameworkImplementClass(Graphics::VisibilityBox, Foundation::RefCounted);

VisibilityBox::VisibilityBox() :
    hull(ComputeHull(matrix44())),
    isAttachedToServer(false),
    isVisible(false),
    isCameraBox(false),
    isTested(false)
{
}

VisibilityBox::~VisibilityBox()
{
    // Neighbours hold each other through Ptr, so linked boxes stay alive until DetachFromServer
    // clears their lists.
    n_assert(!this->isAttachedToServer);
}

void
VisibilityBox::Corners(const matrix44& m, vector3 (&corners)[8])
{
    // The index encodes the corner: adding 1 goes to +x, adding 2 to -y, adding 4 to -z.
    // ComputeHull picks its points by these indices, so the order must not change.
    static const vector3 cube[8] = {
        vector3(-0.5f, 0.5f, 0.5f),  vector3(0.5f, 0.5f, 0.5f),  vector3(-0.5f, -0.5f, 0.5f),  vector3(0.5f, -0.5f, 0.5f),
        vector3(-0.5f, 0.5f, -0.5f), vector3(0.5f, 0.5f, -0.5f), vector3(-0.5f, -0.5f, -0.5f), vector3(0.5f, -0.5f, -0.5f),
    };
    for (int i = 0; i < 8; i++)
    {
        corners[i] = m.TransformCoord(cube[i]);
    }
}

Frustum
VisibilityBox::ComputeHull(const matrix44& m)
{
    vector3 c[8];
    Corners(m, c);
    Frustum h;
    // The planes are the -z, +z, -x, +x, +y and -y faces. The point triples all wind the same way
    // seen from outside; swapping two points would turn one plane around.
    h.planes[0].SetFromPoints(c[4], c[5], c[6]);
    h.planes[1].SetFromPoints(c[1], c[0], c[3]);
    h.planes[2].SetFromPoints(c[6], c[2], c[4]);
    h.planes[3].SetFromPoints(c[7], c[5], c[1]);
    h.planes[4].SetFromPoints(c[5], c[4], c[1]);
    h.planes[5].SetFromPoints(c[3], c[2], c[7]);
    return h;
}

VisibilityBox::HullStatus
VisibilityBox::ClipStatus(const Frustum& planes, const vector3 (&points)[8])
{
    // All bits start set so that the first code passes through the AND unchanged.
    int andCode = ~0;
    int orCode = 0;
    for (int i = 0; i < 8; i++)
    {
        const int code = planes.ClipCode(points[i]);
        andCode &= code;
        orCode |= code;
    }
    if (0 == orCode)
    {
        return HullInside;
    }
    // A bit common to all codes means that one plane has every point outside. Codes 1 and 3 share
    // bit 1, giving HullOutside; codes 1 and 2 share none, giving HullClipped. The latter can also
    // happen for a box that passes close to a corner without touching.
    return (0 != andCode) ? HullOutside : HullClipped;
}

void
VisibilityBox::SetTransform(const matrix44& m)
{
    this->transform = m;
    this->hull = ComputeHull(m);
}

const matrix44&
VisibilityBox::GetTransform() const
{
    return this->transform;
}

void
VisibilityBox::AttachToServer()
{
    n_assert(!this->isAttachedToServer);
    n_assert(this->neighbours.IsEmpty());
    this->isAttachedToServer = true;
}

void
VisibilityBox::DetachFromServer()
{
    n_assert(this->isAttachedToServer);
    this->neighbours.Clear();
    this->isAttachedToServer = false;
}

bool
VisibilityBox::IsAttachedToServer() const
{
    return this->isAttachedToServer;
}

// The link goes one way and duplicates are not filtered; the other box needs its own call.
void
VisibilityBox::AddNeighbour(VisibilityBox* box)
{
    n_assert(this->isAttachedToServer);
    this->neighbours.Append(box);
}

const Util::Array<Ptr<VisibilityBox>>&
VisibilityBox::GetNeighbours() const
{
    return this->neighbours;
}

bool
VisibilityBox::Contains(const vector3& p) const
{
    n_assert(this->isAttachedToServer);
    return 0 == this->hull.ClipCode(p);
}

bool
VisibilityBox::Intersects(const bbox3& box) const
{
    n_assert(this->isAttachedToServer);
    const vector3 corners[8] = {
        vector3(box.vmin.x, box.vmin.y, box.vmin.z), vector3(box.vmax.x, box.vmin.y, box.vmin.z),
        vector3(box.vmin.x, box.vmax.y, box.vmin.z), vector3(box.vmax.x, box.vmax.y, box.vmin.z),
        vector3(box.vmin.x, box.vmin.y, box.vmax.z), vector3(box.vmax.x, box.vmin.y, box.vmax.z),
        vector3(box.vmin.x, box.vmax.y, box.vmax.z), vector3(box.vmax.x, box.vmax.y, box.vmax.z),
    };
    return HullOutside != ClipStatus(this->hull, corners);
}

bool
VisibilityBox::IsNeighbour(const VisibilityBox* other) const
{
    n_assert(this->isAttachedToServer);
    vector3 corners[8];
    Corners(other->transform, corners);
    // Only this hull's planes are tried against the other box's corners, so the answer can differ
    // when the two boxes are swapped.
    return HullOutside != ClipStatus(this->hull, corners);
}

bool
VisibilityBox::IsInViewVolume(const Frustum& viewVolume) const
{
    vector3 corners[8];
    Corners(this->transform, corners);
    return HullOutside != ClipStatus(viewVolume, corners);
}
void
VisibilityBox::RenderDebug() const
{
    vector4 colour(1.0f, 0.0f, 0.0f, 0.5f);
    // The camera box is tested first because it may be marked visible as well: green for it, blue
    // for other visible boxes, red for the rest.
    if (this->isCameraBox)
    {
        colour.Set(0.0f, 1.0f, 0.0f, 0.5f);
    }
    else if (this->isVisible)
    {
        colour.Set(0.0f, 0.0f, 1.0f, 0.5f);
    }
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, this->GetTransform(), colour);
}

} // namespace Graphics
