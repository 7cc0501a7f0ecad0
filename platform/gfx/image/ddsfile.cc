//------------------------------------------------------------------------------
//  gfx/image/ddsfile.cc
//------------------------------------------------------------------------------
#include "gfx/image/ddsfile.h"
#include "gfx/image/bytes.h"

namespace Gfx
{
namespace
{
// header flags, pixel format flags and caps
constexpr uint32_t FlagMipMapCount = 0x20000;
constexpr uint32_t PfAlphaPixels = 0x1;
constexpr uint32_t PfAlpha = 0x2;
constexpr uint32_t PfFourCC = 0x4;
constexpr uint32_t PfRgb = 0x40;
constexpr uint32_t Caps2Cube = 0x200;
// Six bits, one for each cube face; Parse takes a cube only when they are all set.
constexpr uint32_t Caps2AllFaces = 0xFC00;
constexpr uint32_t Caps2Volume = 0x200000;

// offsets in the file, the magic included
constexpr size_t OffHeaderSize = 4;
// The offsets count from the magic, so the header's own size field is at 4 and the pixel data
// begins at HeaderSize.
constexpr size_t OffHeight = 12;
constexpr size_t OffWidth = 16;
constexpr size_t OffDepth = 24;
constexpr size_t OffMipCount = 28;
constexpr size_t OffFlags = 8;
// Start of the pixel format block, which has its own size field first; ReadPixelFormat addresses
// the rest relative to this point.
constexpr size_t OffPixelFormat = 76;
constexpr size_t OffCaps2 = 112;

// Serves both directions: FindPixelFormat looks a row up by format for the writer, ReadPixelFormat
// by header contents. A FourCC row is matched by its code alone, the others by bit count and all
// four masks, so no two rows of a kind may share those values.
const DdsFile::PixelFormat pixelFormats[] = {
    {FmtA8R8G8B8, PfRgb | PfAlphaPixels, 0, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
    {FmtX8R8G8B8, PfRgb, 0, 32, {0xFF0000, 0xFF00, 0xFF, 0}},
    {FmtR8G8B8, PfRgb, 0, 24, {0xFF0000, 0xFF00, 0xFF, 0}},
    {FmtR5G6B5, PfRgb, 0, 16, {0xF800, 0x7E0, 0x1F, 0}},
    {FmtX1R5G5B5, PfRgb, 0, 16, {0x7C00, 0x3E0, 0x1F, 0}},
    {FmtA1R5G5B5, PfRgb | PfAlphaPixels, 0, 16, {0x7C00, 0x3E0, 0x1F, 0x8000}},
    {FmtA4R4G4B4, PfRgb | PfAlphaPixels, 0, 16, {0xF00, 0xF0, 0xF, 0xF000}},
    {FmtG16R16, PfRgb, 0, 32, {0xFFFF, 0xFFFF0000, 0, 0}},
    {FmtA8, PfAlpha, 0, 8, {0, 0, 0, 0xFF}},
    {FmtDXT1, PfFourCC, FmtDXT1, 0, {0, 0, 0, 0}},
    {FmtDXT2, PfFourCC, FmtDXT2, 0, {0, 0, 0, 0}},
    {FmtDXT3, PfFourCC, FmtDXT3, 0, {0, 0, 0, 0}},
    {FmtDXT4, PfFourCC, FmtDXT4, 0, {0, 0, 0, 0}},
    {FmtDXT5, PfFourCC, FmtDXT5, 0, {0, 0, 0, 0}},
    {FmtR16F, PfFourCC, FmtR16F, 0, {0, 0, 0, 0}},
    {FmtG16R16F, PfFourCC, FmtG16R16F, 0, {0, 0, 0, 0}},
    {FmtA16B16G16R16F, PfFourCC, FmtA16B16G16R16F, 0, {0, 0, 0, 0}},
    {FmtR32F, PfFourCC, FmtR32F, 0, {0, 0, 0, 0}},
    {FmtG32R32F, PfFourCC, FmtG32R32F, 0, {0, 0, 0, 0}},
    {FmtA32B32G32R32F, PfFourCC, FmtA32B32G32R32F, 0, {0, 0, 0, 0}},
};
} // namespace

//------------------------------------------------------------------------------
bool
DdsFile::Parse(const uint8_t* bytes, size_t size)
{
    *this = DdsFile();
    // The size test comes first, so the reads after it stay within the 128 header bytes.
    if ((size < HeaderSize) || (ReadU32(bytes) != 0x20534444) || (ReadU32(bytes + OffHeaderSize) != 124) || (ReadU32(bytes + OffPixelFormat) != 32))
    {
        return false;
    }
    // Only the pointer is kept, so the bytes must outlive every use of GetLevelData.
    this->data = bytes;
    this->info.width = ReadU32(bytes + OffWidth);
    this->info.height = ReadU32(bytes + OffHeight);
    this->info.depth = 1;
    this->info.mipLevels = (ReadU32(bytes + OffFlags) & FlagMipMapCount) ? ReadU32(bytes + OffMipCount) : 1;
    // A header that flags a mip count but stores 0 is read as having the one base level.
    this->info.mipLevels = this->info.mipLevels ? this->info.mipLevels : 1;
    this->info.format = ReadPixelFormat(bytes);
    this->info.fileFormat = ImageDds;
    uint32_t caps2 = ReadU32(bytes + OffCaps2);
    // The edge limit bounds the size arithmetic in LayOutLevels, and the level count is checked
    // before it drives the loops there.
    if ((FmtUnknown == this->info.format) || (0 == this->info.width) || (0 == this->info.height) ||
        (this->info.width > MaxEdge) || (this->info.height > MaxEdge) || (this->info.mipLevels > LevelCount(0, this->info.width, this->info.height)))
    {
        // The description is already filled in here although no level is laid out, so the result
        // must be tested before the levels are used.
        return false;
    }
    // Tested before the cube bit, so a header with both is a volume. The face count stays 0 and
    // both level tables stay empty, so GetLevelData and GetLevelSize must not be called for it.
    if (caps2 & Caps2Volume)
    {
        // described for the caller to refuse; its slices are not read
        this->info.depth = ReadU32(bytes + OffDepth);
        this->info.resourceType = RTypeVolumeTexture;
        return true;
    }
    if (caps2 & Caps2Cube)
    {
        if (((caps2 & Caps2AllFaces) != Caps2AllFaces) || (this->info.width != this->info.height))
        {
            return false;
        }
        this->info.resourceType = RTypeCubeTexture;
        this->faces = 6;
    }
    else
    {
        this->info.resourceType = RTypeTexture;
        this->faces = 1;
    }
    return this->LayOutLevels(size);
}

//------------------------------------------------------------------------------
const ImageInfo&
DdsFile::GetInfo() const
{
    return this->info;
}

//------------------------------------------------------------------------------
uint32_t
DdsFile::GetFaceCount() const
{
    return this->faces;
}

//------------------------------------------------------------------------------
const uint8_t*
DdsFile::GetLevelData(uint32_t face, uint32_t level) const
{
    // Offsets are stored face by face: with 3 levels, level 1 of face 2 is entry 2 * 3 + 1 = 7.
    // The face must be below GetFaceCount() and the level below mipLevels.
    return this->data + this->offsets[face * this->info.mipLevels + level];
}

//------------------------------------------------------------------------------
size_t
DdsFile::GetLevelSize(uint32_t level) const
{
    // One table serves all faces, since a level's size does not depend on its face.
    return this->levelSizes[level];
}

//------------------------------------------------------------------------------
const DdsFile::PixelFormat*
DdsFile::FindPixelFormat(Format format)
{
    for (const PixelFormat& pf : pixelFormats)
    {
        if (pf.format == format)
        {
            // Points into the static table, so the caller neither frees it nor has to copy it.
            return &pf;
        }
    }
    return nullptr;
}

//------------------------------------------------------------------------------
Format
DdsFile::ReadPixelFormat(const uint8_t* header)
{
    const uint8_t* pf = header + OffPixelFormat;
    uint32_t flags = ReadU32(pf + 4);
    uint32_t fourCC = ReadU32(pf + 8);
    // The FourCC flag decides alone: bit count and masks are not looked at once it is set.
    if (flags & PfFourCC)
    {
        // "DX10" and every other unknown code is refused here
        for (const PixelFormat& known : pixelFormats)
        {
            // The flag test keeps a code of 0 from matching the uncompressed rows, which store 0
            // as their FourCC.
            if ((known.flags & PfFourCC) && (known.fourCC == fourCC))
            {
                return known.format;
            }
        }
        return FmtUnknown;
    }
    uint32_t bitCount = ReadU32(pf + 12);
    uint32_t masks[4] = {ReadU32(pf + 16), ReadU32(pf + 20), ReadU32(pf + 24), ReadU32(pf + 28)};
    // An alpha mask counts only when a flag announces alpha. A 32-bit header with mask 0xFF000000
    // but neither flag is thus read as FmtX8R8G8B8, not FmtA8R8G8B8.
    if (!(flags & PfAlphaPixels) && !(flags & PfAlpha))
    {
        masks[3] = 0;
    }
    for (const PixelFormat& known : pixelFormats)
    {
        // The bit count is needed beside the masks: FmtX8R8G8B8 and FmtR8G8B8 have the same masks
        // and differ only in 32 against 24 bits.
        if (!(known.flags & PfFourCC) && (known.bitCount == bitCount) && (known.masks[0] == masks[0]) && (known.masks[1] == masks[1]) &&
            (known.masks[2] == masks[2]) && (known.masks[3] == masks[3]))
        {
            return known.format;
        }
    }
    return FmtUnknown;
}

//------------------------------------------------------------------------------
bool
DdsFile::LayOutLevels(size_t size)
{
    // every size is at most 16384² × 16 bytes, and the sum over 6 faces of
    // 15 levels stays far inside 64 bits
    uint64_t offset = HeaderSize;
    for (uint32_t level = 0; level < this->info.mipLevels; level++)
    {
        // Each edge stops at 1 when the shift reaches 0: an 8x2 image has levels 8x2, 4x1, 2x1 and
        // 1x1.
        uint32_t w = this->info.width >> level ? this->info.width >> level : 1;
        uint32_t h = this->info.height >> level ? this->info.height >> level : 1;
        // Widened before multiplying, because 16384 * 16384 * 16 is 2^32, one more than 32 bits
        // can hold.
        this->levelSizes.push_back((size_t)((uint64_t)RowPitch(this->info.format, w) * RowCount(this->info.format, h)));
    }
    // A face's whole mip chain comes before the next face; GetLevelData's index relies on this
    // order.
    for (uint32_t face = 0; face < this->faces; face++)
    {
        for (uint32_t level = 0; level < this->info.mipLevels; level++)
        {
            this->offsets.push_back((size_t)offset);
            offset += this->levelSizes[level];
            // The end of each level is checked, not its start. With level sizes 64 and 16 the
            // offsets are 128 and 192, and the file needs at least 208 bytes; extra bytes at the
            // end are accepted.
            if (offset > size)
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace Gfx
