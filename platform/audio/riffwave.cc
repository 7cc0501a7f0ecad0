//------------------------------------------------------------------------------
//  audio/riffwave.cc
//------------------------------------------------------------------------------
#include "audio/riffwave.h"
#include "audio/littleendian.h"

#include <cstring>

namespace PlatformAudio
{
namespace
{
// Finds the format and the sample data of a wave through a caller's read function, without loading
// the samples. ReadLayout walks the chunks and ReadFormat decodes the format fields; Parse then
// adds the IsPlayable check. Fields are stored as they are met, so after a false result they may
// be partly filled and must not be used.
const uint16_t ExtensibleTag = 0xfffe;
/// bytes of the extensible format's fields up to the first two bytes of its sub-format
const uint32_t ExtensibleSize = 26;
} // namespace

ReadAt
ReadAtBytes(const std::vector<uint8_t>& bytes)
{
    return [&bytes](uint64_t offset, void* dst, uint32_t n) {
        // Testing the offset first keeps the subtraction from wrapping. With 100 bytes, a read of
        // 8 at offset 96 is refused because only 4 remain.
        if (offset > bytes.size() || n > bytes.size() - offset)
        {
            return false;
        }
        memcpy(dst, bytes.data() + offset, n);
        return true;
    };
}

bool
RiffWave::Parse(const ReadAt& read, uint64_t blockOffset, uint32_t blockSize)
{
    return this->ReadLayout(read, blockOffset, blockSize) && this->IsPlayable();
}

bool
RiffWave::ReadLayout(const ReadAt& read, uint64_t blockOffset, uint32_t blockSize)
{
    uint8_t header[12];
    if (blockSize < sizeof(header) || !read(blockOffset, header, sizeof(header)))
    {
        return false;
    }
    uint32_t riffSize = ReadU32(header + 4);
    // The RIFF size leaves out the first 8 bytes but counts the 4 of "WAVE". It may be smaller
    // than the block allows; bytes after it are ignored.
    if (0 != memcmp(header, "RIFF", 4) || 0 != memcmp(header + 8, "WAVE", 4) || riffSize < 4 ||
        riffSize > blockSize - 8)
    {
        return false;
    }
    bool hasFormat = false;
    bool hasData = false;
    uint64_t end = blockOffset + 8 + riffSize;
    uint64_t pos = blockOffset + 12;
    // pos never passes end here, so the unsigned difference cannot wrap. Fewer than 8 leftover
    // bytes cannot hold a chunk header and are ignored.
    while (end - pos >= 8)
    {
        uint8_t chunk[8];
        if (!read(pos, chunk, sizeof(chunk)))
        {
            return false;
        }
        uint32_t chunkSize = ReadU32(chunk + 4);
        pos += 8;
        if (chunkSize > end - pos)
        {
            return false;
        }
        if (0 == memcmp(chunk, "fmt ", 4))
        {
            if (hasFormat || !this->ReadFormat(read, pos, chunkSize))
            {
                return false;
            }
            hasFormat = true;
        }
        else if (0 == memcmp(chunk, "data", 4))
        {
            if (hasData)
            {
                return false;
            }
            this->dataOffset = pos;
            this->dataSize = chunkSize;
            hasData = true;
        }
        // Chunks start on even offsets, so a 5-byte chunk advances by 6. The padding byte is not
        // part of the chunk's size.
        pos += chunkSize + (chunkSize & 1);
        // An odd last chunk may lack its padding byte; without this step pos would be one past end
        // and the loop's difference would wrap.
        if (pos > end)
        {
            pos = end;
        }
    }
    return hasFormat && hasData;
}

bool
RiffWave::ReadFormat(const ReadAt& read, uint64_t offset, uint32_t size)
{
    uint8_t fmt[ExtensibleSize];
    // Reads at most 26 bytes; the caller skips the rest of a longer chunk using its full size.
    const uint32_t length = (size < sizeof(fmt)) ? size : (uint32_t)sizeof(fmt);
    if (length < 16 || !read(offset, fmt, length))
    {
        return false;
    }
    this->formatTag = ReadU16(fmt);
    this->channels = ReadU16(fmt + 2);
    this->sampleRate = ReadU32(fmt + 4);
    this->blockAlign = ReadU16(fmt + 12);
    this->bitsPerSample = ReadU16(fmt + 14);
    // An extensible tag in a chunk too short for the sub-format stays as the sample format tag.
    const bool extensible = (ExtensibleTag == this->formatTag) && (length == ExtensibleSize);
    this->sampleFormatTag = extensible ? ReadU16(fmt + 24) : this->formatTag;
    return true;
}

bool
RiffWave::IsPlayable() const
{
    // Tests formatTag, so an extensible wave is refused whatever its sub-format. The block align
    // test, 4 for 16-bit stereo, also guarantees a nonzero divisor for the last test.
    return (1 == this->formatTag) && (this->channels >= 1) && (this->channels <= 8) &&
           ((8 == this->bitsPerSample) || (16 == this->bitsPerSample)) && (this->sampleRate >= 8000) &&
           (this->sampleRate <= 192000) && (this->blockAlign == this->channels * this->bitsPerSample / 8) &&
           (0 == this->dataSize % this->blockAlign);
}
} // namespace PlatformAudio
