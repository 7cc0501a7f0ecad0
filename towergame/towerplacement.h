#pragma once
//------------------------------------------------------------------------------
//  Tower placement helpers
//
//  Shared by the states that place or teleport towers with the mouse:
//  turning a placement toward the ground point under the mouse, and putting
//  the cursor back onto a point of the world.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace Tarnhold
{
/// turn a transform about the up axis so its z axis points horizontally toward the ground under the mouse;
/// false when nothing is under the mouse or that point is within minDistanceSq of the transform's position
bool TurnTowardMouse(matrix44& transform, float minDistanceSq);
/// put the cursor onto the screen position of a world point
void WarpCursorToPoint(const vector3& p);
} // namespace Tarnhold
