//------------------------------------------------------------------------------
//  leveleditor/placement/translatefeature.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/translatefeature.h"
#include "gfx2/ngfxserver2.h"
#include "managers/envquerymanager.h"
#include "mathlib/vector3component.h"

namespace LevelEditor
{
// Turns mouse rays into a translation of the delta matrix, through three axis arrows and a centre
// box. StartDrag picks a handle, storing its number in dragAxis and the grabbed point in
// grabOffset; Drag reads both to choose one of three movement rules, and EndDrag clears the
// choice. Handle positions and sizes are cached by UpdateHandles, which StartDrag and Render call,
// so hit tests and drag rules work on the values of the last refresh.
FrameworkImplementClass(LevelEditor::TranslateFeature, LevelEditor::TransformFeature);

namespace
{
const uint32_t GroundFilter = 0x10000;

/// a square pyramid without base along +x, length 1, as a fan of 4 triangles
const vector3 ArrowHead[6] = {
    vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 0.2f, 0.2f), vector3(0.0f, 0.2f, -0.2f),
    vector3(0.0f, -0.2f, -0.2f), vector3(0.0f, -0.2f, 0.2f), vector3(0.0f, 0.2f, 0.2f)
};
} // namespace

// handleLength counts in units of handleScale, so a shaft is 5 times 0.03, or 0.15, of the camera
// distance; handleScale stays 0 until the first UpdateHandles.
TranslateFeature::TranslateFeature() :
    handleScale(0.0f),
    handleLength(5.0f),
    dragLength(0.0f),
    dragAxis(0),
    snapToGround(false),
    planeMode(false),
    forceFreeMove(false)
{
}

const vector3&
TranslateFeature::Tip(int axis) const
{
    return 1 == axis ? this->xTip : (2 == axis ? this->yTip : this->zTip);
}

vector3
TranslateFeature::ArrowPoint(int axis) const
{
    // The head begins at the tip and is one handleScale long: with scale 3 the tip is 15 from the
    // centre and the point 18.
    return this->Tip(axis) + UnitAxis(axis) * this->handleScale;
}

void
TranslateFeature::UpdateHandles()
{
    this->position = this->initialMatrix.GetPosition() + this->deltaMatrix.GetPosition();
    this->handleScale = HandleScaleAt(this->position);
    const float l = this->handleLength * this->handleScale;
    this->xTip = this->position + vector3(l, 0.0f, 0.0f);
    this->yTip = this->position + vector3(0.0f, l, 0.0f);
    this->zTip = this->position + vector3(0.0f, 0.0f, l);
}

bool
TranslateFeature::HitTest(int handle, const line3& ray) const
{
    return HitsHandle(handle, ray, this->position, this->handleScale,
                      [this](int axis) { return this->ArrowPoint(axis); });
}

void
TranslateFeature::StartDrag()
{
    TransformFeature::StartDrag();
    this->UpdateHandles();
    const line3 ray = MouseRay();
    this->dragAxis = 0;
    // The centre goes first because each arrow's line starts there. A forced free move is used up
    // here even if the ray misses the plane and no drag begins.
    if (this->HitTest(4, ray) || this->forceFreeMove)
    {
        this->forceFreeMove = false;
        float t;
        if (ViewPlaneThrough(this->position).IntersectLine(ray, t))
        {
            this->grabOffset = this->position - ray.PointAt(t);
            this->dragAxis = 4;
            this->isInDragMode = true;
        }
        return;
    }
    for (int axis = 1; axis <= 3; axis++)
    {
        if (this->HitTest(axis, ray))
        {
            this->dragLength = this->handleLength * this->handleScale;
            // Measured from the tip, so it is negative along the axis when the shaft is grabbed:
            // tip at x = 25, grabbed at x = 20, gives -5. Without it the object would jump when
            // the drag begins.
            this->grabOffset = RayPointNearLine(ray, this->position, this->ArrowPoint(axis)) - this->Tip(axis);
            this->dragAxis = axis;
            this->isInDragMode = true;
            return;
        }
    }
}

void
TranslateFeature::DragAlongAxis(const line3& ray, const vector3& t0, vector3& d) const
{
    const int i = this->dragAxis - 1;
    const vector3 a = RayPointNearLine(ray, this->position, this->Tip(this->dragAxis));
    const float l = this->handleLength * this->handleScale;
    // Taking shaft length, start position and grab offset off the mouse point leaves the movement.
    // With t0 at x = 10, length 15 and grab offset -5, a mouse point at x = 23 gives 23 - (15 + 10
    // - 5) = 3.
    Math::Component(d, i) = Math::Component(a, i) - (l + Math::Component(t0, i) + Math::Component(this->grabOffset, i));
}

bool
TranslateFeature::DragAcrossAxis(const line3& ray, const vector3& t0, vector3& d) const
{
    // the plane holds the handle centre and the other two tips, shifted to the grabbed point
    static const int others[3][2] = { { 2, 3 }, { 1, 3 }, { 2, 1 } };
    const int i = this->dragAxis - 1;
    // grabOffset runs from the tip to the grabbed point, so adding the shaft length of the drag's
    // start gives the vector from the centre to that point.
    const vector3 v = this->grabOffset + UnitAxis(this->dragAxis) * this->dragLength;
    plane p;
    p.SetFromPoints(this->position + v, this->Tip(others[i][0]) + v, this->Tip(others[i][1]) + v);
    float t;
    if (!p.IntersectLine(ray, t))
    {
        return false;
    }
    const vector3 h = ray.PointAt(t) - this->grabOffset;
    for (int k = 0; k < 3; k++)
    {
        if (k != i)
        {
            Math::Component(d, k) = Math::Component(h, k) - Math::Component(t0, k);
        }
    }
    return true;
}

bool
TranslateFeature::DragFreely(const line3& ray, const vector3& t0, vector3& d) const
{
    if (this->snapToGround)
    {
        Managers::EnvQueryManager* query = Managers::EnvQueryManager::Instance();
        if (!query->HasFilter(GroundFilter))
        {
            query->AddFilter(GroundFilter);
        }
        // grabOffset plays no part here: the object's position goes to the ground point itself.
        d = query->GetMousePos3d(GroundFilter) - t0;
        return true;
    }
    float t;
    if (!ViewPlaneThrough(this->matrix.GetPosition()).IntersectLine(ray, t))
    {
        return false;
    }
    d = ray.PointAt(t) + this->grabOffset - t0;
    return true;
}

void
TranslateFeature::Drag()
{
    if (!this->HasValidDrag())
    {
        return;
    }
    const line3 ray = MouseRay();
    const vector3 t0 = this->initialMatrix.GetPosition();
    // Starts from the present delta because the axis rules write only one or two components; a
    // rule that returns false leaves the matrix as it was.
    vector3 d = this->deltaMatrix.GetPosition();
    if (4 == this->dragAxis)
    {
        if (!this->DragFreely(ray, t0, d))
        {
            return;
        }
    }
    else if (this->planeMode)
    {
        if (!this->DragAcrossAxis(ray, t0, d))
        {
            return;
        }
    }
    else
    {
        this->DragAlongAxis(ray, t0, d);
    }
    this->deltaMatrix.SetPosition(d);
}

void
TranslateFeature::EndDrag()
{
    this->isInDragMode = false;
    this->dragAxis = 0;
}

void
TranslateFeature::Render()
{
    this->UpdateHandles();
    const line3 ray = MouseRay();
    // Same order as in StartDrag, so the lit handle is the one a press would grab unless a free
    // move is forced. During a drag this is 0 and dragAxis does the lighting.
    const int hovered = this->HoveredHandle({ 4, 1, 2, 3 }, [&](int h) { return this->HitTest(h, ray); });
    nGfxServer2* gfx = nGfxServer2::Instance();

    matrix44 box;
    box.Scale(vector3(this->handleScale, this->handleScale, this->handleScale));
    box.SetPosition(this->position);
    const bool centerLit = 4 == this->dragAxis || 4 == hovered;
    gfx->DrawShape(nGfxServer2::Box, box, centerLit ? HighlightColor : CenterColor);

    for (int axis = 1; axis <= 3; axis++)
    {
        const vector4 color = AxisColor(axis, this->dragAxis, this->planeMode, this->isInDragMode, hovered,
                                        AxisColors[axis - 1]);
        matrix44 head = AxisModel(axis, this->handleScale);
        head.SetPosition(this->Tip(axis));
        gfx->DrawShapePrimitives(nGfxServer2::TriangleFan, 4, ArrowHead, 3, head, color);
        matrix44 line = AxisModel(axis, this->handleLength * this->handleScale);
        line.SetPosition(this->position);
        gfx->DrawShapePrimitives(nGfxServer2::LineList, 1, UnitLine, 3, line, color);
    }
}

void
TranslateFeature::SetSnapToGround(bool b)
{
    this->snapToGround = b;
}

bool
TranslateFeature::IsSnapToGround() const
{
    return this->snapToGround;
}

void
TranslateFeature::SetPlaneMode(bool b)
{
    // Drag reads planeMode anew each frame, so a change in mid-drag would switch the movement rule
    // under a grabbed arrow.
    n_assert(!this->HasValidDrag());
    this->planeMode = b;
}

bool
TranslateFeature::IsPlaneMode() const
{
    return this->planeMode;
}

void
TranslateFeature::ForceFreeMove()
{
    this->forceFreeMove = true;
}
} // namespace LevelEditor
