#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::TransformFeature
//
//  Base of the level editor's mouse manipulators. A feature works on the
//  initial matrix an object had when it was handed over and on the delta
//  matrix its drags produced since. Handles are drawn and picked in world
//  space and keep a constant size on screen.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/line3.h"
#include "mathlib/matrix44.h"
#include "mathlib/plane.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"

#include <initializer_list>

namespace LevelEditor
{
class TransformFeature : public Foundation::RefCounted
{
    FrameworkDeclareClass(TransformFeature);

public:
    /// constructor: idle, identity matrices
    TransformFeature();

    /// pick the handle under the mouse; the base recomputes the drag-start matrix
    virtual void StartDrag();
    /// follow the mouse while a drag is in progress
    virtual void Drag();
    /// end a drag
    virtual void EndDrag();
    /// set the object's matrix and reset the delta; not during a drag
    virtual void SetInitalMatrix(matrix44 m);
    /// what the drags did since the initial matrix was set
    virtual matrix44 GetDeltaMatrix() const;
    /// refresh and draw the handles, between BeginShapes and EndShapes
    virtual void Render();

    /// true while a drag is in progress
    bool HasValidDrag() const;

protected:
    /// the mouse ray from the camera into the scene
    static line3 MouseRay();
    /// the mouse's screen position
    static vector2 MousePosition();
    /// the view direction through the screen centre
    static vector3 ViewDirection();
    /// the handle size at a point: 0.03 times its distance from the camera
    static float HandleScaleAt(const vector3& point);
    /// the plane through a point perpendicular to the view
    static plane ViewPlaneThrough(const vector3& point);
    /// the point of a ray nearest to a handle line from one point to another, the origin when none
    static vector3 RayPointNearLine(const line3& ray, const vector3& from, const vector3& to);
    /// true when the ray passes within handleScale of the line between two points, strictly between them
    static bool RayHitsLine(const line3& ray, const vector3& from, const vector3& to, float handleScale);
    /// true when handle 4 (the centre box) or axis handle 1..3 (the line from the centre to its end) lies under the ray
    template<class END> static bool HitsHandle(int handle, const line3& ray, const vector3& center, float handleScale,
                                               END end);
    /// the first handle in the order that the hit test accepts, 0 when none or during a drag
    template<class HIT> int HoveredHandle(std::initializer_list<int> order, HIT hit) const;
    /// the colour of axis handle 1..3: highlighted while dragged (or, in plane mode, the other two), or hovered
    static vector4 AxisColor(int axis, int dragAxis, bool planeMode, bool dragging, int hovered, const vector4& normal);
    /// a matrix turned for axis handle 1..3, uniformly scaled
    static matrix44 AxisModel(int axis, float scale);
    /// draw a circle of 40 segments about an axis from a start vector
    static void DrawCircle(const vector3& center, const vector3& start, const vector3& axis, float step,
                           const vector4& color);

    /// the unit vector of axis 1..3
    static vector3 UnitAxis(int axis);
    /// split a matrix into its translation, the lengths of its axis rows and the normalised rotation rows
    static void Decompose(const matrix44& m, vector3& translation, vector3& scale, matrix44& rotation);

    static constexpr float Pi = 3.1415927f;
    /// the line list of one line from the origin along +x, length 1
    static const vector3 UnitLine[2];
    static const vector4 HighlightColor;
    static const vector4 CenterColor;
    static const vector4 AxisColors[3];

    bool isInDragMode;
    matrix44 initialMatrix;
    matrix44 deltaMatrix;
    matrix44 matrix;
};

template<class END> bool
TransformFeature::HitsHandle(int handle, const line3& ray, const vector3& center, float handleScale, END end)
{
    if (4 == handle)
    {
        return ray.Distance(center) < handleScale;
    }
    if (handle < 1 || handle > 3)
    {
        return false;
    }
    return RayHitsLine(ray, center, end(handle), handleScale);
}

template<class HIT> int
TransformFeature::HoveredHandle(std::initializer_list<int> order, HIT hit) const
{
    if (this->isInDragMode)
    {
        return 0;
    }
    for (int handle : order)
    {
        if (hit(handle))
        {
            return handle;
        }
    }
    return 0;
}

/// a copy of a vector scaled to length 1
inline vector3
Normalized(vector3 v)
{
    v.Normalize();
    return v;
}
} // namespace LevelEditor
