#pragma once
//------------------------------------------------------------------------------
//  Gfx::PngWriter
//
//  RGBA images (4 bytes a pixel, top row first) to PNG files in memory
//  through libpng's simplified interface.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
class PngWriter
{
public:
    /// encode; false when libpng fails
    static bool Encode(const uint8_t* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
};
} // namespace Gfx
