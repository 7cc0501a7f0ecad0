#pragma once
//------------------------------------------------------------------------------
//  DemoData::Patterns
//
//  Procedural pictures for the demo's models and plants: A8R8G8B8 DDS
//  files of one level whose texels a function of the texture coordinates
//  gives, and the noise and gradients those functions are made of. The
//  noise wraps at the picture's edges.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace DemoData
{
class Patterns
{
public:
    /// the colour (r, g, b, a in 0..1) of the texel at u, v (0..1, v down the picture)
    using Texel = std::function<vector4(float u, float v)>;

    /// the bytes of a DDS picture of a size whose texels a function gives
    static std::vector<uint8_t> Picture(uint32_t width, uint32_t height, const Texel& texel);
    /// write a picture; false when it cannot be written
    static bool Write(const std::filesystem::path& file, uint32_t width, uint32_t height, const Texel& texel);
    /// fractal value noise 0..1 of three octaves, the coarsest of `cells` cells across, wrapping at u, v = 1
    static float Noise(float u, float v, int cells, uint32_t seed);
    /// a colour scaled by a factor, its alpha kept
    static vector4 Shade(const vector4& colour, float factor);
};
} // namespace DemoData
