#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::RpcCurve
//
//  A piecewise-linear gain curve over a variable's value, given as text
//  "x:gain x:gain ..." with x strictly rising; flat beyond its ends.
//------------------------------------------------------------------------------
#include <vector>

namespace PlatformAudio
{
class RpcCurve
{
public:
    /// read the points; false when the text holds none or is malformed
    bool Parse(const char* text);
    /// the gain at x
    float Evaluate(float x) const;

private:
    struct Point
    {
        float x;
        float gain;
    };
    std::vector<Point> points;
};
} // namespace PlatformAudio
