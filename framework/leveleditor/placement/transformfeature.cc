//------------------------------------------------------------------------------
//  leveleditor/placement/transformfeature.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/transformfeature.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "mathlib/vector3component.h"

namespace LevelEditor
{
// Holds what the transform features share: an initial matrix, the delta built up on it and the
// drag flag. The base sets the flag to false; a derived feature raises it when a handle is hit and
// writes the delta while dragging, and its owner reads the delta back. The static helpers supply
// the mouse ray, camera-dependent handle size, picking, matrix splitting and drawing.
FrameworkImplementClass(LevelEditor::TransformFeature, Foundation::RefCounted);

const vector4 TransformFeature::HighlightColor(1.0f, 1.0f, 0.0f, 1.0f);
const vector4 TransformFeature::CenterColor(0.5f, 0.5f, 0.5f, 0.5f);
const vector4 TransformFeature::AxisColors[3] = {
    vector4(1.0f, 0.0f, 0.0f, 1.0f), vector4(0.0f, 1.0f, 0.0f, 1.0f), vector4(0.0f, 0.0f, 1.0f, 1.0f)
};

// Runs along x; AxisModel stretches it and turns it onto the wanted axis.
const vector3 TransformFeature::UnitLine[2] = { vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 0.0f, 0.0f) };

TransformFeature::TransformFeature() :
    isInDragMode(false)
{
}

void
TransformFeature::StartDrag()
{
    this->matrix = this->initialMatrix * this->deltaMatrix;
}

void
TransformFeature::Drag()
{
}

void
TransformFeature::EndDrag()
{
    this->isInDragMode = false;
}

void
TransformFeature::SetInitalMatrix(matrix44 m)
{
    // A running drag rebuilds the delta from a copy saved at its start, which would put the old
    // change on top of the new matrix.
    n_assert2(!this->isInDragMode, "SetInitalMatrix() should not called while drag mode is active!");
    this->initialMatrix = m;
    // The new matrix already contains earlier changes, so the delta starts over.
    this->deltaMatrix.SetIdentity();
}

matrix44
TransformFeature::GetDeltaMatrix() const
{
    return this->deltaMatrix;
}

void
TransformFeature::Render()
{
}

bool
TransformFeature::HasValidDrag() const
{
    return this->isInDragMode;
}

vector2
TransformFeature::MousePosition()
{
    return Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
}

line3
TransformFeature::MouseRay()
{
    return nGfxServer2::Instance()->ComputeWorldMouseRay(MousePosition(), 5000.0f);
}

vector3
TransformFeature::ViewDirection()
{
    // Uses the middle of the screen, not the mouse, so the direction depends on the camera alone.
    return nGfxServer2::Instance()->ComputeWorldMouseRay(vector2(0.5f, 0.5f), 1.0f).direction;
}

float
TransformFeature::HandleScaleAt(const vector3& point)
{
    const vector3 camera = Graphics::Server::Instance()->GetCamera()->GetTransform().GetPosition();
    // Growing with distance keeps the handles about the same size on screen: 0.3 at 10 units, 3 at
    // 100.
    return vector3::Distance(camera, point) * 0.03f;
}

plane
TransformFeature::ViewPlaneThrough(const vector3& point)
{
    const vector3 d = ViewDirection();
    // This vector and the cross product below are both perpendicular to the view direction, so
    // with the point they span a plane facing the camera.
    const vector3 o = d.FindOrtho();
    const vector3 c = vector3::Cross(d, o);
    plane p;
    p.SetFromPoints(point, point + o, point + c);
    return p;
}

vector3
TransformFeature::RayPointNearLine(const line3& ray, const vector3& from, const vector3& to)
{
    vector3 onRay;
    vector3 onLine;
    ray.ClosestPoints(line3(from, to), onRay, onLine);
    // Returns the point on the ray, not on the line, so callers can still measure how far the ray
    // misses the handle.
    return onRay;
}

bool
TransformFeature::RayHitsLine(const line3& ray, const vector3& from, const vector3& to, float handleScale)
{
    const line3 handle(from, to);
    const vector3 a = RayPointNearLine(ray, from, to);
    const float t = handle.ClosestPointParameter(a);
    // The parameter runs from 0 at one end to 1 at the other; without its limits the endless line
    // beyond the handle would be hit too.
    return handle.Distance(a) < handleScale && t > 0.0f && t < 1.0f;
}

vector4
TransformFeature::AxisColor(int axis, int dragAxis, bool planeMode, bool dragging, int hovered, const vector4& normal)
{
    const bool dragged = dragAxis == axis && !planeMode;
    // In plane mode, dragging X lights Y and Z. The dragging test is needed because an idle drag
    // axis of 0 differs from all three, and 4 is left out since the centre handle is no single
    // axis.
    const bool planeOfOther = dragAxis != axis && dragAxis != 4 && planeMode && dragging;
    return (dragged || planeOfOther || hovered == axis) ? HighlightColor : normal;
}

matrix44
TransformFeature::AxisModel(int axis, float scale)
{
    matrix44 m;
    // The scale is uniform, so the turns below change only the direction of x: onto y for axis 2,
    // onto z for axis 3.
    m.Scale(vector3(scale, scale, scale));
    if (2 == axis)
    {
        m.RotateZ(Pi * 0.5f);
    }
    else if (3 == axis)
    {
        m.RotateY(-Pi * 0.5f);
    }
    return m;
}

vector3
TransformFeature::UnitAxis(int axis)
{
    return vector3(1 == axis ? 1.0f : 0.0f, 2 == axis ? 1.0f : 0.0f, 3 == axis ? 1.0f : 0.0f);
}

void
TransformFeature::Decompose(const matrix44& m, vector3& translation, vector3& scale, matrix44& rotation)
{
    translation = m.GetPosition();
    // Also clears the position, so transforming a point with the result turns it without moving
    // it.
    rotation.SetIdentity();
    for (int r = 0; r < 3; r++)
    {
        // The rows are the object's axes and their lengths its scale: a row (0, 2, 0) gives scale
        // 2 and axis (0, 1, 0).
        vector3 row(m.m[r][0], m.m[r][1], m.m[r][2]);
        const float length = row.Length();
        Math::Component(scale, r) = length;
        // A row without length stays zero instead of being divided by zero.
        if (length > 0.0f)
        {
            row = row * (1.0f / length);
        }
        rotation.m[r][0] = row.x;
        rotation.m[r][1] = row.y;
        rotation.m[r][2] = row.z;
        rotation.m[r][3] = 0.0f;
    }
}

// The start vector is relative to the centre and its length is the radius. The step decides how
// much of the circle 40 segments cover, and its sign the direction.
void
TransformFeature::DrawCircle(const vector3& center, const vector3& start, const vector3& axis, float step,
                             const vector4& color)
{
    const int segments = 40;
    vector3 vertices[segments * 2];
    for (int k = 0; k < segments; k++)
    {
        // Each end is turned from the start vector and not from the previous point, so rounding
        // errors do not build up along the arc.
        vector3 a = start;
        a.Rotate(axis, k * step);
        vector3 b = start;
        b.Rotate(axis, (k + 1) * step);
        // A line list takes two vertices per segment, so shared points are stored twice, 80 in
        // all.
        vertices[k * 2] = center + a;
        vertices[k * 2 + 1] = center + b;
    }
    nGfxServer2::Instance()->DrawShapePrimitives(nGfxServer2::LineList, segments, vertices, 3, matrix44(), color);
}
} // namespace LevelEditor
