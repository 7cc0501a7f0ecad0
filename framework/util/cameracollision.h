#pragma once
//------------------------------------------------------------------------------
//  ResolveCameraCollision
//
//  Keeps a camera move out of solid geometry: the goal is pulled back in
//  front of the first surface between the old and the new position.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

/// the goal 'to' moved in front of the first surface hit on the way from 'from'
vector3 ResolveCameraCollision(const vector3& from, const vector3& to);
