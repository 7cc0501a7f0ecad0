//------------------------------------------------------------------------------
//  gfx/image/jpegreader.cc
//------------------------------------------------------------------------------
#include "gfx/image/jpegreader.h"
#include "gfx/image/ddsfile.h"
#include "gfx/image/jpegerror.h"

namespace Gfx
{
namespace
{
/// true for a CMYK or YCCK picture, which decodes to CMYK
bool
IsInk(const jpeg_decompress_struct* info)
{
    return (JCS_CMYK == info->jpeg_color_space) || (JCS_YCCK == info->jpeg_color_space);
}

/// a * b / 255, rounded
unsigned
MulDiv255(unsigned a, unsigned b)
{
    const unsigned t = a * b + 128;
    // Divides by 255 with shifts only: 255 * 255 + 128 = 65153, plus its own upper part 254 is
    // 65407, and shifting by 8 gives 255.
    return ((t >> 8) + t) >> 8;
}

/// CMYK texels (an Adobe file stores them inverted) into B,G,R,X in place: each ink takes
/// its share of what the black leaves
void
InkToBgrx(uint8_t* texels, size_t numTexels, bool inverted)
{
    for (size_t i = 0; i < numTexels; i++)
    {
        uint8_t* t = texels + i * 4;
        // All four inks are read before the first write, since the result replaces them in the
        // same bytes.
        const unsigned c = inverted ? 255u - t[0] : t[0];
        const unsigned m = inverted ? 255u - t[1] : t[1];
        const unsigned y = inverted ? 255u - t[2] : t[2];
        // What black leaves of full brightness. Inverted bytes 255, 0, 0, 255 mean no cyan, full
        // magenta and yellow and no black: rest is 255 and the result is B 0, G 0, R 255.
        const unsigned rest = 255u - (inverted ? 255u - t[3] : t[3]);
        t[0] = (uint8_t)(rest - MulDiv255(y, rest));
        t[1] = (uint8_t)(rest - MulDiv255(m, rest));
        t[2] = (uint8_t)(rest - MulDiv255(c, rest));
        t[3] = 255;
    }
}

/// read the header into a created decompress object; false when refused
bool
ReadHeader(jpeg_decompress_struct* info, const uint8_t* data, size_t size)
{
    jpeg_mem_src(info, data, (unsigned long)size);
    if (JPEG_HEADER_OK != jpeg_read_header(info, TRUE))
    {
        return false;
    }
    // Each colour space is accepted only with its own component count, so the output conversion
    // chosen in Run fits the data.
    bool colorSpace = ((JCS_GRAYSCALE == info->jpeg_color_space) && (1 == info->num_components)) ||
                      (((JCS_YCbCr == info->jpeg_color_space) || (JCS_RGB == info->jpeg_color_space)) && (3 == info->num_components)) ||
                      (IsInk(info) && (4 == info->num_components));
    // Checked before Run allocates, which caps the texels at 16384 * 16384 * 4 bytes, 1 GiB.
    return colorSpace && (info->image_width > 0) && (info->image_height > 0) && (info->image_width <= DdsFile::MaxEdge) &&
           (info->image_height <= DdsFile::MaxEdge);
}

/// decode into texels that the caller owns; nothing here has a destructor, so a jump out of libjpeg skips none
bool
Run(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = error.Install();
    jpeg_create_decompress(&info);
    // setjmp returns 0 when first called and 1 when ErrorExit jumps back; destroying the object
    // then releases what libjpeg had allocated for it.
    if (setjmp(error.jump))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!ReadHeader(&info, data, size))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *width = info.image_width;
    *height = info.image_height;
    // ReadSize passes null and stops after the header. The size is already stored by now, so it
    // can be set even when decoding fails later.
    if (texels)
    {
        const bool ink = IsInk(&info);
        // Must be chosen after the header is read and before decompression starts. Both choices
        // give 4 bytes a texel, which lets the ink conversion work in place.
        info.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        // The output size is valid only once decompression has started.
        texels->resize((size_t)info.output_width * info.output_height * 4);
        // libjpeg advances output_scanline itself, and the row pointer is derived from it on each
        // pass.
        while (info.output_scanline < info.output_height)
        {
            JSAMPROW row = texels->data() + (size_t)info.output_scanline * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        if (ink)
        {
            InkToBgrx(texels->data(), (size_t)info.output_width * info.output_height, info.saw_Adobe_marker);
        }
    }
    // libjpeg carries on after corrupt data and only counts a warning, so texels may hold a
    // picture even when this returns false.
    bool clean = 0 == error.manager.num_warnings;
    jpeg_destroy_decompress(&info);
    return clean;
}
} // namespace

//------------------------------------------------------------------------------
bool
JpegReader::ReadSize(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height)
{
    return Run(data, size, nullptr, width, height);
}

//------------------------------------------------------------------------------
bool
JpegReader::Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height)
{
    return Run(data, size, texels, width, height);
}
} // namespace Gfx
