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
/// read the header into a created decompress object; false when refused
bool
ReadHeader(jpeg_decompress_struct* info, const uint8_t* data, size_t size)
{
    jpeg_mem_src(info, data, (unsigned long)size);
    if (JPEG_HEADER_OK != jpeg_read_header(info, TRUE))
    {
        return false;
    }
    bool colorSpace = ((JCS_GRAYSCALE == info->jpeg_color_space) && (1 == info->num_components)) ||
                      (((JCS_YCbCr == info->jpeg_color_space) || (JCS_RGB == info->jpeg_color_space)) && (3 == info->num_components));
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
    if (texels)
    {
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        texels->resize((size_t)info.output_width * info.output_height * 4);
        while (info.output_scanline < info.output_height)
        {
            JSAMPROW row = texels->data() + (size_t)info.output_scanline * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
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
