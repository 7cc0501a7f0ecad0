#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityBox
//
//  A hand-placed visibility volume: the unit cube (half-size 0.5) under a
//  transform, kept as six inward-facing planes. The visibility server links
//  touching boxes as neighbours and marks each frame which boxes are seen.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/frustum.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "util/array.h"

namespace Graphics
{
class VisibilityBox : public Foundation::RefCounted
{
    FrameworkDeclareClass(VisibilityBox);

public:
    /// six-plane clip status: 1 inside, 0 outside, 2 clipped
    enum HullStatus
    {
        HullOutside = 0,
        HullInside = 1,
        HullClipped = 2,
    };

    /// constructor, identity transform
    VisibilityBox();

    /// set the transform and rebuild the hull
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// called by the visibility server when the box is attached
    void AttachToServer();
    /// called by the visibility server when the box is dropped; lets go of the neighbours
    void DetachFromServer();
    /// true while attached to the server
    bool IsAttachedToServer() const;
    /// append a neighbour
    void AddNeighbour(VisibilityBox* box);
    /// the neighbours
    const Util::Array<Ptr<VisibilityBox>>& GetNeighbours() const;
    /// true when a point is inside the hull (a point on a face is inside)
    bool Contains(const vector3& p) const;
    /// true when an axis-aligned box reaches into the hull
    bool Intersects(const bbox3& box) const;
    /// true when another box reaches into this hull
    bool IsNeighbour(const VisibilityBox* other) const;
    /// true when the box reaches into a view volume
    bool IsInViewVolume(const Frustum& viewVolume) const;

    /// frame result: seen by the camera
    void SetVisible(bool b);
    /// frame result: seen by the camera
    bool IsVisible() const;
    /// frame result: holds the camera
    void SetCameraBox(bool b);
    /// frame result: holds the camera
    bool IsCameraBox() const;
    /// draw the box in the colour of its frame result
    void RenderDebug() const;
    /// frame result: tested against the view volume
    void SetTested(bool b);
    /// frame result: tested against the view volume
    bool IsTested() const;

    /// the hull of the unit cube under a transform
    static Frustum ComputeHull(const matrix44& m);
    /// the clip status of eight points against six planes
    static HullStatus ClipStatus(const Frustum& planes, const vector3 (&points)[8]);
    /// the corners of the unit cube under a transform, in hull order
    static void Corners(const matrix44& m, vector3 (&corners)[8]);

protected:
    /// destructor, the box must be detached
    virtual ~VisibilityBox();

private:
    matrix44 transform;
    Frustum hull;
    Util::Array<Ptr<VisibilityBox>> neighbours;
    bool isAttachedToServer;
    bool isVisible;
    bool isCameraBox;
    bool isTested;
};

//------------------------------------------------------------------------------
inline void
VisibilityBox::SetVisible(bool b)
{
    this->isVisible = b;
}

inline bool
VisibilityBox::IsVisible() const
{
    return this->isVisible;
}

inline void
VisibilityBox::SetCameraBox(bool b)
{
    this->isCameraBox = b;
}

inline bool
VisibilityBox::IsCameraBox() const
{
    return this->isCameraBox;
}

inline void
VisibilityBox::SetTested(bool b)
{
    this->isTested = b;
}

inline bool
VisibilityBox::IsTested() const
{
    return this->isTested;
}
} // namespace Graphics
