#pragma once
//------------------------------------------------------------------------------
//  Timing::Timer
//
//  The system's stopwatch.
//------------------------------------------------------------------------------
#include "timing/win360/win360timer.h"

namespace Timing
{
class Timer : public Win360::Win360Timer
{
};
} // namespace Timing
