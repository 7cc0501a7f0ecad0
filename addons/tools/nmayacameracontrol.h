#pragma once
//------------------------------------------------------------------------------
//  nMayaCameraControl
//
//  Turns mouse input into a view matrix in the manner of a modelling tool:
//  orbit about a center of interest, pan across the view plane, dolly toward
//  or away from the center; fly mode turns the camera about its own position.
//  A plain value: the caller sets the public inputs each frame, calls Update
//  and uses the returned matrix as the camera's transform.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/polar2.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"

class nMayaCameraControl
{
public:
    /// eye (9, 9, 9) looking at the origin, then Reset
    nMayaCameraControl();

    /// back to the default eye and center of interest, view recomputed
    void Reset();
    /// clear the reset input, then Reset
    void ResetRequested();
    /// apply this frame's inputs once
    const matrix44& Update();

    bool flyMode;
    vector3 defaultEyePos;
    vector3 defaultCenterOfInterest;
    vector3 defaultUpVec;
    polar2 angles;
    float viewerDistance;
    vector3 centerOfInterest;
    matrix44 viewMatrix;

    bool orbitButton;
    bool panButton;
    bool zoomButton;
    bool resetButton;
    bool zoomInButton;
    bool zoomOutButton;
    bool toggleFlyButton;
    vector2 mouseMovement;
    /// a distance taken over by the next Update; -1 for none
    float pendingViewerDistance;

private:
    /// (-x, y) of the mouse movement while the button is held, else (0, 0)
    vector2 DragWhile(bool button) const;
};
