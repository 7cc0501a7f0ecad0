//------------------------------------------------------------------------------
//  gfx/image/pngreader.cc
//------------------------------------------------------------------------------
#include "gfx/image/pngreader.h"
#include "gfx/image/ddsfile.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace Gfx
{
namespace
{
/// the file in memory and how far libpng has read it
struct Source
{
    const uint8_t* data;
    size_t size;
    // Stays at or below size, which keeps the subtraction in ReadBytes from wrapping.
    size_t offset;
};

void
ReadBytes(png_structp png, png_bytep out, size_t count)
{
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids an offset + count that could overflow. png_error does
    // not return, so the copy below runs only when all bytes are there.
    if (count > source->size - source->offset)
    {
        png_error(png, "data cut short");
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

[[noreturn]] void
Error(png_structp png, png_const_charp /*message*/)
{
    // libpng requires that an error handler never returns; this lands at the setjmp in Run, which
    // turns it into false.
    png_longjmp(png, 1);
}

// Takes the place of libpng's default handler, which prints to stderr; reading goes on after a
// warning.
void
Warning(png_structp /*png*/, png_const_charp /*message*/)
{
}

/// ask for 8-bit B, G, R, A texels whatever the file holds; the number of interlace passes to read
int
SetTransforms(png_structp png, png_infop info, bool* alpha)
{
    // Must be asked before png_read_update_info, which makes info describe the transformed rows. A
    // tRNS chunk counts as alpha because png_set_expand turns it into an alpha channel.
    const png_byte colorType = png_get_color_type(png, info);
    *alpha = (0 != (colorType & PNG_COLOR_MASK_ALPHA)) || (0 != png_get_valid(png, info, PNG_INFO_tRNS));
    png_set_expand(png);
    png_set_scale_16(png);
    if (0 == (colorType & PNG_COLOR_MASK_COLOR))
    {
        png_set_gray_to_rgb(png);
    }
    png_set_bgr(png);
    if (!*alpha)
    {
        // Pads the three colour bytes to four, so both cases give the same row size.
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

/// read the header and, with texels, the image into texels that the caller owns; nothing here has a
/// destructor, so a jump out of libpng skips none
bool
Run(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height, Format* format)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Error, Warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
    {
        // Also reached when png itself is null, which libpng accepts here.
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Source source{data, size, 0};
    // Every libpng error after this point comes back here with a nonzero value. png and info are
    // not reassigned after setjmp, so both are still valid to destroy.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadBytes);
    // Set before the header is read, so an oversized image fails there and no texels are allocated
    // for it.
    png_set_user_limits(png, DdsFile::MaxEdge, DdsFile::MaxEdge);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    bool alpha = false;
    const int passes = SetTransforms(png, info, &alpha);
    *format = alpha ? FmtA8R8G8B8 : FmtX8R8G8B8;
    const size_t pitch = (size_t)*width * 4;
    // The row size check proves the transforms gave four bytes a texel; png_read_row would
    // otherwise write rows of another length than the buffer has.
    const bool whole = (0 < *width) && (0 < *height) && (png_get_rowbytes(png, info) == pitch);
    if (whole && texels)
    {
        texels->resize(pitch * *height);
        for (int pass = 0; pass < passes; pass++)
        {
            // Each interlace pass visits all rows again and adds its pixels to what earlier passes
            // left, so the buffer must stay untouched between passes.
            for (uint32_t y = 0; y < *height; y++)
            {
                png_read_row(png, texels->data() + y * pitch, nullptr);
            }
        }
        // Reads on to the end chunk, so damage after the last row is refused too.
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}
} // namespace

//------------------------------------------------------------------------------
bool
PngReader::ReadInfo(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height, Format* format)
{
    // Without texels Run stops after the header, so success says nothing about the image data that
    // follows.
    return Run(data, size, nullptr, width, height, format);
}

//------------------------------------------------------------------------------
bool
PngReader::Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* texels, uint32_t* width, uint32_t* height, Format* format)
{
    return Run(data, size, texels, width, height, format);
}
} // namespace Gfx
