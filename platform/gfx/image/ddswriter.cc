//------------------------------------------------------------------------------
//  gfx/image/ddswriter.cc
//------------------------------------------------------------------------------
#include "gfx/image/ddswriter.h"
#include "gfx/image/bytes.h"
#include "gfx/image/ddsfile.h"

namespace Gfx
{
//------------------------------------------------------------------------------
bool
DdsWriter::WriteHeader(Format format, uint32_t width, uint32_t height, uint32_t levels, bool cube, std::vector<uint8_t>* out)
{
    const DdsFile::PixelFormat* pf = DdsFile::FindPixelFormat(format);
    // The 24-bit format is in the table for reading but is not written. Nothing has been appended
    // at this point, so a refusal leaves the buffer as it was.
    if (!pf || (FmtR8G8B8 == format))
    {
        return false;
    }
    // Both conditions may set 0x8: a cube with one level gets 0x1008, anything with more levels
    // 0x401008.
    const uint32_t caps = 0x1000 | (levels > 1 ? 0x400008 : 0) | (cube ? 0x8 : 0);
    // The cube bit 0x200 together with the six face bits 0xFC00, which DdsFile::Parse demands.
    const uint32_t caps2 = cube ? 0xFE00 : 0;
    // caps, height, width, pixel format, linear size or pitch, mip count
    uint32_t flags = 0x1 | 0x2 | 0x4 | 0x1000 | 0x20000 | (IsCompressed(format) ? 0x80000 : 0x8);
    // Compressed formats store the byte size of the whole top level, the others that of one row.
    uint32_t pitch = IsCompressed(format) ? RowPitch(format, width) * RowCount(format, height) : RowPitch(format, width);
    AppendU32(out, 0x20534444);
    AppendU32(out, 124);
    AppendU32(out, flags);
    AppendU32(out, height);
    AppendU32(out, width);
    AppendU32(out, pitch);
    AppendU32(out, 0);
    AppendU32(out, levels);
    // Fills bytes 32 to 75, so that the pixel format block starts at offset 76.
    out->insert(out->end(), 44, 0);
    AppendU32(out, 32);
    AppendU32(out, pf->flags);
    AppendU32(out, pf->fourCC);
    AppendU32(out, pf->bitCount);
    for (uint32_t mask : pf->masks)
    {
        AppendU32(out, mask);
    }
    AppendU32(out, caps);
    AppendU32(out, caps2);
    // Completes the 128 bytes after which the first level must follow.
    out->insert(out->end(), 12, 0);
    return true;
}
} // namespace Gfx
