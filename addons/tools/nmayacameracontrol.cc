//------------------------------------------------------------------------------
//  nmayacameracontrol.cc
//------------------------------------------------------------------------------
#include "tools/nmayacameracontrol.h"

#include <algorithm>

namespace
{
// A quarter turn in radians, taken off theta in Reset to move its zero from the pole to the
// horizon.
const float HalfPi = 1.5707964f;
// Radians turned per unit of mouse movement: a drag of 2 units turns the camera by 0.5.
const float OrbitScale = 0.25f;
} // namespace

//------------------------------------------------------------------------------
nMayaCameraControl::nMayaCameraControl() :
    flyMode(false),
    defaultEyePos(9.0f, 9.0f, 9.0f),
    defaultCenterOfInterest(0.0f, 0.0f, 0.0f),
    defaultUpVec(0.0f, 1.0f, 0.0f),
    viewerDistance(0.0f),
    orbitButton(false),
    panButton(false),
    zoomButton(false),
    resetButton(false),
    zoomInButton(false),
    zoomOutButton(false),
    toggleFlyButton(false),
    pendingViewerDistance(-1.0f)
{
    // Reset runs Update, so the button flags and pendingViewerDistance must be initialised by now.
    // With the buttons false, mouseMovement is not read.
    this->Reset();
}

//------------------------------------------------------------------------------
/**
    The angles are the polar angles of the direction from the center to the
    eye, theta measured from the horizon, so that Update puts the eye back
    at the default eye position (above or below the center alike).
*/
void
nMayaCameraControl::Reset()
{
    this->centerOfInterest = this->defaultCenterOfInterest;
    this->viewerDistance = vector3::Distance(this->defaultCenterOfInterest, this->defaultEyePos);
    this->angles.Set(this->defaultEyePos - this->defaultCenterOfInterest);
    this->angles.theta -= HalfPi;
    if (this->flyMode)
    {
        // In fly mode Update takes the center from the matrix position, so the position has to be
        // set before that call.
        this->viewMatrix.SetPosition(this->defaultCenterOfInterest);
    }
    this->Update();
}

//------------------------------------------------------------------------------
void
nMayaCameraControl::ResetRequested()
{
    // Must be cleared first: Reset calls Update, which would see the flag still set and come back
    // here without end.
    this->resetButton = false;
    this->Reset();
}

//------------------------------------------------------------------------------
vector2
nMayaCameraControl::DragWhile(bool button) const
{
    return button ? vector2(-this->mouseMovement.x, this->mouseMovement.y) : vector2(0.0f, 0.0f);
}

//------------------------------------------------------------------------------
const matrix44&
nMayaCameraControl::Update()
{
    // Steps grow with the distance. At distance 10 one unit of drag pans 0.8 and zooms 2.5; the
    // floors of 0.08 and 0.5 keep the camera movable close to the center.
    const float panStep = this->flyMode ? 0.5f : std::max(this->viewerDistance * 0.08f, 0.08f);
    const float zoomStep = std::max(this->viewerDistance * 0.25f, 0.5f);
    const vector2 orbit = this->DragWhile(this->orbitButton);
    const vector2 pan = this->DragWhile(this->panButton);
    const vector2 zoom = this->DragWhile(this->zoomButton);

    if (this->resetButton)
    {
        this->ResetRequested();
    }
    if (this->toggleFlyButton)
    {
        // The flag is not cleared here, so the caller must raise it for one Update only or the
        // mode flips again on the next.
        this->flyMode = !this->flyMode;
    }
    // A dolly past the center leaves a negative distance, say -0.5. The next Update makes that eye
    // position the new center and restarts from 0, so the view does not jump.
    if ((this->viewerDistance < 0.0f) || this->flyMode)
    {
        this->centerOfInterest = this->viewMatrix.GetPosition();
        this->viewerDistance = 0.0f;
    }

    // The axes come from the matrix of the previous Update, so the pan follows the view plane the
    // user is looking at.
    this->centerOfInterest += this->viewMatrix.GetXAxis() * (pan.x * panStep) + this->viewMatrix.GetYAxis() * (pan.y * panStep);

    // DragWhile has already negated x, so movement (2, 1) gives -3 steps and brings the eye
    // nearer.
    float dz = (zoom.x - zoom.y) * zoomStep;
    if (this->zoomInButton) dz -= zoomStep;
    if (this->zoomOutButton) dz += zoomStep;
    // A pending distance replaces this frame's dolly and is used up at once. The exact comparison
    // works because -1 is assigned, not computed.
    if (-1.0f == this->pendingViewerDistance)
    {
        this->viewerDistance += dz;
    }
    else
    {
        this->viewerDistance = this->pendingViewerDistance;
        this->pendingViewerDistance = -1.0f;
    }

    this->angles.theta -= orbit.y * OrbitScale;
    this->angles.rho += orbit.x * OrbitScale;

    // The order matters: step back along z, pitch, yaw, then move to the center. Translating to
    // the center before rotating would swing the eye around the world origin, and yaw before pitch
    // would tilt the horizon.
    this->viewMatrix.SetIdentity();
    this->viewMatrix.Translate(vector3(0.0f, 0.0f, this->viewerDistance));
    this->viewMatrix.RotateX(this->angles.theta);
    this->viewMatrix.RotateY(this->angles.rho);
    this->viewMatrix.Translate(this->centerOfInterest);
    return this->viewMatrix;
}
