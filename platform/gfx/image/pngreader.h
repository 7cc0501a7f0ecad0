#pragma once
//------------------------------------------------------------------------------
//  Gfx::PngReader
//
//  PNG files in memory through libpng's row interface, which also handles
//  interlaced files of every bit depth. Images decode to A8R8G8B8 texels
//  (X8R8G8B8 when the file has neither alpha nor a transparent colour), top
//  row first; 16-bit samples are rounded to 8 bits and no gamma is applied.
//  Corrupt or truncated data and images larger than the limit are refused.
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <cstddef>
#include <vector>

namespace Gfx
{
class PngReader
{
public:
    /// the size and texel format of the image; false when the header is refused
    static bool ReadInfo(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height, Format* format);
    /// decode the image; false when it is refused
    static bool Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height, Format* format);
};
} // namespace Gfx
