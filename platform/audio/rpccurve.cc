//------------------------------------------------------------------------------
//  audio/rpccurve.cc
//------------------------------------------------------------------------------
#include "audio/rpccurve.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace PlatformAudio
{
// Parses space-separated "x:gain" points and interpolates linearly between them. Parse leaves no
// points when it fails, and Evaluate reads the first point unchecked, so Evaluate needs a
// successful Parse first. Strictly rising x values let it find a segment in one forward scan and
// never divide by zero.
bool
RpcCurve::Parse(const char* text)
{
    this->points.clear();
    if (nullptr == text)
    {
        return false;
    }
    const char* p = text;
    const char* end = text + strlen(text);
    while (p < end)
    {
        // Only spaces separate points; a tab or newline reaches the number parser and fails.
        if (' ' == *p)
        {
            p++;
            continue;
        }
        Point pt;
        std::from_chars_result rx = std::from_chars(p, end, pt.x);
        if (rx.ec != std::errc() || rx.ptr == end || ':' != *rx.ptr)
        {
            this->points.clear();
            return false;
        }
        std::from_chars_result rg = std::from_chars(rx.ptr + 1, end, pt.gain);
        // from_chars accepts "inf" and "nan", hence the finite tests.
        if (rg.ec != std::errc() || (rg.ptr != end && ' ' != *rg.ptr) || !std::isfinite(pt.x) ||
            !std::isfinite(pt.gain) || pt.gain < 0.0f || (!this->points.empty() && pt.x <= this->points.back().x))
        {
            this->points.clear();
            return false;
        }
        this->points.push_back(pt);
        p = rg.ptr;
    }
    return !this->points.empty();
}

float
RpcCurve::Evaluate(float x) const
{
    // Below the first point and above the last, the end gains hold.
    if (x <= this->points.front().x)
    {
        return this->points.front().gain;
    }
    for (size_t i = 1; i < this->points.size(); i++)
    {
        const Point& b = this->points[i];
        if (x <= b.x)
        {
            const Point& a = this->points[i - 1];
            // Between 0:0.2 and 100:1, x = 25 gives 0.2 + 0.8 * 25 / 100 = 0.4.
            return a.gain + (b.gain - a.gain) * (x - a.x) / (b.x - a.x);
        }
    }
    return this->points.back().gain;
}
} // namespace PlatformAudio
