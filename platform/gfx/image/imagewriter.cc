//------------------------------------------------------------------------------
//  gfx/image/imagewriter.cc
//------------------------------------------------------------------------------
#include "gfx/image/imagewriter.h"
#include "gfx/image/bytes.h"
#include "gfx/image/jpegwriter.h"
#include "gfx/image/pngwriter.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Gfx
{
namespace
{
/// channel index of a letter of "rgba"
int
Channel(char c)
{
    return (int)(std::strchr("rgba", c) - "rgba");
}

/// a channel an RGBE texel can hold: negative and NaN become 0, huge values and infinity the largest
float
Radiance(float v)
{
    // A comparison with NaN is false, which is what sends it to 0. The cap keeps the exponent byte
    // in range: 1e30 has the binary exponent 100, stored as 228.
    return v > 0.0f ? (v < 1e30f ? v : 1e30f) : 0.0f;
}
} // namespace

//------------------------------------------------------------------------------
bool
ImageWriter::Write(ImageFileFormat format, const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    // The writers below only append, so the old contents have to go first. An unsupported format
    // returns false with the buffer empty.
    out->clear();
    switch (format)
    {
        // BMP and DIB differ only in the leading 14-byte file header.
        case ImageBmp: WriteBmp(rgba, width, height, true, out); return true;
        case ImageDib: WriteBmp(rgba, width, height, false, out); return true;
        case ImageTga: WriteTga(rgba, width, height, out); return true;
        case ImagePpm: WritePpm(rgba, width, height, out); return true;
        case ImagePfm: WritePfm(rgba, width, height, out); return true;
        case ImageHdr: WriteHdr(rgba, width, height, out); return true;
        // The temporary pixel vector lives until the end of the full expression, so its pointer
        // stays valid during the encoder call.
        case ImagePng: return PngWriter::Encode(Quantise(rgba, width, height, "rgba").data(), width, height, out);
        // Alpha is dropped here, as the JPEG encoder takes 3 bytes a pixel.
        case ImageJpg: return JpegWriter::Encode(Quantise(rgba, width, height, "rgb").data(), width, height, 90, out);
        default: return false;
    }
}

//------------------------------------------------------------------------------
bool
ImageWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the expression so that it happens even after a short write. Its
    // result counts too, since buffered bytes may fail to reach the file only then.
    return (0 == std::fclose(file)) && written;
}

//------------------------------------------------------------------------------
std::vector<uint8_t>
ImageWriter::Quantise(const float* rgba, uint32_t width, uint32_t height, const char* order)
{
    // The length of the order string sets the bytes per output pixel, while the source keeps a
    // stride of 4 floats.
    size_t channels = std::strlen(order);
    std::vector<uint8_t> bytes((size_t)width * height * channels);
    for (size_t i = 0; i < (size_t)width * height; i++)
    {
        for (size_t c = 0; c < channels; c++)
        {
            float v = rgba[i * 4 + Channel(order[c])];
            // Written so that NaN fails the first comparison and becomes 0, leaving lround a value
            // it can convert.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            // Rounds to nearest: 0.5 gives 127.5 and is stored as 128, where a plain cast would
            // give 127.
            bytes[i * channels + c] = (uint8_t)std::lround(v * 255.0f);
        }
    }
    return bytes;
}

//------------------------------------------------------------------------------
void
ImageWriter::WriteBmp(const float* rgba, uint32_t width, uint32_t height, bool fileHeader, std::vector<uint8_t>* out)
{
    std::vector<uint8_t> bgr = Quantise(rgba, width, height, "bgr");
    // Rows are padded to a multiple of 4 bytes: a width of 5 has 15 bytes and takes 16, a width of
    // 4 has 12 and needs no padding.
    uint32_t rowBytes = (width * 3 + 3) & ~3u;
    uint32_t imageBytes = rowBytes * height;
    if (fileHeader)
    {
        out->insert(out->end(), {'B', 'M'});
        // The whole file size: 14 bytes of file header, 40 of info header and the padded rows.
        AppendU32(out, 14 + 40 + imageBytes);
        AppendU32(out, 0);
        // Offset of the pixels from the start of the file, 54, as no palette comes between.
        AppendU32(out, 14 + 40);
    }
    AppendU32(out, 40);
    AppendU32(out, width);
    AppendU32(out, height);
    AppendU16(out, 1);
    AppendU16(out, 24);
    AppendU32(out, 0);
    AppendU32(out, imageBytes);
    AppendU32(out, 2835);
    AppendU32(out, 2835);
    AppendU32(out, 0);
    AppendU32(out, 0);
    // a positive height stores the bottom row first
    for (uint32_t y = height; y-- > 0;)
    {
        // The quantised rows are unpadded, so the source steps by width * 3 and the padding is
        // added only on output.
        const uint8_t* row = bgr.data() + (size_t)y * width * 3;
        out->insert(out->end(), row, row + width * 3);
        out->insert(out->end(), rowBytes - width * 3, 0);
    }
}

//------------------------------------------------------------------------------
void
ImageWriter::WriteTga(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    // uncompressed true colour, 32 bits, 8 alpha bits, top row first
    out->insert(out->end(), {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The TGA header has 16 bits for each edge, which holds sizes up to 65535.
    AppendU16(out, (uint16_t)width);
    AppendU16(out, (uint16_t)height);
    // The low bits of 0x28 give the 8 alpha bits and 0x20 marks the top row as first, so the
    // pixels can follow without a flip.
    out->insert(out->end(), {32, 0x28});
    std::vector<uint8_t> bgra = Quantise(rgba, width, height, "bgra");
    out->insert(out->end(), bgra.begin(), bgra.end());
}

//------------------------------------------------------------------------------
void
ImageWriter::WritePpm(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    // The binary samples start right after the single newline behind 255, so nothing may be put
    // between.
    AppendText(out, "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n");
    std::vector<uint8_t> rgb = Quantise(rgba, width, height, "rgb");
    out->insert(out->end(), rgb.begin(), rgb.end());
}

//------------------------------------------------------------------------------
void
ImageWriter::WritePfm(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    // a negative scale means little-endian; rows go bottom up
    AppendText(out, "PF\n" + std::to_string(width) + " " + std::to_string(height) + "\n-1.0\n");
    // The test reads y before the decrement, so the unsigned counter runs from height - 1 down to
    // 0 and a height of 0 writes no rows.
    for (uint32_t y = height; y-- > 0;)
    {
        for (uint32_t x = 0; x < width; x++)
        {
            for (int c = 0; c < 3; c++)
            {
                uint32_t bits;
                // The float's bits are copied unchanged, so negative values and those above 1
                // survive; AppendU32 then puts out the low byte first, as the negative scale
                // promises. Alpha is left out.
                std::memcpy(&bits, &rgba[((size_t)y * width + x) * 4 + c], 4);
                AppendU32(out, bits);
            }
        }
    }
}

//------------------------------------------------------------------------------
void
ImageWriter::WriteHdr(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    // The empty line ends the header, and "-Y" before "+X" declares rows from the top, matching
    // the source order.
    AppendText(out, "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(height) + " +X " + std::to_string(width) + "\n");
    for (size_t i = 0; i < (size_t)width * height; i++)
    {
        const float* p = rgba + i * 4;
        float r = Radiance(p[0]), g = Radiance(p[1]), b = Radiance(p[2]);
        float v = r > g ? (r > b ? r : b) : (g > b ? g : b);
        // Black is stored as four zero bytes. This also keeps the division by v below away from 0.
        if (v < 1e-32f)
        {
            out->insert(out->end(), {0, 0, 0, 0});
            continue;
        }
        int e;
        // All channels share the exponent of the largest, which lands in 128 to 255. For 1.0, 0.5,
        // 0.25, frexp gives 0.5 with e = 1, so the scale is 128 and the bytes are 128, 64, 32 and
        // 129.
        float scale = std::frexp(v, &e) * 256.0f / v;
        out->insert(out->end(), {(uint8_t)(r * scale), (uint8_t)(g * scale), (uint8_t)(b * scale), (uint8_t)(e + 128)});
    }
}

//------------------------------------------------------------------------------
void
ImageWriter::AppendText(std::vector<uint8_t>* out, const std::string& text)
{
    out->insert(out->end(), text.begin(), text.end());
}
} // namespace Gfx
