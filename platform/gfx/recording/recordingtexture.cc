//------------------------------------------------------------------------------
//  gfx/recording/recordingtexture.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingtexture.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsurface.h"

#include <cstdio>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingTexture::RecordingTexture(RecordingDevice* device, TextureType type, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool) :
    Texture(device, type, width, height, levels, usage, format, pool),
    device(device)
{
    // The log lines of every method here look this name up with NameOf, so it is assigned before
    // anything else happens.
    device->AssignName(this, "tex");
    // Faces form the outer loop and levels the inner one, which is the order BlockIndex counts in;
    // swapping them would hand out the wrong memory.
    for (uint32_t face = 0; face < this->GetFaceCount(); face++)
    {
        for (uint32_t level = 0; level < levels; level++)
        {
            SurfaceDesc desc;
            this->GetLevelDesc(level, &desc);
            // Blocks start zero-filled. Their size uses the same RowPitch that LockRect reports as
            // the pitch, and they must not be resized later because locked rectangles and surfaces
            // hold raw pointers into them.
            this->blocks.emplace_back(RowPitch(format, desc.width) * RowCount(format, desc.height), 0);
        }
    }
    this->locked.assign(this->blocks.size(), false);
}

//------------------------------------------------------------------------------
uint32_t
RecordingTexture::BlockIndex(uint32_t face, uint32_t level) const
{
    // With 3 levels per face, level 1 of face 2 is block 2 * 3 + 1 = 7. There is no range check,
    // so callers test IsValidLevel first.
    return face * this->GetLevelCount() + level;
}

//------------------------------------------------------------------------------
Result
RecordingTexture::LockRect(uint32_t face, uint32_t level, LockedRect* lockedRect, uint32_t flags)
{
    char line[128];
    std::snprintf(line, sizeof(line), "LockRect(%s, %u, %u, 0x%x)", this->device->NameOf(this).c_str(), face, level, flags);
    // Logged before any check, so a refused call shows up in the log too.
    this->device->Log(line);
    SurfaceDesc desc;
    // The order matters: the level is validated before it indexes the lock flags, and desc is
    // filled before its usage is read. A level that is already locked is refused until UnlockRect
    // clears its flag.
    if (!this->IsValidLevel(face, level) || (Ok != this->GetLevelDesc(level, &desc)) || (desc.usage & UsageRenderTarget) || this->locked[this->BlockIndex(face, level)])
    {
        return InvalidCall;
    }
    this->locked[this->BlockIndex(face, level)] = true;
    lockedRect->pitch = (int32_t)RowPitch(desc.format, desc.width);
    // The caller gets the block itself, not a copy, so writes are in the texture at once.
    lockedRect->bits = this->blocks[this->BlockIndex(face, level)].data();
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingTexture::UnlockRect(uint32_t face, uint32_t level)
{
    char line[96];
    std::snprintf(line, sizeof(line), "UnlockRect(%s, %u, %u)", this->device->NameOf(this).c_str(), face, level);
    this->device->Log(line);
    // Unlocking a level that is not locked fails, so each successful lock pairs with one unlock.
    if (!this->IsValidLevel(face, level) || !this->locked[this->BlockIndex(face, level)])
    {
        return InvalidCall;
    }
    this->locked[this->BlockIndex(face, level)] = false;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingTexture::GetSurfaceLevel(uint32_t face, uint32_t level, Surface** surface)
{
    *surface = nullptr;
    SurfaceDesc desc;
    if (!this->IsValidLevel(face, level) || (Ok != this->GetLevelDesc(level, &desc)))
    {
        // A failed call is logged without the arrow and name, as there is no surface to name.
        this->device->Log("GetSurfaceLevel(" + this->device->NameOf(this) + ", " + std::to_string(face) + ", " + std::to_string(level) + ")");
        return InvalidCall;
    }
    // Every successful call makes a new surface object, but surfaces of the same face and level
    // share one block.
    RecordingSurface* s = new RecordingSurface(this->device, desc, this, this->blocks[this->BlockIndex(face, level)].data());
    char line[128];
    // This line follows the construction because it includes the new surface's name.
    std::snprintf(line, sizeof(line), "GetSurfaceLevel(%s, %u, %u) -> %s", this->device->NameOf(this).c_str(), face, level, this->device->NameOf(s).c_str());
    this->device->Log(line);
    *surface = s;
    return Ok;
}

//------------------------------------------------------------------------------
void
RecordingTexture::SetPalette(const uint32_t* /*colors*/)
{
    // The colours are ignored; only the call is recorded.
    this->device->Log("SetPalette(" + this->device->NameOf(this) + ")");
}
} // namespace Gfx
