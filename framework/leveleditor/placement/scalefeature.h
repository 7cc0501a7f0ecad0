#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::ScaleFeature
//
//  Scales an object in its own axes: three lines with end boxes along the
//  object's axes and a centre box for uniform scaling by a horizontal mouse
//  move. In plane mode a handle scales the other two axes.
//------------------------------------------------------------------------------
#include "leveleditor/placement/transformfeature.h"

namespace LevelEditor
{
class ScaleFeature : public TransformFeature
{
    FrameworkDeclareClass(ScaleFeature);

public:
    /// constructor
    ScaleFeature();

    /// pick the handle under the mouse: centre, X, Y, Z
    void StartDrag() override;
    /// set the scale factors after the mouse
    void Drag() override;
    /// end the drag; the factors return to 1
    void EndDrag() override;
    /// refresh and draw the handles
    void Render() override;

    /// true when handle 1..4 (X, Y, Z, centre) lies under the ray
    bool HitTest(int handle, const line3& ray) const;
    /// place the handles along the object's axes, grown by the factors
    void UpdateHandles();
    /// split the initial matrix into translation, scale and rotation
    void DecomposeInitialMatrix();
    /// scale the other two axes instead of the handle's own; not during a drag
    void SetPlaneMode(bool b);
    /// true in plane mode
    bool IsPlaneMode() const;

private:
    /// the end of axis handle 1..3
    const vector3& HandleEnd(int axis) const;
    /// the factor an axis drag gives this frame
    float AxisFactor(const line3& ray) const;
    /// the uniform factor of the mouse's horizontal move since the drag started
    float UniformFactor() const;

    vector3 initialTranslation;
    vector3 initialScale;
    matrix44 initialRotation;
    vector3 xHandle;
    vector3 yHandle;
    vector3 zHandle;
    vector3 center;
    float handleScale;
    vector3 grabOffset;
    vector2 startMouse;
    float handleLength;
    vector3 scaleFactors;
    matrix44 startDeltaMatrix;
    int dragAxis;
    bool planeMode;
};
} // namespace LevelEditor
