//------------------------------------------------------------------------------
//  gfx/recording/recordingsurface.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsurface.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/texture.h"

#include <cstdio>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingSurface::RecordingSurface(RecordingDevice* device, const SurfaceDesc& desc, uint32_t rowPadding) :
    Surface(device, desc),
    device(device),
    ownMemory((RowPitch(desc.format, desc.width) + rowPadding) * RowCount(desc.format, desc.height), 0),
    texture(nullptr),
    memory(ownMemory.data()),
    pitch(RowPitch(desc.format, desc.width) + rowPadding),
    locked(false)
{
    // The initialisers rely on ownMemory being declared before memory, since members are built in
    // declaration order. The vector must never be resized afterwards, or memory would dangle. A
    // row pitch of 16 with 4 padding bytes and 3 rows gives a pitch of 20 and 60 zeroed bytes.
    device->AssignName(this, "surf");
}

//------------------------------------------------------------------------------
RecordingSurface::RecordingSurface(RecordingDevice* device, const SurfaceDesc& desc, Texture* texture, uint8_t* levelMemory) :
    Surface(device, desc),
    device(device),
    texture(texture),
    memory(levelMemory),
    pitch(RowPitch(desc.format, desc.width)),
    locked(false)
{
    device->AssignName(this, "surf");
    // levelMemory belongs to the texture, so the reference taken here keeps the pixels valid while
    // the surface lives. ownMemory stays empty.
    this->texture->AddRef();
}

//------------------------------------------------------------------------------
RecordingSurface::~RecordingSurface()
{
    // Null for a surface with its own memory, which holds no such reference.
    if (this->texture)
    {
        this->texture->Release();
    }
}

//------------------------------------------------------------------------------
Result
RecordingSurface::LockRect(LockedRect* lockedRect, uint32_t flags)
{
    char line[96];
    std::snprintf(line, sizeof(line), "LockRect(%s, 0x%x)", this->device->NameOf(this).c_str(), flags);
    this->device->Log(line);
    // Locks do not nest: a second lock before UnlockRect is refused, and lockedRect is then left
    // unwritten. The flags are logged but change nothing.
    if (this->locked || (this->GetDesc().usage & UsageDepthStencil))
    {
        return InvalidCall;
    }
    this->locked = true;
    lockedRect->pitch = (int32_t)this->pitch;
    lockedRect->bits = this->memory;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingSurface::UnlockRect()
{
    this->device->Log("UnlockRect(" + this->device->NameOf(this) + ")");
    if (!this->locked)
    {
        return InvalidCall;
    }
    this->locked = false;
    return Ok;
}

//------------------------------------------------------------------------------
uint8_t*
RecordingSurface::GetMemory()
{
    return this->memory;
}

//------------------------------------------------------------------------------
uint32_t
RecordingSurface::GetPitch() const
{
    return this->pitch;
}

//------------------------------------------------------------------------------
uint32_t
RecordingSurface::GetByteSize() const
{
    // Rows are counted by RowCount, as in the constructor, so for a surface with its own memory
    // this equals the size of ownMemory, the padding after the last row included.
    return this->pitch * RowCount(this->GetDesc().format, this->GetDesc().height);
}
} // namespace Gfx
