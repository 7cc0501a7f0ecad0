//------------------------------------------------------------------------------
//  leveleditor/placement/scalefeature.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/scalefeature.h"
#include "gfx2/ngfxserver2.h"
#include "mathlib/vector3component.h"

#include <cmath>

namespace LevelEditor
{
// Turns mouse movement into scale factors along an object's own axes. StartDrag refreshes the
// handles and picks one, Drag derives the factors and applies them to the delta saved at the
// start, and Render draws the handles stretched by the factors. The factors last for one drag:
// EndDrag sets them back to 1, while the delta keeps the result for the next drag to build on.
FrameworkImplementClass(LevelEditor::ScaleFeature, LevelEditor::TransformFeature);

ScaleFeature::ScaleFeature() :
    handleScale(0.0f),
    handleLength(5.0f),
    scaleFactors(1.0f, 1.0f, 1.0f),
    dragAxis(0),
    planeMode(false)
{
}

void
ScaleFeature::DecomposeInitialMatrix()
{
    Decompose(this->initialMatrix, this->initialTranslation, this->initialScale, this->initialRotation);
}

const vector3&
ScaleFeature::HandleEnd(int axis) const
{
    return 1 == axis ? this->xHandle : (2 == axis ? this->yHandle : this->zHandle);
}

void
ScaleFeature::UpdateHandles()
{
    this->DecomposeInitialMatrix();
    this->center = this->initialTranslation;
    this->handleScale = HandleScaleAt(this->center);
    // The object's own scale is left out, so handle length depends on camera distance and drag
    // factor: a handle scale of 0.3 gives 1.5, and a factor of 2 stretches that to 3.
    const float l = this->handleLength * this->handleScale;
    const vector3& f = this->scaleFactors;
    this->xHandle = this->center + this->initialRotation.TransformCoord(vector3(l * f.x, 0.0f, 0.0f));
    this->yHandle = this->center + this->initialRotation.TransformCoord(vector3(0.0f, l * f.y, 0.0f));
    this->zHandle = this->center + this->initialRotation.TransformCoord(vector3(0.0f, 0.0f, l * f.z));
}

bool
ScaleFeature::HitTest(int handle, const line3& ray) const
{
    return HitsHandle(handle, ray, this->center, this->handleScale,
                      [this](int axis) { return this->HandleEnd(axis); });
}

void
ScaleFeature::StartDrag()
{
    TransformFeature::StartDrag();
    this->startDeltaMatrix = this->deltaMatrix;
    // The camera may have moved since the last Render, so the pick uses fresh handles.
    this->UpdateHandles();
    const line3 ray = MouseRay();
    this->dragAxis = 0;
    // The axis lines start in the centre box, so the centre is tested first and wins where they
    // overlap.
    for (int handle : { 4, 1, 2, 3 })
    {
        if (this->HitTest(handle, ray))
        {
            if (4 == handle)
            {
                this->startMouse = MousePosition();
            }
            else
            {
                const vector3& end = this->HandleEnd(handle);
                // Remembers how far from the handle's end it was grabbed, so the factor begins at
                // 1 and the object does not jump.
                this->grabOffset = RayPointNearLine(ray, this->center, end) - end;
            }
            this->dragAxis = handle;
            this->isInDragMode = true;
            return;
        }
    }
}

float
ScaleFeature::AxisFactor(const line3& ray) const
{
    const vector3 a = RayPointNearLine(ray, this->center, this->HandleEnd(this->dragAxis));
    const vector3 v = a - (this->initialTranslation + this->grabOffset);
    // Divides by the unstretched length: with a length of 1.5, a corrected mouse point 3 away from
    // the centre gives 2.
    return v.Length() / (this->handleLength * this->handleScale);
}

float
ScaleFeature::UniformFactor() const
{
    const float dx = MousePosition().x - this->startMouse.x;
    if (dx > 0.0f)
    {
        // Equal moves left and right give reciprocal factors: 0.1 to the right doubles, 0.1 to the
        // left halves. The result stays above zero.
        return 1.0f + 10.0f * dx;
    }
    if (dx < 0.0f)
    {
        return 1.0f / (10.0f * std::fabs(dx) + 1.0f);
    }
    return 1.0f;
}

void
ScaleFeature::Drag()
{
    if (!this->HasValidDrag())
    {
        return;
    }
    if (4 == this->dragAxis)
    {
        const float s = this->UniformFactor();
        this->scaleFactors = vector3(s, s, s);
    }
    else
    {
        const float f = this->AxisFactor(MouseRay());
        // Close to the centre the last accepted factors stay, which keeps the object from
        // collapsing to zero size.
        if (f > 0.1f || f < -0.1f)
        {
            const int i = this->dragAxis - 1;
            for (int k = 0; k < 3; k++)
            {
                // Normally true for the handle's own axis, in plane mode for the other two: handle
                // Y then sets x and z.
                if ((k == i) != this->planeMode)
                {
                    Math::Component(this->scaleFactors, k) = f;
                }
            }
        }
    }
    // The factors are relative to the start of the drag, so an earlier scale of 2 and a factor of
    // 1.5 give 3, however many frames the drag takes.
    this->deltaMatrix = this->startDeltaMatrix;
    this->deltaMatrix.Scale(this->scaleFactors);
}

void
ScaleFeature::EndDrag()
{
    this->isInDragMode = false;
    this->dragAxis = 0;
    // The delta already contains these factors; resetting them returns the handles to normal
    // length.
    this->scaleFactors = vector3(1.0f, 1.0f, 1.0f);
}

void
ScaleFeature::Render()
{
    this->UpdateHandles();
    const line3 ray = MouseRay();
    const int hovered = this->HoveredHandle({ 4, 1, 2, 3 }, [&](int h) { return this->HitTest(h, ray); });
    nGfxServer2* gfx = nGfxServer2::Instance();

    matrix44 box = AxisModel(1, this->handleScale) * this->initialRotation;
    // Set after the product, so the rotation does not move the box away from the centre.
    box.SetPosition(this->center);
    const bool centerLit = 4 == this->dragAxis || 4 == hovered;
    gfx->DrawShape(nGfxServer2::Box, box, centerLit ? HighlightColor : CenterColor);

    for (int axis = 1; axis <= 3; axis++)
    {
        const vector4 color = AxisColor(axis, this->dragAxis, this->planeMode, this->isInDragMode, hovered,
                                        AxisColors[axis - 1]);
        matrix44 end = AxisModel(axis, 0.5f * this->handleScale) * this->initialRotation;
        end.SetPosition(this->HandleEnd(axis));
        gfx->DrawShape(nGfxServer2::Box, end, color);
        // Includes the factor so that the line still reaches the end box placed by UpdateHandles.
        const float length = this->handleScale * this->handleLength * Math::Component(this->scaleFactors, axis - 1);
        matrix44 line = AxisModel(axis, length) * this->initialRotation;
        line.SetPosition(this->center);
        gfx->DrawShapePrimitives(nGfxServer2::LineList, 1, UnitLine, 3, line, color);
    }
}

void
ScaleFeature::SetPlaneMode(bool b)
{
    // A change during a drag would switch which factors are written and leave those already
    // changed behind.
    n_assert(!this->HasValidDrag());
    this->planeMode = b;
}

bool
ScaleFeature::IsPlaneMode() const
{
    return this->planeMode;
}
} // namespace LevelEditor
