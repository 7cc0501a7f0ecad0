//------------------------------------------------------------------------------
//  gfx/recording/recordingbuffer.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingbuffer.h"
#include "gfx/recording/recordingdevice.h"

#include <cstdio>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingBuffer::RecordingBuffer(RecordingDevice* device, uint32_t length, uint32_t usage, Format format, Pool pool) :
    Buffer(device, length, usage, format, pool),
    device(device),
    memory(length, 0),
    locked(false)
{
    // Backs a vertex or index buffer with a zero-filled byte vector and logs its lock calls under
    // a name the device gives it here. Lock hands out a pointer straight into that vector and
    // Unlock ends the lock, with one lock open at a time. A format of FmtUnknown is what marks a
    // vertex buffer.
    device->AssignName(this, FmtUnknown == format ? "vb" : "ib");
}

//------------------------------------------------------------------------------
Result
RecordingBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    char line[128];
    std::snprintf(line, sizeof(line), "Lock(%s, %u, %u, 0x%x)", this->device->NameOf(this).c_str(), offset, size, flags);
    // Logged before any check, so a refused lock appears in the log too.
    this->device->Log(line);
    *data = nullptr;
    // The range has to pass before offset is added to the memory pointer. On failure the caller's
    // pointer is already null and an earlier lock stays in force.
    if (this->locked || !this->ResolveRange(offset, size))
    {
        return InvalidCall;
    }
    this->locked = true;
    *data = this->memory.data() + offset;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingBuffer::Unlock()
{
    this->device->Log("Unlock(" + this->device->NameOf(this) + ")");
    if (!this->locked)
    {
        // An Unlock without a lock fails, though its line has been logged.
        return InvalidCall;
    }
    this->locked = false;
    return Ok;
}

//------------------------------------------------------------------------------
const std::vector<uint8_t>&
RecordingBuffer::GetMemory() const
{
    return this->memory;
}
} // namespace Gfx
