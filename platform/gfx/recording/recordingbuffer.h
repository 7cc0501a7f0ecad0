#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingBuffer
//
//  A vertex or index buffer in main memory; every lock of every pool sees
//  what the last one wrote.
//------------------------------------------------------------------------------
#include "gfx/buffer.h"

#include <vector>

namespace Gfx
{
class RecordingDevice;

class RecordingBuffer : public Buffer
{
public:
    RecordingBuffer(RecordingDevice* device, uint32_t length, uint32_t usage, Format format, Pool pool);

    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override;
    Result Unlock() override;

    /// the contents
    const std::vector<uint8_t>& GetMemory() const;

private:
    RecordingDevice* device;
    std::vector<uint8_t> memory;
    bool locked;
};
} // namespace Gfx
