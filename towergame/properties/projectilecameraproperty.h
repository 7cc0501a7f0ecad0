#pragma once
//------------------------------------------------------------------------------
//  Properties::ProjectileCameraProperty
//
//  Lets the player ride along with the own last shot: while the shot has the
//  camera and Control is held, the camera sits on the shot looking along its
//  flight; the shot itself is not drawn while it has the camera. Releasing
//  Control, or the shot leaving the world, hands the focus and the camera
//  back to the tower named by IdOfEntityToFocusWhenDone; whatever else takes
//  the focus from the shot finds the camera back at that tower too.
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
    /// shows the shot again, places the camera at the tower and resets its angle of view to 60 degrees
    void OnLoseFocus() override;

private:
    /// show or hide the shot's graphics
    void ShowShot(bool visible);
    /// the live tower the shot returns to, or null
    Game::Entity* Tower() const;
    /// put the camera where the tower's camera sits, when the tower still stands
    void PlaceCameraAtTower();
    /// give the tower the focus, which brings the camera back there
    void ReturnFocus();
};
FrameworkRegisterClass(ProjectileCameraProperty);
} // namespace Properties
