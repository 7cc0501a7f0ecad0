#pragma once
//------------------------------------------------------------------------------
//  ExpectParticleCoverage
//
//  Checks a square target read back B, G, R, A, top row first: the pixels
//  whose centres (in clip coordinates) a predicate calls inside carry the
//  particle colour of the pixel tests, (1, 0.5, 0.25) at full alpha, the
//  others opaque black. Returns how many pixels are inside.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

inline int
ExpectParticleCoverage(const std::vector<uint8_t>& pixels, int size, const std::function<bool(float, float)>& inside)
{
    EXPECT_EQ(pixels.size(), (size_t)(size * size * 4));
    if (pixels.size() != (size_t)(size * size * 4))
    {
        return 0;
    }
    int lit = 0;
    for (int row = 0; row < size; row++)
    {
        for (int column = 0; column < size; column++)
        {
            const float x = -1.0f + (2.0f * (float)column + 1.0f) / (float)size;
            const float y = 1.0f - (2.0f * (float)row + 1.0f) / (float)size;
            const bool in = inside(x, y);
            lit += in ? 1 : 0;
            const uint8_t* p = &pixels[(size_t)(4 * (row * size + column))];
            const uint8_t expected[4] = { (uint8_t)(in ? 63 : 0), (uint8_t)(in ? 127 : 0), (uint8_t)(in ? 255 : 0), 255 };
            for (int k = 0; k < 4; k++)
            {
                EXPECT_EQ(p[k], expected[k]) << "column " << column << " row " << row << " byte " << k;
            }
        }
    }
    return lit;
}
