#pragma once
//------------------------------------------------------------------------------
//  Gfx::ImageWriter
//
//  Images of RGBA floats (top row first) to the image file formats other
//  than DDS: BMP and DIB (24 bits, bottom row first), TGA (32 bits, top row
//  first), PNG, JPG, PPM (binary), PFM (colour, little-endian, bottom row
//  first) and HDR (flat RGBE). 8-bit formats clamp to 0..1 and round.
//------------------------------------------------------------------------------
#include "gfx/image/imageinfo.h"

#include <string>
#include <vector>

namespace Gfx
{
class ImageWriter
{
public:
    /// encode an image; false for DDS, unknown formats and encoder failures
    static bool Write(ImageFileFormat format, const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
    /// write bytes to a file; false when it cannot be written whole
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

private:
    /// 8-bit channels in an order ("bgr", "rgba" ...), rows top first
    static std::vector<uint8_t> Quantise(const float* rgba, uint32_t width, uint32_t height, const char* order);
    static void WriteBmp(const float* rgba, uint32_t width, uint32_t height, bool fileHeader, std::vector<uint8_t>* out);
    static void WriteTga(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
    static void WritePpm(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
    static void WritePfm(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
    static void WriteHdr(const float* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
    /// append a text header
    static void AppendText(std::vector<uint8_t>* out, const std::string& text);
};
} // namespace Gfx
