//------------------------------------------------------------------------------
//  gfx/image/textureloader.cc
//------------------------------------------------------------------------------
#include "gfx/image/textureloader.h"
#include "gfx/device.h"
#include "gfx/image/ddsfile.h"
#include "gfx/image/jpegreader.h"
#include "gfx/image/pixelcodec.h"
#include "gfx/image/pngreader.h"
#include "gfx/texture.h"

#include <cstring>
#include <vector>

namespace Gfx
{
namespace
{
const uint8_t JpegMagic[] = {0xFF, 0xD8, 0xFF};
const uint8_t PngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// true when the data starts with a magic
template<size_t N>
bool
StartsWith(const uint8_t* data, size_t size, const uint8_t (&magic)[N])
{
    // The size test comes first so that data shorter than the magic is never read past its end.
    return (size >= N) && (0 == std::memcmp(data, magic, N));
}
} // namespace

//------------------------------------------------------------------------------
Result
TextureLoader::GetImageInfo(const void* data, size_t size, ImageInfo* info)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    *info = ImageInfo{};
    // These defaults describe a JPEG or PNG, which has one level and no faces; for DDS the whole
    // struct is replaced below.
    info->depth = 1;
    info->mipLevels = 1;
    info->resourceType = RTypeTexture;
    if (StartsWith(bytes, size, JpegMagic))
    {
        info->fileFormat = ImageJpg;
        // Fixed for JPEG, which has no alpha; it matches the format CreateFromTexels starts with.
        info->format = FmtX8R8G8B8;
        return JpegReader::ReadSize(bytes, size, &info->width, &info->height) ? Ok : InvalidCall;
    }
    if (StartsWith(bytes, size, PngMagic))
    {
        info->fileFormat = ImagePng;
        // Only the header is read, so a file described here can still fail in CreateTexture when
        // its image data is damaged.
        return PngReader::ReadInfo(bytes, size, &info->width, &info->height, &info->format) ? Ok : InvalidCall;
    }
    // DDS is the fallback: data with neither magic is left to the parser to accept or refuse.
    DdsFile dds;
    if (!dds.Parse(bytes, size))
    {
        return InvalidCall;
    }
    *info = dds.GetInfo();
    return Ok;
}

//------------------------------------------------------------------------------
Result
TextureLoader::CreateTexture(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, uint32_t skipLevels, Texture** texture)
{
    *texture = nullptr;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (StartsWith(bytes, size, JpegMagic) || StartsWith(bytes, size, PngMagic))
    {
        // skipLevels is not passed on, since these files have a single level.
        return CreateFromTexels(device, data, size, usage, pool, texture);
    }
    DdsFile dds;
    // A cube file is refused here, as a 2D file is in CreateCubeTexture; the caller has to know
    // which kind it wants, for instance from GetImageInfo.
    if (!dds.Parse(bytes, size) || (RTypeTexture != dds.GetInfo().resourceType))
    {
        return InvalidCall;
    }
    // Either the full skip applies or none: with 5 levels a skip of 2 leaves 3, but with 2 levels
    // it drops to 0 and both are kept. So at least one level remains for CreateFromDds.
    return CreateFromDds(device, dds, usage, pool, dds.GetInfo().mipLevels > skipLevels ? skipLevels : 0, texture);
}

//------------------------------------------------------------------------------
Result
TextureLoader::CreateCubeTexture(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, Texture** texture)
{
    *texture = nullptr;
    DdsFile dds;
    if (!dds.Parse(static_cast<const uint8_t*>(data), size) || (RTypeCubeTexture != dds.GetInfo().resourceType))
    {
        return InvalidCall;
    }
    return CreateFromDds(device, dds, usage, pool, 0, texture);
}

//------------------------------------------------------------------------------
Format
TextureLoader::TextureFormat(Format fileFormat)
{
    // Must agree with Fill, which widens this one format and copies all others byte for byte.
    return FmtR8G8B8 == fileFormat ? FmtX8R8G8B8 : fileFormat;
}

//------------------------------------------------------------------------------
Result
TextureLoader::CreateFromDds(Device* device, const DdsFile& dds, uint32_t usage, Pool pool, uint32_t skipLevels, Texture** texture)
{
    const ImageInfo& info = dds.GetInfo();
    // Each side is held at 1 once the shift reaches zero: 256 x 4 with 3 levels skipped becomes 32
    // x 1. skipLevels must be below info.mipLevels, or the level count below would wrap.
    uint32_t width = info.width >> skipLevels ? info.width >> skipLevels : 1;
    uint32_t height = info.height >> skipLevels ? info.height >> skipLevels : 1;
    uint32_t levels = info.mipLevels - skipLevels;
    // A cube takes a single edge length, so height plays no part for it.
    Result r = (RTypeCubeTexture == info.resourceType) ? device->CreateCubeTexture(width, levels, usage, TextureFormat(info.format), pool, texture)
                                                       : device->CreateTexture(width, height, levels, usage, TextureFormat(info.format), pool, texture);
    // Succeeded(r) in both loop conditions stops at the first failure, and that result is the one
    // returned. If creation failed, no level is touched.
    for (uint32_t face = 0; Succeeded(r) && (face < dds.GetFaceCount()); face++)
    {
        for (uint32_t level = 0; Succeeded(r) && (level < levels); level++)
        {
            // Texture levels count from 0 while the file's count includes the skipped ones: with a
            // skip of 2, texture level 0 is filled from file level 2.
            r = Fill(*texture, face, level, info.format, dds.GetLevelData(face, level + skipLevels));
        }
    }
    // A half-filled texture is not handed out: the reference is dropped and the caller sees null
    // with the error.
    if (!Succeeded(r) && *texture)
    {
        (*texture)->Release();
        *texture = nullptr;
    }
    return r;
}

//------------------------------------------------------------------------------
Result
TextureLoader::CreateFromTexels(Device* device, const void* data, size_t size, uint32_t usage, Pool pool, Texture** texture)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> texels;
    uint32_t width = 0, height = 0;
    // The JPEG path leaves this value alone; the PNG reader changes it to A8R8G8B8 when the file
    // has alpha.
    Format format = FmtX8R8G8B8;
    bool decoded = StartsWith(bytes, size, JpegMagic) ? JpegReader::Decode(bytes, size, &texels, &width, &height)
                                                      : PngReader::Decode(bytes, size, &texels, &width, &height, &format);
    if (!decoded)
    {
        return InvalidCall;
    }
    Result r = device->CreateTexture(width, height, 1, usage, format, pool, texture);
    if (Succeeded(r))
    {
        // The decoded texels are packed and already in the texture's format, so Fill copies them
        // row by row. The vector has to live until this returns.
        r = Fill(*texture, 0, 0, format, texels.data());
    }
    if (!Succeeded(r) && *texture)
    {
        (*texture)->Release();
        *texture = nullptr;
    }
    return r;
}

//------------------------------------------------------------------------------
Result
TextureLoader::Fill(Texture* texture, uint32_t face, uint32_t level, Format fileFormat, const uint8_t* texels)
{
    SurfaceDesc desc;
    LockedRect locked;
    Result r = texture->GetLevelDesc(level, &desc);
    if (Succeeded(r))
    {
        r = texture->LockRect(face, level, &locked, 0);
    }
    // A failed lock leaves nothing to unlock, so returning here is balanced.
    if (!Succeeded(r))
    {
        return r;
    }
    // Counted in the file's format, since that is how the source is laid out; for DXT a row is a
    // row of blocks. Sizes come from the texture's level, so the source level must have the same
    // dimensions.
    uint32_t rows = RowCount(fileFormat, desc.height);
    uint32_t rowBytes = RowPitch(fileFormat, desc.width);
    for (uint32_t y = 0; y < rows; y++)
    {
        // The two sides advance differently: the texture by its locked pitch, the source by packed
        // rows. With a pitch of 256 and 200-byte rows, row 2 goes from offset 400 to 512.
        uint8_t* dst = static_cast<uint8_t*>(locked.bits) + (size_t)y * locked.pitch;
        const uint8_t* src = texels + (size_t)y * rowBytes;
        if (FmtR8G8B8 == fileFormat)
        {
            // The row grows from 3 to 4 bytes a texel, so it cannot be copied with memcpy.
            PixelCodec::ExpandR8G8B8(src, desc.width, dst);
        }
        else
        {
            std::memcpy(dst, src, rowBytes);
        }
    }
    // The unlock result is passed on, so a failure here also makes the caller drop the texture.
    return texture->UnlockRect(face, level);
}
} // namespace Gfx
