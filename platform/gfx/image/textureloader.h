#pragma once
//------------------------------------------------------------------------------
//  Gfx::TextureLoader
//
//  Textures from image files in memory: DDS (2D and cube, every level the
//  file has, DXT blocks passed through), JPEG and PNG (2D, one level). The
//  texture takes the file's format and size; R8G8B8 texels are widened to
//  X8R8G8B8. A file this code refuses gives InvalidCall and no texture.
//------------------------------------------------------------------------------
#include "gfx/image/imageinfo.h"

#include <cstddef>

namespace Gfx
{
class DdsFile;
class Device;
class Texture;

class TextureLoader
{
public:
    /// describe an image file; InvalidCall when it is refused
    static Result GetImageInfo(const void* data, size_t size, ImageInfo* info);
    /// a 2D texture from an image file; a DDS file with more than skipLevels levels loses its top skipLevels levels
    static Result CreateTexture(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, uint32_t skipLevels, Texture** texture);
    /// a cube texture from a DDS cube file
    static Result CreateCubeTexture(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, Texture** texture);

private:
    /// the texture format that holds a file format
    static Format TextureFormat(Format fileFormat);
    /// create and fill a texture from the levels of a parsed DDS file
    static Result CreateFromDds(Device* device, const DdsFile& dds, uint32_t usage, Pool pool, uint32_t skipLevels, Texture** texture);
    /// a one-level texture from decoded JPEG or PNG texels
    static Result CreateFromTexels(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, Texture** texture);
    /// copy packed texels of the file format into a level of a face
    static Result Fill(Texture* texture, uint32_t face, uint32_t level, Format fileFormat, const uint8_t* texels);
};
} // namespace Gfx
