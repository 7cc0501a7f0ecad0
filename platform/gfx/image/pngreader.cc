//------------------------------------------------------------------------------
//  gfx/image/pngreader.cc
//------------------------------------------------------------------------------
#include "gfx/image/pngreader.h"
#include "gfx/image/ddsfile.h"

#include <png.h>

namespace Gfx
{
namespace
{
/// begin reading into image; false (with the image freed) when refused
bool
Begin(png_image* image, const uint8_t* data, size_t size, uint32_t* width, uint32_t* height, Format* format)
{
    *image = png_image{};
    image->version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(image, data, size))
    {
        png_image_free(image);
        return false;
    }
    if ((0 == image->width) || (0 == image->height) || (image->width > DdsFile::MaxEdge) || (image->height > DdsFile::MaxEdge))
    {
        png_image_free(image);
        return false;
    }
    *width = image->width;
    *height = image->height;
    *format = (image->format & PNG_FORMAT_FLAG_ALPHA) ? FmtA8R8G8B8 : FmtX8R8G8B8;
    return true;
}
} // namespace

//------------------------------------------------------------------------------
bool
PngReader::ReadInfo(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height, Format* format)
{
    png_image image;
    if (!Begin(&image, data, size, width, height, format))
    {
        return false;
    }
    png_image_free(&image);
    return true;
}

//------------------------------------------------------------------------------
bool
PngReader::Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height, Format* format)
{
    png_image image;
    if (!Begin(&image, data, size, width, height, format))
    {
        return false;
    }
    // 16-bit components without gamma chunks are sRGB like 8-bit ones, not linear light
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_BGRA;
    texels->resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, texels->data(), 0, nullptr))
    {
        png_image_free(&image);
        return false;
    }
    return true;
}
} // namespace Gfx
