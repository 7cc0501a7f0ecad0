//------------------------------------------------------------------------------
//  gfx/image/pixelcodec.cc
//------------------------------------------------------------------------------
#include "gfx/image/pixelcodec.h"
#include "gfx/image/bytes.h"

#include <cmath>
#include <cstring>

namespace Gfx
{
namespace
{
/// a field of a packed value scaled to 0..1
float
Field(uint32_t value, uint32_t shift, uint32_t bits)
{
    // The maximum serves as both mask and divisor, so an all-ones field gives exactly 1. A 5-bit
    // field has max 31, and the value 16 becomes 16 / 31, about 0.516.
    uint32_t max = (1u << bits) - 1;
    return (float)((value >> shift) & max) / (float)max;
}

/// a little-endian float
float
ReadF32(const uint8_t* p)
{
    uint32_t bits = ReadU32(p);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

void
Set(float* rgba, float r, float g, float b, float a)
{
    rgba[0] = r;
    rgba[1] = g;
    rgba[2] = b;
    rgba[3] = a;
}
} // namespace

//------------------------------------------------------------------------------
bool
PixelCodec::Decode(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height, float* rgba)
{
    // Block formats branch off first because their texels have no byte address of their own; pitch
    // then spans a row of 4x4 blocks.
    if (IsCompressed(format))
    {
        DecodeBlocks(format, src, pitch, width, height, rgba);
        return true;
    }
    uint32_t bytes = BytesPerTexel(format);
    // P8 has a texel size but holds palette indices, and no palette is passed in.
    if ((0 == bytes) || (FmtP8 == format))
    {
        return false;
    }
    for (uint32_t y = 0; y < height; y++)
    {
        for (uint32_t x = 0; x < width; x++)
        {
            // Source rows may be padded, while the output is packed at four floats a texel: x 2, y
            // 1 of a 10-wide image starts at float (10 + 2) * 4 = 48.
            DecodeTexel(format, src + (size_t)y * pitch + (size_t)x * bytes, rgba + ((size_t)y * width + x) * 4);
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
PixelCodec::ExpandR8G8B8(const uint8_t* src, uint32_t texelCount, uint8_t* dst)
{
    // Handles one unpadded run, so padded rows need a call each. dst needs texelCount * 4 bytes
    // and must not overlap src, since the wider writes would overtake the reads.
    for (uint32_t i = 0; i < texelCount; i++)
    {
        dst[i * 4 + 0] = src[i * 3 + 0];
        dst[i * 4 + 1] = src[i * 3 + 1];
        dst[i * 4 + 2] = src[i * 3 + 2];
        dst[i * 4 + 3] = 255;
    }
}

//------------------------------------------------------------------------------
float
PixelCodec::HalfToFloat(uint16_t h)
{
    uint32_t exponent = (h >> 10) & 0x1F;
    uint32_t mantissa = h & 0x3FF;
    float sign = (h & 0x8000) ? -1.0f : 1.0f;
    if (0 == exponent)
    {
        // Zero and subnormals have no implicit leading one, so the value is mantissa * 2^-24.
        // Multiplying by the sign keeps negative zero.
        return sign * std::ldexp((float)mantissa, -24);
    }
    if (31 == exponent)
    {
        return mantissa ? NAN : sign * INFINITY;
    }
    // 0x400 restores the implicit leading one; 25 is the exponent bias 15 plus the 10 mantissa
    // bits. 0x3C00 has exponent 15 and mantissa 0, giving 1024 * 2^-10 = 1.
    return sign * std::ldexp((float)(mantissa | 0x400), (int)exponent - 25);
}

//------------------------------------------------------------------------------
bool
PixelCodec::DecodeTexel(Format format, const uint8_t* p, float* rgba)
{
    // Read once for the packed 16-bit cases; the size check keeps a one-byte format from reading
    // beyond its texel.
    uint32_t v16 = BytesPerTexel(format) >= 2 ? ReadU16(p) : 0;
    switch (format)
    {
        // The bytes lie in memory as B, G, R, A, hence the indices 2, 1, 0.
        case FmtA8R8G8B8: Set(rgba, p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f, p[3] / 255.0f); return true;
        case FmtX8R8G8B8:
        case FmtR8G8B8: Set(rgba, p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f, 1.0f); return true;
        case FmtR5G6B5: Set(rgba, Field(v16, 11, 5), Field(v16, 5, 6), Field(v16, 0, 5), 1.0f); return true;
        case FmtX1R5G5B5: Set(rgba, Field(v16, 10, 5), Field(v16, 5, 5), Field(v16, 0, 5), 1.0f); return true;
        case FmtA1R5G5B5: Set(rgba, Field(v16, 10, 5), Field(v16, 5, 5), Field(v16, 0, 5), Field(v16, 15, 1)); return true;
        case FmtA4R4G4B4: Set(rgba, Field(v16, 8, 4), Field(v16, 4, 4), Field(v16, 0, 4), Field(v16, 12, 4)); return true;
        // Unlike the other formats here, the missing colour channels read as 0, not 1.
        case FmtA8: Set(rgba, 0, 0, 0, p[0] / 255.0f); return true;
        case FmtG16R16: Set(rgba, ReadU16(p) / 65535.0f, ReadU16(p + 2) / 65535.0f, 1, 1); return true;
        // Half and float channels are not scaled or clamped, so results can be negative, above 1
        // or not finite.
        case FmtR16F: Set(rgba, HalfToFloat(ReadU16(p)), 1, 1, 1); return true;
        case FmtG16R16F: Set(rgba, HalfToFloat(ReadU16(p)), HalfToFloat(ReadU16(p + 2)), 1, 1); return true;
        case FmtA16B16G16R16F:
            Set(rgba, HalfToFloat(ReadU16(p)), HalfToFloat(ReadU16(p + 2)), HalfToFloat(ReadU16(p + 4)), HalfToFloat(ReadU16(p + 6)));
            return true;
        case FmtR32F: Set(rgba, ReadF32(p), 1, 1, 1); return true;
        case FmtG32R32F: Set(rgba, ReadF32(p), ReadF32(p + 4), 1, 1); return true;
        case FmtA32B32G32R32F: Set(rgba, ReadF32(p), ReadF32(p + 4), ReadF32(p + 8), ReadF32(p + 12)); return true;
        default: return false;
    }
}

//------------------------------------------------------------------------------
void
PixelCodec::DecodeBlocks(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height, float* rgba)
{
    const bool dxt1 = FmtDXT1 == format;
    // A DXT1 block is only the 8 colour bytes; the other formats put 8 alpha bytes in front of
    // them.
    const uint32_t blockBytes = dxt1 ? 8 : 16;
    // Rounding up covers partial blocks at the edges: a width of 5 takes (5 + 3) / 4 = 2 blocks.
    for (uint32_t by = 0; by < (height + 3) / 4; by++)
    {
        for (uint32_t bx = 0; bx < (width + 3) / 4; bx++)
        {
            const uint8_t* block = src + (size_t)by * pitch + (size_t)bx * blockBytes;
            uint8_t colors[64];
            DecodeColorBlock(dxt1 ? block : block + 8, dxt1, colors);
            uint8_t alphas[16];
            // DXT2 decodes like DXT3: colours premultiplied by alpha are not divided back.
            if ((FmtDXT2 == format) || (FmtDXT3 == format))
            {
                for (int i = 0; i < 16; i++)
                {
                    // Each byte holds two alphas, the even texel in the low nibble. Times 17
                    // stretches 0..15 to 0..255 exactly: 8 gives 136 and 15 gives 255.
                    alphas[i] = (uint8_t)(((block[i / 2] >> ((i & 1) * 4)) & 0xF) * 17);
                }
            }
            else if (!dxt1)
            {
                DecodeAlphaBlock(block, alphas);
            }
            for (uint32_t i = 0; i < 16; i++)
            {
                uint32_t x = bx * 4 + (i & 3);
                uint32_t y = by * 4 + (i >> 2);
                // Edge blocks still carry 16 texels; those outside the image must be dropped, or
                // they would land in the next row or past the buffer.
                if ((x < width) && (y < height))
                {
                    float* out = rgba + ((size_t)y * width + x) * 4;
                    Set(out, colors[i * 4] / 255.0f, colors[i * 4 + 1] / 255.0f, colors[i * 4 + 2] / 255.0f, (dxt1 ? colors[i * 4 + 3] : alphas[i]) / 255.0f);
                }
            }
        }
    }
}

//------------------------------------------------------------------------------
void
PixelCodec::DecodeColorBlock(const uint8_t* block, bool threeColorMode, uint8_t* colors)
{
    uint16_t c0 = ReadU16(block);
    uint16_t c1 = ReadU16(block + 2);
    int palette[4][4];
    for (int i = 0; i < 2; i++)
    {
        uint16_t c = i ? c1 : c0;
        palette[i][0] = ((c >> 11) & 31) * 255 / 31;
        palette[i][1] = ((c >> 5) & 63) * 255 / 63;
        palette[i][2] = (c & 31) * 255 / 31;
        palette[i][3] = 255;
    }
    // The order of the packed endpoints selects the mode, so they are compared before expansion.
    // Equal endpoints in DXT1 give three colours plus transparent black.
    bool fourColors = !threeColorMode || (c0 > c1);
    for (int ch = 0; ch < 3; ch++)
    {
        if (fourColors)
        {
            // With 255 and 0 as endpoints the two steps between are 170 and 85.
            palette[2][ch] = (2 * palette[0][ch] + palette[1][ch]) / 3;
            palette[3][ch] = (palette[0][ch] + 2 * palette[1][ch]) / 3;
        }
        else
        {
            palette[2][ch] = (palette[0][ch] + palette[1][ch]) / 2;
            palette[3][ch] = 0;
        }
    }
    palette[2][3] = 255;
    palette[3][3] = fourColors ? 255 : 0;
    uint32_t indices = ReadU32(block + 4);
    for (int i = 0; i < 16; i++)
    {
        // Two bits a texel from the lowest up: texel 5 uses bits 10 and 11.
        const int* c = palette[(indices >> (2 * i)) & 3];
        for (int ch = 0; ch < 4; ch++)
        {
            colors[i * 4 + ch] = (uint8_t)c[ch];
        }
    }
}

//------------------------------------------------------------------------------
void
PixelCodec::DecodeAlphaBlock(const uint8_t* block, uint8_t* alphas)
{
    int a[8] = {block[0], block[1]};
    // Here too the endpoint order picks the mode: six steps between the endpoints, or four steps
    // plus fixed 0 and 255. For 255 and 0 the first step is 6 * 255 / 7 = 218; for 0 and 255 it is
    // 255 / 5 = 51.
    if (a[0] > a[1])
    {
        for (int i = 1; i < 7; i++)
        {
            a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
        }
    }
    else
    {
        for (int i = 1; i < 5; i++)
        {
            a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
        }
        a[6] = 0;
        a[7] = 255;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 6; i++)
    {
        // The cast comes before the shift because shifts reach 40, beyond a 32-bit int. The 48
        // bits then hold sixteen 3-bit indices.
        bits |= (uint64_t)block[2 + i] << (8 * i);
    }
    for (int i = 0; i < 16; i++)
    {
        alphas[i] = (uint8_t)a[(bits >> (3 * i)) & 7];
    }
}
} // namespace Gfx
