#pragma once
//------------------------------------------------------------------------------
//  Gfx::JpegReader
//
//  JPEG files in memory through libjpeg. Grey and RGB images decode to
//  X8R8G8B8 texels, top row first; other colour spaces, corrupt or
//  truncated data (libjpeg's warnings included) and images larger than
//  the limit are refused.
//------------------------------------------------------------------------------
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Gfx
{
class JpegReader
{
public:
    /// the size of the image; false when the header is not one this reader takes
    static bool ReadSize(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height);
    /// decode the image into X8R8G8B8 texels; false when it is refused
    static bool Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height);
};
} // namespace Gfx
