//------------------------------------------------------------------------------
//  util/freecameracontrols.cc
//------------------------------------------------------------------------------
#include "util/freecameracontrols.h"
#include "game/entity.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"

namespace Util
{
// Collects orbit and move input with Accumulate or the Add methods, then applies the sums to a
// camera matrix in Orient or Steer. Both are const and leave the sums in place, so the caller has
// to call Clear afterwards or the same input turns the camera again.
FreeCameraControls::FreeCameraControls() :
    orbitHorizontal(0.0f),
    orbitVertical(0.0f),
    moveDirection(0.0f, 0.0f, 0.0f),
    yawFactor(0.15f),
    pitchFactor(0.15f),
    moveSpeed(1.0f)
{
}

bool
FreeCameraControls::Accumulate(Message::Msg* msg, bool takeSpeed)
{
    if (msg->CheckId(Message::CameraOrbit::Id))
    {
        Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
        this->AddOrbit(orbit->GetHorizontal(), orbit->GetVertical());
        return true;
    }
    if (msg->CheckId(Message::MoveDirection::Id))
    {
        Message::MoveDirection* move = static_cast<Message::MoveDirection*>(msg);
        this->AddMoveDirection(move->GetDirection());
        if (takeSpeed)
        {
            // The speed is replaced, not summed, so the last move message wins.
            this->moveSpeed = move->GetMaxMovement();
        }
        return true;
    }
    return false;
}

void
FreeCameraControls::AddOrbit(float horizontal, float vertical)
{
    this->orbitHorizontal += horizontal;
    this->orbitVertical += vertical;
}

void
FreeCameraControls::AddMoveDirection(const vector3& direction)
{
    this->moveDirection += direction;
}

void
FreeCameraControls::Orient(matrix44& m) const
{
    const vector3 position = m.GetPosition();
    // The position is taken out while rotating, as the turns would otherwise swing the camera
    // around the world origin.
    m.SetPosition(vector3(0.0f, 0.0f, 0.0f));
    // Yaw comes first because the pitch axis is read from the yawed matrix. An orbit of 2 turns by
    // -0.3 rad.
    m.RotateAxis(vector3(0.0f, 1.0f, 0.0f), -(this->orbitHorizontal * this->yawFactor));
    vector3 right = m.TransformPoint(vector3(1.0f, 0.0f, 0.0f));
    // Flattening the axis keeps the pitch from adding roll.
    right.y = 0.0f;
    right.Normalize();
    m.RotateAxis(right, -(this->pitchFactor * this->orbitVertical));
    m.SetPosition(position);
}

matrix44
FreeCameraControls::Steer(const matrix44& cameraTransform, float sign) const
{
    matrix44 m = cameraTransform;
    this->Orient(m);
    const vector3 move = this->NormalizedMove();
    // Orient has already run, so the move follows the new view direction.
    m.Translate(m.GetZAxis() * (sign * move.z * this->moveSpeed));
    m.Translate(m.GetXAxis() * (sign * move.x * this->moveSpeed));
    return m;
}

vector3
FreeCameraControls::NormalizedMove() const
{
    vector3 move = this->moveDirection;
    // A diagonal (1, 0, 1) becomes (0.71, 0, 0.71), no faster than a straight move. A y part takes
    // its share of the length although Steer does not use it.
    move.Normalize();
    return move;
}

void
FreeCameraControls::Clear()
{
    // The move speed and the turn factors survive.
    this->orbitHorizontal = 0.0f;
    this->orbitVertical = 0.0f;
    this->moveDirection.Set(0.0f, 0.0f, 0.0f);
}
} // namespace Util
