#pragma once
//------------------------------------------------------------------------------
//  nListener3
//
//  The listener record the audio server reads: a transform whose rows are
//  the listener's axes and position, and its velocity.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

class nListener3
{
public:
    matrix44 transform;
    vector3 velocity;
};
