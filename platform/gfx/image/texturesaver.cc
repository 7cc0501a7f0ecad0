//------------------------------------------------------------------------------
//  gfx/image/texturesaver.cc
//------------------------------------------------------------------------------
#include "gfx/image/texturesaver.h"
#include "gfx/device.h"
#include "gfx/image/ddswriter.h"
#include "gfx/image/imagewriter.h"
#include "gfx/image/pixelcodec.h"
#include "gfx/surface.h"
#include "gfx/texture.h"

#include <cstring>

namespace Gfx
{
namespace
{
/// the file format to write: 0..8 as given, anything else JPG
ImageFileFormat
FileFormat(uint32_t fileFormat)
{
    // The value is unsigned, so a negative number cast by a caller is large and also ends up as
    // JPG.
    return fileFormat <= ImagePfm ? (ImageFileFormat)fileFormat : ImageJpg;
}

/// bytes of a level
size_t
LevelBytes(Format format, uint32_t width, uint32_t height)
{
    // Widening before the multiplication keeps large levels from wrapping at 32 bits where size_t
    // is 64 bits.
    return (size_t)RowPitch(format, width) * RowCount(format, height);
}

/// copy a locked image into packed rows
void
CopyRows(const LockedRect& locked, Format format, uint32_t width, uint32_t height, std::vector<uint8_t>* texels)
{
    // Drops the padding at the end of locked rows, so EncodeImage and the DDS path can rely on
    // RowPitch alone. With 16-byte rows and a locked pitch of 32, row 3 moves from offset 96 to
    // 48.
    uint32_t rowBytes = RowPitch(format, width);
    texels->resize(LevelBytes(format, width, height));
    for (uint32_t y = 0; y < RowCount(format, height); y++)
    {
        std::memcpy(texels->data() + (size_t)y * rowBytes, static_cast<const uint8_t*>(locked.bits) + (size_t)y * locked.pitch, rowBytes);
    }
}
} // namespace

//------------------------------------------------------------------------------
Result
TextureSaver::EncodeTexture(Device* device, Texture* texture, uint32_t fileFormat, std::vector<uint8_t>* out)
{
    // Cleared first, so an early failure does not leave the bytes of a previous encode behind.
    out->clear();
    SurfaceDesc top;
    texture->GetLevelDesc(0, &top);
    std::vector<uint8_t> texels;
    // The raw number is mapped through FileFormat before the test, so an out-of-range value takes
    // this path as JPG.
    if (ImageDds != FileFormat(fileFormat))
    {
        Result r = ReadLevel(device, texture, 0, 0, &texels);
        return Succeeded(r) ? EncodeImage(top.format, texels, top.width, top.height, fileFormat, out) : r;
    }
    // The header starts the file and states the level count and whether it is a cube, so the loops
    // below must append exactly that many levels for each face.
    if (!DdsWriter::WriteHeader(top.format, top.width, top.height, texture->GetLevelCount(), TextureCube == texture->GetType(), out))
    {
        return InvalidCall;
    }
    // DDS stores a face with all its levels before the next face, so face has to be the outer
    // loop.
    for (uint32_t face = 0; face < texture->GetFaceCount(); face++)
    {
        for (uint32_t level = 0; level < texture->GetLevelCount(); level++)
        {
            // texels is reused: CopyRows resizes it to each level, so nothing of a larger level
            // remains in the append below. On failure out keeps what was written so far, and
            // callers must go by the result.
            Result r = ReadLevel(device, texture, face, level, &texels);
            if (!Succeeded(r))
            {
                return r;
            }
            out->insert(out->end(), texels.begin(), texels.end());
        }
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
TextureSaver::EncodeSurface(Surface* surface, uint32_t fileFormat, std::vector<uint8_t>* out)
{
    out->clear();
    const SurfaceDesc& desc = surface->GetDesc();
    std::vector<uint8_t> texels;
    // Read before the format is looked at, because both paths need the packed texels.
    Result r = ReadSurface(surface, &texels);
    if (!Succeeded(r))
    {
        return r;
    }
    if (ImageDds != FileFormat(fileFormat))
    {
        return EncodeImage(desc.format, texels, desc.width, desc.height, fileFormat, out);
    }
    // A surface is written as a single level that is not a cube, so one block of texels completes
    // the file.
    if (!DdsWriter::WriteHeader(desc.format, desc.width, desc.height, 1, false, out))
    {
        return InvalidCall;
    }
    out->insert(out->end(), texels.begin(), texels.end());
    return Ok;
}

//------------------------------------------------------------------------------
Result
TextureSaver::SaveTexture(Device* device, Texture* texture, uint32_t fileFormat, const std::string& path)
{
    std::vector<uint8_t> bytes;
    // bytes is taken by reference, so WriteFile sees what the encoder put there, whichever
    // argument is evaluated first.
    return WriteFile(EncodeTexture(device, texture, fileFormat, &bytes), bytes, path);
}

//------------------------------------------------------------------------------
Result
TextureSaver::SaveSurface(Surface* surface, uint32_t fileFormat, const std::string& path)
{
    std::vector<uint8_t> bytes;
    return WriteFile(EncodeSurface(surface, fileFormat, &bytes), bytes, path);
}

//------------------------------------------------------------------------------
Result
TextureSaver::ReadLevel(Device* device, Texture* texture, uint32_t face, uint32_t level, std::vector<uint8_t>* texels)
{
    SurfaceDesc desc;
    Result r = texture->GetLevelDesc(level, &desc);
    if (!Succeeded(r))
    {
        return r;
    }
    // Textures without render-target usage are locked directly; the others take the longer way
    // below.
    if (0 == (desc.usage & UsageRenderTarget))
    {
        LockedRect locked;
        r = texture->LockRect(face, level, &locked, LockReadOnly);
        if (Succeeded(r))
        {
            CopyRows(locked, desc.format, desc.width, desc.height, texels);
            // The unlock result replaces the lock result, so a failed unlock counts as a failed
            // read even though the texels were copied.
            r = texture->UnlockRect(face, level);
        }
        return r;
    }
    // a render target reads back through a plain surface
    Surface* levelSurface = nullptr;
    // Both surfaces start as null so that the cleanup can tell which ones were obtained, whatever
    // step failed.
    Surface* plain = nullptr;
    r = texture->GetSurfaceLevel(face, level, &levelSurface);
    if (Succeeded(r))
    {
        // Same size and format as the level, in system memory, where ReadSurface can lock it after
        // the copy.
        r = device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, PoolSystemMem, &plain);
    }
    if (Succeeded(r))
    {
        // Each step runs only if the one before succeeded, and r keeps the first failure up to the
        // return.
        r = device->GetRenderTargetData(levelSurface, plain);
    }
    if (Succeeded(r))
    {
        r = ReadSurface(plain, texels);
    }
    // Runs on success and on failure alike; texels already holds its own copy, so the surfaces are
    // no longer needed.
    if (plain)
    {
        plain->Release();
    }
    if (levelSurface)
    {
        levelSurface->Release();
    }
    return r;
}

//------------------------------------------------------------------------------
Result
TextureSaver::ReadSurface(Surface* surface, std::vector<uint8_t>* texels)
{
    const SurfaceDesc& desc = surface->GetDesc();
    LockedRect locked;
    Result r = surface->LockRect(&locked, LockReadOnly);
    if (Succeeded(r))
    {
        // Has to happen between lock and unlock, as locked.bits is only valid while the lock is
        // held.
        CopyRows(locked, desc.format, desc.width, desc.height, texels);
        r = surface->UnlockRect();
    }
    return r;
}

//------------------------------------------------------------------------------
Result
TextureSaver::EncodeImage(Format format, const std::vector<uint8_t>& texels, uint32_t width, uint32_t height, uint32_t fileFormat, std::vector<uint8_t>* out)
{
    // Four floats a pixel, so the intermediate is large: 1024 x 1024 takes 4194304 floats, or 16
    // MiB.
    std::vector<float> rgba((size_t)width * height * 4);
    // The pitch is the packed one CopyRows produced, not the locked one. Decode gives false for P8
    // among others, so such a texture can only be saved as DDS.
    if (!PixelCodec::Decode(format, texels.data(), RowPitch(format, width), width, height, rgba.data()))
    {
        return InvalidCall;
    }
    return ImageWriter::Write(FileFormat(fileFormat), rgba.data(), width, height, out) ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
TextureSaver::WriteFile(Result encoded, const std::vector<uint8_t>& bytes, const std::string& path)
{
    // An encoding error is returned as it is and the path is not touched, so an existing file
    // there is left alone.
    if (!Succeeded(encoded))
    {
        return encoded;
    }
    return ImageWriter::WriteFile(path, bytes) ? Ok : InvalidCall;
}
} // namespace Gfx
