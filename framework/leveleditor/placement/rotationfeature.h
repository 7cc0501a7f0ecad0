#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::RotationFeature
//
//  Turns an object about its own position: three half rings about the
//  object's axes, a silhouette circle and an outer ring turning about the
//  view direction.
//------------------------------------------------------------------------------
#include "leveleditor/placement/transformfeature.h"

namespace LevelEditor
{
class RotationFeature : public TransformFeature
{
    FrameworkDeclareClass(RotationFeature);

public:
    /// constructor
    RotationFeature();

    /// pick the ring under the mouse with the handles of the last Render: X, Y, Z, outer
    void StartDrag() override;
    /// turn the delta after the mouse around the ring
    void Drag() override;
    /// end the drag
    void EndDrag() override;
    /// refresh and draw the rings
    void Render() override;

    /// true when ring 1..4 (X, Y, Z, outer) lies under the ray picked in a direction from the centre
    bool HitTest(int ring, const line3& ray, const vector3& pickDirection) const;
    /// the current axes, ring planes and size
    void UpdateHandles();
    /// split the initial matrix into translation, scale and rotation
    void DecomposeInitialMatrix();
    /// from the centre to where the ray meets the plane of ring 1..4; false, v untouched, when it does not
    bool GetRingVector(const line3& ray, int ring, vector3& v) const;

private:
    /// where the ray enters the pick sphere, or its point nearest the centre outside it
    vector3 PickPoint(const line3& ray) const;
    /// the plane of ring 1..4
    const plane& RingPlane(int ring) const;
    /// the axis of ring 1..3 at the start of the drag, the view normal for ring 4
    vector3 TurningAxis() const;
    /// draw a half ring from where its plane crosses the view plane; line carries the previous direction on
    void DrawHalfRing(int ring, const vector3& axis, float step, line3& line, int hovered) const;

    matrix44 startDeltaMatrix;
    vector3 initialTranslation;
    vector3 initialScale;
    matrix44 initialRotation;
    vector3 axisX;
    vector3 axisY;
    vector3 axisZ;
    vector3 center;
    float handleScale;
    float outerRingFactor;
    vector3 grabVector;
    vector3 startAxisX;
    vector3 startAxisY;
    vector3 startAxisZ;
    float ringRadius;
    plane ringPlaneX;
    plane ringPlaneY;
    plane ringPlaneZ;
    plane viewPlane;
    int dragAxis;
};
} // namespace LevelEditor
