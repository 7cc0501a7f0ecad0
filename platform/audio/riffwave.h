#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::RiffWave
//
//  The format and sample data place of one RIFF/WAVE block, every chunk
//  inside the block. A parsed wave is one the mixer plays: PCM, 1 to 8
//  channels, 8 or 16 bit, 8,000 to 192,000 Hz, the data a whole number of
//  frames.
//------------------------------------------------------------------------------
#include <cstdint>
#include <functional>
#include <vector>

namespace PlatformAudio
{
/// read size bytes at an absolute offset; false when they are not all there
using ReadAt = std::function<bool(uint64_t offset, void* dst, uint32_t size)>;
/// reads of a byte array, which must outlive the reader
ReadAt ReadAtBytes(const std::vector<uint8_t>& bytes);

class RiffWave
{
public:
    /// read and check the block at blockOffset of blockSize bytes; false when it is not a usable wave
    bool Parse(const ReadAt& read, uint64_t blockOffset, uint32_t blockSize);
    /// read the block's chunks and format fields whatever the format; false when they are damaged or missing
    bool ReadLayout(const ReadAt& read, uint64_t blockOffset, uint32_t blockSize);

    uint16_t formatTag = 0;
    /// the format tag, or the extensible format's sub-format tag
    uint16_t sampleFormatTag = 0;
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint64_t dataOffset = 0;    // absolute, as given to read
    uint32_t dataSize = 0;

    /// number of sample frames
    uint32_t NumFrames() const;

private:
    /// read a fmt chunk's fields
    bool ReadFormat(const ReadAt& read, uint64_t offset, uint32_t size);
    /// true when the mixer plays the format read
    bool IsPlayable() const;
};

inline uint32_t
RiffWave::NumFrames() const
{
    return this->blockAlign ? this->dataSize / this->blockAlign : 0;
}
} // namespace PlatformAudio
