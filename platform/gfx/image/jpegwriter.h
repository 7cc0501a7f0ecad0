#pragma once
//------------------------------------------------------------------------------
//  Gfx::JpegWriter
//
//  RGB images (3 bytes a pixel, top row first) to JPEG files in memory
//  through libjpeg.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
class JpegWriter
{
public:
    /// encode with a quality of 1 to 100; false when libjpeg fails
    static bool Encode(const uint8_t* rgb, uint32_t width, uint32_t height, int quality, std::vector<uint8_t>* out);
};
} // namespace Gfx
