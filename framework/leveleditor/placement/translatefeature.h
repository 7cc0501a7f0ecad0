#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::TranslateFeature
//
//  Moves an object: three arrows along the world axes and a centre box.
//  An arrow drags along its axis, or in plane mode across it; the box moves
//  freely in the view plane or, snapping to the ground, to the point under
//  the mouse.
//------------------------------------------------------------------------------
#include "leveleditor/placement/transformfeature.h"

namespace LevelEditor
{
class TranslateFeature : public TransformFeature
{
    FrameworkDeclareClass(TranslateFeature);

public:
    /// constructor
    TranslateFeature();

    /// pick the handle under the mouse: centre first (or a forced free move), then X, Y, Z
    void StartDrag() override;
    /// move the delta's translation after the mouse
    void Drag() override;
    /// end the drag
    void EndDrag() override;
    /// refresh and draw the handles
    void Render() override;

    /// true when handle 1..4 (X, Y, Z, centre) lies under the ray
    bool HitTest(int handle, const line3& ray) const;
    /// place the handles at the current translation, sized for the camera distance
    void UpdateHandles();
    /// follow the ground under the mouse in free moves
    void SetSnapToGround(bool b);
    /// true when free moves follow the ground
    bool IsSnapToGround() const;
    /// drag arrows across their axis instead of along it; not during a drag
    void SetPlaneMode(bool b);
    /// true in plane mode
    bool IsPlaneMode() const;
    /// begin the next drag as a free move whatever lies under the mouse
    void ForceFreeMove();

private:
    /// the tip of axis handle 1..3
    const vector3& Tip(int axis) const;
    /// the arrowhead's point of axis handle 1..3
    vector3 ArrowPoint(int axis) const;
    /// the axis drag of one frame on the delta translation d
    void DragAlongAxis(const line3& ray, const vector3& t0, vector3& d) const;
    /// the plane-mode drag of one frame; false when the ray misses the plane
    bool DragAcrossAxis(const line3& ray, const vector3& t0, vector3& d) const;
    /// the free move of one frame; false when the ray misses the view plane
    bool DragFreely(const line3& ray, const vector3& t0, vector3& d) const;

    vector3 xTip;
    vector3 yTip;
    vector3 zTip;
    vector3 position;
    float handleScale;
    float handleLength;
    float dragLength;
    vector3 grabOffset;
    int dragAxis;
    bool snapToGround;
    bool planeMode;
    bool forceFreeMove;
};
} // namespace LevelEditor
