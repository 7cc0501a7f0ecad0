#pragma once
//------------------------------------------------------------------------------
//  Properties::PointNClickInputProperty
//
//  Steers the input focus entity with the mouse: the left button on the
//  ground orders a move there (again at most every 0.25 s while held), the
//  right button stops, the middle button orbits the camera and the wheel
//  changes its distance. It only sends messages to its entity.
//------------------------------------------------------------------------------
#include "properties/inputproperty.h"

namespace Properties
{
class PointNClickInputProperty : public InputProperty
{
    FrameworkDeclareClass(PointNClickInputProperty);

public:
    /// constructor
    PointNClickInputProperty();

    /// register for BeginFrame
    void SetupCallbacks() override;
    /// with the input focus: turn this frame's mouse buttons and wheel into orders; then Tab handling
    void OnBeginFrame() override;

    /// the left button went down: order a move to the point under the mouse
    virtual void OnLmbDown();
    /// the left button is held: order a move again when the last one is more than 0.25 s old
    virtual void OnLmbPressed();
    /// the right button went down: stop
    virtual void OnRmbDown();
    /// the middle button is held: orbit the camera by this frame's mouse movement
    virtual void OnMmbPressed();
    /// the wheel turned forward: camera closer
    virtual void OnMouseWheelForward();
    /// the wheel turned backward: camera farther
    virtual void OnMouseWheelBackward();

protected:
    /// destructor
    virtual ~PointNClickInputProperty();

private:
    /// send MoveGoto to the ground point under the mouse, when there is one
    void SendMoveGoto();
    /// send a camera distance change
    void SendCameraDistance(float change);

    /// input time of the last move order
    double moveGotoTime;
};
FrameworkRegisterClass(PointNClickInputProperty);
} // namespace Properties
