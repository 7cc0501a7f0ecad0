#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::RiffWave
//
//  The checked format and sample data place of one RIFF/WAVE block: PCM,
//  1 to 8 channels, 8 or 16 bit, 8,000 to 192,000 Hz; every chunk inside the
//  block and the data a whole number of frames.
//------------------------------------------------------------------------------
#include <cstdint>
#include <functional>

namespace PlatformAudio
{
/// read size bytes at an absolute offset; false when they are not all there
using ReadAt = std::function<bool(uint64_t offset, void* dst, uint32_t size)>;

class RiffWave
{
public:
    /// read and check the block at blockOffset of blockSize bytes; false when it is not a usable wave
    bool Parse(const ReadAt& read, uint64_t blockOffset, uint32_t blockSize);

    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint64_t dataOffset = 0;    // absolute, as given to read
    uint32_t dataSize = 0;

    /// number of sample frames
    uint32_t NumFrames() const;

private:
    /// check a fmt chunk's fields
    bool ParseFormat(const ReadAt& read, uint64_t offset, uint32_t size);
};

inline uint32_t
RiffWave::NumFrames() const
{
    return this->blockAlign ? this->dataSize / this->blockAlign : 0;
}
} // namespace PlatformAudio
