#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::StreamBuffer
//
//  The queue of a streaming wave: whole packets read from the bank's file
//  into a ring of frames, kept at least a look-ahead ahead of the mixer.
//  Frames are numbered from the wave's start over every loop.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"

#include <vector>

namespace PlatformAudio
{
class StreamBuffer
{
public:
    /// the wave's sample data in the file, its frame size, the packet and look-ahead sizes in bytes, and its length in frames over all loops (0: forever)
    void Setup(int file, uint64_t dataOffset, uint32_t dataSize, uint16_t blockAlign, uint32_t packetBytes,
               uint32_t lookAheadBytes, uint64_t totalFrames);
    /// read packets until the look-ahead is queued or the wave is read; a read error fails
    Result Fill();
    /// true when the look-ahead is queued or the whole wave is in
    bool IsPrepared() const;
    /// the frame, null when it is not queued
    const uint8_t* FrameAt(uint64_t frame) const;
    /// drop the frames before a frame
    void Release(uint64_t frame);

private:
    /// true when every byte of the wave was read
    bool IsExhausted() const;

    std::vector<uint8_t> ring;
    int file = -1;
    uint64_t dataOffset = 0;
    uint32_t dataSize = 0;
    uint16_t blockAlign = 1;
    uint32_t packetBytes = 0;
    uint32_t lookAheadBytes = 0;
    uint64_t totalBytes = 0;    // 0: forever
    uint64_t firstFrame = 0;
    uint32_t headByte = 0;
    uint32_t queuedBytes = 0;
    uint64_t readBytes = 0;
};
} // namespace PlatformAudio
