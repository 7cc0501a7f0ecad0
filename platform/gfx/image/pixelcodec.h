#pragma once
//------------------------------------------------------------------------------
//  Gfx::PixelCodec
//
//  Texels of any texture format as RGBA floats, for the image writers:
//  8-bit, 16-bit packed, half and float formats and DXT1 to DXT5 blocks.
//  Channels a format lacks read as the device samples them (1, alpha 1).
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class PixelCodec
{
public:
    /// decode a level whose rows (or block rows) lie pitch bytes apart; false for P8 and unknown formats
    static bool Decode(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height, float* rgba);
    /// expand packed R8G8B8 texels into X8R8G8B8
    static void ExpandR8G8B8(const uint8_t* src, uint32_t texelCount, uint8_t* dst);
    /// a half float as a float
    static float HalfToFloat(uint16_t h);

private:
    /// one texel of an uncompressed format
    static bool DecodeTexel(Format format, const uint8_t* p, float* rgba);
    /// a DXT level
    static void DecodeBlocks(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height, float* rgba);
    /// the 16 colours (RGBA bytes) of a DXT colour block
    static void DecodeColorBlock(const uint8_t* block, bool threeColorMode, uint8_t* colors);
    /// the 16 alphas of an interpolated (DXT4/5) alpha block
    static void DecodeAlphaBlock(const uint8_t* block, uint8_t* alphas);
};
} // namespace Gfx
