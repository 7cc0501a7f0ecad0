//------------------------------------------------------------------------------
//  gfx/image/jpegwriter.cc
//------------------------------------------------------------------------------
#include "gfx/image/jpegwriter.h"
#include "gfx/image/jpegerror.h"

#include <cstdlib>

namespace Gfx
{
//------------------------------------------------------------------------------
bool
JpegWriter::Encode(const uint8_t* rgb, uint32_t width, uint32_t height, int quality, std::vector<uint8_t>* out)
{
    // nothing here has a destructor, so a jump out of libjpeg skips none
    jpeg_compress_struct info;
    JpegError error;
    // Null makes libjpeg allocate the output buffer itself and grow it as needed.
    unsigned char* buffer = nullptr;
    unsigned long bufferSize = 0;
    info.err = error.Install();
    jpeg_create_compress(&info);
    if (setjmp(error.jump))
    {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_mem_dest(&info, &buffer, &bufferSize);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; quality and sampling
    // come after, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // full-resolution colour: screenshots keep their hard edges
    for (int c = 0; c < info.num_components; c++)
    {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        // The cast only satisfies libjpeg's non-const row type; the compressor reads the pixels
        // and does not change them.
        JSAMPROW row = const_cast<uint8_t*>(rgb) + (size_t)info.next_scanline * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress. Nothing is written to out
    // before this, so a failure leaves it unchanged.
    out->assign(buffer, buffer + bufferSize);
    jpeg_destroy_compress(&info);
    // Destroying the compress object does not release the memory destination's buffer, which
    // belongs to the caller and came from malloc.
    std::free(buffer);
    return true;
}
} // namespace Gfx
