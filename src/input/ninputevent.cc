//------------------------------------------------------------------------------
//  input/ninputevent.cc
//------------------------------------------------------------------------------
#include "input/ninputevent.h"

nInputEvent::nInputEvent() :
    type(NoInput),
    flags(0),
    deviceId(0),
    value(0),
    axisValue(0.0f),
    absX(0),
    absY(0),
    relX(0.0f),
    relY(0.0f)
{
}
