#pragma once
//------------------------------------------------------------------------------
//  Properties::ChaseCameraProperty
//
//  A third-person camera that orbits a look-at point above its entity at a
//  distance that messages change, and trails the computed eye and look-at
//  points through two feedback loops.
//------------------------------------------------------------------------------
#include "mathlib/polar2.h"
#include "mathlib/vector3.h"
#include "properties/cameraproperty.h"
#include "util/vectorfeedbackloop.h"

namespace Properties
{
class ChaseCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(ChaseCameraProperty);

public:
    /// constructor: angles and distance 0
    ChaseCameraProperty();

    /// CameraOrbit, CameraReset and CameraDistance, then the inherited ones
    void SetupAcceptedMessages() override;
    /// orbit, reset or change the distance, with or without focus
    void HandleMessage(Message::Msg* msg) override;
    /// add the chase camera attributes after the inherited columns
    void SetupCategoryAttrs() override;
    /// reset the angles and the distance
    void OnActivate() override;
    /// for the camera focus entity: move the camera, then the camera base's frame work
    void OnRender() override;
    /// snap both loops to the current camera, then take the focus
    void OnObtainFocus() override;

    /// a collision-free eye point on the line from a look-at point to a wanted eye point
    virtual vector3 AvoidCollision(const vector3& from, const vector3& to);
    /// the angles from the entity's heading, the default theta and the default distance
    virtual void ResetCamera();
    /// turn the camera by the input frame time
    virtual void OrbitCamera(float horizontal, float vertical);
    /// change the distance within its bounds
    virtual void ChangeDistance(float step);
    /// move the graphics camera toward the goal points
    virtual void UpdateCamera();

    /// the orbit angles (theta: pitch, rho: heading)
    const polar2& GetCameraAngles() const;
    /// the distance of the eye from the look-at point
    float GetCameraDistance() const;
    /// the smoothed eye position
    const VectorFeedbackLoop& GetPositionLoop() const;
    /// the smoothed look-at point
    const VectorFeedbackLoop& GetLookatLoop() const;

protected:
    /// destructor
    virtual ~ChaseCameraProperty();

private:
    /// reset both loops at the input time: the eye at one point, the look-at point at another
    void ResetLoops(const vector3& position, const vector3& lookat);

    polar2 cameraAngles;
    float cameraDistance;
    VectorFeedbackLoop positionLoop;
    VectorFeedbackLoop lookatLoop;
};
FrameworkRegisterClass(ChaseCameraProperty);
} // namespace Properties
