#pragma once
//------------------------------------------------------------------------------
//  Gfx::TextureSaver
//
//  Textures and plain surfaces to image files. DDS keeps the texture's
//  format with every level and face; the other formats take the top level
//  of the first face, converted to RGBA. Render-target textures are read
//  back through a plain surface of the device. A format number outside
//  0..8 is written as JPG.
//------------------------------------------------------------------------------
#include "gfx/image/imageinfo.h"

#include <string>
#include <vector>

namespace Gfx
{
class Device;
class Surface;
class Texture;

class TextureSaver
{
public:
    /// encode a texture; InvalidCall when it cannot be read or encoded
    static Result EncodeTexture(Device* device, Texture* texture, uint32_t fileFormat, std::vector<uint8_t>* out);
    /// encode a lockable plain surface
    static Result EncodeSurface(Surface* surface, uint32_t fileFormat, std::vector<uint8_t>* out);
    /// encode a texture and write it to a file
    static Result SaveTexture(Device* device, Texture* texture, uint32_t fileFormat, const std::string& path);
    /// encode a plain surface and write it to a file
    static Result SaveSurface(Surface* surface, uint32_t fileFormat, const std::string& path);

private:
    /// the packed texels of a level of a face
    static Result ReadLevel(Device* device, Texture* texture, uint32_t face, uint32_t level, std::vector<uint8_t>* texels);
    /// the packed texels of a lockable surface
    static Result ReadSurface(Surface* surface, std::vector<uint8_t>* texels);
    /// encode packed texels of a format in a file format other than DDS
    static Result EncodeImage(Format format, const std::vector<uint8_t>& texels, uint32_t width, uint32_t height, uint32_t fileFormat, std::vector<uint8_t>* out);
    /// write encoded bytes to a file
    static Result WriteFile(Result encoded, const std::vector<uint8_t>& bytes, const std::string& path);
};
} // namespace Gfx
