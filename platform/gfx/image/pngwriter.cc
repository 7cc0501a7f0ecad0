//------------------------------------------------------------------------------
//  gfx/image/pngwriter.cc
//------------------------------------------------------------------------------
#include "gfx/image/pngwriter.h"

#include <png.h>

namespace Gfx
{
//------------------------------------------------------------------------------
bool
PngWriter::Encode(const uint8_t* rgba, uint32_t width, uint32_t height, std::vector<uint8_t>* out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A null buffer makes libpng only compute the size. The row stride of 0 means packed rows,
    // width * 4 bytes apart.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr))
    {
        return false;
    }
    out->resize(size);
    // Encodes again, now into the buffer; size goes in as its capacity and comes back as the bytes
    // written.
    if (!png_image_write_to_memory(&image, out->data(), &size, 0, rgba, 0, nullptr))
    {
        return false;
    }
    out->resize(size);
    return true;
}
} // namespace Gfx
