#pragma once
//------------------------------------------------------------------------------
//  Properties::ProjectileCameraProperty
//
//  Lets the player ride along with the own last shot: while the shot has the
//  camera and Control is held, the camera sits on the shot looking along its
//  flight; the shot itself is not drawn while it has the camera. Releasing
//  Control, or the shot leaving the world, hands the focus and the camera
//  back to the tower named by IdOfEntityToFocusWhenDone.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

namespace Properties
{
class ProjectileCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(ProjectileCameraProperty);

public:
    /// returns the focus to the tower, then the base deactivation
    void OnDeactivate() override;
    /// the shot never takes the camera when it appears
    void OnStart() override;
    /// rides the shot while Control is held, else returns the focus
    void OnRender() override;
    /// sets the camera's description again and hides the shot
    void OnObtainFocus() override;
    /// shows the shot again and resets the camera's angle of view to 60 degrees
    void OnLoseFocus() override;

private:
    /// show or hide the shot's graphics
    void ShowShot(bool visible);
    /// place the camera at the tower and give the tower the focus
    void ReturnFocus();
};
FrameworkRegisterClass(ProjectileCameraProperty);
} // namespace Properties
