//------------------------------------------------------------------------------
//  util/freecameracontrols.cc
//------------------------------------------------------------------------------
#include "util/freecameracontrols.h"

namespace Util
{
FreeCameraControls::FreeCameraControls() :
    orbitHorizontal(0.0f),
    orbitVertical(0.0f),
    moveDirection(0.0f, 0.0f, 0.0f),
    yawFactor(0.15f),
    pitchFactor(0.15f),
    moveSpeed(1.0f)
{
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
    m.SetPosition(vector3(0.0f, 0.0f, 0.0f));
    m.RotateAxis(vector3(0.0f, 1.0f, 0.0f), -(this->orbitHorizontal * this->yawFactor));
    vector3 right = m.TransformPoint(vector3(1.0f, 0.0f, 0.0f));
    right.y = 0.0f;
    right.Normalize();
    m.RotateAxis(right, -(this->pitchFactor * this->orbitVertical));
    m.SetPosition(position);
}

vector3
FreeCameraControls::NormalizedMove() const
{
    vector3 move = this->moveDirection;
    move.Normalize();
    return move;
}

void
FreeCameraControls::Clear()
{
    this->orbitHorizontal = 0.0f;
    this->orbitVertical = 0.0f;
    this->moveDirection.Set(0.0f, 0.0f, 0.0f);
}
} // namespace Util
