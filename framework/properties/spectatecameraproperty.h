#pragma once
//------------------------------------------------------------------------------
//  Properties::SpectateCameraProperty
//
//  A free-flying spectator camera: the frame's orbit and move messages turn
//  and move the graphics camera (a positive direction moves backward), the
//  goal is kept inside the level's camera box and out of solid geometry,
//  and the position is smoothed by a feedback loop.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "properties/cameraproperty.h"
#include "util/freecameracontrols.h"
#include "util/vectorfeedbackloop.h"

namespace Properties
{
class SpectateCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(SpectateCameraProperty);

public:
    /// the planes of the camera box, in the order +x, +y, +z, -x, -y, -z
    static const int NumBoxPlanes = 6;

    /// constructor: nothing accumulated
    SpectateCameraProperty();

    /// CameraOrbit and MoveDirection, then the inherited ones
    void SetupAcceptedMessages() override;
    /// add up orbit and move messages while the entity has the camera focus
    void HandleMessage(Message::Msg* msg) override;
    /// for the camera focus entity: turn, move, clamp, collide and smooth the camera, then place the listener there
    void OnRender() override;
    /// take the focus and restart the position filter at the camera
    void OnObtainFocus() override;

    /// find the camera box of the level around (0, 20, 0); a side without a wall is reported and left open
    static void FindCameraBox();
    /// a position projected onto every plane of the camera box it lies outside of
    static vector3 ClampToCameraBox(const vector3& position);
    /// a point of a camera box plane
    static const vector3& GetBoxPoint(int plane);
    /// the inward normal of a camera box plane, zero for an open side
    static const vector3& GetBoxNormal(int plane);

    /// the accumulated input
    const Util::FreeCameraControls& GetControls() const;
    /// the position filter
    const VectorFeedbackLoop& GetPositionFilter() const;

protected:
    /// destructor
    virtual ~SpectateCameraProperty();

private:
    Util::FreeCameraControls controls;
    VectorFeedbackLoop positionFilter;

    static vector3 boxPoints[NumBoxPlanes];
    static vector3 boxNormals[NumBoxPlanes];
};
FrameworkRegisterClass(SpectateCameraProperty);
} // namespace Properties
