//------------------------------------------------------------------------------
//  vegetation/grassrandomtable.cc
//------------------------------------------------------------------------------
#include "vegetation/grassrandomtable.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Vegetation
{
/// the table, built once
static const std::array<float, GrassRandomTable::Size>&
Table()
{
    static const std::array<float, GrassRandomTable::Size> table = []
    {
        std::array<float, GrassRandomTable::Size> values{};
        uint32_t s = 1;
        for (float& value : values)
        {
            // The unsigned arithmetic wraps modulo 2^32, and the sequence depends on that. The
            // first step gives s = 2745024, whose bits from 16 up are 41, so entry 0 is 41 /
            // 32767, rounded to 0.001251.
            s = s * 214013u + 2531011u;
            const float t = float((s >> 16) & 32767) / 32767.0f;
            value = float(std::round(double(t) * 1000000.0) / 1000000.0);
        }
        return values;
    }();
    return table;
}

float
GrassRandomTable::Get(int index)
{
    int i = index % Size;
    // The remainder keeps the sign of the index: -1 stays -1 and becomes 2047 here, while -2048
    // gives 0 and needs no shift.
    if (i < 0)
    {
        i += Size;
    }
    return Table()[i];
}
} // namespace Vegetation
