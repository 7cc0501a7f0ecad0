#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingSurface
//
//  A surface in main memory, its own or a level of a recording texture
//  (which it keeps alive), its rows a pitch apart. Depth-stencil surfaces do
//  not lock.
//------------------------------------------------------------------------------
#include "gfx/surface.h"

#include <vector>

namespace Gfx
{
class RecordingDevice;
class Texture;

class RecordingSurface : public Surface
{
public:
    /// a surface with memory of its own, each row followed by padding bytes
    RecordingSurface(RecordingDevice* device, const SurfaceDesc& desc, uint32_t rowPadding = 0);
    /// a level of a texture, using the texture's memory
    RecordingSurface(RecordingDevice* device, const SurfaceDesc& desc, Texture* texture, uint8_t* levelMemory);
    ~RecordingSurface() override;

    Result LockRect(LockedRect* locked, uint32_t flags) override;
    Result UnlockRect() override;

    /// the pixels, top row first
    uint8_t* GetMemory();
    /// bytes from one row to the next
    uint32_t GetPitch() const;
    /// bytes of the pixels, padding included
    uint32_t GetByteSize() const;

private:
    RecordingDevice* device;
    std::vector<uint8_t> ownMemory;
    Texture* texture;
    uint8_t* memory;
    uint32_t pitch;
    bool locked;
};
} // namespace Gfx
