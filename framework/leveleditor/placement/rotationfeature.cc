//------------------------------------------------------------------------------
//  leveleditor/placement/rotationfeature.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/rotationfeature.h"
#include "mathlib/nmath.h"

#include <cmath>

namespace LevelEditor
{
// Turns mouse movement around a ring into a rotation delta. Render rebuilds axes, ring planes and
// size from the initial matrix and the delta so far, and StartDrag picks a ring from those values,
// so a Render has to come before a pick. Drag then measures the angle in the ring's plane between
// the grabbed point and the mouse, and rebuilds the delta from the copy saved at the start. The
// delta outlives EndDrag, so successive drags add up until a new initial matrix is set.
FrameworkImplementClass(LevelEditor::RotationFeature, LevelEditor::TransformFeature);

namespace
{
/// the angle between two vectors, 0 when one has no length
float
AngleBetween(const vector3& a, const vector3& b)
{
    const float lengths = a.Length() * b.Length();
    // Written as a negation so that a NaN length also ends here instead of reaching the division.
    if (!(lengths > 0.0f))
    {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, for which acos would return NaN.
    return std::acos(Math::Clamp(a.Dot(b) / lengths, -1.0f, 1.0f));
}
} // namespace

RotationFeature::RotationFeature() :
    handleScale(0.0f),
    outerRingFactor(1.2f),
    ringRadius(5.0f),
    dragAxis(0)
{
    // Stands in until the first UpdateHandles builds the real planes.
    const plane unset(0.0f, 0.0f, 0.0f, 1.0f);
    this->ringPlaneX = unset;
    this->ringPlaneY = unset;
    this->ringPlaneZ = unset;
    this->viewPlane = unset;
}

void
RotationFeature::DecomposeInitialMatrix()
{
    Decompose(this->initialMatrix, this->initialTranslation, this->initialScale, this->initialRotation);
}

void
RotationFeature::UpdateHandles()
{
    this->DecomposeInitialMatrix();
    // A turn leaves the position alone, so the initial translation stays the centre during a drag.
    this->center = this->initialTranslation;
    this->handleScale = HandleScaleAt(this->center);
    auto axis = [this](const vector3& unit) {
        // First the object's initial orientation, then the turn so far, which makes the rings
        // follow the object while it is dragged.
        return this->deltaMatrix.TransformCoord(this->initialRotation.TransformCoord(unit));
    };
    this->axisX = axis(vector3(1.0f, 0.0f, 0.0f));
    this->axisY = axis(vector3(0.0f, 1.0f, 0.0f));
    this->axisZ = axis(vector3(0.0f, 0.0f, 1.0f));
    const vector3& c = this->center;
    // Each ring's plane is spanned by the other two axes, which puts its normal along the ring's
    // own axis, with either sign.
    this->ringPlaneX.SetFromPoints(c, c + this->axisY, c + this->axisZ);
    this->ringPlaneY.SetFromPoints(c, c + this->axisX, c + this->axisZ);
    this->ringPlaneZ.SetFromPoints(c, c + this->axisX, c + this->axisY);
    this->viewPlane = ViewPlaneThrough(c);
}

const plane&
RotationFeature::RingPlane(int ring) const
{
    switch (ring)
    {
        case 1: return this->ringPlaneX;
        case 2: return this->ringPlaneY;
        case 3: return this->ringPlaneZ;
        default: return this->viewPlane;
    }
}

vector3
RotationFeature::PickPoint(const line3& ray) const
{
    const float r = this->ringRadius * this->handleScale;
    const vector3 q = ray.PointAt(ray.ClosestPointParameter(this->center));
    const float dist = vector3::Distance(q, this->center);
    if (r > dist)
    {
        // Steps back from the nearest point by half the chord to the near side of the sphere:
        // radius 5 and distance 3 give a step of 4.
        return q - Normalized(ray.direction) * std::sqrt(r * r - dist * dist);
    }
    return q;
}

bool
RotationFeature::HitTest(int ring, const line3& ray, const vector3& pickDirection) const
{
    const float r = this->ringRadius * this->handleScale;
    const float r2 = r * this->outerRingFactor;
    const float e = ray.Distance(this->center);
    // Inside the sphere only the three axis rings can be hit, outside it only the outer ring.
    if (e < r)
    {
        if (ring < 1 || ring > 3)
        {
            return false;
        }
        const vector3 n = Normalized(this->RingPlane(ring).Normal());
        // The angle between the pick direction and the ring's plane must be under 0.2 radians,
        // about 11.5 degrees, to either side. The absolute value makes the sign of the normal
        // irrelevant.
        return std::fabs(Pi * 0.5f - std::acos(Math::Clamp(n.Dot(pickDirection), -1.0f, 1.0f))) < 0.2f;
    }
    // With a handle scale of 1 the outer ring has radius 5 * 1.2 = 6 and is hit from 5.5 to 6.5;
    // between 5 and 5.5 nothing is.
    return 4 == ring && e > r2 - 0.5f * this->handleScale && e < r2 + 0.5f * this->handleScale;
}

bool
RotationFeature::GetRingVector(const line3& ray, int ring, vector3& v) const
{
    float t;
    if (!this->RingPlane(ring).IntersectLine(ray, t))
    {
        return false;
    }
    v = ray.PointAt(t) - this->center;
    return true;
}

void
RotationFeature::StartDrag()
{
    TransformFeature::StartDrag();
    this->startDeltaMatrix = this->deltaMatrix;
    // Render keeps turning the current axes with the delta, so the drag needs the ones it began
    // with.
    this->startAxisX = this->axisX;
    this->startAxisY = this->axisY;
    this->startAxisZ = this->axisZ;
    this->isInDragMode = false;
    this->dragAxis = 0;
    const line3 ray = MouseRay();
    // First a point on the pick sphere for the hit tests; on a hit GetRingVector replaces it with
    // the point in the ring's plane, which Drag compares against.
    this->grabVector = this->PickPoint(ray) - this->center;
    const vector3 pickDirection = Normalized(this->grabVector);
    // Where rings cross, the lowest number wins.
    for (int ring = 1; ring <= 4; ring++)
    {
        if (this->HitTest(ring, ray, pickDirection))
        {
            if (this->GetRingVector(ray, ring, this->grabVector))
            {
                this->dragAxis = ring;
                this->isInDragMode = true;
            }
            return;
        }
    }
}

vector3
RotationFeature::TurningAxis() const
{
    switch (this->dragAxis)
    {
        case 1: return this->startAxisX;
        case 2: return this->startAxisY;
        case 3: return this->startAxisZ;
        default: return this->viewPlane.Normal();
    }
}

void
RotationFeature::Drag()
{
    if (!this->HasValidDrag())
    {
        return;
    }
    vector3 q;
    if (!this->GetRingVector(MouseRay(), this->dragAxis, q))
    {
        return;
    }
    float a = AngleBetween(q, this->grabVector);
    const vector3 axis = this->TurningAxis();
    // AngleBetween yields only 0 to Pi. This vector, a quarter turn from the grabbed one, tells
    // which half the mouse is in; on the far side an angle of 1 becomes 2 * Pi - 1, about 5.28.
    vector3 ref = this->grabVector;
    ref.Rotate(axis, -Pi * 0.5f);
    if (AngleBetween(ref, q) > Pi * 0.5f)
    {
        a = 2.0f * Pi - a;
    }
    // The angle is the total since the grab, so it is applied to the saved delta and not to the
    // last frame's.
    this->deltaMatrix = this->startDeltaMatrix;
    this->deltaMatrix.RotateAxis(axis, a);
}

void
RotationFeature::EndDrag()
{
    this->isInDragMode = false;
    this->dragAxis = 0;
}

void
RotationFeature::DrawHalfRing(int ring, const vector3& axis, float step, line3& line, int hovered) const
{
    // The line where both planes cross gives the ring's two points on the silhouette; the half
    // ring starts at one and ends at the other.
    this->viewPlane.IntersectPlane(this->RingPlane(ring), line);
    const float r = this->ringRadius * this->handleScale;
    const bool lit = this->dragAxis == ring || hovered == ring;
    DrawCircle(this->center, Normalized(line.direction) * r, axis, step, lit ? HighlightColor : AxisColors[ring - 1]);
}

void
RotationFeature::Render()
{
    // Must come first, as the hit test and the drawing below use the values it sets.
    this->UpdateHandles();
    const line3 ray = MouseRay();
    const float r = this->ringRadius * this->handleScale;
    const vector3 pickDirection = Normalized(this->PickPoint(ray) - this->center);
    const int hovered =
        this->HoveredHandle({ 1, 2, 3, 4 }, [&](int ring) { return this->HitTest(ring, ray, pickDirection); });

    const vector3 viewNormal = this->viewPlane.Normal();
    const vector3 ortho = Normalized(viewNormal.FindOrtho());
    // DrawCircle draws 40 segments, so this step closes the circle and the half step covers 180
    // degrees.
    const float fullStep = 2.0f * Pi / 40.0f;
    const float halfStep = Pi / 40.0f;
    DrawCircle(this->center, ortho * r, viewNormal, fullStep, vector4(0.5f, 0.5f, 0.5f, 1.0f));
    line3 line;
    this->DrawHalfRing(1, this->axisX, -halfStep, line, hovered);
    // The plane of ring Y is spanned by X and Z, whose cross product is minus Y, while the other
    // two give plus X and plus Z. Its starting point is therefore on the opposite side, and the
    // opposite step keeps all three halves on the same side of the view plane.
    this->DrawHalfRing(2, this->axisY, halfStep, line, hovered);
    this->DrawHalfRing(3, this->axisZ, -halfStep, line, hovered);
    const bool outerLit = 4 == this->dragAxis || 4 == hovered;
    DrawCircle(this->center, ortho * (r * this->outerRingFactor), viewNormal, fullStep,
               outerLit ? HighlightColor : vector4(0.5f, 0.5f, 1.0f, 1.0f));
}
} // namespace LevelEditor
