//------------------------------------------------------------------------------
//  tests/platform/audio/wavemaker.cc
//------------------------------------------------------------------------------
#include "wavemaker.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace WaveMaker
{
namespace
{
// Builds wave files in memory byte by byte, and moves bytes between memory, disk and the bank
// parser. The Put helpers append little-endian fields in call order, so the order of calls in
// Make16 is the file layout; Sine is Make16 with one channel.
void
Put32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; i++)
    {
        v.push_back((uint8_t)(x >> (8 * i)));
    }
}

void
Put16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back((uint8_t)x);
    v.push_back((uint8_t)(x >> 8));
}

void
PutTag(std::vector<uint8_t>& v, const char* tag)
{
    v.insert(v.end(), tag, tag + 4);
}
} // namespace

std::vector<uint8_t>
Make16(uint32_t rate, uint16_t channels, uint32_t frames, const std::function<float(uint32_t, uint16_t)>& sample)
{
    // For 100 stereo frames this is 400 bytes; the RIFF size is then 436 and the whole file 444.
    uint32_t dataSize = frames * channels * 2;
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    Put32(v, 36 + dataSize);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, channels);
    Put32(v, rate);
    Put32(v, rate * channels * 2);
    Put16(v, (uint16_t)(channels * 2));
    Put16(v, 16);
    PutTag(v, "data");
    Put32(v, dataSize);
    for (uint32_t f = 0; f < frames; f++)
    {
        for (uint16_t c = 0; c < channels; c++)
        {
            // Rounds to the nearest step: 0.25 gives 8191.75 and becomes 8192. Samples must stay
            // within -1..1 to fit 16 bits, and full scale is 32767 either way.
            Put16(v, (uint16_t)(int16_t)std::lrint(sample(f, c) * 32767.0f));
        }
    }
    return v;
}

std::vector<uint8_t>
Sine(uint32_t rate, uint32_t frames, float amplitude, float frequency)
{
    return Make16(rate, 1, frames, [=](uint32_t f, uint16_t) {
        return amplitude * std::sin(2.0f * (float)M_PI * frequency * (float)f / (float)rate);
    });
}

bool
WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    return (bool)out;
}

std::vector<uint8_t>
ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty vector, not as an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PlatformAudio::ReadAt
MemoryReader(const std::vector<uint8_t>& bytes)
{
    return [&bytes](uint64_t offset, void* dst, uint32_t n) {
        // Checking the offset first keeps the subtraction from wrapping, and no sum of offset and
        // length is formed that could overflow.
        if (offset > bytes.size() || n > bytes.size() - offset)
        {
            return false;
        }
        memcpy(dst, bytes.data() + offset, n);
        return true;
    };
}
} // namespace WaveMaker
