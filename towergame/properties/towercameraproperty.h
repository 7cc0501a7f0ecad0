#pragma once
//------------------------------------------------------------------------------
//  Properties::TowerCameraProperty
//
//  The camera of a tower: while the tower has the camera focus it glides the
//  graphics camera to its place behind and above the tower and keeps it
//  there, turning with the tower's aim and with moves of the tower. The
//  camera vectors live in the tower's attributes.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"
#include "util/vectorfeedbackloop.h"

namespace Message
{
class CameraOrbit;
class TowerSetTransform;
} // namespace Message

namespace Properties
{
class TowerCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(TowerCameraProperty);

public:
    /// TowerSetTransform and CameraOrbit, then the inherited messages
    void SetupAcceptedMessages() override;
    /// turn with the tower or orbit with its aim
    void HandleMessage(Message::Msg* msg) override;
    /// the inherited columns, then TowerCameraLookatDirection and the two camera gains
    void SetupCategoryAttrs() override;
    /// never takes the focus at start: clears CameraFocus, sets the look-at direction and the shake
    void OnStart() override;
    /// for the camera focus entity: advance the loops, place the camera, then the base render step
    void OnRender() override;
    /// restart the loops from the current camera, then take the focus
    void OnObtainFocus() override;

    /// the smoothed camera position
    const VectorFeedbackLoop& GetPositionLoop() const;
    /// the smoothed look-at point
    const VectorFeedbackLoop& GetLookAtLoop() const;

private:
    /// restart both loops at the graphics camera and aim them at the tower
    void ResetCamera();
    /// set both goals from the tower's position and camera vectors
    void UpdateGoals();
    /// turn the three camera vectors about the y axis
    void RotateCameraVectors(float angle);
    /// turn by the yaw step of an orbit message
    void Orbit(const Message::CameraOrbit* msg);
    /// turn by the tower's change of heading
    void TurnWithTower(const Message::TowerSetTransform* msg);

    VectorFeedbackLoop positionLoop;
    VectorFeedbackLoop lookAtLoop;
    /// the tower transform the camera vectors were last turned for: the tower property may have moved the
    /// entity already when the move reaches this property
    matrix44 turnedFor;
};
FrameworkRegisterClass(TowerCameraProperty);
} // namespace Properties
