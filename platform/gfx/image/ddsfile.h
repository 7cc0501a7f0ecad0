#pragma once
//------------------------------------------------------------------------------
//  Gfx::DdsFile
//
//  A DDS file in memory: its header checked against the bytes it has, and
//  where each level of each face lies. 2D and cube textures (faces +X, -X,
//  +Y, -Y, +Z, -Z, each with its mip chain); DXT blocks, the common RGB
//  layouts, A8 and the float formats (whose FourCC is their format number).
//  A volume texture is described by its header only and has no levels.
//  Level sizes follow from width, height and format; the header's pitch is
//  ignored. The DX10 extension is refused. The bytes stay the caller's.
//------------------------------------------------------------------------------
#include "gfx/image/imageinfo.h"

#include <cstddef>
#include <vector>

namespace Gfx
{
class DdsFile
{
public:
    /// size of the magic and header in front of the data
    static constexpr uint32_t HeaderSize = 128;
    /// the largest width or height taken
    static constexpr uint32_t MaxEdge = 16384;

    /// a DDS pixel format description
    struct PixelFormat
    {
        Format format;
        uint32_t flags;
        uint32_t fourCC;
        uint32_t bitCount;
        uint32_t masks[4];
    };

    /// read a file in memory; false when it is not a DDS file that this reader takes
    bool Parse(const uint8_t* data, size_t size);
    /// the image's description
    const ImageInfo& GetInfo() const;
    /// 1 for a 2D texture, 6 for a cube, 0 for a volume
    uint32_t GetFaceCount() const;
    /// the first byte of a level of a face
    const uint8_t* GetLevelData(uint32_t face, uint32_t level) const;
    /// the bytes of one level of a face
    size_t GetLevelSize(uint32_t level) const;

    /// the DDS pixel format of a texel format, null when DDS cannot hold it
    static const PixelFormat* FindPixelFormat(Format format);

private:
    /// the texel format of the header's pixel format, FmtUnknown when not taken
    static Format ReadPixelFormat(const uint8_t* header);
    /// lay out the levels of every face; false when they do not fit in size bytes
    bool LayOutLevels(size_t size);

    ImageInfo info{};
    uint32_t faces = 0;
    const uint8_t* data = nullptr;
    std::vector<size_t> levelSizes;
    std::vector<size_t> offsets;
};
} // namespace Gfx
