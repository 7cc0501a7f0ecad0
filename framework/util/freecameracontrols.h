#pragma once
//------------------------------------------------------------------------------
//  Util::FreeCameraControls
//
//  The frame's orbit and move input of a free-flying camera: orbit and move
//  messages add up until the next render turns the camera and consumes them.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace Message
{
class Msg;
}

namespace Util
{
class FreeCameraControls
{
public:
    /// constructor: nothing accumulated, yaw and pitch 0.15 rad per unit, move speed 1
    FreeCameraControls();

    /// add up an orbit or move message (a move's speed factor becomes the move speed when asked); false for others
    bool Accumulate(Message::Msg* msg, bool takeSpeed);
    /// add an orbit
    void AddOrbit(float horizontal, float vertical);
    /// add a move direction
    void AddMoveDirection(const vector3& direction);
    /// set the distance per unit of the move direction
    void SetMoveSpeed(float speed);
    /// the distance per unit of the move direction
    float GetMoveSpeed() const;
    /// the summed orbit, horizontal
    float GetOrbitHorizontal() const;
    /// the summed orbit, vertical
    float GetOrbitVertical() const;
    /// the summed move direction
    const vector3& GetMoveDirection() const;

    /// yaw about the world up axis and pitch about the level right axis, keeping the position
    void Orient(matrix44& m) const;
    /// a camera transform turned, then moved along its own z and x axes by sign x the normalised move x the speed
    matrix44 Steer(const matrix44& cameraTransform, float sign) const;
    /// the summed move direction normalised, zero when near zero
    vector3 NormalizedMove() const;
    /// forget the accumulated orbit and move
    void Clear();

private:
    float orbitHorizontal;
    float orbitVertical;
    vector3 moveDirection;
    float yawFactor;
    float pitchFactor;
    float moveSpeed;
};

//------------------------------------------------------------------------------
inline void
FreeCameraControls::SetMoveSpeed(float speed)
{
    this->moveSpeed = speed;
}

inline float
FreeCameraControls::GetMoveSpeed() const
{
    return this->moveSpeed;
}

inline float
FreeCameraControls::GetOrbitHorizontal() const
{
    return this->orbitHorizontal;
}

inline float
FreeCameraControls::GetOrbitVertical() const
{
    return this->orbitVertical;
}

inline const vector3&
FreeCameraControls::GetMoveDirection() const
{
    return this->moveDirection;
}
} // namespace Util
