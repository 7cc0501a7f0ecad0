#pragma once
//------------------------------------------------------------------------------
//  Gfx::ImageInfo
//
//  What an image file holds before it is turned into a texture, and the
//  numbers of the image file formats (0 BMP ... 8 PFM).
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
/// image file formats
enum ImageFileFormat : uint32_t
{
    ImageBmp = 0,
    ImageJpg = 1,
    ImageTga = 2,
    ImagePng = 3,
    ImageDds = 4,
    ImagePpm = 5,
    ImageDib = 6,
    ImageHdr = 7,
    ImagePfm = 8,
};

struct ImageInfo
{
    uint32_t width;
    uint32_t height;
    uint32_t depth;
    uint32_t mipLevels;
    /// the texel format of the file's data
    Format format;
    /// RTypeTexture, RTypeCubeTexture or RTypeVolumeTexture
    ResourceType resourceType;
    ImageFileFormat fileFormat;
};
} // namespace Gfx
