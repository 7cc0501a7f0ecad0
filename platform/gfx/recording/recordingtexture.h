#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingTexture
//
//  A 2D or cube texture in main memory, one block per face and level.
//  Render-target textures do not lock.
//------------------------------------------------------------------------------
#include "gfx/texture.h"

#include <vector>

namespace Gfx
{
class RecordingDevice;

class RecordingTexture : public Texture
{
public:
    RecordingTexture(RecordingDevice* device, TextureType type, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool);

    Result LockRect(uint32_t face, uint32_t level, LockedRect* locked, uint32_t flags) override;
    Result UnlockRect(uint32_t face, uint32_t level) override;
    Result GetSurfaceLevel(uint32_t face, uint32_t level, Surface** surface) override;
    void SetPalette(const uint32_t* colors) override;

private:
    /// index of a face's level in the memory blocks
    uint32_t BlockIndex(uint32_t face, uint32_t level) const;

    RecordingDevice* device;
    std::vector<std::vector<uint8_t>> blocks;
    std::vector<bool> locked;
};
} // namespace Gfx
