//------------------------------------------------------------------------------
//  audio/streambuffer.cc
//------------------------------------------------------------------------------
#include "audio/streambuffer.h"

#include <algorithm>
#include <unistd.h>

namespace PlatformAudio
{
// Queues a wave's bytes from a file in a ring for the mixer. Setup fixes the sizes and empties the
// queue, Fill appends at the tail, FrameAt looks up queued frames and Release drops them from the
// head. Frame and byte counts run on over the loops; only the file offset wraps at the wave's end.
void
StreamBuffer::Setup(int f, uint64_t offset, uint32_t size, uint16_t align, uint32_t packet, uint32_t lookAhead,
                    uint64_t totalFrames)
{
    this->file = f;
    this->dataOffset = offset;
    this->dataSize = size;
    this->blockAlign = align;
    this->packetBytes = packet;
    this->lookAheadBytes = std::min<uint64_t>(lookAhead, totalFrames ? totalFrames * align : lookAhead);
    this->totalBytes = totalFrames * align;
    // Fill starts a packet only below the look-ahead, so look-ahead plus packet always fits. The
    // extra frame covers the rounding, which keeps a frame from straddling the ring's end: 1000 +
    // 300 + 6 becomes 1302 for 6-byte frames.
    uint32_t capacity = lookAhead + packet + align;
    this->ring.assign(capacity - capacity % align, 0);
    this->firstFrame = 0;
    this->headByte = 0;
    this->queuedBytes = 0;
    this->readBytes = 0;
}

Result
StreamBuffer::Fill()
{
    while (this->queuedBytes < this->lookAheadBytes && !this->IsExhausted())
    {
        uint32_t packetLeft = this->packetBytes;
        while (packetLeft > 0 && !this->IsExhausted())
        {
            uint32_t tail = (uint32_t)((this->headByte + (uint64_t)this->queuedBytes) % this->ring.size());
            uint64_t inWave = this->readBytes % this->dataSize;
            // A packet is split where the ring or the wave ends: with 102 bytes left in the ring,
            // 300 are read as 102 and 198.
            uint64_t n = std::min<uint64_t>({packetLeft, this->ring.size() - tail, this->dataSize - inWave,
                                             this->ring.size() - this->queuedBytes});
            if (this->totalBytes)
            {
                n = std::min<uint64_t>(n, this->totalBytes - this->readBytes);
            }
            if (0 == n)
            {
                return Ok;
            }
            ssize_t got = pread(this->file, &this->ring[tail], n, (off_t)(this->dataOffset + inWave));
            if (got != (ssize_t)n)
            {
                return XACTENGINE_E_READFILE;
            }
            // Counted only after a full read, so a failed piece is read again by the next Fill.
            this->readBytes += n;
            this->queuedBytes += (uint32_t)n;
            packetLeft -= (uint32_t)n;
        }
    }
    return Ok;
}

bool
StreamBuffer::IsExhausted() const
{
    return this->totalBytes && this->readBytes >= this->totalBytes;
}

bool
StreamBuffer::IsPrepared() const
{
    return this->queuedBytes >= this->lookAheadBytes || this->IsExhausted();
}

const uint8_t*
StreamBuffer::FrameAt(uint64_t frame) const
{
    // A packet may end inside a frame; the division leaves that partial frame out.
    if (frame < this->firstFrame || frame - this->firstFrame >= this->queuedBytes / this->blockAlign)
    {
        return nullptr;
    }
    uint64_t byte = (this->headByte + (frame - this->firstFrame) * this->blockAlign) % this->ring.size();
    return &this->ring[byte];
}

void
StreamBuffer::Release(uint64_t frame)
{
    if (frame <= this->firstFrame)
    {
        return;
    }
    // Never drops more than is queued, so firstFrame stays in step with headByte.
    uint64_t frames = std::min<uint64_t>(frame - this->firstFrame, this->queuedBytes / this->blockAlign);
    uint32_t bytes = (uint32_t)(frames * this->blockAlign);
    this->headByte = (uint32_t)((this->headByte + bytes) % this->ring.size());
    this->queuedBytes -= bytes;
    this->firstFrame += frames;
}
} // namespace PlatformAudio
